#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform/gdi/gdi_fixtures.h"

namespace {

using namespace gdi_test;

// Entries 0 black, 1 yellow, 2 navy, then grey ramp.
const std::vector<Colour> kPicturePalette = RampWith({{0, 0, 0}, {255, 255, 0}, {0, 0, 128}});

class DrawingTest : public testing::Test {
protected:
    DrawingTest() : canvas(40, 30), palette(MakePalette(kPicturePalette))
    {
        SelectPalette(canvas.dc, palette, FALSE);
        RealizePalette(canvas.dc);
        const RECT all{0, 0, 40, 30};
        brush = CreateSolidBrush(RGB(200, 200, 200));  // grey ramp entry 200
        FillRect(canvas.dc, &all, brush);
    }
    ~DrawingTest() override
    {
        SelectPalette(canvas.dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
        DeleteObject(palette);
        DeleteObject(brush);
    }

    MemoryCanvas canvas;
    HPALETTE palette;
    HBRUSH brush;
};

// The convergence marker: rectangle (c-2, 5)-(c+3, 10) with the default pen and a yellow brush
// is a 5 x 5 square, black border, 3 x 3 yellow inside; right and bottom edges excluded.
TEST_F(DrawingTest, MarkerRectangleHasBorderInsideAndExcludesRightAndBottom)
{
    const HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    const HGDIOBJ old = SelectObject(canvas.dc, yellow);
    const int c = 20;
    ASSERT_TRUE(Rectangle(canvas.dc, c - 2, 5, c + 3, 10));
    SelectObject(canvas.dc, old);
    DeleteObject(yellow);

    const std::vector<BYTE> pixels = canvas.Indices();
    for (int y = 3; y < 12; ++y) {
        for (int x = c - 4; x < c + 5; ++x) {
            const bool inside = x >= c - 2 && x < c + 3 && y >= 5 && y < 10;
            const bool border = inside && (x == c - 2 || x == c + 2 || y == 5 || y == 9);
            const int expected = !inside ? 200 : border ? 0 : 1;
            EXPECT_EQ(pixels[std::size_t(y * 40 + x)], expected) << "at " << x << "," << y;
        }
    }
}

TEST_F(DrawingTest, NullPenRectangleFillsOnePixelLess)
{
    const HGDIOBJ old_pen = SelectObject(canvas.dc, GetStockObject(NULL_PEN));
    const HGDIOBJ old_brush = SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
    Rectangle(canvas.dc, 2, 2, 6, 5);
    SelectObject(canvas.dc, old_pen);
    SelectObject(canvas.dc, old_brush);
    EXPECT_EQ(canvas.At(2, 2), 0);
    EXPECT_EQ(canvas.At(4, 3), 0);
    EXPECT_EQ(canvas.At(5, 3), 200);
    EXPECT_EQ(canvas.At(4, 4), 200);
}

TEST_F(DrawingTest, LinesStopBeforeTheirEndPoint)
{
    MoveTo(canvas.dc, 0, 3);
    LineTo(canvas.dc, 5, 3);   // horizontal: x 0..4
    LineTo(canvas.dc, 5, 8);   // vertical from where the last ended: y 3..7
    EXPECT_EQ(canvas.At(0, 3), 0);
    EXPECT_EQ(canvas.At(4, 3), 0);
    EXPECT_EQ(canvas.At(5, 3), 0);
    EXPECT_EQ(canvas.At(5, 7), 0);
    EXPECT_EQ(canvas.At(5, 8), 200);
    EXPECT_EQ(MoveTo(canvas.dc, 0, 0), MAKELONG(5, 8));
}

// An 8 x 8 pattern brush tiles from the canvas origin, whatever rectangle it fills.
TEST_F(DrawingTest, PatternBrushTilesFromTheOrigin)
{
    MemoryCanvas tile(8, 8);
    SelectPalette(tile.dc, palette, FALSE);
    const HPEN navy = CreatePen(PS_SOLID, 1, RGB(0, 0, 128));
    const HGDIOBJ old_pen = SelectObject(tile.dc, navy);
    MoveTo(tile.dc, 0, 0);
    LineTo(tile.dc, 8, 8);  // a diagonal of navy
    SelectObject(tile.dc, old_pen);
    DeleteObject(navy);
    const HBRUSH pattern = CreatePatternBrush(tile.bitmap);
    SelectPalette(tile.dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);

    const RECT area{3, 3, 20, 20};
    FillRect(canvas.dc, &area, pattern);
    DeleteObject(pattern);
    EXPECT_EQ(canvas.At(2, 2), 200);    // outside the rectangle
    EXPECT_EQ(canvas.At(3, 3), 2);      // navy: (3 & 7) == (3 & 7)
    EXPECT_EQ(canvas.At(9, 9), 2);
    EXPECT_EQ(canvas.At(17, 9), 2);     // 17 & 7 == 1 == 9 & 7
    EXPECT_EQ(canvas.At(4, 3), 0);      // the tile's black background
}

TEST_F(DrawingTest, PatBltAndPixels)
{
    EXPECT_TRUE(PatBlt(canvas.dc, 0, 0, 2, 2, BLACKNESS));
    EXPECT_EQ(canvas.At(1, 1), 0);
    EXPECT_EQ(SetPixel(canvas.dc, 10, 10, RGB(250, 250, 5)), RGB(255, 255, 0));
    EXPECT_EQ(GetPixel(canvas.dc, 10, 10), RGB(255, 255, 0));
    EXPECT_EQ(GetPixel(canvas.dc, 40, 0), 0xFFFFFFFFu);
    EXPECT_EQ(GetNearestColor(canvas.dc, PALETTEINDEX(2)), RGB(0, 0, 128));
}

// A fresh memory context has no palette of its own: colours go to the nearest colour of the
// system palette as it stands (the static colours, then whatever was realised last).
TEST(DrawingWithoutPalette, UsesTheSystemPalette)
{
    MemoryCanvas canvas(2, 1);
    EXPECT_EQ(SetPixel(canvas.dc, 0, 0, RGB(250, 250, 0)), RGB(255, 255, 0));
    EXPECT_EQ(canvas.At(0, 0), 251);
}

// The 14-pixel bold caption: text-coloured pixels appear, all inside the cell that starts at
// the reference point and is as wide as the text's extent; nothing else changes.
TEST(Text, BoldCaptionInksOnlyItsBox)
{
    const HPALETTE palette = MakePalette(kPicturePalette);
    MemoryCanvas canvas(300, 40);
    SelectPalette(canvas.dc, palette, FALSE);
    const RECT all{0, 0, 300, 40};
    const HBRUSH grey = CreateSolidBrush(RGB(200, 200, 200));
    FillRect(canvas.dc, &all, grey);
    DeleteObject(grey);

    const HFONT font = CreateFont(14, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const HGDIOBJ old = SelectObject(canvas.dc, font);
    TEXTMETRIC metrics;
    ASSERT_TRUE(GetTextMetrics(canvas.dc, &metrics));
    EXPECT_EQ(metrics.tmHeight, 14);
    EXPECT_EQ(metrics.tmWeight, 700);
    EXPECT_EQ(metrics.tmAscent + metrics.tmDescent, 14);

    const std::string caption = "Tree {velk} - Tolvarin 3.5";
    const DWORD extent = GetTextExtent(canvas.dc, caption.c_str(), int(caption.size()));
    const int width = LOWORD(extent);
    EXPECT_EQ(HIWORD(extent), 14);
    EXPECT_GT(width, 100);
    EXPECT_LT(width, 290);

    SetBkMode(canvas.dc, TRANSPARENT);
    SetTextColor(canvas.dc, RGB(0, 0, 128));
    ASSERT_TRUE(TextOut(canvas.dc, 10, 20, caption.c_str(), int(caption.size())));
    SelectObject(canvas.dc, old);
    DeleteObject(font);

    const std::vector<BYTE> pixels = canvas.Indices();
    int inked = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 300; ++x) {
            const BYTE index = pixels[std::size_t(y * 300 + x)];
            const bool in_box = x >= 10 && x < 10 + width && y >= 20 && y < 34;
            if (!in_box)
                ASSERT_EQ(index, 200) << "outside the box at " << x << "," << y;
            else
                ASSERT_TRUE(index == 200 || index == 2) << "anti-aliased or stray colour at " << x << "," << y;
            inked += index == 2;
        }
    }
    EXPECT_GT(inked, 100);
    SelectPalette(canvas.dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(palette);
}

TEST(Text, CentredTopAlignmentAndOpaqueBackground)
{
    MemoryCanvas canvas(60, 30);
    const HFONT font = CreateFont(14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const HGDIOBJ old = SelectObject(canvas.dc, font);
    const int width = LOWORD(GetTextExtent(canvas.dc, "12", 2));
    SetTextAlign(canvas.dc, TA_TOP | TA_CENTER);
    SetBkColor(canvas.dc, RGB(255, 255, 255));
    SetTextColor(canvas.dc, RGB(0, 0, 0));
    TextOut(canvas.dc, 30, 4, "12", 2);
    SelectObject(canvas.dc, old);
    DeleteObject(font);
    const int left = 30 - width / 2;
    EXPECT_EQ(canvas.At(left, 4), 255);           // the opaque cell: white
    EXPECT_EQ(canvas.At(left + width - 1, 17), 255);
    EXPECT_EQ(canvas.At(left - 1, 4), 0);         // untouched black around it
    EXPECT_EQ(canvas.At(left, 18), 0);
}

// The system's text is in the code page: its bytes 0x80 to 0x9F are letters and marks ("€", "Š",
// "“" ...), and each draws.
TEST(Text, TheCodePagesCharactersDraw)
{
    const HFONT font = CreateFont(14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    for (int byte = 0x80; byte <= 0x9F; ++byte) {
        if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
            continue;  // undefined in the code page
        MemoryCanvas canvas(20, 20);
        const HGDIOBJ old = SelectObject(canvas.dc, font);
        SetBkMode(canvas.dc, TRANSPARENT);
        SetTextColor(canvas.dc, RGB(255, 255, 255));
        const char text[] = {char(byte), '\0'};
        EXPECT_GT(LOWORD(GetTextExtent(canvas.dc, text, 1)), 0) << byte;
        TextOut(canvas.dc, 2, 2, text, 1);
        SelectObject(canvas.dc, old);
        const std::vector<BYTE> pixels = canvas.Indices();
        EXPECT_NE(std::count(pixels.begin(), pixels.end(), BYTE(255)), 0) << "no ink for " << byte;
    }
    DeleteObject(font);
}

}  // namespace
