// Cursors: the standard shapes (arrow, hourglass ...) and the cursors of a module's resources.
// SetCursor changes the shape at once and it stays until the next SetCursor; when a mouse
// message is taken from the queue, its window first receives WM_SETCURSOR, whose default
// processing shows the window class's cursor (asking the parent first).
#pragma once

#include "platform/base/wintypes.h"
#include "platform/resource/resource_name.h"

inline constexpr WORD IDC_ARROW = 32512;
inline constexpr WORD IDC_IBEAM = 32513;
inline constexpr WORD IDC_WAIT = 32514;
inline constexpr WORD IDC_CROSS = 32515;
inline constexpr WORD IDC_UPARROW = 32516;
inline constexpr WORD IDC_SIZE = 32640;
inline constexpr WORD IDC_ICON = 32641;

// WM_SETCURSOR's hit-test code for the client area.
inline constexpr WORD HTCLIENT = 1;

// A null instance gives a standard cursor (IDC_...); loading a cursor again gives the same
// handle. Null when there is no such cursor.
HCURSOR LoadCursor(HINSTANCE instance, const platform::resource::ResourceName& name);
// Returns the previous cursor; a null cursor hides the pointer.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
