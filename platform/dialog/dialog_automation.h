// The test seam for modal dialogs: a responder sees each modal dialog once its message loop
// starts and may act on it (set texts, post keys, click, end it). The programs' own code never
// uses it.
#pragma once

#include <functional>

#include "platform/base/wintypes.h"

namespace platform::dialog::automation {

// Called with each modal dialog as its loop starts; an empty function removes the responder.
void SetModalDialogResponder(std::function<void(HWND dialog)> responder);
// Clicks a button control as a user does (its notification is posted); false for other windows.
bool ClickControl(HWND control);

}  // namespace platform::dialog::automation
