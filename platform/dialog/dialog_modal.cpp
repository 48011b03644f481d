// Modal dialogs: the owner is disabled while the dialog's own loop runs; the loop ends after
// the message in which EndDialog was called, and EndDialog enables the owner again and gives
// the activation back to the window that had it. A WM_QUIT taken by the loop ends the dialog
// too and is posted again for the program's own loop.
#include <utility>

#include "platform/controls/focus.h"
#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/dialog/dialog_create.h"
#include "platform/dialog/dialog_state.h"
#include "platform/resource/module_resources.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"

namespace platform::dialog {

namespace {

std::function<void(HWND)>& Responder()
{
    static std::function<void(HWND)> responder;
    return responder;
}

// A modal dialog disables the top-level window that holds its owner: a child window as owner
// would leave the frame's menu and tool bar working under the dialog.
HWND TopLevelOf(HWND window)
{
    while (window && (GetWindowLong(window, GWL_STYLE) & WS_CHILD)) {
        const HWND parent = GetParent(window);
        if (!parent)
            break;
        window = parent;
    }
    return window;
}

int RunModal(HWND dialog, HWND dialog_owner)
{
    const HWND owner = TopLevelOf(dialog_owner);
    const bool owner_was_enabled = owner && IsWindowEnabled(owner);
    if (owner_was_enabled) {
        EnableWindow(owner, FALSE);
        FindDialog(dialog)->owner_to_enable = owner;
    }
    if (Responder())
        Responder()(dialog);
    MSG msg;
    for (;;) {
        const DialogState* state = FindDialog(dialog);
        if (state == nullptr || state->ended)
            break;
        if (!GetMessage(&msg, HWND(), 0, 0)) {
            PostQuitMessage(static_cast<std::int16_t>(msg.wParam));
            break;
        }
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    const DialogState* state = FindDialog(dialog);
    const int result = state != nullptr && state->ended ? state->result : IDCANCEL;
    if (owner_was_enabled && !IsWindowEnabled(owner))
        EnableWindow(owner, TRUE);
    if (IsWindow(dialog))
        DestroyWindow(dialog);
    return result;
}

}  // namespace

void automation::SetModalDialogResponder(std::function<void(HWND dialog)> responder)
{
    Responder() = std::move(responder);
}

bool automation::ClickControl(HWND control)
{
    return controls::ClickButton(control);
}

}  // namespace platform::dialog

int DialogBoxParam(HINSTANCE instance, const platform::resource::ResourceName& name, HWND owner,
                   DLGPROC procedure, LPARAM param)
{
    const platform::resource::DialogTemplate* dialog_template = platform::resource::FindDialog(instance, name);
    if (dialog_template == nullptr)
        return -1;
    const HWND dialog =
        platform::dialog::CreateDialogFromTemplate(instance, *dialog_template, owner, procedure, param, true);
    if (!dialog)
        return -1;
    return platform::dialog::RunModal(dialog, owner);
}

int DialogBox(HINSTANCE instance, const platform::resource::ResourceName& name, HWND owner, DLGPROC procedure)
{
    return DialogBoxParam(instance, name, owner, procedure, 0);
}

BOOL EndDialog(HWND dialog, int result)
{
    platform::dialog::DialogState* state = platform::dialog::FindDialog(dialog);
    if (state == nullptr)
        return FALSE;
    state->ended = true;
    state->result = result;
    // The owner is enabled again before the dialog goes, and the window that was active when
    // the dialog opened (the owner, as a rule) becomes active again.
    if (const HWND owner = std::exchange(state->owner_to_enable, HWND()))
        EnableWindow(owner, TRUE);
    const HWND was_active = std::exchange(state->was_active, HWND());
    if (GetActiveWindow() == dialog && IsWindowVisible(was_active) && IsWindowEnabled(was_active))
        SetActiveWindow(was_active);
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}
