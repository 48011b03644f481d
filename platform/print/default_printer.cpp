/*
 * Fills in WIN.INI's default printer line: a non-empty entry ends the call early, otherwise the
 * three parts of DefaultPrinter are joined with commas and written.
 */
#include "platform/print/default_printer.h"

#include <string>

#include "platform/kernel/profile.h"
#include "platform/print/printers.h"

namespace platform::print {

void EnsureDefaultPrinterEntry()
{
    if (!kernel::GetPrivateProfileString("windows", "device", "", "WIN.INI").empty())
        return;
    const PrinterName printer = DefaultPrinter();
    const std::string entry = printer.device + "," + printer.driver + "," + printer.port;
    WriteProfileString("windows", "device", entry.c_str());
}

}  // namespace platform::print
