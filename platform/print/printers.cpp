#include "platform/print/page_layout.h"
#include "platform/print/printers.h"

#include <QDir>
#include <QPrinterInfo>

#include "platform/host/qt_application.h"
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

PrinterName SystemPrinter(const QPrinterInfo& info)
{
    return {info.printerName().toStdString(), kSystemDriver, kSystemPort};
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
    if (driver == Driver::Pdf)
        return rtl::EqualNoCase(device, kPdfDevice) ? std::optional<PageSetup>(PageSetup{}) : std::nullopt;
    host::EnsureApplication();
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromUtf8(device.data(), qsizetype(device.size())));
    if (info.isNull())
        return std::nullopt;
    return PageSetup{PaperOf(info.defaultPageSize()), DMORIENT_PORTRAIT};
}

std::vector<PrinterName> AvailablePrinters()
{
    host::EnsureApplication();
    std::vector<PrinterName> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        printers.push_back(SystemPrinter(info));
    printers.push_back(PdfPrinter());
    return printers;
}

PrinterName DefaultPrinter()
{
    host::EnsureApplication();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? PdfPrinter() : SystemPrinter(info);
}

}  // namespace platform::print
