// The system beep. The layer counts every beep, so tests can see that one was given; the window
// module supplies the sound.
#pragma once

#include <functional>

#include "platform/base/wintypes.h"

// Gives the beep of a message box type (0 or one of the MB_ICON... values; 0xFFFF the speaker).
void MessageBeep(UINT type);

namespace kernel {

// Beeps given in this process so far.
int MessageBeepCount();

// The function that makes the sound; none at first (the beep is only counted).
void SetMessageBeepSound(std::function<void(UINT type)> sound);

}  // namespace kernel
