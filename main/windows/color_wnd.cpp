/*
 * Draws a palette as a grid of numbered cells, on screen and into a bitmap, through the one
 * routine DrawGrid. SetColors is the way in for a new picture: it replaces the palette copy,
 * derives Colors from it, then refits the window and after that the scroll ranges, an order that
 * matters because each step reads what the one before has set. Colors decides the row count, and
 * DrawGrid reads it anew from the palette whenever it draws. The palette copy belongs to the
 * window, which deletes it on replacement and in the destructor.
 */
#include "main/windows/color_wnd.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/messages.h"
#include "main/engine/logical_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/owl/dc.h"
#include "platform/owl/scroller.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"

namespace {

constexpr int kGridWidth = 384;  // 16 cells of 24 pixels
constexpr int kLabelHeight = 14;
constexpr int kLabelTop = 4;
constexpr int kFrameExtra = 30;

// Whole cells needed to cover `excess` pixels; none when the grid fits.
LONG CellsFor(int excess, int cell)
{
    // Rounds up: an excess of 24 pixels gives 47 / 24 = 1 cell, one of 25 gives 48 / 24 = 2.
    return excess > 0 ? (excess + cell - 1) / cell : 0;
}

}  // namespace

TColorWnd::TColorWnd(TMDIClient& parent, const char* title, std::int16_t width, std::int16_t height)
    : TMWindow(parent, title), FrameWnd(::GetParent(parent.HWindow)), Width(width), Height(height)
{
    Attr.Style |= WS_VSCROLL;
    Scroller = new TScroller(this, kCell, kCell, 0, 0);
    Attr.W = width;
    Attr.H = height;
}

TColorWnd::~TColorWnd()
{
    DeleteObject(Palette);
}

void TColorWnd::Detached()
{
    ::SendMessage(FrameWnd, WM_COLORWNDCLOSED, 0, 0);
}

void TColorWnd::SetupWindow()
{
    TMWindow::SetupWindow();
    // For 256 colours this is 256 * 24 / 16 + 30 = 414 pixels.
    Height = static_cast<std::int16_t>(Colors * kCell / kCellsPerRow + kFrameExtra);
    MoveWindow(0, 0, Width, Height, true);
}

void TColorWnd::SetColors(std::unique_ptr<TColorInfoBlock> info, TWindow& picture, HPALETTE palette, HBITMAP bitmap)
{
    Info = std::move(info);
    // The old copy goes before the new palette is read, so the argument must not be the table's
    // own handle.
    DeleteObject(Palette);
    Palette = engine::MakePalette(engine::PaletteEntries(palette));
    if (Info) {
        const HDC dc = GetDC(picture.HWindow);
        // With no buffer for pixels the call only fills the block, whose header size the caller
        // must have set.
        GetDIBits(dc, bitmap, 0, 1, nullptr, Info->AsBitmapInfo(), DIB_RGB_COLORS);
        ReleaseDC(picture.HWindow, dc);
    }
    Colors = static_cast<std::int16_t>(engine::PaletteEntries(Palette).size());
    SetupWindow();
    UpdateScroller();
}

void TColorWnd::UpdateScroller()
{
    const TRect client = GetClientRect();
    Scroller->SetRange(CellsFor(kGridWidth - client.Width(), kCell), CellsFor(Rows() * kCell - client.Height(), kCell));
    Scroller->SetSBarRange();
    Invalidate(true);
}

void TColorWnd::Paint(TDC& dc, bool erase, TRect& rect)
{
    TMWindow::Paint(dc, erase, rect);
    DrawGrid(dc);
}

void TColorWnd::DrawGrid(HDC dc)
{
    const HFONT font = CreateFont(kLabelHeight, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    // The rows of the count shown so far, then the count is read again from the palette; never
    // more rows than its entries fill.
    int rows = Rows();
    const HPALETTE previous_palette = SelectPalette(dc, Palette, FALSE);
    RealizePalette(dc);
    const std::vector<PALETTEENTRY> entries = engine::PaletteEntries(Palette);
    Colors = static_cast<std::int16_t>(entries.size());
    // If Colors said 256 and the palette now has 32 entries, min(16, 2) gives 2 rows, so the
    // highest index is 31 and stays inside the vector.
    rows = std::min<int>(rows, Rows());
    const HGDIOBJ previous_font = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_TOP | TA_CENTER);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kCellsPerRow; ++column) {
            const int n = row * kCellsPerRow + column;
            const int x = kCell * column, y = kCell * row;
            const PALETTEENTRY& entry = entries[static_cast<std::size_t>(n)];
            const HBRUSH brush = CreateSolidBrush(PALETTERGB(entry.peRed, entry.peGreen, entry.peBlue));
            const HGDIOBJ previous_brush = SelectObject(dc, brush);
            Rectangle(dc, x, y, x + kCell, y + kCell);
            // The previous brush goes back first, since a brush must not be deleted while it is
            // selected.
            SelectObject(dc, previous_brush);
            DeleteObject(brush);
            SetTextColor(dc, RGB(255 - entry.peRed, 255 - entry.peGreen, 255 - entry.peBlue));
            char label[8];
            const int length = std::snprintf(label, sizeof label, "%d", n + 1);
            TextOut(dc, x + kCell / 2, y + kLabelTop, label, length);
        }
    }
    SelectObject(dc, previous_font);
    DeleteObject(font);
    SelectPalette(dc, previous_palette, FALSE);
}

HBITMAP TColorWnd::GridBitmap()
{
    if (Rows() == 0)
        return HBITMAP();
    const HDC window_dc = GetDC(HWindow);
    // Made from the window's context: a new memory context holds a monochrome bitmap, and a grid
    // compatible with that would lose its colours.
    const HBITMAP grid = CreateCompatibleBitmap(window_dc, kGridWidth, Rows() * kCell);
    if (grid) {
        TMemoryDC memory(window_dc);
        const HGDIOBJ previous = SelectObject(memory, grid);
        DrawGrid(memory);
        SelectObject(memory, previous);
    }
    ReleaseDC(HWindow, window_dc);
    return grid;
}
