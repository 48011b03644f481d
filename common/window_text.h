// The whole text of a window or a dialog control, however long.
#pragma once

#include <string>

#include "platform/base/wintypes.h"

std::string WindowText(HWND window);
