// The messages that framework windows are handling, innermost last, so that DefaultProcessing
// can hand the current one to the platform's default procedure. Kept outside the window objects
// because a handler may delete its own object.
#pragma once

#include "platform/base/wintypes.h"

namespace owl {

struct CurrentMessage {
    HWND window;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool defaulted = false;  // DefaultProcessing ran for it
};

// The innermost message being handled for the window (a null message when none).
CurrentMessage& CurrentMessageOf(HWND window);

// Marks a message as being handled for the scope's lifetime.
class CurrentMessageScope {
public:
    CurrentMessageScope(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    ~CurrentMessageScope();
    CurrentMessageScope(const CurrentMessageScope&) = delete;
    CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;
};

}  // namespace owl
