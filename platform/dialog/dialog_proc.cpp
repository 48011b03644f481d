// The dialog window classes and their default processing.
#include <mutex>

#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_state.h"
#include "platform/gdi/device_context.h"
#include "platform/user/message_queue.h"
#include "platform/dialog/dialog_create.h"
#include "platform/dialog/dialog_focus.h"
#include "platform/user/window.h"

namespace platform::dialog {

namespace {

// All dialog classes share this procedure; what sets dialogs apart is the state DefDlgProc looks
// up by window.
LRESULT DialogClassProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefDlgProc(dialog, message, wParam, lParam);
}

// An activated dialog gives the focus back to the control that had it, else to its first tab stop.
void RestoreFocus(HWND dialog, const DialogState& state)
{
    const HWND focus = GetFocus();
    if (focus && IsChild(dialog, focus))
        return;
    // The saved control may have been destroyed or disabled while the dialog was inactive, so it
    // is checked again before use.
    const bool saved = state.saved_focus && IsChild(dialog, state.saved_focus) && IsWindowEnabled(state.saved_focus);
    if (const HWND target = saved ? state.saved_focus : FirstTabStop(dialog))
        SetFocus(target);
}

}  // namespace

void RegisterDialogClass(const char* name, HBRUSH background)
{
    WNDCLASS record;
    record.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_SAVEBITS;
    record.lpfnWndProc = DialogClassProc;
    record.hbrBackground = background;
    record.lpszClassName = name;
    RegisterClass(&record);
}

void EnsureDialogClass()
{
    static std::once_flag registered;
    // Runs once even when several threads make dialogs. The control classes are registered along
    // with the dialog class because templates create their controls from them.
    std::call_once(registered, [] {
        controls::RegisterControlClasses();
        RegisterDialogClass(DIALOG_CLASS, HBRUSH(GetStockObject(LTGRAY_BRUSH)));
    });
}

}  // namespace platform::dialog

// The dialog's own procedure sees each message first, and its nonzero answer is returned as the
// result, which is how WM_INITDIALOG reports back to CreateDialogFromTemplate. On zero the default
// processing below follows.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    platform::dialog::DialogState* state = platform::dialog::FindDialog(dialog);
    if (state != nullptr && state->procedure != nullptr) {
        const BOOL handled = state->procedure(dialog, message, wParam, lParam);
        if (handled)
            return handled;
        // Without this second lookup, the cases below could use a state that went away with the
        // window.
        state = platform::dialog::FindDialog(dialog);  // the procedure may have destroyed it
    }
    switch (message) {
    case WM_CLOSE:
        // Closing acts as a click on Cancel and destroys nothing itself; the procedure decides
        // whether the dialog ends. The handle is null if there is no such button.
        SendMessage(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(GetDlgItem(dialog, IDCANCEL).value, BN_CLICKED));
        return 0;
    case WM_ACTIVATE:
        if (state == nullptr)
            return DefWindowProc(dialog, message, wParam, lParam);
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            // Kept for RestoreFocus when the dialog becomes active again.
            if (focus && IsChild(dialog, focus))
                state->saved_focus = focus;
        } else if (HIWORD(static_cast<DWORD>(lParam)) == 0) {
            // A nonzero high word of lParam means the window is minimized, and then no control
            // gets the focus.
            platform::dialog::RestoreFocus(dialog, *state);
        }
        return 0;
    case WM_SETFOCUS:
        // The dialog window does not keep the focus itself but passes it on to a control.
        if (state != nullptr)
            platform::dialog::RestoreFocus(dialog, *state);
        return 0;
    case DM_GETDEFID:
        // The high word marks a real answer: default id 1 gives 0x534B0001. IsDialogMessage falls
        // back to IDOK when the mark is absent.
        return state != nullptr ? MAKELONG(state->default_id, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        if (state != nullptr)
            state->default_id = wParam;
        return TRUE;
    case WM_NCDESTROY:
        // Drops the state as the window goes. FindDialog then returns null, which also ends the
        // loop in RunModal if the dialog was destroyed without EndDialog.
        platform::dialog::RemoveDialog(dialog);
        return DefWindowProc(dialog, message, wParam, lParam);
    default:
        return DefWindowProc(dialog, message, wParam, lParam);
    }
}
