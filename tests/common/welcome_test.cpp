/*
 * Checks the splash window TWelcome: its style, place and pixels, the time it stays, and its
 * behaviour without a bitmap. Each test creates the window directly under a fixed screen size and
 * ends with WaitAndClose, after which the window must no longer exist. The window handle is copied
 * beforehand, so the splash object is not touched after that call.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "common/welcome.h"
#include "platform/gdi/display.h"
#include "platform/gdi/gdi.h"
#include "platform/owl/application.h"
#include "platform/user/automation.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"

namespace {

using platform::user::automation::ShownPixel;

constexpr int kSplashWidth = 296;
constexpr int kSplashHeight = 300;

class WelcomeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetDesktopWindow();  // the window layer sets the screen size first
        platform::gdi::SetScreenSize(640, 480);
    }

    // As a member, the application object exists before a test creates its window and outlives the
    // test's body.
    TApplication application{"Welcome Test"};
};

TEST_F(WelcomeTest, ShowsItsBitmapTopmostAndCentredWithoutCaption)
{
    auto* splash = new TWelcome(nullptr, "Tolvarin v3.5", 1250, 0);
    ASSERT_TRUE(splash->Bitmap);
    EXPECT_EQ(splash->MinTime, 0);
    ASSERT_TRUE(splash->Create());
    const HWND window = splash->HWindow;

    char class_name[32];
    GetClassName(window, class_name, sizeof class_name);
    EXPECT_STREQ(class_name, "TWelcome");
    const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    EXPECT_TRUE(style & WS_POPUP);
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so this demands a thin border and no title
    // bar.
    EXPECT_EQ(style & WS_CAPTION, WS_BORDER);
    EXPECT_FALSE(style & WS_SYSMENU);
    EXPECT_TRUE(GetWindowLong(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(IsWindowVisible(window));
    RECT rect;
    GetWindowRect(window, &rect);
    // On the 640 by 480 screen the left edge is 320 - 148 = 172 and the top edge 240 - 150 = 90.
    EXPECT_EQ(rect.left, 320 - kSplashWidth / 2);
    EXPECT_EQ(rect.top, 240 - kSplashHeight / 2);
    EXPECT_EQ(rect.right - rect.left, kSplashWidth);
    EXPECT_EQ(rect.bottom - rect.top, kSplashHeight);

    // What shows is the bitmap, pixel for pixel.
    const HDC memory = CreateCompatibleDC(HDC());
    const HGDIOBJ previous = SelectObject(memory, splash->Bitmap);
    for (const auto& [x, y] : {std::pair{20, 20}, {100, 150}, {150, 260}, {200, 280}}) {
        const COLORREF drawn = GetPixel(memory, x, y);
        // A COLORREF keeps red in its lowest byte, while ShownPixel has it in the highest of
        // three, so the parts are put together anew before comparing.
        const std::uint32_t expected = (GetRValue(drawn) << 16) | (GetGValue(drawn) << 8) | GetBValue(drawn);
        EXPECT_EQ(ShownPixel(window, x, y), expected) << x << "," << y;
    }
    // The splash's bitmap is released before the splash closes, since it could not be deleted
    // while selected here.
    SelectObject(memory, previous);
    DeleteDC(memory);

    splash->WaitAndClose();
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(WelcomeTest, WaitsItsMinimumTimeFromTheCallBeforeClosing)
{
    auto* splash = new TWelcome(nullptr, "Tolvarin v3.5", 1250, 1);
    // The last constructor argument is in units of two seconds here: 1 gives 2000 milliseconds,
    // and 0 above gives none.
    EXPECT_EQ(splash->MinTime, 2000);
    ASSERT_TRUE(splash->Create());
    const HWND window = splash->HWindow;
    // The clock starts after Create, so the time taken to build the window does not count towards
    // the wait.
    const auto start = std::chrono::steady_clock::now();
    splash->WaitAndClose();
    // The limit is 10 milliseconds below 2000 to allow for a timer coarser than steady_clock.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1990));
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(WelcomeTest, AMissingBitmapDrawsNothing)
{
    auto* splash = new TWelcome(nullptr, "Tolvarin v3.5", 4242, 0);
    EXPECT_FALSE(splash->Bitmap);
    ASSERT_TRUE(splash->Create());
    const HWND window = splash->HWindow;
    // Invalidating and updating forces a paint at once, so the drawing code surely runs with the
    // null bitmap.
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    splash->WaitAndClose();
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
