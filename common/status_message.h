// The progress record and WM_STATUSMSG, shared with the graphics library, which defines them;
// the programs' own senders use one more code.
#pragma once

#include "graphics/status_message.h"

// wParam 4 of WM_STATUSMSG: a new position under the text already shown.
inline constexpr WPARAM kStatusPositionOnly = 4;
