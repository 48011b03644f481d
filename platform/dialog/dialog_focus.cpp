/*
 * Picks the control that first gets a dialog's focus and moves the focus there, asking each
 * control by message whether its text can be selected.
 */
#include "platform/dialog/dialog_focus.h"

#include <vector>

#include "platform/controls/control_group.h"
#include "platform/controls/controls.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"

namespace platform::dialog {

HWND FirstTabStop(HWND dialog)
{
    const std::vector<HWND> children = controls::ChildrenInOrder(dialog);
    for (const HWND child : children) {
        const DWORD style = static_cast<DWORD>(GetWindowLong(child, GWL_STYLE));
        if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && IsWindowEnabled(child))
            return child;
    }
    return children.empty() ? HWND() : children.front();
}

void SetDialogFocus(HWND control)
{
    // EM_SETSEL goes only to controls that report DLGC_HASSETSEL, since message numbers in this
    // range mean different things to different classes.
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    SetFocus(control);
}

}  // namespace platform::dialog
