/*
 * Runs the PCX reader and writer of TPcxIntf from file bytes to bitmap and back, watching the
 * message boxes and progress reports they raise. For reading, PcxBytes() codes known pixels into a
 * file image, ReadPcx() passes it to the front end, and PictureOf() turns the resulting handles
 * into indices and colours to compare. For writing, a bitmap goes through WritePcx() and the file
 * is examined directly, then read again with ReadPcx(). Handles from a read are given back with
 * Release(), while bitmaps and palettes made by a test go to DeleteObject().
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/pcx/pcx_encoder.h"
#include "graphics/pcx/pcx_front_end.h"
#include "platform/gdi/gdi.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/message_box.h"
#include "tests/graphics/base/front_end_harness.h"
#include "tests/support/byte_stream.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_paths.h"

namespace {

using namespace tolvarin::test;
using Bytes = std::vector<std::uint8_t>;

// A PCX file of the pixels (one byte per pixel, rows top first) coded by the library's encoder,
// with the 256-colour trailer when one is given.
Bytes PcxBytes(PCXHEADER header, int width, int height, const Bytes& pixels, const Bytes& trailer = {})
{
    // The window bounds are inclusive, so a width of 13 gives x2 = 12 with x1 left at 0.
    header.x2 = std::int16_t(width - 1);
    header.y2 = std::int16_t(height - 1);
    // Bits are rounded up to whole 16-bit words, keeping the line length even: 13 pixels take 2
    // bytes at 1 bit and 14 bytes at 8 bits.
    header.bplin = std::int16_t((width * header.planeBits() + 15) / 16 * 2);
    ByteStream out;
    std::fwrite(&header, sizeof header, 1, out.get());
    PcxEncoder encoder(out.get(), header);
    encoder.init();
    // 8-bit planes take a byte per pixel and plane.
    Bytes row(static_cast<std::size_t>(width) * (header.planeBits() == 8 ? header.planeCount() : 1));
    for (int y = 0; y < height; ++y) {
        // The source has one byte per pixel, so this fills just the first width bytes of the row.
        // With three 8-bit planes the rest is filler, which is enough for a file that is refused
        // for its depth.
        std::memcpy(row.data(), pixels.data() + std::size_t(y) * width, std::size_t(width));
        encoder.encode(row.data(), std::int16_t(width));
    }
    // The trailer is found by its distance from the end of the file, so it goes in after the
    // encoder has finished and nothing may follow it.
    encoder.term();
    if (!trailer.empty())
        std::fwrite(trailer.data(), 1, trailer.size(), out.get());
    return out.Bytes();
}

// Header with a recognisable colour map: byte i is 5 * i, at most 235. Entry 1 is therefore 15,
// 20, 25, the 0x0F1419 the tests expect, and entry 2 is 30, 35, 40, or 0x1E2328.
PCXHEADER Depth(int planeBits, int planes)
{
    PCXHEADER header;
    header.bitpx = std::int8_t(planeBits);
    header.nplanes = std::int8_t(planes);
    for (int i = 0; i < 48; ++i)
        header.colormap[i] = std::uint8_t(5 * i);
    return header;
}

Read ReadPcx(const Bytes& bytes)
{
    return ReadWith(&TPcxIntf::ReadPcxFile, bytes);
}

// Repeatable pixels below the given number of colours, so they fit the depth without masking.
// Neighbours mostly step by 7, and the i / 5 term shifts the pattern as it goes on.
Bytes Noise(int count, int colours)
{
    Bytes pixels(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        pixels[i] = std::uint8_t((i * 7 + i / 5) % colours);
    return pixels;
}

TEST(PcxReader, ReadsEveryPlaneLayoutWithItsColours)
{
    struct Case {
        int planeBits, planes;
        std::size_t paletteSize;
    };
    // Bits times planes gives the depth, and the palette must hold two to that power: three planes
    // of one bit make 8 colours. The one-bit picture is included in the colour check, so the front
    // end has to take its colours from the header's map, whereas PcxPalette gives black and white
    // for that layout.
    for (const Case& c : {Case{1, 1, 2}, Case{1, 2, 4}, Case{2, 1, 4}, Case{1, 3, 8}, Case{1, 4, 16},
                          Case{4, 1, 16}, Case{8, 1, 256}}) {
        const int depth = c.planeBits * c.planes;
        const Bytes pixels = Noise(13 * 5, 1 << depth);
        const Read read = ReadPcx(PcxBytes(Depth(c.planeBits, c.planes), 13, 5, pixels));
        ASSERT_TRUE(read.bitmap) << depth;
        EXPECT_TRUE(read.boxes.empty()) << depth;
        const Picture picture = PictureOf(read.bitmap, read.palette);
        EXPECT_EQ(picture.indices, pixels) << c.planeBits << " x " << c.planes;
        ASSERT_EQ(picture.palette.size(), c.paletteSize) << depth;
        if (depth < 8) {
            EXPECT_EQ(picture.palette[1], 0x0F1419u) << depth;  // the header's colour map
        } else {
            EXPECT_EQ(picture.palette[200], 0xC8C8C8u);  // a grey ramp without a trailer
        }
        Release(read);
    }
}

TEST(PcxReader, TheTrailerOfAVersion5FileGivesTheColours)
{
    // The marker 12 and 256 triples make 769 bytes. Entry 3 is 252, 3, 7, which is the 0xFC0307
    // checked below.
    Bytes trailer = {12};
    for (int i = 0; i < 256; ++i)
        trailer.insert(trailer.end(), {std::uint8_t(255 - i), std::uint8_t(i), 7});
    const Bytes pixels = Noise(640 * 480, 256);
    const Read read = ReadPcx(PcxBytes(Depth(8, 1), 640, 480, pixels, trailer));
    ASSERT_TRUE(read.bitmap);
    const Picture picture = PictureOf(read.bitmap, read.palette);
    EXPECT_EQ(picture.indices, pixels);
    EXPECT_EQ(picture.palette[3], 0xFC0307u);
    // 480 rows in chunks of 30 make 16 reports, and the begin and end reports bring them to 18.
    ASSERT_EQ(read.reports.size(), 18u);  // begin, one per chunk of 30 rows, end
    EXPECT_EQ(read.reports[1], (StatusReport{3, "Reading PCX Image", 30, 480, 0}));
    EXPECT_EQ(read.reports[16], (StatusReport{3, "Reading PCX Image", 480, 480, 0}));
    Release(read);

    trailer[0] = 11;  // no marker: the colour map counts
    const Read mapped = ReadPcx(PcxBytes(Depth(1, 4), 8, 2, Noise(16, 16), trailer));
    EXPECT_EQ(PictureOf(mapped.bitmap, mapped.palette).palette[2], 0x1E2328u);
    Release(mapped);
}

TEST(PcxReader, RefusesWhatItCannotReadWithOneBox)
{
    const Bytes good = PcxBytes(Depth(8, 1), 4, 2, Noise(8, 256));
    Bytes notPcx = good;
    notPcx[0] = 11;
    // The window fields are little-endian words, x1 at byte 4 and x2 at byte 8. Both high bytes
    // are already zero here, so changing the low bytes gives x1 = 5 and x2 = 0.
    Bytes backwards = good;
    backwards[8] = 0;  // x2 below x1
    backwards[4] = 5;
    Bytes signedPlanes = PcxBytes(Depth(1, 1), 4, 2, Noise(8, 2));
    signedPlanes[65] = 0xD0;  // 208 planes, not -48
    // Four pixels at 8 bits need 4 bytes per plane line; a line of 1 byte cannot hold the window's
    // width.
    Bytes narrowLines = good;
    narrowLines[66] = 1;  // bplin too short for the width
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    const Case cases[] = {
        {"not PCX", notPcx, "Not a valid .PCX file"},
        {"short header", Bytes(good.begin(), good.begin() + 100), "Not a valid .PCX file"},
        {"window backwards", backwards, "Not a valid .PCX file"},
        {"short plane lines", narrowLines, "Not a valid .PCX file"},
        {"24 bits", PcxBytes(Depth(8, 3), 4, 2, Noise(8, 256)), "Number of bits is not supported."},
        {"16 bits", PcxBytes(Depth(4, 4), 4, 2, Noise(8, 16)), "Number of bits is not supported."},
        {"208 planes", signedPlanes, "Number of bits is not supported."},
    };
    for (const Case& c : cases) {
        const Read read = ReadPcx(c.bytes);
        EXPECT_FALSE(read.bitmap) << c.name;
        EXPECT_EQ(read.boxes, (std::vector<Box>{{"PCX Error", c.message, MB_OK | MB_ICONQUESTION}})) << c.name;
        Release(read);
    }
    // An empty name fails silently, while a name that cannot be opened brings up a box quoting it.
    // The 0x20 is the same style as MB_OK | MB_ICONQUESTION above.
    FrontEndHarness harness;
    TPcxIntf front(harness.status, harness.owner);
    EXPECT_FALSE(front.ReadPcxFile(""));
    EXPECT_TRUE(harness.Boxes().empty());
    EXPECT_FALSE(front.ReadPcxFile("C:\\MISSING.PCX"));
    EXPECT_EQ(harness.Boxes(), (std::vector<Box>{{"PCX Error", "Unable to open C:\\MISSING.PCX!", 0x20}}));
}

TEST(PcxReader, ACutFileShowsWhatItHoldsAndZerosTheRest)
{
    const Bytes pixels = Noise(40 * 6, 256);
    Bytes file = PcxBytes(Depth(8, 1), 40, 6, pixels);
    // Keeps the 128 header bytes and half of the coded data. The first row is then complete and
    // the last lies wholly beyond the cut; the row in which the data ends is not checked.
    file.resize(128 + (file.size() - 128) / 2);
    const Read read = ReadPcx(file);
    ASSERT_TRUE(read.bitmap);
    const Picture picture = PictureOf(read.bitmap, read.palette);
    EXPECT_EQ(Bytes(picture.indices.begin(), picture.indices.begin() + 40), Bytes(pixels.begin(), pixels.begin() + 40));
    EXPECT_EQ(Bytes(picture.indices.end() - 40, picture.indices.end()), Bytes(40, 0));
    Release(read);
}

Written WritePcx(const std::filesystem::path& path, HBITMAP bitmap, HPALETTE palette, int answer = IDYES)
{
    return WriteWith(&TPcxIntf::WritePcxFile, path, bitmap, palette, answer);
}

TEST(PcxWriter, WritesPlanesAndTrailerForTheDepthAndReadsBack)
{
    std::vector<std::uint32_t> colours;
    for (std::uint32_t i = 0; i < 256; ++i)
        colours.push_back(0xFF0000u - (i << 16) + i);
    const HPALETTE palette = MakePalette(colours);
    const HPALETTE sixteen = MakePalette(std::vector<std::uint32_t>(colours.begin(), colours.begin() + 16));
    struct Case {
        int bits;
        HPALETTE palette;
        int planeBits, planes;
        bool trailer;
    };
    TempDir folder;
    int n = 0;
    // The trailer follows the size of the palette, not the depth of the bitmap: the one-bit bitmap
    // gets one because its palette has 256 entries. A width of 21 leaves part of the last byte
    // unused at one bit per plane.
    for (const Case& c : {Case{8, palette, 8, 1, true}, Case{4, sixteen, 1, 4, false}, Case{1, palette, 1, 1, true}}) {
        const Bytes pixels = Noise(21 * 9, 1 << c.bits);
        const HBITMAP bitmap = MakeBitmap(21, 9, c.bits, pixels);
        // A new name for each case means no file is there to be overwritten, so no box is
        // expected.
        const Written file = WritePcx(folder.path() / ("out" + std::to_string(n++) + ".pcx"), bitmap, c.palette);
        ASSERT_TRUE(file.ok) << c.bits;
        EXPECT_TRUE(file.boxes.empty()) << c.bits;
        PCXHEADER header;
        std::memcpy(&header, file.bytes.data(), sizeof header);
        EXPECT_EQ(header.bitpx, c.planeBits) << c.bits;
        EXPECT_EQ(header.nplanes, c.planes) << c.bits;
        EXPECT_EQ(header.bplin, (21 * c.planeBits + 15) / 16 * 2) << c.bits;
        // The size test comes first so the subtraction cannot wrap around. The sixteen-colour file
        // stays well below that size: 9 rows of 4 planes of 4 bytes, at most doubled by coding,
        // plus the header make 416 bytes.
        EXPECT_EQ(file.bytes.size() > 769 && file.bytes[file.bytes.size() - 769] == 12, c.trailer) << c.bits;
        const Read back = ReadPcx(file.bytes);
        ASSERT_TRUE(back.bitmap) << c.bits;
        const Picture picture = PictureOf(back.bitmap, back.palette);
        EXPECT_EQ(picture.indices, pixels) << c.bits;
        if (c.bits == 8) {
            EXPECT_EQ(picture.palette, colours);
        }
        if (c.bits == 4) {
            // Entry 15 of the palette passed in has red 240, so 0xFF shows that the colours come
            // from the bitmap.
            EXPECT_EQ(header.colormap[3 * 15], 0xFF);  // a 4-bit bitmap holds the fixed colours: 15 is white
        }
        if (c.bits == 1) {
            // next to a palette of 256 the header's map holds the first 16 colours, not only two
            for (int i = 2; i < 16; ++i) {
                EXPECT_EQ(header.colormap[3 * i], 255 - i) << i;
                EXPECT_EQ(header.colormap[3 * i + 2], i) << i;
            }
        }
        Release(back);
        DeleteObject(bitmap);
    }
    DeleteObject(palette);
    DeleteObject(sixteen);
}

TEST(PcxWriter, DecliningTheOverwriteOrFailingToWriteKeepsTheOldFile)
{
    ExpectOldFileSurvives(&TPcxIntf::WritePcxFile, ".pcx", {"PCX Error", "Unable to write PCX file.", 0x20});
}

// A null palette costs a warning but not the file: the write still succeeds. With 30 rows the
// reports come at 10, 20 and 30, between one at the start and one at the end that count to 100
// instead of to the number of rows.
TEST(PcxWriter, WithoutAPaletteWarnsAndStillWritesReportingEveryTenRows)
{
    const HBITMAP bitmap = MakeBitmap(30, 30, 8, Noise(30 * 30, 256));
    TempDir folder;
    const Written none = WritePcx(folder.path() / "new.pcx", bitmap, nullptr);
    EXPECT_TRUE(none.ok);
    EXPECT_EQ(none.boxes, (std::vector<Box>{{"PCX Error", "Warning: Palette information unavailable.", 0x20}}));
    const std::vector<StatusReport> expected = {{1, "Writing PCX Image", 0, 100, 0}, {3, "Writing PCX Image", 10, 30, 0},
                                                {3, "Writing PCX Image", 20, 30, 0}, {3, "Writing PCX Image", 30, 30, 0},
                                                {2, "", 0, 100, 0}};
    EXPECT_EQ(none.reports, expected);
    DeleteObject(bitmap);
}

}  // namespace
