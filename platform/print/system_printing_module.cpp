// The module that holds Qt's print support for the layer: its entry gives the table of
// system_printing.h.
#include <QPrinterInfo>

#include "platform/host/qt_text.h"
#include "platform/print/page_layout.h"
#include "platform/print/system_printer_output.h"
#include "platform/print/system_printing.h"

namespace platform::print {

namespace {

// Converts each name from Qt's text with CodePageText. Callers hand these strings back to
// DefaultPaper and OpenOutput, where QtText turns them into Qt's text again to find the printer.
std::vector<std::string> PrinterNames()
{
    std::vector<std::string> names;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        names.push_back(host::CodePageText(info.printerName()));
    return names;
}

std::string DefaultPrinterName()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // The empty string means no default printer, and DefaultPrinter then falls back to the PDF
    // printer.
    return info.isNull() ? std::string() : host::CodePageText(info.printerName());
}

std::optional<std::int16_t> DefaultPaper(const std::string& printer)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(host::QtText(printer));
    if (info.isNull())
        return std::nullopt;
    return PaperOf(info.defaultPageSize());
}

std::unique_ptr<PageOutput> OpenOutput(const std::string& printer, const std::string& title,
                                       const PageSetup& setup)
{
    return SystemPrinterOutput::Create(printer, title, setup);
}

// The initialisers are positional and must follow the field order of SystemPrinting; the four
// signatures differ, so a swap does not compile.
constexpr SystemPrinting kTable{PrinterNames, DefaultPrinterName, DefaultPaper, OpenOutput};

}  // namespace

}  // namespace platform::print

// C linkage keeps the symbol unmangled, so it has to be spelled exactly as kSystemPrintingEntry,
// which dlsym looks up. Default visibility exports it even when the module is built with hidden
// symbols.
extern "C" __attribute__((visibility("default"))) const platform::print::SystemPrinting*
tolvarin_system_printing()
{
    return &platform::print::kTable;
}
