/*
 * Keeps, for each window, an invalid region in client coordinates and a backing store that drawing
 * goes to. Invalidate adds to the region, WindowNeedingPaint finds a window whose region is not
 * empty so that the message queue can offer WM_PAINT, and BeginPaint hands out a context on the
 * store and empties the region. The store reports each change through a hook, which has the Qt
 * widget redraw that part. A change of size goes through ResizeBackingStore, which updates the
 * client area first, since regions are clipped to it, and then refits the stores of the window and
 * its descendants.
 */
#include "platform/user/paint.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <utility>

#include "platform/gdi/gdi.h"
#include "platform/user/message_queue.h"
#include "platform/user/user_layer.h"
#include "platform/user/paint_internal.h"
#include "platform/user/window_class.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_parts.h"

namespace platform::user {

namespace {
// Drawing shows at once, except inside BeginPaint and EndPaint, whose changes show together.
void SurfaceChanged(HWND handle, const RECT& changed)
{
    Window* w = FindWindowObject(handle);
    if (w == nullptr || w->client.isNull())
        return;
    // update() lets Qt gather the changes and paint them later from its event loop; repaint()
    // paints before it returns.
    if (w->painting > 0)
        w->client->update(ToQRect(changed));
    else
        w->client->repaint(ToQRect(changed));
}

// What a backing store covers: the client from its origin as far as the screens reach (all of
// them, side by side), none while the window is hidden or minimised. A window shows no more of
// itself than the screens do.
QSize VisibleExtent(const Window& window)
{
    if (window.client.isNull() || !IsWindowVisible(window.handle) || (window.style & WS_MINIMIZE))
        return QSize(0, 0);
    // Negative sizes become 0, as std::clamp below needs an upper bound that is not less than its
    // lower one.
    const QSize size = ClientSize(window).expandedTo(QSize(0, 0));
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect screen = primary != nullptr ? primary->virtualGeometry() : ScreenRect();
    const QPoint origin = window.client->mapToGlobal(QPoint(0, 0));
    // With the last screen column at 1919, a client 400 wide whose origin is at 1800 gets 1920 -
    // 1800 = 120 columns. An origin at 2000 gives -80, clamped to 0, and one at -100 gives 2020,
    // clamped to the full 400.
    return QSize(std::clamp(screen.right() + 1 - origin.x(), 0, size.width()),
                 std::clamp(screen.bottom() + 1 - origin.y(), 0, size.height()));
}

// Gives an existing store the visible extent; what it newly covers has to be painted.
void FitBackingStore(Window& window)
{
    if (!window.backing)
        return;
    const QSize extent = VisibleExtent(window);
    // Taken before Resize, which changes the store's width and height.
    const QRegion covered(0, 0, window.backing->Width(), window.backing->Height());
    if (QSize(window.backing->Width(), window.backing->Height()) == extent)
        return;
    window.backing->Resize(extent.width(), extent.height());
    // Growing from 300x200 to 400x200 invalidates the new strip of 100x200; shrinking leaves
    // nothing to invalidate.
    Invalidate(window, QRegion(0, 0, extent.width(), extent.height()) - covered, true);
}

void FitDescendants(const Window& window)
{
    // A child's extent depends on its place on the screen and on being visible, so it can change
    // with an ancestor although the child's own size stays the same.
    for (HWND child : window.children)
        if (Window* c = FindWindowObject(child)) {
            FitBackingStore(*c);
            FitDescendants(*c);
        }
}
}  // namespace

// The store drawing goes to, made at the first paint of a visible window; a hidden window's
// drawing goes nowhere, as nothing of it can be seen.
std::shared_ptr<gdi::RgbSurface> StoreToPaint(Window& window)
{
    if (!window.backing) {
        const QSize extent = VisibleExtent(window);
        if (extent.isEmpty()) {
            // The empty surface is shared and not kept in window.backing, so the next paint tries
            // again and makes a real store once the window can be seen.
            static const auto nowhere = std::make_shared<gdi::RgbSurface>(0, 0);
            return nowhere;
        }
        window.backing = std::make_shared<gdi::RgbSurface>(extent.width(), extent.height());
        // The hook holds the handle, not the Window: the store is shared and may outlive the
        // window, and SurfaceChanged ignores a handle that no longer has one.
        const HWND handle = window.handle;
        window.backing->SetChangeHook([handle](const RECT& changed) { SurfaceChanged(handle, changed); });
    }
    return window.backing;
}

void ResizeBackingStore(Window& window)
{
    if (window.client.isNull())
        return;
    const QSize size = ClientSize(window).expandedTo(QSize(0, 0));
    // An empty old size means that the client never had one, so the whole of it needs painting.
    const std::optional<QSize> old_size = std::exchange(window.client_area, size);
    if (!old_size) {
        Invalidate(window, WholeClient(window), true);
    } else if (*old_size != size) {
        const QRegion old_area(0, 0, old_size->width(), old_size->height());
        // Either flag redraws the whole client on any change of size. Without them, growing from
        // 200x100 to 250x100 invalidates just the new 50x100 strip.
        const bool redraw_all = window.window_class->record.style & (CS_HREDRAW | CS_VREDRAW);
        // Cuts off invalid parts that now lie outside the client, which could otherwise keep
        // WM_PAINT coming for an area that is gone.
        window.invalid &= WholeClient(window);
        Invalidate(window, redraw_all ? WholeClient(window) : WholeClient(window) - old_area, true);
    }
    FitBackingStore(window);
    FitDescendants(window);
}

QImage BackingImage(const Window& window)
{
    if (!window.backing || window.backing->Width() == 0 || window.backing->Height() == 0)
        return {};
    const gdi::RgbSurface& s = *window.backing;
    // The image uses the store's pixels without copying them, so it must not be used after the
    // store is resized or freed.
    return QImage(reinterpret_cast<const uchar*>(s.Row(0)), s.Width(), s.Height(), qsizetype(s.Width()) * 4,
                  QImage::Format_RGB32);
}

QRegion WholeClient(const Window& window)
{
    return window.client_area ? QRegion(0, 0, window.client_area->width(), window.client_area->height()) : QRegion();
}

void Invalidate(Window& window, const QRegion& region, bool erase)
{
    // A region wholly outside the client changes nothing, not even the pending erase.
    const QRegion inside = region & WholeClient(window);
    if (inside.isEmpty())
        return;
    window.invalid += inside;
    // A request to erase sticks: a later invalidation without erase does not cancel it.
    window.erase_pending = window.erase_pending || erase;
}

HWND WindowNeedingPaint(HWND filter)
{
    for (HWND h : AllWindows()) {
        const Window* w = FindWindowObject(h);
        // A hidden or minimised window keeps its invalid region and is offered for painting once
        // it shows again.
        if (w->invalid.isEmpty() || !IsWindowVisible(h) || (w->style & WS_MINIMIZE))
            continue;
        if (!filter || filter == h || IsChild(filter, h))
            return h;
    }
    return nullptr;
}

bool EraseBackground(Window& window, HDC dc)
{
    const HBRUSH brush = window.window_class->record.hbrBackground;
    if (!brush)
        return false;
    // During BeginPaint the region is still set, so just its bounding box is filled; with nothing
    // invalid the whole client is.
    const RECT bounds = ToRECT(window.invalid.isEmpty() ? WholeClient(window).boundingRect() : window.invalid.boundingRect());
    FillRect(dc, &bounds, brush);
    return true;
}

void ReleaseWindowDCs(Window& window)
{
    for (HDC dc : window.window_dcs)
        DeleteDC(dc);
    window.window_dcs.clear();
}

}  // namespace platform::user

using platform::user::FindWindowObject;
using platform::user::ToQRect;
using platform::user::ToRECT;

void InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    platform::user::Window* w = FindWindowObject(window);
    if (w == nullptr)
        return;
    platform::user::Invalidate(*w, rect != nullptr ? QRegion(ToQRect(*rect)) : platform::user::WholeClient(*w), erase);
}

void ValidateRect(HWND window, const RECT* rect)
{
    platform::user::Window* w = FindWindowObject(window);
    if (w == nullptr)
        return;
    if (rect == nullptr) {
        w->invalid = QRegion();
        w->erase_pending = false;
    } else {
        // The pending erase stays as it is, for the part that is still invalid.
        w->invalid -= QRegion(ToQRect(*rect));
    }
}

BOOL GetUpdateRect(HWND window, RECT* rect, BOOL)
{
    const platform::user::Window* w = FindWindowObject(window);
    if (w == nullptr || w->invalid.isEmpty()) {
        if (rect != nullptr)
            *rect = RECT{};
        return FALSE;
    }
    if (rect != nullptr)
        *rect = ToRECT(w->invalid.boundingRect());
    return TRUE;
}

void UpdateWindow(HWND window)
{
    const platform::user::Window* w = FindWindowObject(window);
    // Sent straight to the window procedure, ahead of anything waiting in the queue.
    if (w != nullptr && !w->invalid.isEmpty() && IsWindowVisible(window))
        SendMessage(window, WM_PAINT, 0, 0);
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint)
{
    platform::user::Window* w = FindWindowObject(window);
    if (w == nullptr || paint == nullptr || w->client.isNull())
        return nullptr;
    *paint = PAINTSTRUCT{};
    paint->hdc = platform::gdi::CreateWindowSurfaceDC(platform::user::StoreToPaint(*w), window);
    paint->rcPaint = ToRECT(w->invalid.boundingRect());
    ++w->painting;
    const bool erase = w->erase_pending;
    // Cleared before the message goes out, so that an erase asked for while it is handled stays
    // pending for the next paint.
    w->erase_pending = false;
    if (erase)
        paint->fErase = SendMessage(window, WM_ERASEBKGND, paint->hdc.value, 0) == 0 ? TRUE : FALSE;
    // The window procedure may have destroyed the window, so it is looked up again. The region is
    // emptied after the erase because EraseBackground reads it.
    if ((w = FindWindowObject(window)) != nullptr)
        w->invalid = QRegion();
    return paint->hdc;
}

void EndPaint(HWND window, const PAINTSTRUCT* paint)
{
    if (paint == nullptr)
        return;
    DeleteDC(paint->hdc);
    platform::user::Window* w = FindWindowObject(window);
    // The count allows nested paints: changes show at once again when the outermost one ends.
    if (w != nullptr && w->painting > 0)
        --w->painting;
}

HDC GetDC(HWND window)
{
    platform::user::Window* w = FindWindowObject(window);
    if (w == nullptr || w->client.isNull()) {
        // A null or desktop handle means the screen; any other handle without a window or client
        // gets a null context.
        if (window != platform::user::kDesktopWindow && window)
            return HDC();
        // The screen's context answers the screen's size, which the display learns from Qt.
        platform::user::EnsureUserLayer();
        return platform::gdi::CreateScreenDC();
    }
    const HDC dc = platform::gdi::CreateWindowSurfaceDC(platform::user::StoreToPaint(*w), window);
    // Recorded so that ReleaseDC can check the owner and ReleaseWindowDCs can delete what was not
    // given back.
    w->window_dcs.push_back(dc);
    return dc;
}

int ReleaseDC(HWND window, HDC dc)
{
    platform::user::Window* w = FindWindowObject(window);
    // A context that this window did not hand out, or that was already released, is refused with
    // 0.
    if (w != nullptr && std::erase(w->window_dcs, dc) == 0)
        return 0;
    return DeleteDC(dc) ? 1 : 0;
}
