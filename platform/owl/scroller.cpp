/*
 * Keeps a scroll position in units and mirrors it on the window's scroll bars. Bar messages are
 * turned into a new position by Stepped, and ScrollTo clamps it and passes the old position to
 * ShowOnWindow. That method updates the bars and repaints only when the position changed. Ranges
 * too large for a 16-bit bar are scaled on the way out and back.
 */
#include "platform/owl/scroller.h"

#include <algorithm>
#include <cstdint>

#include "platform/owl/window.h"
#include "platform/user/scroll_bar.h"

namespace {

constexpr int bar_limit = 32767;

// Takes 64 bits so that callers can add or subtract first and clamp afterwards without overflow.
// The range must not be negative.
LONG Clamp(std::int64_t value, LONG range)
{
    return static_cast<LONG>(std::clamp<std::int64_t>(value, 0, range));
}

}  // namespace

TScroller::TScroller(TWindow* window, int x_unit, int y_unit, LONG x_range, LONG y_range)
    : Window(window), XUnit(std::max(1, x_unit)), YUnit(std::max(1, y_unit)), XRange(std::max<LONG>(0, x_range)),
      YRange(std::max<LONG>(0, y_range))
{
}

void TScroller::SetUnits(int x_unit, int y_unit)
{
    // Units stay at 1 or more because SetPageSize divides by them.
    XUnit = std::max(1, x_unit);
    YUnit = std::max(1, y_unit);
    // Passing the current position as the old one refreshes the bars without repainting the
    // window.
    ShowOnWindow(XPos, YPos);
}

void TScroller::SetRange(LONG x_range, LONG y_range)
{
    // The old position is saved before clamping, so a shrinking range that moves the view also
    // repaints it.
    const LONG old_x = XPos, old_y = YPos;
    XRange = std::max<LONG>(0, x_range);
    YRange = std::max<LONG>(0, y_range);
    XPos = Clamp(XPos, XRange);
    YPos = Clamp(YPos, YRange);
    ShowOnWindow(old_x, old_y);
}

void TScroller::SetPageSize(int client_width, int client_height)
{
    // Only whole units count: 250 pixels at 16 per unit give a page of 15. A client smaller than
    // one unit still pages by 1.
    XPage = std::max(1, client_width / XUnit);
    YPage = std::max(1, client_height / YUnit);
}

void TScroller::ScrollTo(LONG x, LONG y)
{
    const LONG old_x = XPos, old_y = YPos;
    XPos = Clamp(x, XRange);
    YPos = Clamp(y, YRange);
    ShowOnWindow(old_x, old_y);
}

LONG TScroller::Stepped(UINT code, int thumb_pos, LONG position, LONG range, int line, int page) const
{
    switch (code) {
    case SB_LINEUP: return Clamp(std::int64_t(position) - line, range);
    case SB_LINEDOWN: return Clamp(std::int64_t(position) + line, range);
    case SB_PAGEUP: return Clamp(std::int64_t(position) - page, range);
    case SB_PAGEDOWN: return Clamp(std::int64_t(position) + page, range);
    case SB_THUMBPOSITION: return PositionFromBar(thumb_pos, range);
    // With tracking off the view stays put during the drag and moves when SB_THUMBPOSITION
    // arrives.
    case SB_THUMBTRACK: return TrackMode ? PositionFromBar(thumb_pos, range) : position;
    case SB_TOP: return 0;
    case SB_BOTTOM: return range;
    default: return position;
    }
}

void TScroller::HScroll(UINT code, int thumb_pos)
{
    ScrollTo(Stepped(code, thumb_pos, XPos, XRange, XLine, XPage), YPos);
}

void TScroller::VScroll(UINT code, int thumb_pos)
{
    ScrollTo(XPos, Stepped(code, thumb_pos, YPos, YRange, YLine, YPage));
}

int TScroller::BarRange(LONG range)
{
    return static_cast<int>(std::clamp<LONG>(range, 0, bar_limit));
}

int TScroller::BarPosition(LONG position, LONG range)
{
    if (range <= bar_limit)
        return static_cast<int>(Clamp(position, range));
    // For range 100000, position 50000 shows as 16383, rounded down. The product needs 64 bits.
    return static_cast<int>(std::int64_t(Clamp(position, range)) * bar_limit / range);
}

LONG TScroller::PositionFromBar(int bar_position, LONG range)
{
    if (range <= bar_limit)
        return Clamp(bar_position, range);
    // Adding half the divisor rounds to nearest. For range 100000 a bar value of 16383 gives
    // 49998, not the original 50000, as one bar step covers about three units. The ends stay
    // exact: 0 gives 0 and 32767 gives the full range.
    return Clamp((std::int64_t(std::clamp(bar_position, 0, bar_limit)) * range + bar_limit / 2) / bar_limit, range);
}

void TScroller::ShowOnWindow(LONG old_x, LONG old_y)
{
    // Positions may be set before the window exists; they are kept and shown by a later call.
    if (Window == nullptr || !Window->HWindow)
        return;
    const DWORD style = static_cast<DWORD>(GetWindowLong(Window->HWindow, GWL_STYLE));
    if (style & WS_HSCROLL) {
        // The range is set without redrawing, so the bar is drawn once, with the new position.
        SetScrollRange(Window->HWindow, SB_HORZ, 0, BarRange(XRange), FALSE);
        SetScrollPos(Window->HWindow, SB_HORZ, BarPosition(XPos, XRange), TRUE);
    }
    if (style & WS_VSCROLL) {
        SetScrollRange(Window->HWindow, SB_VERT, 0, BarRange(YRange), FALSE);
        SetScrollPos(Window->HWindow, SB_VERT, BarPosition(YPos, YRange), TRUE);
    }
    if (XPos != old_x || YPos != old_y)
        Window->Invalidate(true);
}
