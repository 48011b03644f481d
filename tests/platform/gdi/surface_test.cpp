/*
 * Checks the RGB surfaces behind windows and pages: resizing, change reports, the contexts that
 * draw on them and the colours that end up in them. A context shares ownership of its surface, so
 * a test can draw through the context and then read the pixels straight from the surface. The
 * display depth is a global setting that decides which colours a window context can show.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/display.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/surface.h"

namespace {

using namespace platform::gdi;

TEST(RgbSurface, ResizeKeepsTheSharedPartAndFillsTheRest)
{
    RgbSurface surface(2, 2, 0x112233);
    surface.Row(1)[1] = 0xABCDEF;
    surface.Resize(3, 1, 0);
    ASSERT_EQ(surface.Width(), 3);
    ASSERT_EQ(surface.Height(), 1);
    EXPECT_EQ(surface.Pixel(1, 0), 0x112233u);
    EXPECT_EQ(surface.Pixel(2, 0), 0u);
    // Row 1 was dropped by the resize to one row, so growing again brings back the fill 0x7 and
    // not the 0xABCDEF written earlier.
    surface.Resize(3, 2, 0x7);
    EXPECT_EQ(surface.Pixel(1, 1), 0x7u);
}

TEST(RgbSurface, ChangeHookGetsClippedRectangles)
{
    RgbSurface surface(10, 5);
    std::vector<RECT> changes;
    surface.SetChangeHook([&](const RECT& r) { changes.push_back(r); });
    // Left, top, right and bottom are clipped to the 10 x 5 surface: -3 becomes 0 and 9 becomes 5.
    surface.NoteChanged(-3, 2, 4, 9);
    surface.NoteChanged(12, 0, 20, 3);  // wholly outside: no report
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].left, 0);
    EXPECT_EQ(changes[0].top, 2);
    EXPECT_EQ(changes[0].right, 4);
    EXPECT_EQ(changes[0].bottom, 5);
}

TEST(WindowSurfaceDC, KnowsItsWindowAndKeepsTheSurfaceAlive)
{
    auto surface = std::make_shared<RgbSurface>(4, 4);
    const HDC dc = CreateWindowSurfaceDC(surface, HWND(WORD(42)));
    ASSERT_TRUE(dc);
    EXPECT_EQ(WindowOfDC(dc), HWND(WORD(42)));
    EXPECT_EQ(surface.use_count(), 2);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_EQ(surface.use_count(), 1);
    EXPECT_FALSE(WindowOfDC(dc));
    EXPECT_FALSE(CreateWindowSurfaceDC(nullptr, HWND(WORD(1))));
}

// A window of the palette display shows only colours the system palette holds; a page shows
// any colour; a window of the 4-bit display only its 16 colours.
TEST(SurfaceDrawing, WindowsShowDisplayColoursPagesShowAny)
{
    struct Case {
        int depth;
        bool page;
        std::uint32_t shown;
    };
    // Surface pixels are 0xRRGGBB, so RGB(250, 250, 5) is 0xFAFA05 on a page. Windows get the
    // nearest display colour: yellow at 8 and 4 bits, white at 1 bit.
    for (const Case c : {Case{8, false, 0xFFFF00}, Case{8, true, 0xFAFA05}, Case{4, false, 0xFFFF00},
                         Case{1, false, 0xFFFFFF}}) {
        SCOPED_TRACE(testing::Message() << c.depth << (c.page ? " page" : " window"));
        SelectDisplayDepth(c.depth);
        auto surface = std::make_shared<RgbSurface>(4, 4, 0);
        const HDC dc = c.page ? CreatePageSurfaceDC(surface, 300) : CreateWindowSurfaceDC(surface, HWND(WORD(3)));
        const HBRUSH brush = CreateSolidBrush(RGB(250, 250, 5));
        const RECT area{1, 1, 3, 3};
        FillRect(dc, &area, brush);
        DeleteObject(brush);
        EXPECT_EQ(surface->Pixel(1, 1), c.shown);
        EXPECT_EQ(surface->Pixel(2, 2), c.shown);
        // The right and bottom edges of the filled area are excluded, so this pixel keeps the
        // initial black.
        EXPECT_EQ(surface->Pixel(3, 3), 0u);
        DeleteDC(dc);
    }
    // The depth outlives this test, so it goes back to 8 bits for those that follow.
    SelectDisplayDepth(8);
}

}  // namespace
