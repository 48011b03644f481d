#include "platform/owl/scroller.h"

#include <algorithm>
#include <cstdint>

namespace {

// Scroll codes of WM_HSCROLL and WM_VSCROLL.
constexpr UINT line_up = 0, line_down = 1, page_up = 2, page_down = 3, thumb_position = 4, thumb_track = 5,
               to_top = 6, to_bottom = 7;
constexpr int bar_limit = 32767;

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
    XUnit = std::max(1, x_unit);
    YUnit = std::max(1, y_unit);
}

void TScroller::SetRange(LONG x_range, LONG y_range)
{
    XRange = std::max<LONG>(0, x_range);
    YRange = std::max<LONG>(0, y_range);
    XPos = Clamp(XPos, XRange);
    YPos = Clamp(YPos, YRange);
}

void TScroller::SetPageSize(int client_width, int client_height)
{
    XPage = std::max(1, client_width / XUnit);
    YPage = std::max(1, client_height / YUnit);
}

void TScroller::ScrollTo(LONG x, LONG y)
{
    XPos = Clamp(x, XRange);
    YPos = Clamp(y, YRange);
}

LONG TScroller::Stepped(UINT code, int thumb_pos, LONG position, LONG range, int line, int page) const
{
    switch (code) {
    case line_up: return Clamp(std::int64_t(position) - line, range);
    case line_down: return Clamp(std::int64_t(position) + line, range);
    case page_up: return Clamp(std::int64_t(position) - page, range);
    case page_down: return Clamp(std::int64_t(position) + page, range);
    case thumb_position: return PositionFromBar(thumb_pos, range);
    case thumb_track: return TrackMode ? PositionFromBar(thumb_pos, range) : position;
    case to_top: return 0;
    case to_bottom: return range;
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
    return static_cast<int>(std::int64_t(Clamp(position, range)) * bar_limit / range);
}

LONG TScroller::PositionFromBar(int bar_position, LONG range)
{
    if (range <= bar_limit)
        return Clamp(bar_position, range);
    return Clamp((std::int64_t(std::clamp(bar_position, 0, bar_limit)) * range + bar_limit / 2) / bar_limit, range);
}
