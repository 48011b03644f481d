/*
 * Checks where PcxPalette takes its colours from, given a stream and its header. Shallow pictures
 * use the map in the header, single-plane 8-bit pictures use the 769-byte trailer at the end of
 * the stream, and one-bit pictures get fixed black and white. The order inside an entry depends on
 * the source: blue, green, red from the header, but red, green, blue from the trailer.
 */
#include "graphics/pcx/pcx_palette.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/graphics/pcx/pcx_stream.h"
#include "tests/support/byte_stream.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Entry = PcxPalette::Entry;
using tolvarin::test::ByteStream;

// The map holds 1 to 48, so the first triple 1, 2, 3 must come out as {3, 2, 1} and the last as
// {48, 47, 46}.
PCXHEADER WithColorMap(int bitpx, int nplanes, int version)
{
    PCXHEADER header = PcxHeader(bitpx, nplanes, 2);
    header.version = static_cast<std::int8_t>(version);
    for (int i = 0; i < 48; ++i)
        header.colormap[i] = static_cast<std::uint8_t>(i + 1);
    return header;
}

TEST(PcxPalette, HeaderMapGivesBlueGreenRedAtMostSixteen)
{
    struct Case {
        int bitpx, nplanes, version;
        std::int16_t ncolors, nopalette;
    };
    // Six planes would make 64 colours, but the map has room for 16, so ncolors stops there.
    // Version 3 sets nopalette, yet the entries are still filled in, and entry 15 is filled even
    // when ncolors is 4.
    for (const Case& c : {Case{1, 4, 5, 16, 0}, Case{2, 1, 3, 4, 1}, Case{4, 1, 2, 16, 0},
                          Case{1, 6, 5, 16, 0}, Case{1, 7, 0, 16, 0}}) {
        PCXHEADER header = WithColorMap(c.bitpx, c.nplanes, c.version);
        ByteStream stream(PcxFile(header, {}));
        PcxPalette palette(stream.get(), header);
        EXPECT_EQ(palette.ncolors, c.ncolors) << c.bitpx << "x" << c.nplanes;
        EXPECT_EQ(palette.nopalette, c.nopalette);
        ASSERT_TRUE(palette.colors);
        EXPECT_EQ(palette.colors[0], (Entry{3, 2, 1}));
        EXPECT_EQ(palette.colors[15], (Entry{48, 47, 46}));
    }
}

TEST(PcxPalette, OneBitPictureIsBlackAndWhite)
{
    PCXHEADER header = WithColorMap(1, 1, 5);
    ByteStream stream(PcxFile(header, {}));
    PcxPalette palette(stream.get(), header);
    ASSERT_EQ(palette.ncolors, 2);
    EXPECT_EQ(palette.colors[0], (Entry{0, 0, 0}));
    EXPECT_EQ(palette.colors[1], (Entry{255, 255, 255}));
}

TEST(PcxPalette, TrailerGivesRedGreenBlue)
{
    PCXHEADER header = PcxHeader(8, 1, 2);
    Bytes trailer{12};
    for (int i = 0; i < 768; ++i)
        trailer.push_back(static_cast<unsigned char>(i % 251));
    ByteStream stream(PcxFile(header, trailer));
    PcxPalette palette(stream.get(), header);
    EXPECT_EQ(palette.nopalette, 0);
    ASSERT_EQ(palette.ncolors, 256);
    EXPECT_EQ(palette.colors[0], (Entry{0, 1, 2}));
    // 765 % 251 is 12, so the last triple is 12, 13, 14.
    EXPECT_EQ(palette.colors[255], (Entry{12, 13, 14}));  // bytes 765..767
}

TEST(PcxPalette, MissingOrUnmarkedTrailer)
{
    PCXHEADER header = PcxHeader(8, 1, 2);
    {
        ByteStream stream(Bytes(100, 12));  // shorter than a trailer
        PcxPalette palette(stream.get(), header);
        EXPECT_EQ(palette.nopalette, 1);
        EXPECT_EQ(palette.ncolors, 0);
    }
    {
        // Long enough for a trailer but starting with 9 instead of the marker 12: nopalette is
        // set, and the 256 colours are loaded all the same.
        ByteStream stream(PcxFile(header, Bytes(769, 9)));
        PcxPalette palette(stream.get(), header);
        EXPECT_EQ(palette.nopalette, 1);
        EXPECT_EQ(palette.ncolors, 256);
        EXPECT_EQ(palette.colors[3], (Entry{9, 9, 9}));
    }
}

TEST(PcxPalette, OtherHeadersGiveNone)
{
    PCXHEADER header = PcxHeader(8, 3, 2);
    // The byte 769 from the end is a valid marker here, so it is the three-plane header that rules
    // out a palette.
    ByteStream stream(PcxFile(header, Bytes(1000, 12)));
    PcxPalette palette(stream.get(), header);
    EXPECT_EQ(palette.ncolors, 0);
    EXPECT_FALSE(palette.colors);
}

}  // namespace
