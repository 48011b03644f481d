/*
 * Turns mouse messages into a drag rectangle and button flags for derived windows. A left press
 * sets both corners to one point, moves go through the virtual drag operations, and the left
 * release sorts the corners. The flags are set here but not cleared; TVelksWnd does that in its
 * release handlers.
 */
#include "main/windows/mwindow.h"

#include <algorithm>

#include "platform/user/input.h"

const TResponseTable<TMWindow> TMWindow::Responses{&TMDIChild::Responses, {
    owl::OnMouseMove(&TMWindow::EvMouseMove),
    owl::OnLButtonDown(&TMWindow::EvLButtonDown),
    owl::OnLButtonUp(&TMWindow::EvLButtonUp),
    owl::OnRButtonDown(&TMWindow::EvRButtonDown),
    owl::OnRButtonUp(&TMWindow::EvRButtonUp),
}};

TMWindow::TMWindow(TMDIClient& parent, const char* title) : TMDIChild(parent, title) {}

void TMWindow::LeftDrag(TPoint& point)
{
    RectRight = static_cast<std::int16_t>(point.x);
    RectBottom = static_cast<std::int16_t>(point.y);
}

void TMWindow::RightDrag(TPoint& point)
{
    RectRight = static_cast<std::int16_t>(point.x);
    RectBottom = static_cast<std::int16_t>(point.y);
}

void TMWindow::EvMouseMove(UINT mod_keys, TPoint& point)
{
    if (!LeftDown && !RightDown)
        return;
    // Tested for equality, so a move with Ctrl, Shift or a second button held changes nothing.
    if (mod_keys == MK_LBUTTON) {
        LeftDragged = 1;
        LeftDrag(point);
    } else if (mod_keys == MK_RBUTTON) {
        RightDragged = 1;
        RightDrag(point);
    }
}

void TMWindow::EvLButtonDown(UINT, TPoint& point)
{
    RectLeft = RectRight = static_cast<std::int16_t>(point.x);
    RectTop = RectBottom = static_cast<std::int16_t>(point.y);
    LeftDown = 1;
    SetCapture(HWindow);
}

void TMWindow::EvLButtonUp(UINT, TPoint& point)
{
    if (!LeftDown)
        return;
    const auto x = static_cast<std::int16_t>(point.x);
    const auto y = static_cast<std::int16_t>(point.y);
    // Right and bottom come first, while left and top still hold the press: pressed at x 50 and
    // released at 20, right becomes 50, then left 20.
    RectRight = std::max(RectLeft, x);
    RectBottom = std::max(RectTop, y);
    RectLeft = std::min(RectLeft, x);
    RectTop = std::min(RectTop, y);
    ReleaseCapture();
}

void TMWindow::EvRButtonDown(UINT, TPoint&) { RightDown = 1; }

void TMWindow::EvRButtonUp(UINT, TPoint&) {}
