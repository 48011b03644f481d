#include "platform/user/window_geometry.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/rtl/int16.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint_internal.h"
#include "platform/user/posted_queue.h"

namespace platform::user {

namespace {
int layer_changes = 0;
// Windows that Qt resized or moved as a consequence of a change the layer made.
std::vector<HWND> resized_meanwhile;

LPARAM SizeParameter(const QSize& size)
{
    return MAKELPARAM(WORD(rtl::Wrap16(size.width())), WORD(rtl::Wrap16(size.height())));
}
}  // namespace

LayerGeometryChange::LayerGeometryChange() { ++layer_changes; }

bool InLayerChange() { return layer_changes > 0; }

// When the outermost change ends, the windows it moved along (an MDI client's children, a
// frame's client) hear of it at once, as the one it was made for does.
LayerGeometryChange::~LayerGeometryChange()
{
    if (--layer_changes > 0)
        return;
    const std::vector<HWND> moved = std::exchange(resized_meanwhile, {});
    for (HWND handle : moved)
        if (Window* w = FindWindowObject(handle); w != nullptr && !w->destroying)
            SyncGeometry(*w, true);
}

QRect ScreenRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? QRect(QPoint(0, 0), screen->geometry().size()) : QRect(0, 0, 640, 480);
}

QRect OuterRect(const Window& window)
{
    if (window.outer.isNull())
        return {};
    if (window.IsTopLevel())
        return window.outer->frameGeometry();
    return window.outer->geometry();
}

void SetOuterRect(Window& window, const QRect& rect)
{
    if (window.outer.isNull())
        return;
    LayerGeometryChange change;
    QWidget& outer = *window.outer;
    if (window.IsTopLevel()) {
        const QSize frame = outer.frameGeometry().size() - outer.geometry().size();
        outer.move(rect.topLeft());
        outer.resize((rect.size() - frame).expandedTo(QSize(1, 1)));
    } else {
        outer.setGeometry(rect.x(), rect.y(), std::max(rect.width(), 0), std::max(rect.height(), 0));
    }
    LayOut(window);
}

namespace {
// A layout's own geometry leaves out its menu bar, which Qt places only when it activates the
// layout itself; so the bar goes at the top first and the rest below it, as Qt would.
void LayOutWithMenuBar(QLayout& layout, QRect area)
{
    if (QWidget* bar = layout.menuBar(); bar != nullptr && !bar->isHidden()) {
        const int height = bar->heightForWidth(area.width()) > 0 ? bar->heightForWidth(area.width())
                                                                  : bar->sizeHint().height();
        bar->setGeometry(area.x(), area.y(), area.width(), height);
        area.setTop(area.top() + height);
    }
    layout.setGeometry(area);
}
}  // namespace

void LayOut(Window& window)
{
    if (window.outer.isNull() || window.client.isNull())
        return;
    // From the outer widget down to the client, each lays out its part.
    std::vector<QWidget*> chain;
    for (QWidget* w = window.client->parentWidget(); w != nullptr; w = w->parentWidget()) {
        chain.push_back(w);
        if (w == window.outer)
            break;
    }
    if (window.outer == window.client)
        chain = {window.outer.data()};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (QLayout* layout = (*it)->layout())
            LayOutWithMenuBar(*layout, (*it)->contentsRect());
}

QSize ClientSize(const Window& window) { return window.client.isNull() ? QSize() : window.client->size(); }

WPARAM SizeType(const Window& window)
{
    if (window.style & WS_MINIMIZE)
        return SIZE_MINIMIZED;
    if (window.style & WS_MAXIMIZE)
        return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

void SyncGeometry(Window& window, bool send)
{
    const HWND handle = window.handle;
    const QSize size = window.style & WS_MINIMIZE ? QSize(0, 0) : ClientSize(window);
    const QPoint position = window.client.isNull() || window.outer.isNull()
                                ? QPoint()
                                : (window.IsTopLevel() ? window.client->mapToGlobal(QPoint(0, 0))
                                                       : window.client->mapTo(window.outer->parentWidget(), QPoint(0, 0)));
    ResizeBackingStore(window);
    const bool size_changed = size != window.reported_size || SizeType(window) != window.reported_size_type;
    const bool moved = position != window.reported_position;
    window.reported_size = size;
    window.reported_size_type = SizeType(window);
    window.reported_position = position;
    if (size_changed) {
        if (send)
            SendMessage(handle, WM_SIZE, SizeType(window), SizeParameter(size));
        else
            PostToQueue(handle, WM_SIZE, SizeType(window), SizeParameter(size));
    }
    if (moved && FindWindowObject(handle) != nullptr) {
        const LPARAM where = MAKELPARAM(WORD(rtl::Wrap16(position.x())), WORD(rtl::Wrap16(position.y())));
        if (send)
            SendMessage(handle, WM_MOVE, 0, where);
        else
            PostToQueue(handle, WM_MOVE, 0, where);
    }
}

namespace {
void SyncFromQt(HWND handle)
{
    if (layer_changes > 0) {
        if (std::find(resized_meanwhile.begin(), resized_meanwhile.end(), handle) == resized_meanwhile.end())
            resized_meanwhile.push_back(handle);
        return;
    }
    if (Window* w = FindWindowObject(handle); w != nullptr && !w->destroying)
        SyncGeometry(*w, false);
}
}  // namespace

void ClientResizedByQt(HWND window) { SyncFromQt(window); }
void OuterMovedByQt(HWND window) { SyncFromQt(window); }

void WindowStateChangedByQt(HWND handle)
{
    if (layer_changes > 0)
        return;
    Window* w = FindWindowObject(handle);
    if (w == nullptr || w->outer.isNull())
        return;
    const Qt::WindowStates state = w->outer->windowState();
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    if (state & Qt::WindowMinimized)
        w->style |= WS_MINIMIZE;
    else if (state & Qt::WindowMaximized)
        w->style |= WS_MAXIMIZE;
    SyncGeometry(*w, false);
}

QRect ToQRect(const RECT& rect) { return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)); }

RECT ToRECT(const QRect& rect)
{
    RECT r;
    r.left = rtl::Wrap16(rect.left());
    r.top = rtl::Wrap16(rect.top());
    r.right = rtl::Wrap16(rect.left() + rect.width());
    r.bottom = rtl::Wrap16(rect.top() + rect.height());
    return r;
}

}  // namespace platform::user
