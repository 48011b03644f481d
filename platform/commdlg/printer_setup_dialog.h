// Private: the Printer Setup dialog.
#pragma once

#include <optional>

#include "platform/base/wintypes.h"
#include "platform/commdlg/printer_choice.h"

namespace platform::commdlg {

// Runs the dialog from a starting choice; the user's choice, or none when cancelled.
std::optional<PrinterChoice> RunPrinterSetup(HWND owner, const PrinterChoice& start);

}  // namespace platform::commdlg
