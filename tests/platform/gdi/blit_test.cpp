#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gdi/surface.h"
#include "tests/platform/gdi/gdi_fixtures.h"

namespace {

using namespace gdi_test;
using platform::gdi::RgbSurface;

// Writes indices (top row first) into an 8-bit canvas.
void Fill(MemoryCanvas& canvas, int width, int height, const std::vector<BYTE>& top_down)
{
    DibInfo info(width, height, 8);
    const int stride = Stride(width, 8);
    std::vector<BYTE> rows(std::size_t(stride * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[std::size_t((height - 1 - y) * stride + x)] = top_down[std::size_t(y * width + x)];
    // The context's own colour table keeps every index.
    GetDIBits(canvas.dc, canvas.bitmap, 0, 1, nullptr, info.get(), DIB_RGB_COLORS);
    ASSERT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, UINT(height), rows.data(), info.get(), DIB_RGB_COLORS), height);
}

TEST(Blits, StretchHalvesAndQuadruplesByNearestNeighbour)
{
    MemoryCanvas source(4, 2);
    Fill(source, 4, 2, {1, 2, 3, 4, 5, 6, 7, 8});

    MemoryCanvas half(2, 1);
    ASSERT_TRUE(StretchBlt(half.dc, 0, 0, 2, 1, source.dc, 0, 0, 4, 2, SRCCOPY));
    EXPECT_EQ(half.Indices(), (std::vector<BYTE>{1, 3}));

    MemoryCanvas big(16, 8);
    ASSERT_TRUE(StretchBlt(big.dc, 0, 0, 16, 8, source.dc, 0, 0, 4, 2, SRCCOPY));
    const std::vector<BYTE> pixels = big.Indices();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(pixels[std::size_t(y * 16 + x)], 1 + x / 4 + 4 * (y / 4)) << x << "," << y;
}

// Tiles placed left of the target and past its right edge are clipped, not wrapped.
TEST(Blits, BitBltClipsAtEveryEdge)
{
    MemoryCanvas tile(3, 3);
    Fill(tile, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    MemoryCanvas target(4, 4);
    ASSERT_TRUE(BitBlt(target.dc, -2, -1, 3, 3, tile.dc, 0, 0, SRCCOPY));
    ASSERT_TRUE(BitBlt(target.dc, 3, 2, 3, 3, tile.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(target.Indices(), (std::vector<BYTE>{6, 0, 0, 0,  //
                                                   9, 0, 0, 0,  //
                                                   0, 0, 0, 1,  //
                                                   0, 0, 0, 4}));
    EXPECT_FALSE(BitBlt(target.dc, 0, 0, 1, 1, tile.dc, 0, 0, 0x00330008));  // NOTSRCCOPY
    EXPECT_FALSE(StretchBlt(target.dc, 0, 0, 1 << 30, 4, tile.dc, 0, 0, 3, 3, SRCCOPY));  // past 16 bits
}

// A window shows an 8-bit picture through the palette its context realised; without one, the
// index is taken as a system palette slot.
TEST(Blits, WindowShowsIndicesThroughItsRealisedPalette)
{
    const HPALETTE palette = MakePalette(RampWith({{10, 20, 30}, {40, 50, 60}}));
    MemoryCanvas picture(2, 1);
    SelectPalette(picture.dc, palette, FALSE);
    Fill(picture, 2, 1, {0, 1});

    auto surface = std::make_shared<RgbSurface>(2, 1);
    const HDC window = platform::gdi::CreateWindowSurfaceDC(surface, HWND(WORD(5)));
    std::vector<RECT> changed;
    surface->SetChangeHook([&](const RECT& r) { changed.push_back(r); });

    ASSERT_TRUE(BitBlt(window, 0, 0, 2, 1, picture.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(surface->Pixel(0, 0), 0x000000u);   // system slot 0: static black
    EXPECT_EQ(surface->Pixel(1, 0), 0x800000u);   // system slot 1: static dark red

    const HPALETTE old = SelectPalette(window, palette, FALSE);
    RealizePalette(window);
    ASSERT_TRUE(BitBlt(window, 0, 0, 2, 1, picture.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(surface->Pixel(0, 0), 0x0A141Eu);
    EXPECT_EQ(surface->Pixel(1, 0), 0x28323Cu);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[1].right, 2);
    EXPECT_EQ(changed[1].bottom, 1);

    SelectPalette(window, old, FALSE);
    DeleteDC(window);
    SelectPalette(picture.dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(palette);
}

// A page is true colour: indices go through the palette of the context they come from.
TEST(Blits, PageTakesTheSourceContextsColours)
{
    const HPALETTE palette = MakePalette({{10, 20, 30}, {40, 50, 60}});
    MemoryCanvas picture(2, 1);
    SelectPalette(picture.dc, palette, FALSE);
    Fill(picture, 2, 1, {1, 0});
    auto page = std::make_shared<RgbSurface>(8, 4);
    const HDC printer = platform::gdi::CreatePageSurfaceDC(page, 300);
    ASSERT_TRUE(StretchBlt(printer, 2, 1, 4, 2, picture.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(page->Pixel(2, 1), 0x28323Cu);
    EXPECT_EQ(page->Pixel(5, 2), 0x0A141Eu);
    EXPECT_EQ(page->Pixel(6, 2), 0xFFFFFFu);  // outside: the page's white
    DeleteDC(printer);
    SelectPalette(picture.dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(palette);
}

// A monochrome source draws 0 in the destination's text colour and 1 in its background colour.
TEST(Blits, MonochromeSourceUsesTextAndBackgroundColours)
{
    MemoryCanvas mono(2, 1, 1);
    SetPixel(mono.dc, 1, 0, RGB(255, 255, 255));
    MemoryCanvas colour(2, 1);
    SetTextColor(colour.dc, RGB(255, 0, 0));
    SetBkColor(colour.dc, RGB(0, 0, 255));
    ASSERT_TRUE(BitBlt(colour.dc, 0, 0, 2, 1, mono.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(colour.Indices(), (std::vector<BYTE>{249, 252}));
}

}  // namespace
