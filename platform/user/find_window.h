// Finding top-level windows by class name (and title), in this program and in the user's other
// running programs of the suite. A window of another program is reached through a handle of
// this program: PostMessage to it delivers the message number there with both parameters 0.
// The other program accepts only the programs' own message numbers (those the layer keeps free:
// 0x209, 0x20A, 0x20F, 0x227-0x229, 0x231-0x233, and WM_USER and above), and only from the
// same user.
#pragma once

#include "platform/base/wintypes.h"

// Class names compare without regard to case, as do titles; a null title matches any.
HWND FindWindow(const char* class_name, const char* title);
