/*
 * Moves, sizes and restacks windows, and converts points between a window's client area and the
 * screen. SetWindowPos works in a fixed order: Z-order first, then the rectangle, then visibility
 * through ShowWindow; MoveWindow is a call to it that leaves the Z-order alone. The queries read
 * the window records and their Qt widgets, and answer the desktop handle separately with the
 * screen's own rectangle.
 */
#include "platform/rtl/int16.h"
#include "platform/user/user_layer.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_object.h"

namespace user = platform::user;

namespace platform::user {
namespace {
// The origin of the window's client area on the screen.
QPoint ClientOrigin(HWND window)
{
    if (window == kDesktopWindow)
        return QPoint(0, 0);
    // An unknown window, or one whose client widget is gone, gets the same origin as the desktop,
    // (0, 0).
    const Window* w = FindWindowObject(window);
    return w != nullptr && !w->client.isNull() ? w->client->mapToGlobal(QPoint(0, 0)) : QPoint();
}

void SetTopmost(Window& w, bool topmost)
{
    if (!w.IsTopLevel() || w.outer.isNull())
        return;
    // Read before the flag changes, since afterwards the widget reports itself hidden.
    const bool visible = w.outer->isVisible();
    w.outer->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (topmost)
        w.ex_style |= WS_EX_TOPMOST;
    else
        w.ex_style &= ~WS_EX_TOPMOST;
    if (visible)
        w.outer->show();  // changing a window flag hides the window
}

// Moves the window to the top (or bottom) of its siblings.
void Restack(Window& w, bool top)
{
    if (Window* parent = FindWindowObject(w.parent)) {
        // Erasing first keeps the handle in the list only once. A top-level window has no parent
        // record, so just its Qt widget is restacked below.
        std::erase(parent->children, w.handle);
        if (top)
            parent->children.insert(parent->children.begin(), w.handle);
        else
            parent->children.push_back(w.handle);
    }
    if (w.outer.isNull())
        return;
    if (top)
        w.outer->raise();
    else
        w.outer->lower();
}
}  // namespace
}  // namespace platform::user

BOOL SetWindowPos(HWND window, HWND insert_after, int x, int y, int width, int height, UINT flags)
{
    user::Window* w = user::FindWindowObject(window);
    if (w == nullptr)
        return FALSE;
    if (!(flags & SWP_NOZORDER)) {
        if (insert_after == HWND_TOPMOST || insert_after == HWND_NOTOPMOST)
            user::SetTopmost(*w, insert_after == HWND_TOPMOST);
        user::Restack(*w, insert_after != HWND_BOTTOM);
    }
    // With both flags set the geometry is left alone. With SWP_NOSIZE alone, a 300 by 200 window
    // at (10, 10) sent to (50, 60) stays 300 by 200.
    if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) {
        QRect rect = user::OuterRect(*w);
        if (!(flags & SWP_NOMOVE))
            rect.moveTo(x, y);
        if (!(flags & SWP_NOSIZE))
            rect.setSize(QSize(width, height));
        user::SetOuterRect(*w, rect);
        user::SyncGeometry(*w, true);  // a grown part becomes invalid, what was shown stays
    }
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(window, SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(window, SW_HIDE);
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

void GetWindowRect(HWND window, RECT* rect)
{
    if (rect == nullptr)
        return;
    if (window == user::kDesktopWindow) {
        *rect = user::ToRECT(user::ScreenRect());
        return;
    }
    const user::Window* w = user::FindWindowObject(window);
    if (w == nullptr) {
        *rect = RECT{};
        return;
    }
    QRect outer = user::OuterRect(*w);
    // A child's rectangle is relative to its parent widget: (10, 20) in a parent whose corner is
    // at (100, 200) on the screen becomes (110, 220). moveTo keeps the size.
    if (!w->IsTopLevel() && !w->outer.isNull() && w->outer->parentWidget() != nullptr)
        outer.moveTo(w->outer->parentWidget()->mapToGlobal(outer.topLeft()));
    *rect = user::ToRECT(outer);
}

void GetClientRect(HWND window, RECT* rect)
{
    if (rect == nullptr)
        return;
    if (window == user::kDesktopWindow) {
        *rect = user::ToRECT(user::ScreenRect());
        return;
    }
    const user::Window* w = user::FindWindowObject(window);
    *rect = w != nullptr ? user::ToRECT(QRect(QPoint(0, 0), user::ClientSize(*w))) : RECT{};
}

void ClientToScreen(HWND window, POINT* point)
{
    if (point == nullptr)
        return;
    const QPoint origin = user::ClientOrigin(window);
    point->x = rtl::Wrap16(point->x + origin.x());
    point->y = rtl::Wrap16(point->y + origin.y());
}

void ScreenToClient(HWND window, POINT* point)
{
    if (point == nullptr)
        return;
    const QPoint origin = user::ClientOrigin(window);
    // The inverse of ClientToScreen: with the client origin at x = 100, screen 130 becomes client
    // 30.
    point->x = rtl::Wrap16(point->x - origin.x());
    point->y = rtl::Wrap16(point->y - origin.y());
}

HWND GetDesktopWindow()
{
    user::EnsureUserLayer();
    return user::kDesktopWindow;
}
