// Pages to one of the system's printers, through Qt's print support.
#pragma once

#include <QPrinter>
#include <memory>
#include <string>

#include "platform/print/page_layout.h"
#include "platform/print/painted_output.h"

namespace platform::print {

class SystemPrinterOutput final : public PaintedOutput {
public:
    // An output for the printer of that name; null when there is no such printer.
    static std::unique_ptr<SystemPrinterOutput> Create(const std::string& printer, const std::string& title,
                                                       const PageSetup& setup);
    // A job that was not finished is cancelled.
    ~SystemPrinterOutput() override;

    bool Finish() override;

private:
    SystemPrinterOutput(const std::string& printer, const std::string& title, const PageSetup& setup);
    QPagedPaintDevice& Device() override { return printer_; }

    QPrinter printer_;
    bool finished_ = false;
};

}  // namespace platform::print
