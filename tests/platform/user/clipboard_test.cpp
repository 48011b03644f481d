#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/user/automation.h"
#include "platform/user/clipboard.h"
#include "platform/user/paint.h"

namespace {

namespace automation = platform::user::automation;

// A 3 x 2 display bitmap: a red, a white and a black pixel on top, blue below.
HBITMAP MakePicture()
{
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 3, 2);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    SetPixel(memory, 0, 0, RGB(255, 0, 0));
    SetPixel(memory, 1, 0, RGB(255, 255, 255));
    SetPixel(memory, 2, 0, RGB(0, 0, 0));
    for (int x = 0; x < 3; ++x)
        SetPixel(memory, x, 1, RGB(0, 0, 255));
    SelectObject(memory, previous);
    DeleteDC(memory);
    return bitmap;
}

COLORREF PixelOf(HBITMAP bitmap, int x, int y)
{
    const HDC memory = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    const COLORREF colour = GetPixel(memory, x, y);
    SelectObject(memory, previous);
    DeleteDC(memory);
    return colour;
}

TEST(Clipboard, ABitmapRoundTripsAndOtherProgramsSeeItsColours)
{
    const HBITMAP picture = MakePicture();
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));  // already open
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_BITMAP, picture), HANDLE(picture));
    EXPECT_TRUE(CloseClipboard());

    const platform::gdi::RgbSurface seen = automation::ClipboardImage();
    ASSERT_EQ(seen.Width(), 3);
    ASSERT_EQ(seen.Height(), 2);
    EXPECT_EQ(seen.Pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(seen.Pixel(1, 0), 0xFFFFFFu);
    EXPECT_EQ(seen.Pixel(2, 1), 0x0000FFu);

    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_EQ(HBITMAP(GetClipboardData(CF_BITMAP)), picture);  // still the clipboard's own
    EXPECT_FALSE(GetClipboardData(CF_TEXT));
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_FALSE(GetClipboardData(CF_BITMAP));
    BITMAP gone;
    EXPECT_EQ(GetObject(picture, sizeof gone, &gone), 0);  // emptying deleted it
    CloseClipboard();
}

TEST(Clipboard, OtherProgramsSeeAPictureInTheColoursOfThePaletteOnTheScreen)
{
    // A picture of four colours of its own, written through its palette (indices 0 to 3), and
    // that palette realised on the screen, as a picture window does when it paints.
    const PALETTEENTRY colours[4] = {{10, 20, 30, 0}, {200, 100, 50, 0}, {7, 140, 7, 0}, {90, 0, 180, 0}};
    struct {
        LOGPALETTE header;
        PALETTEENTRY more[3];
    } logical{{0x300, 4, {colours[0]}}, {colours[1], colours[2], colours[3]}};
    const HPALETTE palette = CreatePalette(&logical.header);
    const HDC screen = GetDC(nullptr);
    const HPALETTE before = SelectPalette(screen, palette, FALSE);
    RealizePalette(screen);
    const HBITMAP picture = CreateCompatibleBitmap(screen, 4, 1);
    const HDC memory = CreateCompatibleDC(screen);
    const HGDIOBJ previous = SelectObject(memory, picture);
    SelectPalette(memory, palette, FALSE);
    for (int x = 0; x < 4; ++x)
        SetPixel(memory, x, 0, PALETTEINDEX(x));
    SelectObject(memory, previous);
    DeleteDC(memory);

    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, picture);
    CloseClipboard();
    const platform::gdi::RgbSurface seen = automation::ClipboardImage();
    ASSERT_EQ(seen.Width(), 4);
    for (int x = 0; x < 4; ++x) {
        const std::uint32_t expected = (std::uint32_t(colours[x].peRed) << 16) | (colours[x].peGreen << 8) | colours[x].peBlue;
        EXPECT_EQ(seen.Pixel(x, 0), expected) << x;
    }
    SelectPalette(screen, before, FALSE);
    ReleaseDC(nullptr, screen);
    DeleteObject(palette);
}

TEST(Clipboard, AnImageFromAnotherProgramComesBackAsABitmap)
{
    platform::gdi::RgbSurface image(2, 1);
    image.Row(0)[0] = 0xFF0000;
    image.Row(0)[1] = 0x010203;  // near black
    automation::PutImageOnClipboard(image);

    EXPECT_FALSE(GetClipboardData(CF_BITMAP));  // not open
    ASSERT_TRUE(OpenClipboard(nullptr));
    const HBITMAP pasted{GetClipboardData(CF_BITMAP).value};
    ASSERT_TRUE(pasted);
    BITMAP description;
    ASSERT_NE(GetObject(pasted, sizeof description, &description), 0);
    EXPECT_EQ(description.bmWidth, 2);
    EXPECT_EQ(description.bmHeight, 1);
    EXPECT_EQ(PixelOf(pasted, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(pasted, 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(HBITMAP(GetClipboardData(CF_BITMAP)), pasted);
    CloseClipboard();
    EXPECT_FALSE(CloseClipboard());
}

}  // namespace
