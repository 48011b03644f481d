// Private: making dialogs from templates, and the dialog classes.
#pragma once

#include "platform/dialog/dialog.h"
#include "platform/resource/templates.h"

namespace platform::dialog {

// Registers the platform's dialog class and the control classes; later calls do nothing.
void EnsureDialogClass();

// The dialog with its controls, after WM_INITDIALOG; shown when modal or WS_VISIBLE. Null when
// it cannot be made.
HWND CreateDialogFromTemplate(HINSTANCE instance, const resource::DialogTemplate& dialog_template, HWND owner,
                              DLGPROC procedure, LPARAM param, bool modal);

}  // namespace platform::dialog
