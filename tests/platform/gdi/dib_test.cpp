#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "tests/platform/gdi/gdi_fixtures.h"

namespace {

using namespace gdi_test;

constexpr Colour kRed{255, 0, 0};
constexpr Colour kDarkRed{250, 0, 0};

// A palette whose entries 1 and 3 are both red: a picture read with its own palette must keep
// the index it used for each, not collapse them to the first.
TEST(DibRows, OwnPaletteWithDuplicateColoursKeepsEveryIndex)
{
    const std::vector<Colour> colours = RampWith({{0, 0, 0}, kRed, {0, 0, 255}, kRed});
    const HPALETTE palette = MakePalette(colours);
    MemoryCanvas canvas(6, 2);
    const HPALETTE previous = SelectPalette(canvas.dc, palette, FALSE);
    RealizePalette(canvas.dc);

    DibInfo info(6, 2, 8, colours);
    std::vector<BYTE> rows = {1, 3, 3, 1, 200, 255, 0, 0, 2, 2, 2, 2, 2, 2, 9, 9};  // stride 8
    ASSERT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 2, rows.data(), info.get(), DIB_RGB_COLORS), 2);

    DibInfo back(6, 2, 8);
    std::vector<BYTE> read(rows.size(), 0xEE);
    ASSERT_EQ(GetDIBits(canvas.dc, canvas.bitmap, 0, 2, read.data(), back.get(), DIB_RGB_COLORS), 2);
    for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 8u, 9u, 10u, 11u, 12u, 13u})
        EXPECT_EQ(read[i], rows[i]) << "byte " << i;
    EXPECT_EQ(read[6], 0);  // padding comes back as zeros
    EXPECT_EQ(read[15], 0);
    for (int k = 0; k < 256; ++k) {
        const RGBQUAD entry = back.Entry(k);
        EXPECT_EQ(entry.rgbRed, colours[std::size_t(k)].r);
        EXPECT_EQ(entry.rgbBlue, colours[std::size_t(k)].b);
    }
    SelectPalette(canvas.dc, previous, FALSE);
    DeleteObject(palette);
}

// Against another palette, each table entry goes to the nearest colour, the lowest index among
// equals; an entry equal to the palette's own entry of that number stays itself.
TEST(DibRows, OtherPaletteMapsToNearestLowestIndex)
{
    const HPALETTE palette = MakePalette(RampWith({{0, 0, 0}, kRed, {0, 0, 255}, kRed, {255, 255, 0}}));
    MemoryCanvas canvas(5, 1);
    SelectPalette(canvas.dc, palette, FALSE);

    DibInfo info(5, 1, 8);
    info.SetEntry(0, kDarkRed);        // nearest red: index 1, not 3
    info.SetEntry(1, {0, 0, 250});     // nearest blue: index 2
    info.SetEntry(2, kRed);            // palette entry 2 is blue: the nearest red, 1
    info.SetEntry(3, kRed);            // equal to palette entry 3: stays 3
    info.SetEntry(4, {250, 250, 10});  // yellow: 4
    std::vector<BYTE> row = {0, 1, 2, 3, 4, 0, 0, 0};
    ASSERT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 1, row.data(), info.get(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(canvas.Indices(), (std::vector<BYTE>{1, 2, 1, 3, 4}));

    SelectPalette(canvas.dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(palette);
}

// A picture of few colours in an 8-bit bitmap comes back at 4 or 1 bits with its own colours and
// indices when its palette fits that depth; a palette that does not fit gives the fixed colours.
TEST(DibRows, FewColoursComeBackAtASmallerDepthWithTheirOwnPalette)
{
    struct Case {
        std::vector<Colour> colours;
        int bits;
        Colour first;  // the table's first entry
        BYTE pixel;    // what index 1 comes back as
    };
    const Case cases[] = {
        {{{200, 30, 30}, {30, 200, 30}, {30, 30, 200}, {250, 250, 0}}, 4, {200, 30, 30}, 1},
        {{{200, 30, 30}, {30, 30, 200}}, 1, {200, 30, 30}, 1},
        {RampWith({{200, 30, 30}, {255, 0, 0}}), 4, {0, 0, 0}, 9},  // 256 entries: the fixed colours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colours.size() << " colours at " << c.bits << " bits");
        const HPALETTE palette = MakePalette(c.colours);
        MemoryCanvas canvas(2, 1);
        const HPALETTE previous = SelectPalette(canvas.dc, palette, FALSE);
        DibInfo info(2, 1, 8, c.colours);
        std::vector<BYTE> row = {1, 0, 0, 0};
        ASSERT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 1, row.data(), info.get(), DIB_RGB_COLORS), 1);
        DibInfo back(2, 1, c.bits);
        std::vector<BYTE> read(4, 0xEE);
        ASSERT_EQ(GetDIBits(canvas.dc, canvas.bitmap, 0, 1, read.data(), back.get(), DIB_RGB_COLORS), 1);
        EXPECT_EQ(c.bits == 4 ? read[0] >> 4 : read[0] >> 7, c.pixel);
        EXPECT_EQ(back.Entry(0).rgbRed, c.first.r);
        EXPECT_EQ(back.Entry(0).rgbGreen, c.first.g);
        SelectPalette(canvas.dc, previous, FALSE);
        DeleteObject(palette);
    }
}

// Rows of 1 and 4 bits at odd widths, packed most significant bits first with 4-byte strides,
// come back byte for byte.
TEST(DibRows, PackedRowsOfOddWidthsRoundTrip)
{
    struct Case {
        int bits;
        int width;
    };
    for (const Case c : {Case{1, 13}, Case{1, 33}, Case{4, 5}, Case{4, 9}}) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, width " << c.width);
        const int height = 3;
        const int stride = Stride(c.width, c.bits);
        std::vector<BYTE> rows(std::size_t(stride * height), 0);
        const int used_bytes = (c.width * c.bits + 7) / 8;
        for (int y = 0; y < height; ++y)
            for (int i = 0; i < used_bytes; ++i)
                rows[std::size_t(y * stride + i)] = BYTE(0x5A + 37 * y + 11 * i);
        // Clear the bits past the last pixel: they are padding.
        const int spare = used_bytes * 8 - c.width * c.bits;
        for (int y = 0; y < height; ++y)
            rows[std::size_t(y * stride + used_bytes - 1)] &= BYTE(0xFF << spare);

        MemoryCanvas canvas(c.width, height, c.bits);
        const auto fixed = c.bits == 1 ? std::vector<Colour>{{0, 0, 0}, {255, 255, 255}}
                                       : std::vector<Colour>{{0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                                             {0, 0, 128},   {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                                             {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
                                                             {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        DibInfo info(c.width, height, c.bits, fixed);
        ASSERT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, UINT(height), rows.data(), info.get(), DIB_RGB_COLORS), height);
        DibInfo back(c.width, height, c.bits);
        std::vector<BYTE> read(rows.size(), 0xEE);
        ASSERT_EQ(GetDIBits(canvas.dc, canvas.bitmap, 0, UINT(height), read.data(), back.get(), DIB_RGB_COLORS), height);
        EXPECT_EQ(read, rows);
    }
}

// Packed rows into an 8-bit bitmap take each value's colour through the table; the same table
// bytes onto another palette, and another table onto the same palette, map anew.
TEST(DibRows, PackedRowsMapThroughTheirTableOntoThePalette)
{
    const std::vector<Colour> ramp = RampWith({});
    const HPALETTE palette = MakePalette(ramp);
    MemoryCanvas canvas(19, 1);
    SelectPalette(canvas.dc, palette, FALSE);
    const std::vector<BYTE> bits1 = {0xA5, 0x0F, 0x60, 0, 0};  // 1010 0101 0000 1111 011
    const auto expect = [](BYTE zero, BYTE one) {
        std::vector<BYTE> row;
        for (const int bit : {1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 1})
            row.push_back(bit ? one : zero);
        return row;
    };
    DibInfo info(19, 1, 1, {{40, 40, 40}, {200, 200, 200}});
    ASSERT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 1, bits1.data(), info.get(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(canvas.Indices(), expect(40, 200));
    info.SetEntry(1, {7, 7, 7});
    ASSERT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 1, bits1.data(), info.get(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(canvas.Indices(), expect(40, 7));

    std::vector<Colour> shifted(ramp.begin() + 1, ramp.end());
    shifted.push_back({255, 255, 255});  // grey g now sits at index g - 1
    const HPALETTE other = MakePalette(shifted);
    SelectPalette(canvas.dc, other, FALSE);
    ASSERT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 1, bits1.data(), info.get(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(canvas.Indices(), expect(39, 6));

    DibInfo info4(19, 1, 4, {{0, 0, 0}, {10, 10, 10}, {20, 20, 20}, {30, 30, 30}});
    const std::vector<BYTE> bits4 = {0x01, 0x23, 0x32, 0x10, 0x01, 0x23, 0x32, 0x10, 0x01, 0, 0, 0};
    ASSERT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 1, bits4.data(), info4.get(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(canvas.Indices(),
              (std::vector<BYTE>{0, 9, 19, 29, 29, 19, 9, 0, 0, 9, 19, 29, 29, 19, 9, 0, 0, 9, 0}));
    SelectPalette(canvas.dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(palette);
    DeleteObject(other);
}

// Only the rows that exist move: a chunk running past the top stops there.
TEST(DibRows, StartAndCountPastTheHeight)
{
    MemoryCanvas canvas(4, 5);
    DibInfo info(4, 5, 8);
    std::vector<BYTE> rows(4 * 5);
    std::iota(rows.begin(), rows.end(), BYTE(0));
    ASSERT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 5, rows.data(), info.get(), DIB_RGB_COLORS), 5);

    std::vector<BYTE> chunk(4 * 10, 0xEE);
    EXPECT_EQ(GetDIBits(canvas.dc, canvas.bitmap, 3, 10, chunk.data(), info.get(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(std::vector<BYTE>(chunk.begin(), chunk.begin() + 8), std::vector<BYTE>(rows.begin() + 12, rows.end()));
    EXPECT_EQ(chunk[8], 0xEE);  // nothing written past the rows that exist
    EXPECT_EQ(GetDIBits(canvas.dc, canvas.bitmap, 5, 1, chunk.data(), info.get(), DIB_RGB_COLORS), 0);

    // Writing rows 4.. of a 5-row picture writes only its top row (device-independent row 4).
    std::vector<BYTE> top = {9, 9, 9, 9, 7, 7, 7, 7};
    EXPECT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 4, 2, top.data(), info.get(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(canvas.At(0, 0), 9);
    EXPECT_EQ(canvas.At(0, 1), 12);
}

// Without bits, GetDIBits describes the bitmap and fills the colour table: the selected
// palette, or the system palette (static colours at both ends) for a fresh context.
TEST(DibRows, InfoOnlyCallFillsFormatAndColourTable)
{
    MemoryCanvas canvas(7, 3);
    DibInfo info(0, 0, 0);
    EXPECT_EQ(GetDIBits(canvas.dc, canvas.bitmap, 0, 1, nullptr, info.get(), DIB_RGB_COLORS), 3);
    EXPECT_EQ(info.Header().biWidth, 7);
    EXPECT_EQ(info.Header().biHeight, 3);
    EXPECT_EQ(info.Header().biBitCount, 8);
    EXPECT_EQ(info.Header().biSizeImage, 24u);
    EXPECT_EQ(info.Entry(4).rgbBlue, 128);   // static navy
    EXPECT_EQ(info.Entry(251).rgbRed, 255);  // static yellow
    EXPECT_EQ(info.Entry(251).rgbGreen, 255);

    const HPALETTE palette = MakePalette({{1, 2, 3}, {4, 5, 6}});
    SelectPalette(canvas.dc, palette, FALSE);
    DibInfo mine(7, 3, 8);
    GetDIBits(canvas.dc, canvas.bitmap, 0, 1, nullptr, mine.get(), DIB_RGB_COLORS);
    EXPECT_EQ(mine.Entry(1).rgbRed, 4);
    EXPECT_EQ(mine.Entry(1).rgbBlue, 6);
    EXPECT_EQ(mine.Entry(2).rgbRed, 0);  // past the palette: black
    SelectPalette(canvas.dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(palette);
}

TEST(DibRows, TrueColourRowsTakeTheNearestIndex)
{
    const HPALETTE palette = MakePalette(RampWith({{0, 0, 0}, kRed, {0, 0, 255}}));
    MemoryCanvas canvas(3, 1);
    SelectPalette(canvas.dc, palette, FALSE);
    DibInfo info(3, 1, 24);
    std::vector<BYTE> row = {0, 0, 240, /**/ 250, 0, 0, /**/ 101, 99, 100, 0, 0, 0};  // blue, green, red
    ASSERT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 1, row.data(), info.get(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(canvas.Indices(), (std::vector<BYTE>{1, 2, 100}));
    SelectPalette(canvas.dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(palette);
}

TEST(DibRows, RefusesWhatItCannotRead)
{
    MemoryCanvas canvas(2, 2);
    std::vector<BYTE> rows(16);
    DibInfo compressed(2, 2, 8);
    compressed.get()->bmiHeader.biCompression = BI_RLE8;
    EXPECT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 2, rows.data(), compressed.get(), DIB_RGB_COLORS), 0);
    DibInfo sixteen(2, 2, 16);
    EXPECT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 2, rows.data(), sixteen.get(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetDIBits(canvas.dc, canvas.bitmap, 0, 2, rows.data(), sixteen.get(), DIB_RGB_COLORS), 0);
    DibInfo fine(2, 2, 8);
    EXPECT_EQ(SetDIBits(canvas.dc, canvas.bitmap, 0, 2, rows.data(), fine.get(), DIB_PAL_COLORS), 0);
    EXPECT_EQ(SetDIBits(canvas.dc, HBITMAP(), 0, 2, rows.data(), fine.get(), DIB_RGB_COLORS), 0);
}

}  // namespace
