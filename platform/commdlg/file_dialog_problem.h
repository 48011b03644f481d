// Private: the message box in which the file dialog says what is wrong with a typed name.
#pragma once

#include <string>

#include "platform/base/wintypes.h"

namespace platform::commdlg {

// A box owned by the dialog, with its caption and an exclamation mark.
void ShowFileDialogProblem(HWND dialog, const std::string& text);

}  // namespace platform::commdlg
