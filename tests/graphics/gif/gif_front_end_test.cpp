/*
 * Drives the GIF front end from outside: files built with giflib, often patched byte by byte, go
 * through ReadGifFile, and bitmaps go through WriteGifFile to be checked by giflib. ReadGif and
 * WriteGif pass the member function to the shared harness, whose result carries the message boxes
 * and status reports, so tests compare those lists whole. The patches count on a fixed layout:
 * header in bytes 0 to 5, screen descriptor in 6 to 12, global table from 13.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/gif/gif_front_end.h"
#include "platform/gdi/gdi.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/message_box.h"
#include "tests/graphics/base/front_end_harness.h"
#include "tests/graphics/gif/giflib_peer.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_paths.h"

namespace {

using namespace tolvarin::test;
using gif_test::Bytes;

Read ReadGif(const Bytes& bytes)
{
    return ReadWith(&TGifIntf::ReadGifFile, bytes);
}

// Where the image part of a giflib file starts: behind header, screen and global table.
std::size_t ImageOffset(int bits)
{
    // With 2 bits the table has 4 entries, so the image part starts at 6 + 7 + 12 = 25; with 4
    // bits it starts at 61.
    return 6 + 7 + 3 * (std::size_t(1) << bits);
}

TEST(GifReader, ReadsEveryTableSizeAtTheDepthItNeeds)
{
    for (int bits = 1; bits <= 8; ++bits) {
        const gif_test::Image image = gif_test::Noise(13, 7, 1 << bits, unsigned(bits));
        const Read read = ReadGif(gif_test::GiflibWrite(image, bits));
        ASSERT_TRUE(read.bitmap) << bits;
        EXPECT_TRUE(read.boxes.empty()) << bits;
        const Picture picture = PictureOf(read.bitmap, read.palette);
        EXPECT_EQ(picture.indices, image.pixels) << bits;
        // The table is counted in bytes, three to an entry. Its grey ramp ends at 255, hence the
        // white at the back of the palette.
        const Bytes table = gif_test::GreyTable(bits);
        ASSERT_EQ(picture.palette.size(), table.size() / 3) << bits;
        EXPECT_EQ(picture.palette.back(), 0xFFFFFFu) << bits;
        Release(read);
    }
    FrontEndHarness harness;  // the pattern loader takes the palette from the front end's own member
    TempDir folder;
    const std::string name = WriteFile(folder.path() / "p.gif", gif_test::GiflibWrite(gif_test::Noise(3, 3, 4), 2));
    TGifIntf front(harness.status, harness.owner);
    const HBITMAP bitmap = front.ReadGifFile(name.c_str());
    EXPECT_TRUE(front.GifPalette);
    // Both members hold the same handle, so it is deleted once, through Palette.
    EXPECT_EQ(front.GifPalette, front.Palette);
    DeleteObject(bitmap);
    DeleteObject(front.Palette);
}

TEST(GifReader, WarnsOfExtensionsAndALeadingTrailer)
{
    const gif_test::Image image = gif_test::Gradient(9, 5, 4);
    Bytes file = gif_test::GiflibWrite(image, 2);
    std::memcpy(file.data() + 3, "89a", 3);
    // A well-formed block: 4 bytes of data (flags, delay 10 low byte first, colour index) and a
    // closing zero count. The reader still shows a box for it, then goes on to the image.
    const Bytes control = {0x21, 0xF9, 4, 0, 10, 0, 0, 0};
    file.insert(file.begin() + std::ptrdiff_t(ImageOffset(2)), control.begin(), control.end());
    const Read read = ReadGif(file);
    ASSERT_TRUE(read.bitmap);
    EXPECT_EQ(read.boxes, (std::vector<Box>{{"GIF Error", "Could not read GIF Extension", MB_OK | MB_ICONQUESTION}}));
    EXPECT_EQ(PictureOf(read.bitmap, read.palette).indices, image.pixels);
    Release(read);

    // The cut at byte 25 falls just before the inserted extension, so the trailer directly follows
    // the global table and no extension box appears.
    Bytes trailerOnly(file.begin(), file.begin() + std::ptrdiff_t(ImageOffset(2)));
    trailerOnly.push_back(0x3B);
    const Read none = ReadGif(trailerOnly);
    EXPECT_FALSE(none.bitmap);
    EXPECT_EQ(none.boxes, (std::vector<Box>{{"GIF Error", "Unexpected GIF trailer", 0x20}}));
    Release(none);  // the palette of the global table is the caller's even so
}

TEST(GifReader, RefusesBrokenFilesWithOneClearBox)
{
    const Bytes good = gif_test::GiflibWrite(gif_test::Gradient(9, 5, 4), 2);
    const std::size_t image = ImageOffset(2);
    // The block promises 5 bytes and holds 2. This case expects two boxes: one for the extension,
    // one for the file left without an image.
    Bytes cutExtension(good.begin(), good.begin() + std::ptrdiff_t(image));
    cutExtension.insert(cutExtension.end(), {0x21, 0xFE, 5, 'a', 'b'});
    Bytes noTables = good;
    // Byte 10 is the screen's flags, behind 6 header bytes and 4 of width and height. The 12 table
    // bytes must go too, or they would stand where the descriptor belongs.
    noTables[10] = 0;  // no global table; the descriptor has no local one
    noTables.erase(noTables.begin() + 13, noTables.begin() + std::ptrdiff_t(image));
    Bytes zeroWidth = good;
    // In the descriptor the separator is byte 0, the width bytes 5 and 6, the flags byte 9; the
    // minimum code size follows at 10.
    zeroWidth[image + 5] = zeroWidth[image + 6] = 0;
    Bytes badCodeSize = good;
    badCodeSize[image + 10] = 12;
    Bytes notGif = good;
    std::memcpy(notGif.data() + 3, "88a", 3);
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<std::string> messages;
    };
    // The cuts leave 4 of 6 header bytes, 3 of 7 screen bytes, 2 of 12 table bytes and 4 of 10
    // descriptor bytes. "No image" ends exactly on a boundary, at byte 25, and gets the general
    // message.
    const Case cases[] = {
        {"header only", Bytes(good.begin(), good.begin() + 4), {"Error reading GIF header"}},
        {"version 88a", notGif, {"File is not a valid GIF file"}},
        {"cut screen", Bytes(good.begin(), good.begin() + 9), {"Error reading GIF screen descriptor"}},
        {"cut table", Bytes(good.begin(), good.begin() + 15), {"Error reading global color table"}},
        {"no image", Bytes(good.begin(), good.begin() + std::ptrdiff_t(image)), {"File is not a valid GIF file"}},
        {"cut extension", cutExtension, {"Could not read GIF Extension", "File is not a valid GIF file"}},
        {"no colour table", noTables, {"GIF file has no color table."}},
        {"zero width", zeroWidth, {"File is not a valid GIF file"}},
        {"code size 12", badCodeSize, {"File is not a valid GIF file"}},
        {"cut descriptor", Bytes(good.begin(), good.begin() + std::ptrdiff_t(image) + 4), {"Error reading GIF image descriptor"}},
    };
    for (const Case& c : cases) {
        const Read read = ReadGif(c.bytes);
        EXPECT_FALSE(read.bitmap) << c.name;
        std::vector<Box> expected;
        for (const std::string& message : c.messages)
            expected.push_back({"GIF Error", message, 0x20});
        EXPECT_EQ(read.boxes, expected) << c.name;
        Release(read);
    }
}

TEST(GifReader, ALocalTableStandsInForAMissingGlobalOne)
{
    const gif_test::Image image = gif_test::Noise(6, 4, 4);
    Bytes file = gif_test::GiflibWrite(image, 2);
    // Saved before the erase, because the same 12 bytes go back in as the local table.
    const Bytes table(file.begin() + 13, file.begin() + 25);
    file[10] = 0;
    file.erase(file.begin() + 13, file.begin() + 25);
    file[13 + 9] = 0x81;  // a local table of 4 entries behind the descriptor
    // The descriptor now starts at 13 and is 10 bytes long, so the table goes in at 23, ahead of
    // the minimum code size.
    file.insert(file.begin() + 13 + 10, table.begin(), table.end());
    const Read read = ReadGif(file);
    ASSERT_TRUE(read.bitmap);
    const Picture picture = PictureOf(read.bitmap, read.palette);
    EXPECT_EQ(picture.indices, image.pixels);
    EXPECT_EQ(picture.palette.size(), 4u);
    Release(read);
}

TEST(GifReader, InterlacedRowsGoWhereTheInterlaceOrderPutsThem)
{
    auto order = [](int height) {
        // The state has to outlive the loop, since each call of NextRow carries on from the row
        // before.
        TGifIntf::InterlaceState rows;
        std::vector<int> found;
        for (int k = 0; k < height; ++k)
            found.push_back(TGifIntf::NextRow(rows, height));
        return found;
    };
    // The passes take every 8th row from 0, every 8th from 4, every 4th from 2 and every 2nd from
    // 1. At height 3 the pass from 4 has no row and is skipped.
    EXPECT_EQ(order(10), (std::vector<int>{0, 8, 4, 2, 6, 1, 3, 5, 7, 9}));
    EXPECT_EQ(order(3), (std::vector<int>{0, 2, 1}));

    // The same pixels stored in interlace order, with the descriptor's interlace flag.
    const gif_test::Image image = gif_test::Noise(7, 10, 16);
    // Stored row k holds image row rows[k], so stored row 1 is image row 8; the reader has to undo
    // this.
    gif_test::Image stored = image;
    const std::vector<int> rows = order(10);
    for (int k = 0; k < 10; ++k)
        std::memcpy(stored.pixels.data() + 7 * k, image.row(rows[k]), 7);
    Bytes file = gif_test::GiflibWrite(stored, 4);
    file[ImageOffset(4) + 9] |= 0x40;
    const Read read = ReadGif(file);
    ASSERT_TRUE(read.bitmap);
    EXPECT_EQ(PictureOf(read.bitmap, read.palette).indices, image.pixels);
    Release(read);
}

TEST(GifReader, HandsRowsOverInChunksAndReportsEach)
{
    // The 300 rows arrive in four chunks of 75, or 30000 bytes at 400 a row. Progress counts rows
    // out of 300, while the opening and closing reports carry 0 of 100.
    const Read read = ReadGif(gif_test::GiflibWrite(gif_test::Gradient(400, 300, 256), 8));
    const std::vector<StatusReport> expected = {
        {1, "Reading GIF Image", 0, 100, 0},   {3, "Reading GIF Image", 75, 300, 0},
        {3, "Reading GIF Image", 150, 300, 0}, {3, "Reading GIF Image", 225, 300, 0},
        {3, "Reading GIF Image", 300, 300, 0}, {2, "", 0, 100, 0}};
    EXPECT_EQ(read.reports, expected);
    Release(read);
}

Written WriteGif(const std::filesystem::path& path, HBITMAP bitmap, HPALETTE palette, int answer = IDYES)
{
    return WriteWith(&TGifIntf::WriteGifFile, path, bitmap, palette, answer);
}

TEST(GifWriter, WritesATableOfTheBitmapsDepthAndGiflibReadsThePixels)
{
    std::vector<std::uint32_t> colours;
    for (std::uint32_t i = 0; i < 256; ++i)
        colours.push_back(i * 0x010203u);
    const HPALETTE palette = MakePalette(colours);
    struct Case {
        int bits;
        std::uint8_t flags;
        int minCodeSize;
    };
    TempDir folder;
    // The flags are 0x80 plus depth - 1 in two fields: 4 bits give 0x80 | 3 << 4 | 3 = 0xB3. The
    // code size is one above the depth, but stays at 8 for 8 bits.
    for (const Case& c : {Case{1, 0x80, 2}, Case{4, 0xB3, 5}, Case{8, 0xF7, 8}}) {
        const gif_test::Image image = gif_test::Noise(11, 6, 1 << c.bits, unsigned(c.bits));
        const HBITMAP bitmap = MakeBitmap(11, 6, c.bits, image.pixels);
        const Written file = WriteGif(folder.path() / ("out" + std::to_string(c.bits) + ".gif"), bitmap, palette);
        ASSERT_TRUE(file.ok) << c.bits;
        EXPECT_TRUE(file.boxes.empty()) << c.bits;
        EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.begin() + 6), "GIF87a");
        EXPECT_EQ(file.bytes[10], c.flags) << c.bits;
        const std::size_t image_at = ImageOffset(c.bits);
        EXPECT_EQ(file.bytes[image_at], 0x2C) << c.bits;
        EXPECT_EQ(file.bytes[image_at + 10], c.minCodeSize) << c.bits;
        if (c.bits == 8) {
            EXPECT_EQ(file.bytes[13 + 3 * 1 + 2], 3);  // entry 1 is red 1, green 2, blue 3
        }
        EXPECT_EQ(file.bytes.back(), 0x3B);
        EXPECT_EQ(gif_test::GiflibRead(file.bytes).pixels, image.pixels) << c.bits;
        DeleteObject(bitmap);
    }
    DeleteObject(palette);
}

TEST(GifWriter, WithoutAPaletteWarnsAndStillWritesReportingEveryTenRows)
{
    // All 125 pixels have index 3, so the result can be checked by index without any palette.
    const HBITMAP bitmap = MakeBitmap(5, 25, 8, std::vector<std::uint8_t>(125, 3));
    TempDir folder;
    const Written file = WriteGif(folder.path() / "out.gif", bitmap, nullptr);
    EXPECT_TRUE(file.ok);
    EXPECT_EQ(file.boxes, (std::vector<Box>{{"GIF Error", "Warning: Palette information unavailable.", 0x20}}));
    EXPECT_EQ(gif_test::GiflibRead(file.bytes).pixels, std::vector<std::uint8_t>(125, 3));
    // Row 25 is no multiple of ten, so the last progress report is at 20 and the closing one
    // follows.
    const std::vector<StatusReport> expected = {{1, "Writing GIF Image", 0, 100, 0}, {3, "Writing GIF Image", 10, 25, 0},
                                                {3, "Writing GIF Image", 20, 25, 0}, {2, "", 0, 100, 0}};
    EXPECT_EQ(file.reports, expected);
    DeleteObject(bitmap);
}

TEST(GifWriter, DecliningTheOverwriteOrFailingToWriteKeepsTheOldFile)
{
    ExpectOldFileSurvives(&TGifIntf::WriteGifFile, ".gif", {"GIF Error", "Error Writing to File.", 0x20});
}

}  // namespace
