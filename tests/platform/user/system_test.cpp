/*
 * Checks rectangle arithmetic against a table of cases, then system colours and metrics against
 * fixed values and against each other. The second test also sends a control colour request through
 * a recorded window without a handler, so that default processing answers it.
 */
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/user/rect.h"
#include "platform/user/system_colours.h"
#include "platform/user/system_metrics.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "tests/platform/user/recording_window.h"

namespace {

// Two inputs with the overlap and the enclosing rectangle expected for them.
struct RectCase {
    RECT a;
    RECT b;
    RECT intersection;
    RECT bounds;
};

TEST(Rectangles, IntersectionAndUnionByTheEdgeRules)
{
    const RectCase cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, {0, 0, 15, 15}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, {0, 0, 20, 10}},  // touching edges do not overlap
        {{0, 0, 10, 10}, {3, 3, 3, 8}, {0, 0, 0, 0}, {0, 0, 10, 10}},     // an empty one is left out
        {{-5, -5, 0, 0}, {-10, -2, -1, 4}, {-5, -2, -1, 0}, {-10, -5, 0, 4}},
    };
    for (const RectCase& c : cases) {
        RECT result;
        // The answer tells whether an overlap exists, so it is derived from the expected
        // rectangle.
        EXPECT_EQ(IntersectRect(&result, &c.a, &c.b), !IsRectEmpty(&c.intersection));
        EXPECT_TRUE(EqualRect(&result, &c.intersection));
        UnionRect(&result, &c.a, &c.b);
        EXPECT_TRUE(EqualRect(&result, &c.bounds));
    }
    RECT r;
    SetRect(&r, 0, 0, 10, 10);
    EXPECT_TRUE(PtInRect(&r, POINT{0, 0}));
    // Left and top edges belong to the rectangle, right and bottom edges do not.
    EXPECT_FALSE(PtInRect(&r, POINT{10, 5}));
    InflateRect(&r, 2, 1);
    // Inflating gave left -2 and right 12. Adding 32767 makes 32765 and 32779, and the latter
    // becomes 32779 - 65536 = -32757.
    OffsetRect(&r, 32767, 0);
    EXPECT_EQ(r.left, 32765);
    EXPECT_EQ(r.right, -32757);  // wraps as 16-bit arithmetic does
    EXPECT_EQ(r.top, -1);
}

TEST(SystemValues, ColoursMetricsAndTheDefaultControlColours)
{
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    // An index outside the known colours answers black.
    EXPECT_EQ(GetSysColor(99), RGB(0, 0, 0));
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), desktop.right - desktop.left);
    EXPECT_EQ(GetDeviceCaps(GetDC(nullptr), HORZRES), desktop.right - desktop.left);
    EXPECT_EQ(2 * GetSystemMetrics(SM_CXFRAME), 8);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME) - GetSystemMetrics(SM_CYBORDER), 27);

    tolvarin::test::RecordingWindows windows;
    const HWND window = windows.Create();
    const HDC dc = GetDC(window);
    const LRESULT brush = SendMessage(window, WM_CTLCOLOR, dc.value, MAKELPARAM(window.value, CTLCOLOR_STATIC));
    EXPECT_EQ(brush, platform::user::SystemColourBrush(COLOR_WINDOW).value);
    // Rules out that the comparison above held just because both sides were zero.
    EXPECT_NE(brush, 0);
    ReleaseDC(window, dc);
}

}  // namespace
