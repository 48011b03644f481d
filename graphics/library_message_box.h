// The one way the library shows a message box: the custom-control library's box, owned by the
// given window, with the platform's arguments and results.
#pragma once

#include <string>

#include "platform/base/wintypes.h"

int LibraryMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style);
