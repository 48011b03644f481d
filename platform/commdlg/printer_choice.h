// Private: a printer with its settings, as WIN.INI names it and as device-names and device-mode
// blocks carry it.
#pragma once

#include <optional>

#include "platform/commdlg/print_dialog.h"
#include "platform/print/page_setup.h"
#include "platform/print/printers.h"

namespace platform::commdlg {

struct PrinterChoice {
    print::PrinterName printer;
    print::PageSetup setup;
};

// The settings a printer's device starts with; none when no driver has that device.
std::optional<print::PageSetup> DeviceSettings(const print::PrinterName& printer);

// Device and driver compare without regard to case, the port exactly.
bool SamePrinter(const print::PrinterName& a, const print::PrinterName& b);

// The printer of WIN.INI's "[windows] device=" line with its device's settings; none when it
// names no printer a driver has.
std::optional<PrinterChoice> DefaultPrinterChoice();

// The printer and settings of a device-names block and a device-mode block (either may be
// null); none when the names block is missing or does not hold three names.
std::optional<PrinterChoice> ChoiceOfBlocks(HGLOBAL dev_names, HGLOBAL dev_mode);

// Writes the choice into the record's blocks (see print_dialog.h); false when memory runs out.
bool StoreChoice(const PrinterChoice& choice, PRINTDLG& record);

}  // namespace platform::commdlg
