/*
 * Reads a window's text through a buffer sized from its reported length.
 */
#include "common/window_text.h"

#include <algorithm>

#include "platform/user/window.h"

std::string WindowText(HWND window)
{
    // One extra character holds the terminator, which the later resize drops.
    std::string text(static_cast<std::size_t>(std::max(GetWindowTextLength(window), 0)) + 1, '\0');
    const int length = GetWindowText(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}
