// TMWindow, the program's MDI child base class: it follows the mouse, keeping the rectangle
// between the last left-button press and the other corner, captures the mouse while the left
// button is held, and calls the drag operations while the mouse moves with exactly one button.
#pragma once

#include <cstdint>

#include "platform/owl/mdi.h"
#include "platform/owl/window_events.h"

class TMWindow : public TMDIChild {
public:
    TMWindow(TMDIClient& parent, const char* title);

    static const TResponseTable<TMWindow> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    // Both store the point as the rectangle's right and bottom.
    virtual void LeftDrag(TPoint& point);
    virtual void RightDrag(TPoint& point);

    std::int16_t RectLeft = 0, RectTop = 0, RectRight = 0, RectBottom = 0;
    std::int16_t LeftDown = 0;
    std::int16_t LeftDragged = 0;
    std::int16_t RightDown = 0;
    std::int16_t RightDragged = 0;

protected:
    void EvMouseMove(UINT mod_keys, TPoint& point);
    void EvLButtonDown(UINT mod_keys, TPoint& point);
    void EvLButtonUp(UINT mod_keys, TPoint& point);
    void EvRButtonDown(UINT mod_keys, TPoint& point);
    void EvRButtonUp(UINT mod_keys, TPoint& point);
};
