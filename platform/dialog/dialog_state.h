// Private: what the dialog functions keep for each dialog window.
#pragma once

#include <functional>

#include "platform/base/wintypes.h"
#include "platform/dialog/dialog.h"

namespace platform::dialog {

struct DialogState {
    DLGPROC procedure = nullptr;
    bool modal = false;
    bool ended = false;
    int result = 0;
    WORD default_id = IDOK;
    int base_x = 6;  // the dialog font's average character width and height in pixels
    int base_y = 13;
    HFONT font;
    HWND saved_focus;      // the control that had the focus when the dialog was last deactivated
    HWND owner_to_enable;  // a modal dialog's owner, disabled while the dialog runs
    HWND was_active;       // the window active when a modal dialog opened, active again when it ends
};

// The state of a dialog window, or null for any other window.
DialogState* FindDialog(HWND dialog);
DialogState& AddDialog(HWND dialog);
void RemoveDialog(HWND dialog);

// The dialog a control (or the dialog itself) belongs to, or null.
HWND DialogOf(HWND window);

}  // namespace platform::dialog
