/*
 * Draws a pattern into a bitmap, has CopyBitmap duplicate it, and compares size and pixels. It
 * then changes the copy to prove that the two share no storage.
 */
#include <gtest/gtest.h>

#include "common/copy_bitmap.h"
#include "platform/gdi/gdi.h"
#include "platform/user/paint.h"
#include "tests/platform/user/recording_window.h"

namespace {

using tolvarin::test::RecordingWindows;

constexpr int kWidth = 37;
constexpr int kHeight = 21;

// The pattern differs along both axes, so a shifted or mirrored copy is noticed. (0, 0) gives 0
// and is red; (2, 1) gives 17 % 4 = 1 and then 3 % 3 = 0, so blue; (1, 0) fails both tests and is
// white.
COLORREF ColourAt(int x, int y)
{
    return (x * 7 + y * 3) % 4 == 0 ? RGB(255, 0, 0) : (x + y) % 3 == 0 ? RGB(0, 0, 255) : RGB(255, 255, 255);
}

TEST(CopyBitmap, MakesAnOwnBitmapOfTheSameSizeAndPixels)
{
    RecordingWindows windows;
    const HWND window = windows.Create();
    const HDC window_dc = GetDC(window);
    const HBITMAP original = CreateCompatibleBitmap(window_dc, kWidth, kHeight);
    const HDC memory = CreateCompatibleDC(window_dc);
    ReleaseDC(window, window_dc);
    HGDIOBJ previous = SelectObject(memory, original);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            SetPixel(memory, x, y, ColourAt(x, y));
    // A bitmap can be selected into only one device context at a time, so the original is released
    // before CopyBitmap needs it.
    SelectObject(memory, previous);

    const HBITMAP copy = CopyBitmap(window, original);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, original);
    BITMAP size;
    GetObject(copy, sizeof size, &size);
    EXPECT_EQ(size.bmWidth, kWidth);
    EXPECT_EQ(size.bmHeight, kHeight);

    // The copy holds the pixels, and drawing into it leaves the original as it was.
    previous = SelectObject(memory, copy);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(GetPixel(memory, x, y), ColourAt(x, y)) << x << "," << y;
    // ColourAt(0, 0) is red, so black in a shared bitmap would show up in the original.
    SetPixel(memory, 0, 0, RGB(0, 0, 0));
    SelectObject(memory, original);
    EXPECT_EQ(GetPixel(memory, 0, 0), ColourAt(0, 0));
    // A bitmap cannot be deleted while it is selected, so the first one goes back in before the
    // clean-up.
    SelectObject(memory, previous);

    DeleteDC(memory);
    DeleteObject(copy);
    DeleteObject(original);
}

}  // namespace
