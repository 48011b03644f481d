#include "platform/user/paint.h"

#include <QPainter>


#include "platform/user/message_queue.h"
#include "platform/user/paint_internal.h"
#include "platform/user/window_class.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_parts.h"

namespace platform::user {

void ResizeBackingStore(Window& window)
{
    const QSize size = ClientSize(window).expandedTo(QSize(0, 0));
    if (window.backing.size() == size || window.client.isNull())
        return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(Qt::white);
    QRegion exposed(QRect(QPoint(0, 0), size));
    if (!window.backing.isNull()) {
        for (int y = 0; y < std::min(size.height(), window.backing.height()); ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(window.backing.constScanLine(y)),
                        std::min(size.width(), window.backing.width()), reinterpret_cast<QRgb*>(grown.scanLine(y)));
        const bool redraw_all = window.window_class->record.style & (CS_HREDRAW | CS_VREDRAW);
        if (!redraw_all)
            exposed -= QRegion(window.backing.rect());
    }
    window.backing = grown;
    window.invalid &= QRegion(grown.rect());
    Invalidate(window, exposed, true);
}

void Invalidate(Window& window, const QRegion& region, bool erase)
{
    const QRegion inside = region & QRegion(window.backing.rect());
    if (inside.isEmpty())
        return;
    window.invalid += inside;
    window.erase_pending = window.erase_pending || erase;
}

HWND WindowNeedingPaint(HWND filter)
{
    for (HWND h : AllWindows()) {
        const Window* w = FindWindowObject(h);
        if (w->invalid.isEmpty() || !IsWindowVisible(h) || (w->style & WS_MINIMIZE))
            continue;
        if (!filter || filter == h || IsChild(filter, h))
            return h;
    }
    return nullptr;
}

bool EraseBackground(Window& window)
{
    if (!window.window_class->record.hbrBackground)
        return false;
    QPainter painter(&window.backing);
    for (const QRect& r : window.invalid)
        painter.fillRect(r, Qt::white);
    return true;
}

void ShowBackingStore(Window& window, const QRegion& region)
{
    if (!window.client.isNull())
        window.client->update(region);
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
    platform::user::Invalidate(*w, rect != nullptr ? QRegion(ToQRect(*rect)) : QRegion(w->backing.rect()), erase);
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
    if (w != nullptr && !w->invalid.isEmpty() && IsWindowVisible(window))
        SendMessage(window, WM_PAINT, 0, 0);
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint)
{
    platform::user::Window* w = FindWindowObject(window);
    if (w == nullptr || paint == nullptr)
        return nullptr;
    *paint = PAINTSTRUCT{};
    paint->rcPaint = ToRECT(w->invalid.boundingRect());
    const bool erase = w->erase_pending;
    w->erase_pending = false;
    if (erase)
        paint->fErase = SendMessage(window, WM_ERASEBKGND, paint->hdc.value, 0) == 0 ? TRUE : FALSE;
    if ((w = FindWindowObject(window)) != nullptr)
        w->invalid = QRegion();
    return paint->hdc;
}

void EndPaint(HWND window, const PAINTSTRUCT* paint)
{
    platform::user::Window* w = FindWindowObject(window);
    if (w == nullptr || paint == nullptr)
        return;
    platform::user::ShowBackingStore(*w, QRegion(ToQRect(paint->rcPaint)));
}
