// The finished stereogram: cropped, with the caption line on figure stereograms and the two
// convergence markers.
#include <string>

#include "main/engine/velk_patt.h"
#include "main/windows/velks_wnd.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/palettes.h"
#include "platform/gdi/text.h"
#include "platform/rtl/int16.h"

namespace {

constexpr const char* kProductNotice = "free-view stereogram";
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kNavy = RGB(0, 0, 128);

void DrawCaption(HDC dc, const std::string& title, int h)
{
    const std::string text = title + " - Tolvarin 3.5 - " + kProductNotice;
    const HFONT font = CreateFont(14, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const HGDIOBJ previous = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kYellow);
    TextOut(dc, 9, h - 21, text.c_str(), static_cast<int>(text.size()));
    SetTextColor(dc, kNavy);
    TextOut(dc, 10, h - 20, text.c_str(), static_cast<int>(text.size()));
    SelectObject(dc, previous);
    DeleteObject(font);
}

// Two 5 x 5 squares, black border and yellow inside, centred g / 2 either side of the middle.
void DrawMarkers(HDC dc, std::int16_t w, std::int16_t g)
{
    const HBRUSH brush = CreateSolidBrush(kYellow);
    const HGDIOBJ previous = SelectObject(dc, brush);
    const int middle = rtl::Div16(w, 2);
    const int half_gap = rtl::Div16(g, 2);
    for (const int c : {middle - half_gap, middle + half_gap})
        Rectangle(dc, c - 2, 5, c + 3, 10);
    SelectObject(dc, previous);
    DeleteObject(brush);
}

}  // namespace

HBITMAP TVelksWnd::FinishImage(HDC dc, HBITMAP bitmap, std::int16_t w, std::int16_t h, std::int16_t g,
                               std::int16_t figure)
{
    const HBITMAP finished = CreateCompatibleBitmap(dc, w, h);
    if (!finished)
        return bitmap;  // no room for the cropped copy: the worked bitmap as it is
    const HDC source = CreateCompatibleDC(dc);
    const HDC target = CreateCompatibleDC(dc);
    const HGDIOBJ source_held = SelectObject(source, bitmap);
    const HGDIOBJ target_held = SelectObject(target, finished);
    BitBlt(target, 0, 0, w, h, source, 0, 0, SRCCOPY);

    // Colours are drawn as the nearest entries of the palette the stereogram is shown with: the
    // window's own for a figure, the pattern's for a stereogram of a picture.
    const TVelkPatt* patterns = Patterns();
    const HPALETTE palette = figure != 0 || patterns == nullptr ? Palette : patterns->GetPalette();
    const HPALETTE previous = palette ? SelectPalette(target, palette, TRUE) : HPALETTE();
    if (figure != 0)
        DrawCaption(target, TitleText, h);
    if (Settings->Marker != 0)
        DrawMarkers(target, w, g);
    if (palette)
        SelectPalette(target, previous, TRUE);

    SelectObject(source, source_held);
    SelectObject(target, target_held);
    DeleteDC(source);
    DeleteDC(target);
    DeleteObject(bitmap);
    return finished;
}
