// Working a modal dialog of the frame as a user does, in the test's own process.
#pragma once

#include <functional>

#include "platform/base/wintypes.h"

namespace tolvarin::test {

// Sends the frame the menu command; `act` works the modal dialog it opens, which is then closed
// by a click on the button `act` answers (IDOK, IDCANCEL). Expects that a dialog opened.
void RunDialogCommand(HWND frame, UINT command, const std::function<int(HWND dialog)>& act);
// Clicks a control of the open dialog and lets the dialog handle the click.
void ClickInDialog(HWND dialog, int id);

}  // namespace tolvarin::test
