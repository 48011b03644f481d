#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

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

std::uint32_t RgbOf(COLORREF colour) { return std::uint32_t(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour); }

// n colours of which no two are equal and none is a static colour of the display.
std::vector<PALETTEENTRY> OwnColours(int n, int shift)
{
    std::vector<PALETTEENTRY> colours;
    for (int i = 0; i < n; ++i)
        colours.push_back({BYTE(3 + i), BYTE((7 * i + shift) % 251 + 1), BYTE((101 + 13 * i) % 253 + 1), 0});
    return colours;
}

HPALETTE MakePalette(const std::vector<PALETTEENTRY>& colours)
{
    std::vector<BYTE> record(sizeof(LOGPALETTE) + colours.size() * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(record.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = WORD(colours.size());
    std::memcpy(record.data() + offsetof(LOGPALETTE, palPalEntry), colours.data(), colours.size() * sizeof colours[0]);
    return CreatePalette(logical);
}

// Realises the palette in the foreground on the screen, as the active picture window does.
void RealiseOnScreen(HPALETTE palette)
{
    const HDC screen = GetDC(nullptr);
    SelectPalette(screen, palette, FALSE);
    RealizePalette(screen);
    ReleaseDC(nullptr, screen);
}

// A picture of one row whose pixel x is index x of the palette, written through it.
HBITMAP MakePictureOf(HPALETTE palette, int width)
{
    const HDC screen = GetDC(nullptr);
    const HBITMAP picture = CreateCompatibleBitmap(screen, width, 1);
    ReleaseDC(nullptr, screen);
    const HDC memory = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(memory, picture);
    SelectPalette(memory, palette, FALSE);
    for (int x = 0; x < width; ++x)
        SetPixel(memory, x, 0, PALETTEINDEX(x));
    SelectObject(memory, previous);
    DeleteDC(memory);
    return picture;
}

// The system colour nearest to the colour, as a display bitmap without a palette shows it.
COLORREF NearestSystemColour(COLORREF colour)
{
    const HDC screen = GetDC(nullptr);
    const HBITMAP one = CreateCompatibleBitmap(screen, 1, 1);
    ReleaseDC(nullptr, screen);
    const HDC memory = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(memory, one);
    const COLORREF nearest = GetNearestColor(memory, colour);
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(one);
    return nearest;
}

// A picture's bitmap holds indices of its own palette. On the clipboard other programs see it in
// the colours of that palette, realised on the screen; taken back, the bitmap's values are the
// system palette's slots, what a bitmap without a palette of its own stands for: exactly the
// picture's colours when it has no more than the 236 free slots, otherwise (or once another
// palette took the slots) each colour as the nearest of the system palette as it stands.
TEST(Clipboard, APictureComesBackInItsColoursAsTheSystemPaletteShowsThem)
{
    const struct {
        const char* what;
        int colours;
        bool exact;
        bool other_palette_realised_before_paste;
    } cases[] = {
        {"four colours of its own", 4, true, false},
        {"236 colours fill the free slots", 236, true, false},
        {"256 colours: 20 of them the nearest", 256, false, false},
        {"another picture's palette realised before the paste", 4, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<PALETTEENTRY> colours = OwnColours(c.colours, 0);
        const HPALETTE palette = MakePalette(colours);
        RealiseOnScreen(palette);
        const HBITMAP picture = MakePictureOf(palette, c.colours);
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        SetClipboardData(CF_BITMAP, picture);
        CloseClipboard();

        const platform::gdi::RgbSurface seen = automation::ClipboardImage();
        ASSERT_EQ(seen.Width(), c.colours);
        for (int x = 0; x < c.colours; ++x) {
            const COLORREF own = RGB(colours[x].peRed, colours[x].peGreen, colours[x].peBlue);
            ASSERT_EQ(seen.Pixel(x, 0), RgbOf(own)) << x;
        }

        const HPALETTE other = MakePalette(OwnColours(4, 50));
        if (c.other_palette_realised_before_paste)
            RealiseOnScreen(other);
        ASSERT_TRUE(OpenClipboard(nullptr));
        EXPECT_EQ(HBITMAP(GetClipboardData(CF_BITMAP)), picture);
        int exact = 0;
        for (int x = 0; x < c.colours; ++x) {
            const COLORREF own = RGB(colours[x].peRed, colours[x].peGreen, colours[x].peBlue);
            const COLORREF pasted = PixelOf(picture, x, 0);
            EXPECT_EQ(pasted, NearestSystemColour(own)) << x;
            exact += pasted == own;
        }
        if (c.exact)
            EXPECT_EQ(exact, c.colours);
        else
            EXPECT_LT(exact, c.colours);
        EmptyClipboard();
        CloseClipboard();
        RealiseOnScreen(HPALETTE(GetStockObject(DEFAULT_PALETTE)));
        DeleteObject(palette);
        DeleteObject(other);
    }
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
