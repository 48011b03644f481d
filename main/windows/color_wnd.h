// TColorWnd, the colour table: an MDI child that shows the palette of a picture as a grid of
// numbered 24 x 24 cells, 16 a row, each labelled in the inverse of its colour. Only whole rows
// are shown, so a palette of fewer than 16 entries shows an empty client area. There is at most
// one table; the frame points it at the active picture and hears from it when its window is gone.
//
// The table keeps a palette of its own with the picture's entries, taken when it is pointed at
// the picture: whatever the picture window later does with its palette (greying, replacing or
// deleting it when it closes), the table never draws with a palette that is gone.
#pragma once

#include <cstdint>
#include <memory>

#include "main/windows/mwindow.h"
#include "platform/gdi/gdi_types.h"

// A bitmap information block with room for the header and the 256 colour entries that the
// device-independent-bits query fills for an 8-bit picture.
struct TColorInfoBlock {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[256];

    BITMAPINFO* AsBitmapInfo() { return reinterpret_cast<BITMAPINFO*>(this); }
};

class TColorWnd : public TMWindow {
public:
    // The frame passes its MDI client, "Color Table", 392 and 410.
    TColorWnd(TMDIClient& parent, const char* title, std::int16_t width, std::int16_t height);
    ~TColorWnd() override;

    const char* GetClassName() override { return "TColorWnd"; }
    // Sets the height for the colour count and places the window at the client's top-left corner.
    void SetupWindow() override;

    // Points the table at a picture: takes the block (from now on the table's), a copy of the
    // palette's entries and the bitmap's format and colour table, then fits the window and its
    // scroller to the new colour count.
    void SetColors(std::unique_ptr<TColorInfoBlock> info, TWindow& picture, HPALETTE palette, HBITMAP bitmap);
    // Scroll ranges, in cells, for the part of the grid outside the client area; repaints.
    void UpdateScroller();
    void DrawGrid(HDC dc);
    // A new bitmap, compatible with the window's device context, 384 pixels wide and 24 a row
    // high, holding the grid; the caller owns it. None when the grid has no rows.
    HBITMAP GridBitmap();

    HWND FrameWnd;
    HPALETTE Palette;  // the table's own copy of the picture's palette
    std::int16_t Width;
    std::int16_t Height;
    std::int16_t Colors = 2;
    std::unique_ptr<TColorInfoBlock> Info;

protected:
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    // Tells the frame that the table is gone, once its window is destroyed: being asked to
    // close (by a Close All that another window then refuses) is not closing.
    void Detached() override;

private:
    std::int16_t Rows() const { return static_cast<std::int16_t>(Colors / kCellsPerRow); }

    static constexpr int kCell = 24;
    static constexpr int kCellsPerRow = 16;
};
