/*
 * Answers size queries from the screen's rectangle and the constants of the MDI child frame, so
 * that programs reckon with the sizes the layer draws. The layer is started first, as the screen
 * is asked for on every call, whatever the index.
 */
#include "platform/user/system_metrics.h"

#include "platform/user/mdi_child_frame.h"
#include "platform/user/user_layer.h"
#include "platform/user/window_geometry.h"

int GetSystemMetrics(int index)
{
    platform::user::EnsureUserLayer();
    using platform::user::MdiChildFrame;
    const QRect screen = platform::user::ScreenRect();
    // The frame's constant includes one border, and the metric counts one pixel more than the
    // rest: with a border of 4, a constant of 23 gives 20.
    constexpr int kCaption = MdiChildFrame::kCaption - MdiChildFrame::kBorder + 1;
    switch (index) {
    case SM_CXSCREEN: return screen.width();
    case SM_CYSCREEN: return screen.height();
    case SM_CXFULLSCREEN: return screen.width();
    case SM_CYFULLSCREEN: return screen.height() - kCaption;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL: return 17;
    case SM_CYCAPTION: return kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
    case SM_CXFRAME:
    case SM_CYFRAME: return MdiChildFrame::kBorder;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 18;
    case SM_MOUSEPRESENT: return 1;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    default: return 0;
    }
}
