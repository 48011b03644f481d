/*
 * Exercises TGraphIO, which picks a front end by format code: 1 for BMP, 2 for PCX and 3 for GIF.
 * A read finds the code in the file's first bytes and leaves it in GraphicFormat, where a later
 * write picks it up unless SetGraphicFormat replaces it. The bitmap comes back from Read_File and
 * its palette from GetPalette, and the tests delete both. Failures show up as an empty handle or 0
 * together with a box recorded by the harness.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/graph_io.h"
#include "platform/gdi/gdi.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/message_box.h"
#include "tests/graphics/base/bmp_bytes.h"
#include "tests/graphics/base/front_end_harness.h"
#include "tests/support/test_paths.h"

namespace {

using namespace tolvarin::test;
using Bytes = std::vector<std::uint8_t>;

// The size is exact: shorter text is padded with zeros and longer text would be cut, so a case can
// sit right at a length limit.
Bytes Text(const std::string& text, std::size_t size)
{
    Bytes bytes(text.begin(), text.end());
    bytes.resize(size, 0);
    return bytes;
}

// Code 0 means the file was opened but not recognised, which includes an empty file, and -1 means
// it could not be opened. The PCX case has 0xEE in every byte after the first and still passes,
// while 100 bytes of value 10 are refused, so a leading 10 is not enough by itself. The six-byte
// GIF87a file shows that GIF needs no more than its signature.
TEST(GraphIO, TellsTheFormatFromTheFirstBytesOnly)
{
    Bytes pcx(128, 0xEE);
    pcx[0] = 10;
    struct Case {
        const char* name;
        Bytes bytes;
        int format;
    };
    const Case cases[] = {
        {"tree.gif", BmpBytes(BmpLayout{}), 1},  // the name plays no part
        {"a.pcx", pcx, 2},
        {"b.gif", Text("GIF89a", 20), 3},
        {"c.gif", Text("GIF87a", 6), 3},
        {"d.gif", Text("GIF88a", 20), 0},
        {"e.bmp", Text("BM", 5), 0},  // too short for the test
        {"f.pcx", Bytes(100, 10), 0},
        {"g.bmp", {}, 0},
    };
    TempDir folder;
    for (const Case& c : cases) {
        TGraphIO facade(nullptr, nullptr);
        const std::string name = WriteFile(folder.path() / c.name, c.bytes);
        EXPECT_EQ(facade.GetGraphicFormat(name.c_str()), c.format) << c.name;
        EXPECT_EQ(facade.GraphicFormat, c.format) << c.name;
    }
    TGraphIO facade(nullptr, nullptr);
    EXPECT_EQ(facade.GetGraphicFormat(rtl::DosPath(folder.path() / "missing.bmp").c_str()), -1);
}

TEST(GraphIO, ReadsWithTheFrontEndOfTheFormatOrSaysWhyNot)
{
    FrontEndHarness harness;
    TempDir folder;
    TGraphIO facade(harness.status, harness.owner);
    EXPECT_FALSE(facade.GetPalette());
    BmpLayout layout;
    // BMP rows are stored bottom first, so the picture read back has the two halves of this data
    // swapped.
    layout.data = {0, 1, 1, 0, 1, 0, 0, 1};
    const HBITMAP bitmap = facade.Read_File(WriteFile(folder.path() / "tree.gif", BmpBytes(layout)).c_str());
    ASSERT_TRUE(bitmap);
    ASSERT_TRUE(facade.GetPalette());
    EXPECT_EQ(PictureOf(bitmap, facade.GetPalette()).indices, (Bytes{1, 0, 0, 1, 0, 1, 1, 0}));
    DeleteObject(bitmap);
    DeleteObject(facade.GetPalette());
    EXPECT_TRUE(harness.Boxes().empty());

    // Three failures at different stages: an unknown format and a missing file are reported by the
    // facade under the caption "Error", while the cut GIF gets as far as its own front end, whose
    // caption names the type.
    EXPECT_FALSE(facade.Read_File(WriteFile(folder.path() / "notes.txt", Text("notes", 40)).c_str()));
    EXPECT_FALSE(facade.Read_File(rtl::DosPath(folder.path() / "missing.bmp").c_str()));
    // Thirteen bytes are exactly the GIF signature and screen descriptor, so the file ends where
    // the colour table should begin.
    Bytes cutGif = Text("GIF89a", 13);
    cutGif[10] = 0x80;  // a global table that the file does not hold
    EXPECT_FALSE(facade.Read_File(WriteFile(folder.path() / "cut.gif", cutGif).c_str()));
    EXPECT_FALSE(facade.GetPalette());
    const std::vector<Box> expected = {{"Error", "File Format is not supported.", MB_OK | MB_ICONHAND},
                                       {"Error", "File Access Failed.", 0x10},
                                       {"GIF Error", "Error reading global color table", 0x20}};
    EXPECT_EQ(harness.Boxes(), expected);
}

// Codes 0, -1 and 7 fall back to BMP, but 4 is refused with a box and a result of 0. The file
// name's extension has no influence, so each case uses a misleading one and checks the leading
// bytes instead.
TEST(GraphIO, WritesTheFormatSetOrReadAndBmpForAnyOtherCode)
{
    FrontEndHarness harness;
    TempDir folder;
    const HBITMAP bitmap = MakeBitmap(3, 2, 8, {1, 2, 3, 4, 5, 6});
    const HPALETTE palette = MakePalette({0, 0x111111, 0x222222, 0x333333, 0x444444, 0x555555, 0x666666});
    BITMAP bm;
    GetObject(bitmap, sizeof bm, &bm);
    TGraphIO facade(harness.status, harness.owner);
    // SetGraphicFormat returns the code it replaces: 0 on a new object, then the 3 just set.
    EXPECT_EQ(facade.SetGraphicFormat(3), 0);
    EXPECT_EQ(facade.SetGraphicFormat(1), 3);
    struct Case {
        int format;
        const char* name;
        std::string signature;
    };
    for (const Case& c : {Case{0, "a.gif", "BM"}, Case{-1, "b.pcx", "BM"}, Case{7, "c.gif", "BM"},
                          Case{2, "d.bmp", "\x0a\x05"}, Case{3, "e.bmp", "GIF87a"}}) {
        facade.SetGraphicFormat(c.format);
        const std::string name = rtl::DosPath(folder.path() / c.name);
        ASSERT_EQ(facade.Write_File(name.c_str(), bm, bitmap, palette), 1) << c.format;
        const Bytes bytes = ReadBytes(folder.path() / c.name);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + std::ptrdiff_t(c.signature.size())), c.signature);
    }
    TGraphIO reader(harness.status, harness.owner);  // a read leaves its format for the write
    const HBITMAP gif = reader.Read_File(rtl::DosPath(folder.path() / "e.bmp").c_str());
    EXPECT_EQ(reader.GraphicFormat, 3);
    DeleteObject(gif);
    DeleteObject(reader.GetPalette());
    EXPECT_TRUE(harness.Boxes().empty());

    facade.SetGraphicFormat(4);
    EXPECT_EQ(facade.Write_File(rtl::DosPath(folder.path() / "f.jpg").c_str(), bm, bitmap, palette), 0);
    EXPECT_EQ(harness.Boxes(), (std::vector<Box>{{"PICTORAN v1.1", "Saving JPEG format files is not supported in this version",
                                                  MB_OK | MB_ICONASTERISK}}));
    // Thirteen characters and the terminator fill this buffer exactly, so a longer version string
    // needs a larger array in every caller.
    char version[14];
    EXPECT_EQ(std::string(facade.GetVersionString(version)), "PICTORAN v1.1");
    DeleteObject(bitmap);
    DeleteObject(palette);
}

// A row of 101 8-bit pixels is filled to 104 bytes, and 50 rows make 5200. A biClrUsed of 0 stands
// for the full 256 colours of that depth. The facade keeps the returned pointer in BitmapInfo, and
// the test does not free it.
TEST(GraphIO, DescribesABitmapWithRoomForItsColourTable)
{
    const HBITMAP bitmap = CreateBitmap(101, 50, 1, 8, nullptr);
    TGraphIO facade(nullptr, nullptr);
    const BITMAPINFO* info = facade.GetBitmapInfo(bitmap);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(facade.BitmapInfo, info);
    EXPECT_EQ(info->bmiHeader.biBitCount, 8);
    EXPECT_EQ(info->bmiHeader.biSizeImage, 5200u);
    EXPECT_EQ(info->bmiHeader.biClrUsed, 0u);
    DeleteObject(bitmap);

    // A window that has no picture yet has no bitmap to describe: an empty one, not garbage.
    const BITMAPINFO* none = facade.GetBitmapInfo(HBITMAP());
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->bmiHeader.biWidth, 0);
    EXPECT_EQ(none->bmiHeader.biHeight, 0);
    EXPECT_EQ(none->bmiHeader.biSizeImage, 0u);
}

}  // namespace
