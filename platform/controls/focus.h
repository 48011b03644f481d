// The controls' state that the dialog functions need beyond messages.
#pragma once

#include "platform/base/wintypes.h"

namespace platform::controls {

// The window whose widget has the keyboard focus (as the user moved it), or null.
HWND FocusedControl();
// Clicks a button's widget as a user does; false when the window is no button.
bool ClickButton(HWND button);
// Sends Alt with a letter or digit typed on the control to the message queue as a system key,
// instead of to the control's own key handling.
void RouteAltKeysToQueue(HWND control);
// Checks an automatic radio button and clears the other automatic radio buttons of its group.
void CheckAutoRadio(HWND button);

}  // namespace platform::controls
