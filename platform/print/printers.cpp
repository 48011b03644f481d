/*
 * Answers which printers exist, which driver a name means and what page a device starts with. The
 * PDF printer is described by constants here, while system printers come from the table of
 * LoadSystemPrinting. When that table is null, the functions behave as if the system had no
 * printers, which leaves the PDF printer.
 */
#include "platform/print/printers.h"

#include <QDir>

#include "platform/host/qt_application.h"
#include "platform/print/system_printing.h"
#include "platform/rtl/dos_path.h"
#include "platform/rtl/string_case.h"

namespace platform::print {

namespace {

// The PDF printer's file: in the user's home folder.
PrinterName PdfPrinter()
{
    const std::string home = rtl::DosPath(QDir::homePath().toStdString());
    return {kPdfDevice, kPdfDriver, home + (home.ends_with('\\') ? "" : "\\") + "TOLVARIN.PDF"};
}

PrinterName SystemPrinter(const std::string& name)
{
    return {name, kSystemDriver, kSystemPort};
}

}  // namespace

std::optional<Driver> DriverNamed(std::string_view name)
{
    if (rtl::EqualNoCase(name, kPdfDriver))
        return Driver::Pdf;
    if (rtl::EqualNoCase(name, kSystemDriver))
        return Driver::System;
    return std::nullopt;
}

std::optional<PageSetup> DeviceDefaults(Driver driver, std::string_view device)
{
    // Answered before the printing module is touched, so a PDF context works without loading it.
    // The default setup is A4 portrait.
    if (driver == Driver::Pdf)
        return rtl::EqualNoCase(device, kPdfDevice) ? std::optional<PageSetup>(PageSetup{}) : std::nullopt;
    host::EnsureApplication();
    const SystemPrinting* system = LoadSystemPrinting();
    // Empty both when the module is missing and when it knows no printer of this name.
    const std::optional<std::int16_t> paper =
        system != nullptr ? system->default_paper(std::string(device)) : std::nullopt;
    if (!paper)
        return std::nullopt;
    return PageSetup{*paper, DMORIENT_PORTRAIT};
}

std::vector<PrinterName> AvailablePrinters()
{
    host::EnsureApplication();
    std::vector<PrinterName> printers;
    if (const SystemPrinting* system = LoadSystemPrinting())
        for (const std::string& name : system->printer_names())
            printers.push_back(SystemPrinter(name));
    // Added unconditionally, so the list is not empty even without system printers.
    printers.push_back(PdfPrinter());
    return printers;
}

PrinterName DefaultPrinter()
{
    host::EnsureApplication();
    const SystemPrinting* system = LoadSystemPrinting();
    // An empty name covers a missing module as well as a system without a default printer.
    const std::string name = system != nullptr ? system->default_printer() : std::string();
    return name.empty() ? PdfPrinter() : SystemPrinter(name);
}

}  // namespace platform::print
