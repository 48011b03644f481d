/*
 * Checks what GetDeviceCaps answers for screen, memory and page contexts, and how large a bitmap
 * can be made. Display depth, screen size and the bitmap limit are set apart from any context, so
 * a test sets them before it makes the contexts or bitmaps that depend on them. A page context
 * takes its size from its surface and its resolution from the call that makes it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/display.h"
#include "platform/gdi/text.h"
#include "platform/gdi/surface.h"

namespace {

using namespace platform::gdi;

struct DisplayCaps {
    int depth;
    // The RC_PALETTE bit itself or 0, since it is compared with the masked capability word.
    int raster_palette;
    int size_palette;
    int num_colors;
};

class DisplayCapsTest : public testing::TestWithParam<DisplayCaps> {};

TEST_P(DisplayCapsTest, ScreenAndMemoryContextsReportTheDisplay)
{
    const DisplayCaps expected = GetParam();
    SelectDisplayDepth(expected.depth);
    const HDC screen = CreateScreenDC();
    const HDC memory = CreateCompatibleDC(screen);
    for (HDC dc : {screen, memory}) {
        EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), expected.depth);
        EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
        EXPECT_EQ(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE, expected.raster_palette);
        EXPECT_NE(GetDeviceCaps(dc, RASTERCAPS) & RC_BITBLT, 0);
        EXPECT_NE(GetDeviceCaps(dc, RASTERCAPS) & RC_STRETCHBLT, 0);
        EXPECT_EQ(GetDeviceCaps(dc, SIZEPALETTE), expected.size_palette);
        EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), expected.num_colors);
        EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 640);
        EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 480);
    }
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_TRUE(DeleteDC(screen));
    EXPECT_FALSE(DeleteDC(screen));
}

// Only the 8-bit display has a palette: 256 entries, yet 20 colours reported, the static ones. The
// others report 2 to the power of their depth, 16 and 2. The lambda names the cases 8bit, 4bit and
// 1bit.
INSTANTIATE_TEST_SUITE_P(Depths, DisplayCapsTest,
                         testing::Values(DisplayCaps{8, RC_PALETTE, 256, 20}, DisplayCaps{4, 0, 0, 16},
                                         DisplayCaps{1, 0, 0, 2}),
                         [](const auto& info) { return std::to_string(info.param.depth) + "bit"; });

TEST(DeviceCaps, ScreenSizeComesFromTheWindowLayer)
{
    SetScreenSize(1920, 1080);
    const HDC screen = CreateScreenDC();
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1920);
    EXPECT_EQ(GetDeviceCaps(screen, VERTRES), 1080);
    DeleteDC(screen);
}

// Bitmaps are made up to the display's memory: 64 million pixels, or less when a program says so.
TEST(DeviceCaps, BitmapsAreMadeWithinTheDisplaysMemory)
{
    const auto made = [](int width, int height) {
        const HBITMAP bitmap = CreateBitmap(width, height, 1, 8, nullptr);
        // The handle's value is held in a constant, so it still tells whether creation worked
        // after the bitmap is gone.
        DeleteObject(bitmap);
        return bool(bitmap);
    };
    // 8000 * 8000 is exactly 64,000,000 pixels; one more row makes 64,008,000.
    EXPECT_TRUE(made(8000, 8000));
    EXPECT_FALSE(made(8000, 8001));
    // Only 32,768 pixels, but the width is one past 32,767, the largest signed 16-bit value.
    EXPECT_FALSE(made(32768, 1));
    platform::gdi::LimitBitmapPixels(1000);
    EXPECT_TRUE(made(10, 100));
    EXPECT_FALSE(made(10, 101));
    EXPECT_FALSE(made(1001, 1));
}

TEST(DeviceCaps, PageReportsItsSizeAndResolutionWithoutPalette)
{
    const HDC page = CreatePageSurfaceDC(std::make_shared<RgbSurface>(2400, 3300), 300);
    ASSERT_TRUE(page);
    EXPECT_EQ(GetDeviceCaps(page, HORZRES), 2400);
    EXPECT_EQ(GetDeviceCaps(page, VERTRES), 3300);
    EXPECT_EQ(GetDeviceCaps(page, LOGPIXELSY), 300);
    EXPECT_EQ(GetDeviceCaps(page, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(GetDeviceCaps(page, RASTERCAPS) & RC_PALETTE, 0);
    EXPECT_NE(GetDeviceCaps(page, RASTERCAPS) & RC_BITBLT, 0);
    // Its default font is sized for the page: a 12-point cell at 300 dots per inch.
    TEXTMETRIC metrics;
    ASSERT_TRUE(GetTextMetrics(page, &metrics));
    // A point is 1/72 inch, so 12 * 300 / 72 = 50 dots.
    EXPECT_EQ(metrics.tmHeight, 50);
    DeleteDC(page);
}

}  // namespace
