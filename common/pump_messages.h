// The message pump of long work (stereograms, movie reads): dispatches every pending message of
// the program and tells the work whether to stop.
#pragma once

#include <cstdint>

#include "platform/base/wintypes.h"

// Takes and dispatches the queued messages until the queue is empty (0), or until a WM_QUIT,
// WM_CANCELWORK or WM_CLOSE has been dispatched (-1, later messages stay queued). A WM_QUIT
// taken here is posted again, so that the program's own message loop still ends. `window`'s
// dialog keyboard handling gets every message first. Never waits for a message.
std::int16_t PumpMessages(HWND window);
// The same, except that keyboard messages addressed to `key_window` go to it unchanged, without
// passing the dialog keyboard handling first (so a window under work still gets its keys).
std::int16_t PumpMessagesWithKeysTo(HWND window, HWND key_window);
