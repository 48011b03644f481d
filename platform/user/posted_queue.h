// Private: the posting side of the message queue, for the layer's widgets that turn Qt events
// into messages.
#pragma once

#include "platform/base/wintypes.h"

namespace platform::user {

// Appends a message stamped with the current time and cursor position.
void PostToQueue(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Drops every queued message of a window that is destroyed.
void DropMessagesOf(HWND window);
// Milliseconds since the layer started, as GetMessageTime reports them.
DWORD LayerTime();

}  // namespace platform::user
