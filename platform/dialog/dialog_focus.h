// Private: where a dialog puts the keyboard focus.
#pragma once

#include "platform/base/wintypes.h"

namespace platform::dialog {

// The first visible, enabled control with WS_TABSTOP (else the first control), or null.
HWND FirstTabStop(HWND dialog);

// Gives the control the focus as the dialog does when it opens or a key moves the focus: an edit's
// whole text is selected first, so what the user types replaces it. A click or a program's own
// SetFocus selects nothing.
void SetDialogFocus(HWND control);

}  // namespace platform::dialog
