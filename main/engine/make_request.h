// TMakeRequest: where the Make command and the picture window's generator meet.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/wintypes.h"

struct TMakeRequest {
    HBITMAP result;          // the finished stereogram; none when the work was stopped
    HPALETTE palette;        // the current pattern's palette, set by the command
    std::int16_t width = 0;  // the finished stereogram's size
    std::int16_t height = 0;
    std::int16_t gap = 0;    // the settings' gapValue, set by the command
    std::string title;       // the title of the stereogram's window
};
