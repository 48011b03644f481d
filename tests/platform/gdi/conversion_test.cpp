#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/image_conversion.h"
#include "tests/platform/gdi/gdi_fixtures.h"

namespace {

using namespace gdi_test;
using namespace platform::gdi;

TEST(ImageConversion, RgbToIndicesAndBackThroughAPalette)
{
    const HPALETTE palette = MakePalette({{0, 0, 0}, {255, 0, 0}, {0, 0, 255}, {255, 0, 0}});
    RgbSurface image(3, 2);
    image.Row(0)[0] = 0xF00000;  // near red: the lowest red index, 1
    image.Row(0)[1] = 0x0000FF;
    image.Row(0)[2] = 0x101010;
    image.Row(1)[0] = 0xFF0000;  // row 1 is otherwise white: equally near both reds and blue, so 1
    const HBITMAP bitmap = RgbToBitmap(image, palette);
    ASSERT_TRUE(bitmap);
    const HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(ReadIndices(dc, bitmap), (std::vector<BYTE>{1, 2, 0, 1, 1, 1}));

    const RgbSurface back = BitmapToRgb(bitmap, palette);
    ASSERT_EQ(back.Width(), 3);
    EXPECT_EQ(back.Pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(back.Pixel(1, 0), 0x0000FFu);
    EXPECT_EQ(back.Pixel(2, 0), 0x000000u);
    DeleteDC(dc);
    DeleteObject(bitmap);
    DeleteObject(palette);
}

// A short palette offers only its own entries, never the black that pads it in the bitmap.
TEST(ImageConversion, ShortPaletteOffersOnlyItsEntries)
{
    const HPALETTE palette = MakePalette({{200, 200, 200}, {90, 90, 90}});
    const RgbSurface image(1, 1, 0x000000);
    const HBITMAP bitmap = RgbToBitmap(image, palette);
    EXPECT_EQ(BitmapToRgb(bitmap, palette).Pixel(0, 0), 0x5A5A5Au);
    DeleteObject(bitmap);
    DeleteObject(palette);
}

TEST(ImageConversion, WithoutPaletteUsesTheSystemPalette)
{
    RgbSurface image(1, 1, 0xFEFE00);
    const HBITMAP bitmap = RgbToBitmap(image, nullptr);
    EXPECT_EQ(BitmapToRgb(bitmap, nullptr).Pixel(0, 0), 0xFFFF00u);  // static yellow
    DeleteObject(bitmap);
    EXPECT_EQ(BitmapToRgb(HBITMAP(), nullptr).Width(), 0);
}

// An image written into an existing bitmap of its size replaces every index; a bitmap of another
// size is left as it was.
TEST(ImageConversion, WritingIntoABitmapTakesOnlyOneOfTheImagesSize)
{
    const HPALETTE palette = MakePalette({{0, 0, 0}, {255, 0, 0}, {0, 0, 255}});
    RgbSurface image(2, 1, 0x0000F0);
    image.Row(0)[0] = 0xF00000;
    const HBITMAP bitmap = RgbToBitmap(RgbSurface(2, 1, 0x000000), palette);
    EXPECT_TRUE(WriteRgbIntoBitmap(image, bitmap, palette));
    const HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(ReadIndices(dc, bitmap), (std::vector<BYTE>{1, 2}));
    EXPECT_FALSE(WriteRgbIntoBitmap(RgbSurface(3, 1, 0x000000), bitmap, palette));
    EXPECT_FALSE(WriteRgbIntoBitmap(image, HBITMAP(), palette));
    EXPECT_EQ(ReadIndices(dc, bitmap), (std::vector<BYTE>{1, 2}));
    DeleteDC(dc);
    DeleteObject(bitmap);
    DeleteObject(palette);
}

}  // namespace
