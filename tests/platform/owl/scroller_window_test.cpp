/*
 * Checks a scroller attached to a real window. Scroll messages and new ranges must show both in
 * the scroller and on the window's own bar, and painting must shift by position times unit. The
 * tests create the table as the main window and then set a range, since the scroller starts with
 * ranges of zero.
 */
#include <gtest/gtest.h>

#include "platform/owl/application.h"
#include "platform/owl/dc.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/scroller.h"
#include "platform/gdi/gdi.h"
#include "platform/user/automation.h"
#include "platform/user/message_queue.h"
#include "platform/user/scroll_bar.h"

namespace {

// A colour-table-like window: cells of 24 pixels, a vertical bar only; the third row's first
// cell is red.
class Table : public TFrameWindow {
public:
    // Draws at fixed coordinates and never asks the scroller for its position, so any shift on the
    // screen must come from the dc it is handed.
    void Paint(TDC& dc, bool, TRect&) override
    {
        const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        const RECT cell{0, 48, 24, 72};
        FillRect(dc, &cell, red);
        DeleteObject(red);
    }
    Table() : TFrameWindow(nullptr, "Color Table")
    {
        Attr.Style |= WS_VSCROLL;
        Attr.W = 392;
        Attr.H = 410;
        Scroller = new TScroller(this, 24, 24, 0, 0);
    }
};

TEST(TScroller, TheWindowsBarsFollowRangesAndScrollMessagesMoveThePosition)
{
    TApplication application("Scroller Test");
    auto* table = new Table;
    application.SetMainWindow(table);
    ASSERT_TRUE(table->Create());
    table->Scroller->SetRange(0, 6);
    // Starting at -1 shows whether GetScrollRange wrote the minimum; a start of 0 would hide it.
    int minimum = -1, maximum = -1;
    GetScrollRange(table->HWindow, SB_VERT, &minimum, &maximum);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 6);

    table->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    table->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(table->Scroller->YPos, 2);
    EXPECT_EQ(GetScrollPos(table->HWindow, SB_VERT), 2);
    EXPECT_EQ(table->Scroller->YOffset(), 48);
    table->SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(GetScrollPos(table->HWindow, SB_VERT), 6);
    table->Scroller->SetRange(0, 3);  // the grid grew shorter: back into the range
    EXPECT_EQ(GetScrollPos(table->HWindow, SB_VERT), 3);
}

TEST(TScroller, PaintingIsOffsetByThePositionTimesTheUnit)
{
    TApplication application("Scroller Test");
    auto* table = new Table;
    application.SetMainWindow(table);
    ASSERT_TRUE(table->Create());
    table->Show(SW_SHOW);
    table->Scroller->SetRange(0, 6);
    // UpdateWindow carries out pending painting first, or the pixel could still be the one from
    // before a scroll. The pixel has red in its high byte, unlike a COLORREF, where RGB(255, 0, 0)
    // is 0x0000FF.
    const auto red_at = [table](int y) {
        table->UpdateWindow();
        return platform::user::automation::ShownPixel(table->HWindow, 10, y) == 0xFF0000;
    };
    EXPECT_TRUE(red_at(50));
    EXPECT_FALSE(red_at(2));
    // The offset is 2 * 24 = 48 pixels, which moves the cell from rows 48 to 71 up to rows 0 to
    // 23.
    table->Scroller->ScrollTo(0, 2);  // two cells down: the red cell is at the top
    EXPECT_TRUE(red_at(2));
    EXPECT_FALSE(red_at(50));
}

}  // namespace
