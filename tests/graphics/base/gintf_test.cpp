/*
 * Calls TGIntf, the base that the picture front ends share, directly and without a picture file.
 * Progress records and message boxes go through a FrontEndHarness, which collects them in order
 * for comparison. Tests that expect neither build the object with null status and owner. The rest
 * covers the helpers a reader or writer leans on: default colours, row packing, chunk sizes and
 * memory, the overwrite question, and palette and bitmap descriptions. Blocks returned by
 * GetDevicePalette and GetBitmapInfo are released here with std::free, while chunk memory goes
 * back through FreeImgMem.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/gintf.h"
#include "graphics/rows_per_chunk.h"
#include "platform/gdi/gdi.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/paint.h"
#include "tests/graphics/base/front_end_harness.h"
#include "tests/support/test_paths.h"

namespace {

using tolvarin::test::Box;
using tolvarin::test::FrontEndHarness;
using tolvarin::test::StatusReport;

// The arguments are total, position and text. A total of 100 gives kind 2 with an empty text,
// position 0 gives kind 1 with the range reset to 100, and anything else gives kind 3 with
// position and total passed on, as in 30 of 480. The long text arrives as 39 characters, which
// leaves the fortieth byte for the terminator.
TEST(FrontEndBase, ProgressMessagesFollowTheEndBeginPositionRules)
{
    FrontEndHarness harness;
    TGIntf front(harness.status, harness.owner);
    front.DoStatusMsg(100, 37, "Reading Bitmap");  // total 100 is the end, whatever else is given
    front.DoStatusMsg(250, 0, "Reading GIF Image");
    front.DoStatusMsg(480, 30, "Reading PCX Image");
    front.DoStatusMsg(480, 60, "A text much longer than the record's forty characters");
    const std::vector<StatusReport> expected = {
        {2, "", 0, 100, 0},
        {1, "Reading GIF Image", 0, 100, 0},
        {3, "Reading PCX Image", 30, 480, 0},
        {3, "A text much longer than the record's fo", 60, 480, 0},
    };
    EXPECT_EQ(harness.Reports(), expected);
}

// ErrorMsg builds the caption from TypeName plus " Error" and returns 0, so a caller can pass that
// on as its failure result. The 23-character name checks that a long name reaches the caption
// uncut. The 0x20 in the second box is the same style as MB_OK | MB_ICONQUESTION, written as a
// number.
TEST(FrontEndBase, ErrorBoxesCarryTheTypeNameAndTheQuestionIcon)
{
    FrontEndHarness harness;
    TGIntf front(harness.status, harness.owner);
    std::strcpy(front.TypeName, "PCX");
    EXPECT_EQ(front.ErrorMsg("Not a valid .PCX file"), 0);
    std::strcpy(front.TypeName, "A type name of 23 chars");
    front.ErrorMsg("cut");
    const std::vector<Box> expected = {{"PCX Error", "Not a valid .PCX file", MB_OK | MB_ICONQUESTION},
                                       {"A type name of 23 chars Error", "cut", 0x20}};
    EXPECT_EQ(harness.Boxes(), expected);
    EXPECT_EQ(platform::user::automation::BoxesShown().front().kind, "BWCCMessageBox");
}

// Null tells the caller that there is no default table for that count. A count of 3 gets the same
// table as 16. Entries take three bytes, so entry 3 starts at byte 9 and the last one, entry 15,
// at byte 45.
TEST(FrontEndBase, DefaultColoursAreRefusedForTwoAnd256Colours)
{
    TGIntf front(nullptr, nullptr);
    EXPECT_EQ(front.GetDefRGB(2), nullptr);
    EXPECT_EQ(front.GetDefRGB(256), nullptr);
    const unsigned char* table = front.GetDefRGB(16);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(front.GetDefRGB(3), table);
    const std::vector<unsigned char> red(table + 9, table + 12);  // entry 3, blue green red
    EXPECT_EQ(red, (std::vector<unsigned char>{0, 0, 255}));
    EXPECT_EQ(std::vector<unsigned char>(table + 45, table + 48), (std::vector<unsigned char>{255, 255, 255}));
}

struct PackingCase {
    int bits;
    std::vector<unsigned char> pixels;
    std::vector<unsigned char> row;  // the bytes written, fill included
};

// Each row is packed, compared, then unpacked again. At 1 bit any nonzero pixel sets its bit,
// highest bit first: 0, 7, 0, 1, 1 becomes 01011000, or 0x58. Rows are filled with zeros to a
// multiple of four bytes, so five 8-bit pixels take 8 bytes and four take 4.
TEST(FrontEndBase, RowPackingWritesTheStrideAndNothingBeyond)
{
    const PackingCase cases[] = {
        {1, {0, 7, 0, 1, 1}, {0x58, 0, 0, 0}},
        {4, {1, 2, 3}, {0x12, 0x30, 0, 0}},
        {4, {5, 0x31}, {0x51, 0, 0, 0}},  // a value above 15 keeps to its own nibble
        {8, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 0, 0, 0}},
        {8, {9, 8, 7, 6}, {9, 8, 7, 6}},
    };
    TGIntf front(nullptr, nullptr);
    for (const PackingCase& c : cases) {
        // The buffer is larger than any expected row, so 0xEE bytes that change after the stride
        // reveal an overrun.
        std::vector<char> dib(16, char(0xEE));
        std::vector<unsigned char> pixels = c.pixels;
        front.BmpEncode(dib.data(), pixels.data(), c.bits, int(pixels.size()));
        std::vector<unsigned char> expected = c.row;
        expected.resize(16, 0xEE);
        EXPECT_EQ(std::vector<unsigned char>(dib.begin(), dib.end()), expected) << c.bits << " bits";

        // One spare byte shows whether BmpDecode writes more than the pixel count, for instance by
        // unpacking the fill bits as well.
        std::vector<unsigned char> back(pixels.size() + 1, 0xEE);
        front.BmpDecode(dib.data(), back.data(), c.bits, int(pixels.size()));
        // Packing loses information, so the round trip is compared with what the depth can hold: 7
        // comes back as 1 at 1 bit, and 0x31 as 1 at 4 bits.
        for (unsigned char& p : pixels)
            p = c.bits == 1 ? p != 0 : c.bits == 4 ? p & 0x0F : p;
        pixels.push_back(0xEE);
        EXPECT_EQ(back, pixels) << c.bits << " bits";
    }
    // Depth 24 is left alone by both calls. The buffers start with different values, so a copy in
    // either direction would show.
    std::vector<char> dib(8, 3);
    std::vector<unsigned char> pixels(8, 5);
    front.BmpEncode(dib.data(), pixels.data(), 24, 2);
    front.BmpDecode(dib.data(), pixels.data(), 24, 2);
    EXPECT_EQ(dib, std::vector<char>(8, 3));
    EXPECT_EQ(pixels, std::vector<unsigned char>(8, 5));
}

// An odd count rounds up when halved: 75 goes to 38 and then 19, and 480 goes through 240, 120 and
// 60 to 30. The result never drops below one row, even when a single row is 40000 wide.
TEST(FrontEndBase, RowsPerChunkHalveUpwardUntilTheyFit)
{
    EXPECT_EQ(RowsPerChunk(480, 640), 30);
    EXPECT_EQ(RowsPerChunk(75, 1000), 19);
    EXPECT_EQ(RowsPerChunk(100, 400), 50);
    EXPECT_EQ(RowsPerChunk(1, 40000), 1);
}

TEST(FrontEndBase, OverwriteIsAskedForEveryExistingFileAndTheWholeNameShown)
{
    FrontEndHarness harness;
    TGIntf front(harness.status, harness.owner);
    tolvarin::test::TempDir folder;
    const std::string absent = rtl::DosPath(folder.path() / "absent.bmp");
    EXPECT_EQ(front.OverwriteOk(absent.c_str()), 1);
    EXPECT_TRUE(harness.Boxes().empty());

    // An existing file that cannot be read is still an existing file.
    const auto unreadable = folder.path() / (std::string(120, 'n') + ".bmp");
    std::ofstream(unreadable) << "old";
    // Write permission alone makes an attempt to open the file for reading fail for an ordinary
    // user, so an existence check based on reading would miss it.
    chmod(unreadable.c_str(), 0200);
    const std::string name = rtl::DosPath(unreadable);
    harness.overwriteAnswer = IDNO;
    EXPECT_EQ(front.OverwriteOk(name.c_str()), 0);
    harness.overwriteAnswer = IDYES;
    EXPECT_EQ(front.OverwriteOk(name.c_str()), 1);
    const Box question{"Confirm", "Overwrite " + name + "?", MB_YESNO | MB_ICONQUESTION};
    EXPECT_EQ(harness.Boxes(), (std::vector<Box>{question, question}));
}

TEST(FrontEndBase, DevicePaletteReadsTheSelectedPaletteForACountHeldToTheTable)
{
    const HPALETTE palette = tolvarin::test::MakePalette({0x102030, 0x405060, 0x708090});
    const HDC dc = CreateCompatibleDC(nullptr);
    const HPALETTE previous = SelectPalette(dc, palette, FALSE);
    TGIntf front(nullptr, nullptr);
    // The count may be out of range on both sides: -1 still yields a readable first entry, and 300
    // must leave entry 255 readable. The palette holds three colours, so entries past them read as
    // zero.
    for (int n : {-1, 2, 300}) {
        PALETTEENTRY* entries = front.GetDevicePalette(dc, n);
        ASSERT_NE(entries, nullptr) << n;
        EXPECT_EQ(entries[0].peRed, 0x10) << n;
        if (n == 2) {
            EXPECT_EQ(entries[1].peBlue, 0x60);
        }
        if (n == 300) {
            EXPECT_EQ(entries[255].peRed, 0);
        }
        std::free(entries);
    }
    // SelectPalette returns the palette it replaces, which is how the check sees what
    // GetDevicePalette left selected. It also frees the palette from the context before both are
    // deleted.
    EXPECT_EQ(SelectPalette(dc, previous, FALSE), palette);  // the context's palette was put back
    DeleteDC(dc);
    DeleteObject(palette);
}

// 19200 bytes is 30 rows of 640, the chunk size found above for a 480-row picture. Freeing clears
// both the handle and the pointer, so neither is left dangling, and a negative size gives null.
TEST(FrontEndBase, ChunkMemoryIsZeroedAndReleased)
{
    TGIntf front(nullptr, nullptr);
    auto* bytes = static_cast<unsigned char*>(front.AllocImgMem(19200));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(front.ImgMemPtr, bytes);
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 19200), std::vector<unsigned char>(19200, 0));
    EXPECT_EQ(front.FreeImgMem(), 0);
    EXPECT_FALSE(front.ImgMemHandle);
    EXPECT_EQ(front.ImgMemPtr, nullptr);
    EXPECT_EQ(front.AllocImgMem(-1), nullptr);
}

// The depth follows the palette rather than the 8-bit bitmap: three colours need more than 1 bit,
// and the next depth is 4. A row of 101 pixels then takes 51 bytes, filled to 52, for 50 rows. The
// BITMAP filled in for the caller is changed to the same depth.
TEST(FrontEndBase, BitmapDescriptionTakesADepthThatRowsHave)
{
    const HBITMAP bitmap = CreateBitmap(101, 50, 1, 8, nullptr);
    const HPALETTE palette = tolvarin::test::MakePalette({0xFF0000, 0x00FF00, 0x0000FF});
    BITMAP bm;
    std::vector<PALETTEENTRY> entries(256);
    TGIntf front(nullptr, nullptr);
    BITMAPINFO* info = front.GetBitmapInfo(bitmap, palette, bm, entries[0]);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->bmiHeader.biBitCount, 4);  // three colours
    EXPECT_EQ(info->bmiHeader.biSizeImage, 52u * 50);
    EXPECT_EQ(info->bmiColors[2].rgbBlue, 0xFF);
    EXPECT_EQ(bm.bmBitsPixel, 4);
    std::free(info);
    DeleteObject(bitmap);
    DeleteObject(palette);
}

}  // namespace
