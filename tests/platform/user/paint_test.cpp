#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/user/automation.h"
#include "platform/user/paint.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "tests/platform/user/recording_window.h"

namespace {

using tolvarin::test::PumpAll;
namespace automation = platform::user::automation;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

// A class with a red background whose WM_PAINT draws a blue 10 x 10 square at (20, 20).
LRESULT PaintingProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message != WM_PAINT)
        return DefWindowProc(window, message, wparam, lparam);
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    const RECT square{20, 20, 30, 30};
    FillRect(dc, &square, blue);
    EndPaint(window, &paint);
    DeleteObject(blue);
    return 0;
}

HWND MakePaintingWindow()
{
    static const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    WNDCLASS record;
    record.lpfnWndProc = PaintingProcedure;
    record.lpszClassName = "Painting";
    record.hbrBackground = red;
    RegisterClass(&record);
    return CreateWindow("Painting", "Paint", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 150, nullptr, nullptr,
                        nullptr, nullptr);
}

TEST(Painting, WmPaintErasesWithTheClassBrushAndShowsWhatWasDrawn)
{
    const HWND window = MakePaintingWindow();
    PumpAll();
    automation::ProcessPendingEvents();
    EXPECT_EQ(automation::ShownPixel(window, 5, 5), kRed);
    EXPECT_EQ(automation::ShownPixel(window, 25, 25), kBlue);
    EXPECT_EQ(automation::ShownPixel(window, 30, 30), kRed);  // right and bottom edges excluded
}

TEST(Painting, AWindowContextShowsAtOnceWithoutAPump)
{
    const HWND window = MakePaintingWindow();
    PumpAll();
    const HDC dc = GetDC(window);
    ASSERT_TRUE(dc);
    const HBRUSH black = HBRUSH(GetStockObject(BLACK_BRUSH));
    const RECT corner{0, 0, 4, 4};
    FillRect(dc, &corner, black);
    EXPECT_EQ(automation::ShownPixel(window, 1, 1), 0x000000u);
    EXPECT_EQ(ReleaseDC(window, dc), 1);
    EXPECT_EQ(ReleaseDC(window, dc), 0);
}

TEST(Painting, GrowingAWindowInvalidatesOnlyTheNewPart)
{
    const HWND window = MakePaintingWindow();
    PumpAll();
    MoveWindow(window, 0, 0, 300, 150, TRUE);
    RECT update;
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(update.right, client.right);
    EXPECT_GT(update.left, 0);
    EXPECT_EQ(update.top, 0);
}

// A window's backing store holds what the screen can show of it, made at its first paint: a
// hidden window has none, a window larger than the screen a screen's worth, and the part that
// comes on the screen when it moves is painted anew.
TEST(Painting, BackingStoresHoldOnlyWhatTheScreenShows)
{
    const int screen_width = GetSystemMetrics(SM_CXSCREEN);
    const int screen_height = GetSystemMetrics(SM_CYSCREEN);
    const HWND window = MakePaintingWindow();
    const HWND hidden = CreateWindow("Painting", "Hidden", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                                     nullptr, nullptr);
    ASSERT_TRUE(hidden);
    MoveWindow(window, 100, 50, 3 * screen_width, 3 * screen_height, TRUE);
    PumpAll();
    EXPECT_EQ(automation::BackingStoreSize(hidden), std::make_pair(0, 0));
    RECT client;
    GetClientRect(window, &client);
    const auto [width, height] = automation::BackingStoreSize(window);
    EXPECT_GT(width, 0);
    EXPECT_LT(width, screen_width);
    EXPECT_LT(height, screen_height);
    EXPECT_EQ(automation::ShownPixel(window, 25, 25), kBlue);

    // Moved to start left of the screen, the part that came onto it is painted.
    MoveWindow(window, -screen_width, 0, 3 * screen_width, 3 * screen_height, TRUE);
    PumpAll();
    automation::ProcessPendingEvents();
    EXPECT_GT(automation::BackingStoreSize(window).first, screen_width);
    EXPECT_EQ(automation::ShownPixel(window, screen_width + 5, 5), kRed);

    // Shown, it is painted; hidden, its store goes; shown again, painted again.
    ShowWindow(hidden, SW_SHOW);
    PumpAll();
    automation::ProcessPendingEvents();
    EXPECT_EQ(automation::ShownPixel(hidden, 25, 25), kBlue);
    ShowWindow(hidden, SW_HIDE);
    EXPECT_EQ(automation::BackingStoreSize(hidden), std::make_pair(0, 0));
    ShowWindow(hidden, SW_SHOW);
    PumpAll();
    automation::ProcessPendingEvents();
    EXPECT_EQ(automation::ShownPixel(hidden, 25, 25), kBlue);
}

}  // namespace
