// Ids of the test program's dialog templates: "SETT", shaped like a settings dialog, and "SIZE",
// two edits and OK; and where a control stands in its dialog.
#pragma once

#include <cstdint>

#include "platform/dialog/dialog.h"
#include "platform/user/window.h"

namespace test_dialog {
inline constexpr int kWidth = 104, kHeight = 105, kMarkers = 109, kUseBitmap = 111, kRestore = 106, kByColour = 108,
                     kByBrightness = 112, kMethod = 113, kFiles = 120, kLabel = 200, kName = 130, kKeep = 131;

// The control's window rectangle in the dialog's client coordinates.
inline RECT ControlRectInDialog(HWND dialog, int id)
{
    RECT rect;
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    POINT top_left{rect.left, rect.top};
    ScreenToClient(dialog, &top_left);
    return {top_left.x, top_left.y, static_cast<std::int16_t>(top_left.x + rect.right - rect.left),
            static_cast<std::int16_t>(top_left.y + rect.bottom - rect.top)};
}
}  // namespace test_dialog
