/*
 * Configures a QPrinter for one document and lets the base class paint pages onto it. The
 * finished_ flag, set by Finish, tells the destructor whether to let the job go or to cancel it.
 */
#include "platform/print/system_printer_output.h"

#include "platform/host/qt_text.h"

namespace platform::print {

std::unique_ptr<SystemPrinterOutput> SystemPrinterOutput::Create(const std::string& printer, const std::string& title,
                                                                 const PageSetup& setup)
{
    std::unique_ptr<SystemPrinterOutput> output(new SystemPrinterOutput(printer, title, setup));
    // The name is read back from the printer: unless it is exactly the one asked for, no output is
    // made, so the document cannot land on another printer.
    if (!output->printer_.isValid() || output->printer_.printerName() != host::QtText(printer))
        return nullptr;
    return output;
}

SystemPrinterOutput::SystemPrinterOutput(const std::string& printer, const std::string& title, const PageSetup& setup)
    : printer_(QPrinter::HighResolution)
{
    printer_.setPrinterName(host::QtText(printer));
    printer_.setDocName(host::QtText(title));
    // Coordinates then cover the whole sheet rather than its printable area, matching a page image
    // that spans the full paper.
    printer_.setFullPage(true);
    // Pages are printed in their colours; a queue that says nothing of colour would get grey.
    printer_.setColorMode(QPrinter::Color);
    printer_.setPageLayout(LayoutOf(setup));
}

SystemPrinterOutput::~SystemPrinterOutput()
{
    // The abort has to precede EndPainting, since ending the painter is what completes a job.
    if (HasPages() && !finished_)
        printer_.abort();
    EndPainting();
}

bool SystemPrinterOutput::Finish()
{
    finished_ = true;
    return EndPainting();
}

}  // namespace platform::print
