/*
 * Runs the BMP reader and writer of TBmpIntf against files built in memory and checks the pixels,
 * palette, message boxes and progress reports that come out. BmpBytes turns a BmpLayout into file
 * bytes, ReadWith or WriteWith calls the method under test through a member pointer, and PictureOf
 * turns the resulting handles into plain values. Expected indices are listed top row first, while
 * the file data is bottom row first unless the height is negative.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/bmp/bmp_front_end.h"
#include "platform/gdi/display.h"
#include "platform/gdi/gdi.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/message_box.h"
#include "tests/graphics/base/bmp_bytes.h"
#include "tests/graphics/base/front_end_harness.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_paths.h"

namespace {

using namespace tolvarin::test;

// Reads a file that must succeed without a box. A failed expectation does not stop the test, so a
// missing bitmap gives an empty Picture. The pixels are taken out before Release gives the handles
// back.
Picture ReadPicture(const std::vector<std::uint8_t>& bytes)
{
    const Read read = ReadWith(&TBmpIntf::ReadBmpFile, bytes);
    EXPECT_TRUE(read.bitmap);
    EXPECT_TRUE(read.boxes.empty());
    Picture picture = read.bitmap ? PictureOf(read.bitmap, read.palette) : Picture{};
    Release(read);
    return picture;
}

struct RefusedCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;
};

// Builds a layout with eight data bytes and lets the caller spoil it. The parameter is a plain
// function pointer, so the lambdas passed in cannot capture anything.
BmpLayout With(void (*change)(BmpLayout&))
{
    BmpLayout layout;
    layout.data.assign(8, 1);
    change(layout);
    return layout;
}

TEST(BmpReader, RefusesWhatItCannotReadWithOneBox)
{
    std::vector<std::uint8_t> notBm = BmpBytes(BmpLayout{});
    notBm[0] = 'X';
    std::vector<std::uint8_t> shortTable = BmpBytes(BmpLayout{});
    // Keeps the 14-byte file header, the 40-byte info header and one and a half colour entries of
    // 4 bytes.
    shortTable.resize(14 + 40 + 6);
    // Some cases sit close to a valid file. Eight planes of 1 bit multiply to 8 bits but are still
    // refused. Compression 0x10000 has 16 low bits of zero, so a reader that cut it to 16 bits
    // would take it for uncompressed data. Width 40000 is past the signed 16-bit limit of 32767
    // and has a message of its own.
    const RefusedCase cases[] = {
        {"ten bytes", std::vector<std::uint8_t>(10, 'B'), "Error reading BMP file"},
        {"not BM", notBm, "File is not a valid BMP file"},
        {"core header", BmpBytes(With([](BmpLayout& s) { s.headerSize = 12; })), "Only Windows Compatible Bitmaps are supported."},
        {"header 108", BmpBytes(With([](BmpLayout& s) { s.headerSize = 108; })), "Format error or file is not a BMP file"},
        {"24 bits", BmpBytes(With([](BmpLayout& s) { s.width = 3; s.bits = 24; s.colours = {}; })), "Number of bits is not supported."},
        {"16 bits", BmpBytes(With([](BmpLayout& s) { s.bits = 16; s.colours = {}; })), "Number of bits is not supported."},
        {"0 bits", BmpBytes(With([](BmpLayout& s) { s.bits = 0; })), "Number of bits is not supported."},
        {"8 planes", BmpBytes(With([](BmpLayout& s) { s.planes = 8; s.bits = 1; })), "Format error or file is not a BMP file"},
        {"bit fields", BmpBytes(With([](BmpLayout& s) { s.compression = 3; })), "Format error or file is not a BMP file"},
        {"8-bit runs at 4 bits", BmpBytes(With([](BmpLayout& s) { s.bits = 4; s.compression = BI_RLE8; })), "Format error or file is not a BMP file"},
        {"compression 0x10000", BmpBytes(With([](BmpLayout& s) { s.compression = 0x10000; })), "Format error or file is not a BMP file"},
        {"width 40000", BmpBytes(With([](BmpLayout& s) { s.width = 40000; })), "Image is too large."},
        {"height 0", BmpBytes(With([](BmpLayout& s) { s.height = 0; })), "Format error or file is not a BMP file"},
        {"top-down runs", BmpBytes(With([](BmpLayout& s) { s.height = -2; s.compression = BI_RLE8; })), "Format error or file is not a BMP file"},
        {"cut colour table", shortTable, "Error reading RGB QUAD"},
    };
    for (const RefusedCase& c : cases) {
        const Read read = ReadWith(&TBmpIntf::ReadBmpFile, c.bytes);
        EXPECT_FALSE(read.bitmap) << c.name;
        // Comparing the whole list also fails on a second box. MB_OK is 0, so these flags equal
        // the 0x20 used in other tests.
        EXPECT_EQ(read.boxes, (std::vector<Box>{{"BMP Error", c.message, MB_OK | MB_ICONQUESTION}})) << c.name;
    }
    FrontEndHarness harness;
    TBmpIntf front(harness.status, harness.owner);
    EXPECT_FALSE(front.ReadBmpFile("C:\\MISSING.BMP"));
    EXPECT_EQ(harness.Boxes(), (std::vector<Box>{{"BMP Error", "BMP file not found", 0x20}}));
}

// Rows of 8-bit pixels x + 2y, bottom row first in the file unless top-down.
std::vector<std::uint8_t> RampRows(int width, int height, bool topDown)
{
    // Rows are padded to four bytes: width 5 gives a stride of 8, width 4100 stays 4100.
    const int stride = (width + 3) / 4 * 4;
    std::vector<std::uint8_t> rows(std::size_t(stride) * height, 0);
    // y counts from the top of the picture, so in a bottom-up file of height 3 row 0 lands in the
    // last slot, 2. Values wrap at 256.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[std::size_t(topDown ? y : height - 1 - y) * stride + x] = std::uint8_t(x + 2 * y);
    return rows;
}

TEST(BmpReader, ReadsTheRowsOfWideTopDownAndShortTableFiles)
{
    BmpLayout wide;  // wider than a 16-bit stride holds
    wide.width = 4100;
    wide.height = 3;
    wide.data = RampRows(wide.width, wide.height, false);
    const Picture picture = ReadPicture(BmpBytes(wide));
    // Stops on a wrong width, because the next lines index with 4100 pixels a row.
    ASSERT_EQ(picture.width, 4100);
    // 4099 wraps to 3, and 4103 in the third row wraps to 7.
    EXPECT_EQ(picture.indices[4099], std::uint8_t(4099));
    EXPECT_EQ(picture.indices[2 * 4100 + 4099], std::uint8_t(4099 + 4));

    BmpLayout topDown;
    topDown.width = 5;
    topDown.height = -3;
    topDown.data = RampRows(5, 3, true);
    BmpLayout bottomUp = topDown;
    bottomUp.height = 3;
    bottomUp.data = RampRows(5, 3, false);
    // The same ramp stored in either order must give the same picture; width 5 also makes the
    // reader skip three padding bytes a row.
    EXPECT_EQ(ReadPicture(BmpBytes(topDown)).indices, ReadPicture(BmpBytes(bottomUp)).indices);

    // Sixteen colours for an 8-bit picture: the rows start right behind them.
    BmpLayout small;
    small.colorsUsed = 16;
    small.colours.clear();
    for (std::uint32_t i = 0; i < 16; ++i)
        small.colours.push_back(i * 0x0F0F0F);
    small.data = {3, 15, 0, 7, 1, 2, 9, 9};
    const Picture colours = ReadPicture(BmpBytes(small));
    // The second four data bytes are the top row, so they come first here.
    EXPECT_EQ(colours.indices, (std::vector<std::uint8_t>{1, 2, 9, 9, 3, 15, 0, 7}));
    // Column 1 of the lower row holds index 15, whose colour is 0xE1E1E1.
    EXPECT_EQ(colours.Rgb(1, 1), 15 * 0x0F0F0Fu);
    EXPECT_EQ(colours.palette.size(), 256u);
    EXPECT_EQ(colours.palette[16], 0u);  // entries the file does not hold are black
}

TEST(BmpReader, ReportsProgressPerChunkOfRows)
{
    BmpLayout layout;
    layout.width = 1000;
    layout.height = 75;
    layout.data.assign(75 * 1000, 0);
    const Read read = ReadWith(&TBmpIntf::ReadBmpFile, BmpBytes(layout));
    // The count moves by 19 rows a chunk, so the fourth report says 76 although only 18 rows were
    // left of the 75. One report of kind 1 opens the run and one of kind 2 with an empty text
    // closes it.
    const std::vector<StatusReport> expected = {{1, "Reading Bitmap", 0, 100, 0},  {3, "Reading Bitmap", 19, 75, 0},
                                                {3, "Reading Bitmap", 38, 75, 0},  {3, "Reading Bitmap", 57, 75, 0},
                                                {3, "Reading Bitmap", 76, 75, 0},  {2, "", 0, 100, 0}};
    EXPECT_EQ(read.reports, expected);
    Release(read);
}

TEST(BmpReader, ACutFileShowsWhatItHoldsAndZerosTheRest)
{
    BmpLayout layout;
    layout.width = 4;
    layout.height = 3;
    layout.data = {5, 6, 7, 8, 9};  // the bottom row and one pixel of the next
    const Picture picture = ReadPicture(BmpBytes(layout));
    EXPECT_EQ(picture.indices, (std::vector<std::uint8_t>{0, 0, 0, 0, 9, 0, 0, 0, 5, 6, 7, 8}));
}

// Reads a 32-bit header field in the machine's byte order. It copies because offsets such as 2 and
// 10 are not aligned for a direct read; the caller must keep offset + 4 within the bytes.
std::uint32_t Field(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

TEST(BmpWriter, WritesTheColoursThePaletteHasAndReadsBack)
{
    std::vector<std::uint8_t> indices(25 * 3);
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = std::uint8_t(i % 16);
    std::vector<std::uint32_t> colours;
    // Red and blue differ in every entry, for example 0x100031 for entry 1, so swapped channels
    // would be noticed.
    for (std::uint32_t i = 0; i < 16; ++i)
        colours.push_back(0x100000 * i + 0x30 + i);
    const HBITMAP bitmap = MakeBitmap(3, 25, 8, indices);
    const HPALETTE palette = MakePalette(colours);
    TempDir folder;
    const Written file = WriteWith(&TBmpIntf::WriteBmpFile, folder.path() / "out.bmp", bitmap, palette);
    ASSERT_TRUE(file.ok);
    // 14 + 40 + 16 * 4 = 118; a full table of 256 entries would put the pixels at 1078.
    EXPECT_EQ(Field(file.bytes, 10), 118u);       // 16 colour entries
    EXPECT_EQ(Field(file.bytes, 2), file.bytes.size());
    EXPECT_EQ(Field(file.bytes, 46), 16u);        // and the header says so
    EXPECT_EQ(file.bytes[28], 8);
    // A report comes after each ten rows; the last five of the 25 get none before the closing one.
    const std::vector<StatusReport> expected = {{1, "Writing Bitmap", 0, 100, 0},  {3, "Writing Bitmap", 10, 25, 0},
                                                {3, "Writing Bitmap", 20, 25, 0},  {2, "", 0, 100, 0}};
    EXPECT_EQ(file.reports, expected);
    EXPECT_TRUE(file.boxes.empty());

    const Picture back = ReadPicture(file.bytes);
    EXPECT_EQ(back.indices, indices);
    // The reader fills the palette up to 256 entries, so only the first 16 are compared.
    EXPECT_EQ(std::vector<std::uint32_t>(back.palette.begin(), back.palette.begin() + 16), colours);
    DeleteObject(bitmap);
    DeleteObject(palette);
}

TEST(BmpWriter, DecliningTheOverwriteOrFailingToWriteKeepsTheOldFile)
{
    // The box given here is the one expected when the write fails.
    ExpectOldFileSurvives(&TBmpIntf::WriteBmpFile, ".bmp", {"BMP Error", "Error writing Bitmap data.", 0x20});
}

TEST(BmpWriter, WithoutAPaletteOnADisplayWithoutOneWarnsAndWritesTheDeviceColours)
{
    // The display depth is set before the bitmap is made, so the null palette below meets a 4-bit
    // display.
    platform::gdi::SelectDisplayDepth(4);
    const HBITMAP bitmap = MakeBitmap(4, 2, 4, {0, 1, 2, 3, 12, 13, 14, 15});
    TempDir folder;
    const Written file = WriteWith(&TBmpIntf::WriteBmpFile, folder.path() / "out.bmp", bitmap, nullptr);
    ASSERT_TRUE(file.ok);
    // The box is only a warning: the write has still succeeded, with 16 colours for 4 bits.
    EXPECT_EQ(file.boxes, (std::vector<Box>{{"BMP Error", "Warning: Palette information unavailable.", 0x20}}));
    EXPECT_EQ(file.bytes[28], 4);
    EXPECT_EQ(Field(file.bytes, 10), 14u + 40 + 16 * 4);
    DeleteObject(bitmap);
}

}  // namespace
