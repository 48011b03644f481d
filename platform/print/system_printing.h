// The system's printers. Qt's print support (and through it the print system's libraries) lives
// in a module of its own, libplatform_printers.so beside the layer's core library, loaded the
// first time a program asks for a system printer: a program that never prints never loads it.
#pragma once

#include "platform/print/page_output.h"
#include "platform/print/page_setup.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::print {

struct SystemPrinting {
    // The names of the system's printers.
    std::vector<std::string> (*printer_names)();
    // The name of the system's default printer; empty when it has none.
    std::string (*default_printer)();
    // The paper a printer starts with; none when there is no printer of that name.
    std::optional<std::int16_t> (*default_paper)(const std::string& printer);
    // An output for the named printer; null when there is no such printer.
    std::unique_ptr<PageOutput> (*open_output)(const std::string& printer, const std::string& title,
                                               const PageSetup& setup);
};

// The name of the module's one entry: a function without arguments that returns its table.
inline constexpr char kSystemPrintingEntry[] = "tolvarin_system_printing";

// The module's table, loaded at the first call; null when the module cannot be loaded (it is
// reported once on the error output, and the system then has no printers for this program).
const SystemPrinting* LoadSystemPrinting();

}  // namespace platform::print
