/*
 * Checks the arithmetic of scroll positions without a window. Positions count units, not pixels;
 * the offsets multiply them by the unit size. Ranges too large for a scroll bar are scaled on the
 * way to the bar and back.
 */
#include <gtest/gtest.h>

#include "platform/owl/scroller.h"

namespace {

// Scroll codes.
constexpr UINT line_up = 0, line_down = 1, page_up = 2, page_down = 3, thumb_position = 4, to_bottom = 7;

TEST(TScroller, PositionsStayWithinTheRangeAndOffsetTheViewByUnits)
{
    TScroller scroller(nullptr, 24, 24, 10, 3);
    scroller.SetPageSize(100, 50);  // four cells wide, two high
    // The steps share one scroller, so each starts where the last one ended: pages of four take it
    // from 1 to 5 and 9, then to 10, the end of the range, not 13. The thumb value matters only
    // for thumb_position, where 40 is cut to 10.
    const struct {
        bool horizontal;
        UINT code;
        int thumb;
        LONG position;
    } steps[] = {
        {true, line_up, 0, 0},      {true, line_down, 0, 1},   {true, page_down, 0, 5},
        {true, page_down, 0, 9},    {true, page_down, 0, 10},  {true, line_down, 0, 10},
        {true, page_up, 0, 6},      {true, thumb_position, 2, 2}, {true, thumb_position, 40, 10},
        {false, to_bottom, 0, 3},   {false, page_up, 0, 1},
    };
    for (const auto& s : steps) {
        if (s.horizontal)
            scroller.HScroll(s.code, s.thumb);
        else
            scroller.VScroll(s.code, s.thumb);
        EXPECT_EQ(s.horizontal ? scroller.XPos : scroller.YPos, s.position) << s.code;
    }
    EXPECT_EQ(scroller.XOffset(), 10 * 24);
    EXPECT_EQ(scroller.YOffset(), 1 * 24);
}

TEST(TScroller, ANewRangePullsThePositionBackAndNegativeRangesCountAsZero)
{
    TScroller scroller(nullptr, 1, 1, 50, 50);
    scroller.ScrollTo(40, 45);
    scroller.SetRange(30, -12);  // the picture now fits vertically
    EXPECT_EQ(scroller.XPos, 30);
    EXPECT_EQ(scroller.YPos, 0);
    EXPECT_EQ(scroller.YRange, 0);
    scroller.ScrollBy(-100, 5);
    EXPECT_EQ(scroller.XPos, 0);
    EXPECT_EQ(scroller.YPos, 0);
}

TEST(TScroller, RangesBeyondSixteenBitsAreScaledOntoTheBar)
{
    // A 4096-pixel picture at zoom 4 scrolls over more positions than a bar holds.
    const LONG range = 4 * 4096 * 3;
    EXPECT_EQ(TScroller::BarRange(range), 32767);
    EXPECT_EQ(TScroller::BarPosition(range, range), 32767);
    // The range is 49152, so its half, 24576, falls on 16383.5 of 32767 and the fraction is
    // dropped.
    EXPECT_EQ(TScroller::BarPosition(range / 2, range), 16383);
    EXPECT_EQ(TScroller::PositionFromBar(32767, range), range);
    EXPECT_EQ(TScroller::PositionFromBar(0, range), 0);
    EXPECT_EQ(TScroller::BarRange(500), 500);
    EXPECT_EQ(TScroller::BarPosition(200, 500), 200);
    EXPECT_EQ(TScroller::PositionFromBar(-3, 500), 0);
}

}  // namespace
