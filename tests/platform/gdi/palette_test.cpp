/*
 * Checks how logical palettes are created, read and searched, how realising one changes the system
 * palette, and which rules govern selecting and deleting objects. Palettes come from MakePalette,
 * are selected into a memory or screen context, and take effect on the system palette only through
 * RealizePalette. Tests that select their own palette put the default one back before deleting
 * theirs. The last test runs on a 4-bit display, where pixels travel through SetDIBits and
 * GetDIBits and are compared as packed indices.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/surface.h"
#include "tests/platform/gdi/gdi_fixtures.h"

namespace {

using namespace gdi_test;

TEST(Palettes, FreshContextHasTheTwentyStaticColours)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    // SelectPalette returns the palette selected before, so choosing the default one here also
    // reveals what the fresh context started with.
    const HPALETTE current = SelectPalette(dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    EXPECT_EQ(current, HPALETTE(GetStockObject(DEFAULT_PALETTE)));
    PALETTEENTRY entries[20];
    ASSERT_EQ(GetPaletteEntries(current, 0, 20, entries), 20);
    EXPECT_EQ(entries[7].peRed, 192);    // light grey
    // The default palette holds its twenty colours in a row, while the system palette splits them
    // between its two ends, slots 0 to 9 and 246 to 255. Entry 15 is therefore slot 246 + (15 -
    // 10) = 251.
    EXPECT_EQ(entries[15].peGreen, 255); // yellow, system slot 251
    EXPECT_EQ(entries[15].peBlue, 0);
    EXPECT_EQ(entries[19].peBlue, 255);  // white
    DeleteDC(dc);
}

TEST(Palettes, EntriesPastTheEndGiveZero)
{
    const HPALETTE palette = MakePalette({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    PALETTEENTRY entry;
    EXPECT_EQ(GetPaletteEntries(palette, 2, 1, &entry), 1);
    EXPECT_EQ(entry.peRed, 3);
    EXPECT_EQ(GetPaletteEntries(palette, 3, 1, &entry), 0);
    PALETTEENTRY many[8];
    // The count is cut to what exists: from entry 1 of three, a request for 8 yields 2.
    EXPECT_EQ(GetPaletteEntries(palette, 1, 8, many), 2);
    // For a palette GetObject delivers just the number of entries, as one WORD.
    WORD count = 0;
    EXPECT_EQ(GetObject(palette, sizeof count, &count), int(sizeof count));
    EXPECT_EQ(count, 3);
    DeleteObject(palette);
}

TEST(Palettes, NearestIndexPrefersTheLowestAmongEquals)
{
    const HPALETTE palette = MakePalette({{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {255, 0, 0}});
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(255, 0, 0)), 1);
    // This colour is 55, 30 and 20 away from red but 200, 30 and 20 from black. Entries 1 and 3
    // are both red and tie, and the lower index wins.
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(200, 30, 20)), 1);
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(10, 200, 0)), 2);
    DeleteObject(palette);
}

TEST(Palettes, CreateRefusesBadRecords)
{
    LOGPALETTE record;
    // One field is bad at a time: first a wrong version with a valid count, then the right version
    // with no entries, so each refusal has a single cause.
    record.palNumEntries = 1;
    record.palVersion = 0x200;
    EXPECT_FALSE(CreatePalette(&record));
    record.palVersion = 0x300;
    record.palNumEntries = 0;
    EXPECT_FALSE(CreatePalette(&record));
    EXPECT_FALSE(CreatePalette(nullptr));
}

// A foreground realisation puts the palette's colours into slots 10 onwards, statics stay; a
// collapsible entry equal to a static colour reuses the static slot.
TEST(SystemPalette, ForegroundRealisationFillsTheMiddle)
{
    const HPALETTE palette = MakePalette({{1, 2, 3}, {4, 5, 6}, {1, 2, 3}});
    // Flags of 0 leave these entries free to collapse onto equal colours, unlike the default of
    // MakePalette.
    const HPALETTE collapsible = MakePalette({{255, 255, 0}, {7, 8, 9}}, 0);
    const HDC dc = CreateCompatibleDC(nullptr);
    SelectPalette(dc, palette, FALSE);
    // The result counts the entries mapped, duplicates included.
    EXPECT_EQ(RealizePalette(dc), 3u);
    PALETTEENTRY system[256];
    ASSERT_EQ(GetSystemPaletteEntries(dc, 0, 256, system), 256);
    EXPECT_EQ(system[0].peRed, 0);
    EXPECT_EQ(system[10].peBlue, 3);
    EXPECT_EQ(system[11].peBlue, 6);
    EXPECT_EQ(system[12].peBlue, 3);   // no collapsing: the duplicate gets its own slot
    EXPECT_EQ(system[251].peGreen, 255);

    SelectPalette(dc, collapsible, FALSE);
    RealizePalette(dc);
    // The output array is filled from its start whatever the first slot asked for, so slot 10
    // lands in system[0]. The new realisation began at slot 10 again and replaced 1,2,3 there.
    ASSERT_EQ(GetSystemPaletteEntries(dc, 10, 1, system), 1);
    EXPECT_EQ(system[0].peRed, 7);     // yellow found in slot 251; 7,8,9 took slot 10

    // A background realisation changes nothing.
    SelectPalette(dc, palette, TRUE);
    EXPECT_EQ(RealizePalette(dc), 0u);
    GetSystemPaletteEntries(dc, 10, 1, system);
    EXPECT_EQ(system[0].peRed, 7);

    // Selecting the default palette releases the test's own, so that both can be deleted below.
    SelectPalette(dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteDC(dc);
    DeleteObject(palette);
    DeleteObject(collapsible);
}

TEST(GdiObjects, SelectedObjectsAreNotDeletedAndBitmapsSitInOneContext)
{
    const HDC first = CreateCompatibleDC(nullptr);
    const HDC second = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateBitmap(3, 2, 1, 8, nullptr);
    const HGDIOBJ original = SelectObject(first, bitmap);
    ASSERT_TRUE(original);
    // The bitmap is still in the first context, so the second must refuse it.
    EXPECT_FALSE(SelectObject(second, bitmap));
    EXPECT_FALSE(DeleteObject(bitmap));
    // Getting the bitmap back as the previous object shows that the failed deletion left it intact
    // and selected.
    EXPECT_EQ(SelectObject(first, original), HGDIOBJ(bitmap));
    EXPECT_TRUE(SelectObject(second, bitmap));
    // Deleting the context releases the bitmap it holds, so the deletion after it succeeds without
    // selecting anything else first. The repeat fails because the handle is no longer valid.
    DeleteDC(second);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));  // stock objects stay
    EXPECT_TRUE(GetStockObject(BLACK_PEN));
    DeleteDC(first);
}

TEST(GdiObjects, BitmapDescriptionAndCompatibleDepths)
{
    const HDC screen = platform::gdi::CreateScreenDC();
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 13, 7);
    BITMAP description;
    ASSERT_EQ(GetObject(bitmap, sizeof description, &description), int(sizeof description));
    EXPECT_EQ(description.bmWidth, 13);
    EXPECT_EQ(description.bmHeight, 7);
    // Bitmap rows are padded to 2 bytes, not to the 4 of DIB rows: 13 bytes become 14 here, where
    // Stride(13, 8) would give 16.
    EXPECT_EQ(description.bmWidthBytes, 14);
    EXPECT_EQ(description.bmPlanes, 1);
    EXPECT_EQ(description.bmBitsPixel, 8);

    // A fresh memory context holds a monochrome bitmap, so its compatible bitmaps are too.
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP mono = CreateCompatibleBitmap(memory, 13, 7);
    GetObject(mono, sizeof description, &description);
    EXPECT_EQ(description.bmBitsPixel, 1);
    // 13 pixels of one bit need 2 bytes, already an even number.
    EXPECT_EQ(description.bmWidthBytes, 2);
    EXPECT_FALSE(CreateCompatibleBitmap(screen, 0, 5));
    EXPECT_FALSE(CreateBitmap(10, 10, 1, 24, nullptr));
    DeleteObject(mono);
    DeleteObject(bitmap);
    DeleteDC(memory);
    DeleteDC(screen);
}

// On the 4-bit display compatible bitmaps hold 4-bit indices of the 16 fixed colours: a
// picture's colours go to the nearest of them and come back with the fixed colour table.
TEST(FourBitDisplay, CompatibleBitmapsUseTheSixteenColours)
{
    platform::gdi::SelectDisplayDepth(4);
    const HDC screen = platform::gdi::CreateScreenDC();
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 3, 1);
    BITMAP description;
    GetObject(bitmap, sizeof description, &description);
    EXPECT_EQ(description.bmBitsPixel, 4);

    const HPALETTE palette = MakePalette(RampWith({{250, 250, 10}, {0, 0, 120}, {130, 130, 130}}));
    SelectPalette(screen, palette, FALSE);
    // The 16 colours are fixed, so realising maps nothing, and the system palette has no entries
    // to report further down.
    EXPECT_EQ(RealizePalette(screen), 0u);
    DibInfo info(3, 1, 8, RampWith({{250, 250, 10}, {0, 0, 120}, {130, 130, 130}}));
    // Three 8-bit pixels padded to the 4-byte DIB row; the last byte is not a pixel.
    std::vector<BYTE> row = {0, 1, 2, 0};
    ASSERT_EQ(SetDIBits(screen, bitmap, 0, 1, row.data(), info.get(), DIB_RGB_COLORS), 1);
    // The colour table starts out zeroed, so the entries checked below must have been written by
    // GetDIBits.
    DibInfo back(3, 1, 4);
    std::vector<BYTE> packed(4);
    ASSERT_EQ(GetDIBits(screen, bitmap, 0, 1, packed.data(), back.get(), DIB_RGB_COLORS), 1);
    // Two pixels share a byte, the left one in the high half: 11 * 16 + 4 = 0xB4. The third pixel
    // stands alone in the next byte, over an empty low half.
    EXPECT_EQ(packed[0], 0xB4);  // yellow 11, navy 4
    EXPECT_EQ(packed[1], 0x80);  // dark grey 8
    EXPECT_EQ(back.Entry(11).rgbRed, 255);
    EXPECT_EQ(back.Entry(11).rgbBlue, 0);
    PALETTEENTRY none;
    EXPECT_EQ(GetSystemPaletteEntries(screen, 0, 1, &none), 0);

    SelectPalette(screen, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(palette);
    DeleteObject(bitmap);
    DeleteDC(screen);
}

}  // namespace
