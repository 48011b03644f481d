/*
 * Drives modal dialogs in-process through an automation responder, so a test can act while the
 * frame's own command is still running.
 */
#include "tests/main/app/modal_dialog.h"

#include <gtest/gtest.h>

#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"

namespace tolvarin::test {

namespace dialog_automation = platform::dialog::automation;

void RunDialogCommand(HWND frame, UINT command, const std::function<int(HWND dialog)>& act)
{
    bool shown = false;
    dialog_automation::SetModalDialogResponder([&](HWND dialog) {
        shown = true;
        dialog_automation::ClickControl(GetDlgItem(dialog, act(dialog)));
    });
    SendMessage(frame, WM_COMMAND, command, 0);
    // The responder captures locals by reference, so it is taken out before they go out of scope.
    dialog_automation::SetModalDialogResponder({});
    EXPECT_TRUE(shown);
}

void ClickInDialog(HWND dialog, int id)
{
    ASSERT_TRUE(dialog_automation::ClickControl(GetDlgItem(dialog, id)));
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        // Messages the dialog does not take, such as those for other windows, are dispatched the
        // usual way.
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

}  // namespace tolvarin::test
