// The printers the layer offers: the system's printers through the driver "QTPRINT", and the
// PDF printer through the driver "PDF", whose port names the file it prints to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print/page_setup.h"

namespace platform::print {

inline constexpr char kPdfDriver[] = "PDF";
inline constexpr char kSystemDriver[] = "QTPRINT";
inline constexpr char kPdfDevice[] = "PDF";
inline constexpr char kSystemPort[] = "CUPS:";

enum class Driver { Pdf, System };

struct PrinterName {
    std::string device;
    std::string driver;
    std::string port;
};

// The driver a name stands for (without regard to case); none for any other name.
std::optional<Driver> DriverNamed(std::string_view name);

// The settings a device of a driver starts with; none when the driver has no such device
// (the PDF driver has the device "PDF", the system driver one per system printer, by name).
std::optional<PageSetup> DeviceDefaults(Driver driver, std::string_view device);

// Every printer there is: the system's printers, then the PDF printer.
std::vector<PrinterName> AvailablePrinters();

// The system's default printer, or the PDF printer when the system has none.
PrinterName DefaultPrinter();

}  // namespace platform::print
