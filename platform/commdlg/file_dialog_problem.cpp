/*
 * Shows a message box owned by the dialog, under the dialog's own caption cut to at most 127
 * characters.
 */
#include "platform/commdlg/file_dialog_problem.h"

#include "platform/user/message_box.h"
#include "platform/user/window.h"

namespace platform::commdlg {

void ShowFileDialogProblem(HWND dialog, const std::string& text)
{
    char caption[128] = {};
    GetWindowText(dialog, caption, sizeof caption);
    MessageBox(dialog, text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace platform::commdlg
