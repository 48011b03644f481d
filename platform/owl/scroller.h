// TScroller: scrolls a window's view in units. Ranges and positions count units; the view is
// offset by position × unit pixels. Scroll-bar messages move the position by a line (one unit)
// or a page (the client size in units), to a thumb position, or to either end; the position
// always stays within 0..range. Scroll bars hold 16-bit values, so larger ranges are scaled
// onto 0..32767 for the bar.
#pragma once

#include "platform/base/wintypes.h"

class TWindow;

class TScroller {
public:
    TScroller(TWindow* window, int x_unit, int y_unit, LONG x_range, LONG y_range);
    virtual ~TScroller() = default;

    void SetUnits(int x_unit, int y_unit);
    // Negative ranges count as 0; the position is pulled back into the new range.
    void SetRange(LONG x_range, LONG y_range);
    // The client area's size in pixels, for page steps.
    void SetPageSize(int client_width, int client_height);
    // Shows the ranges and positions on the window's scroll bars.
    void SetSBarRange() { ShowOnWindow(XPos, YPos); }
    void ScrollTo(LONG x, LONG y);
    void ScrollBy(LONG dx, LONG dy) { ScrollTo(XPos + dx, YPos + dy); }

    // WM_HSCROLL and WM_VSCROLL: the scroll code and the bar's thumb position.
    void HScroll(UINT code, int thumb_pos);
    void VScroll(UINT code, int thumb_pos);

    // The painting offset of the view in pixels.
    LONG XOffset() const { return XPos * XUnit; }
    LONG YOffset() const { return YPos * YUnit; }

    // The values a 16-bit scroll bar shows for a range and a position, and back.
    static int BarRange(LONG range);
    static int BarPosition(LONG position, LONG range);
    static LONG PositionFromBar(int bar_position, LONG range);

    TWindow* Window;
    int XUnit, YUnit;
    LONG XRange, YRange;
    LONG XPos = 0, YPos = 0;
    int XLine = 1, YLine = 1;
    int XPage = 1, YPage = 1;
    bool TrackMode = true;

private:
    LONG Stepped(UINT code, int thumb_pos, LONG position, LONG range, int line, int page) const;
    // Shows the ranges and positions on the window's scroll bars and repaints the window when
    // the position moved.
    void ShowOnWindow(LONG old_x, LONG old_y);
};
