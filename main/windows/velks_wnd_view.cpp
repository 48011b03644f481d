// How the picture window shows its picture: zoom, scrolling, painting with the palette of the
// active window, and the grey palette.
#include <algorithm>
#include <cmath>
#include <vector>

#include "main/engine/brightness.h"
#include "main/engine/logical_palette.h"
#include "main/windows/velks_wnd.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/palettes.h"
#include "platform/owl/dc.h"
#include "platform/owl/scroller.h"

namespace {
constexpr double kMaxZoom = 4.0;
constexpr double kMinZoom = 0.25;
constexpr std::int16_t kZoomIn = 2;
constexpr std::int16_t kZoomOut = 1;
}  // namespace

void TVelksWnd::Zoom(std::int16_t direction)
{
    // Starting at 1.0, the factor stays an exact power of two, so the comparisons meet 4.0 and
    // 0.25 exactly. Any other direction only refreshes the scroller.
    if (direction == kZoomIn && ZoomFactor < kMaxZoom)
        ZoomFactor *= 2.0;
    else if (direction == kZoomOut && ZoomFactor > kMinZoom)
        ZoomFactor /= 2.0;
    UpdateScroller();
}

void TVelksWnd::UpdateScroller()
{
    const TRect client = GetClientRect();
    // Pixels that do not fit, truncated as in Paint: a width of 300 at zoom 2.0 in a client area
    // of 400 gives 200.
    Scroller->SetRange(static_cast<LONG>(std::trunc(Width * ZoomFactor)) - client.Width(),
                       static_cast<LONG>(std::trunc(Height * ZoomFactor)) - client.Height());
    Scroller->SetSBarRange();
    Invalidate(true);
}

void TVelksWnd::EvSize(UINT size_type, TSize& size)
{
    TMWindow::EvSize(size_type, size);
    // A minimized window has no useful client area, so its ranges wait for the next real size.
    if (size_type != SIZE_MINIMIZED)
        UpdateScroller();
}

void TVelksWnd::EvMDIActivate(HWND activated, HWND)
{
    DefaultProcessing();
    // Paint selects the picture's palette only for the active child, so a window that becomes
    // active must be drawn again.
    if (activated == HWindow)
        Invalidate(true);
}

void TVelksWnd::Paint(TDC& dc, bool, TRect&)
{
    const auto* client = static_cast<const TMDIClient*>(Parent);
    const bool on_top = client->GetActiveMDIChild() == this;
    if (!Picture)
        return;
    const int zoomed_width = static_cast<int>(std::trunc(Width * ZoomFactor));
    const int zoomed_height = static_cast<int>(std::trunc(Height * ZoomFactor));
    int x0 = 0;
    int y0 = 0;
    if (IsZoomed(HWindow)) {
        const TRect area = GetClientRect();
        // Centres the picture in a maximized window. With a client width of 640 and a picture of
        // 300, zoom 1.0 gives 320 - 150 = 170; zoom 4.0 gives 320 - 600 = -280, which cuts off
        // both sides equally.
        x0 = static_cast<int>(std::trunc(area.Width() / 2 - Width * ZoomFactor / 2.0));
        y0 = static_cast<int>(std::trunc(area.Height() / 2 - Height * ZoomFactor / 2.0));
        const RECT whole = area.ToRECT();
        FillRect(dc, &whole, HBRUSH(GetStockObject(BLACK_BRUSH)));
    }

    HPALETTE previous;
    if (Palette && on_top) {
        previous = SelectPalette(dc, Palette, FALSE);
        RealizePalette(dc);
    }
    TMemoryDC memory(dc);
    const HGDIOBJ held = SelectObject(memory, Picture);
    StretchBlt(dc, x0, y0, zoomed_width, zoomed_height, memory, 0, 0, Width, Height, SRCCOPY);
    // Takes the picture out of the memory context, since a bitmap can be selected into only one
    // context at a time.
    SelectObject(memory, held);
    if (previous)
        SelectPalette(dc, previous, FALSE);
}

void TVelksWnd::GrayImage()
{
    // Read before the old palette is deleted. The colours are not kept elsewhere here, so greying
    // cannot be undone from this window's palette.
    std::vector<PALETTEENTRY> entries = engine::PaletteEntries(Palette);
    for (PALETTEENTRY& entry : entries) {
        const BYTE grey = engine::TruncatedBrightness(entry.peRed, entry.peGreen, entry.peBlue);
        // Order and count of the entries stay the same, so each index keeps its place. The flag
        // keeps other windows from matching their colours to these entries.
        entry = {grey, grey, grey, PC_RESERVED};
    }
    DeleteObject(Palette);
    Palette = engine::MakePalette(entries);
    Invalidate(true);
}
