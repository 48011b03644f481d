// Printer contexts: a page surface of the GDI with a print job. The job lives as long as the
// page: the page's deleter, run when DeleteDC ends the context, drops an open document.
#include "platform/print/printer_dc.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "platform/host/qt_application.h"
#include "platform/print/default_printer.h"
#include "platform/print/pdf_output.h"
#include "platform/print/print_job.h"
#include "platform/print/page_layout.h"
#include "platform/print/printers.h"
#include "platform/print/system_printing.h"

namespace platform::print {

namespace {

// Jobs by the value of their device context. The references are weak: the page's deleter holds the
// lasting one, so an entry here does not keep a job alive after its page is gone.
std::map<WORD, std::weak_ptr<PrintJob>>& Jobs()
{
    static std::map<WORD, std::weak_ptr<PrintJob>> jobs;
    return jobs;
}

// Finds the live job of a context, or null for a context that is not a printer's. An entry whose
// page has been deleted is erased at the first lookup after that.
std::shared_ptr<PrintJob> JobOf(HDC dc)
{
    const auto entry = Jobs().find(dc.value);
    if (entry == Jobs().end())
        return nullptr;
    std::shared_ptr<PrintJob> job = entry->second.lock();
    if (job == nullptr)
        Jobs().erase(entry);
    return job;
}

// Gives a factory that runs at STARTDOC, not now, so it captures copies of the strings and the
// setup. The PDF driver uses the port as its file path, the system driver uses the device as the
// printer's name.
PrintJob::OutputFactory OutputFor(Driver driver, const std::string& device, const std::string& port,
                                  const PageSetup& setup)
{
    if (driver == Driver::Pdf)
        return [port, setup](const std::string& document) -> std::unique_ptr<PageOutput> {
            return PdfOutput::Create(port, document, setup);
        };
    return [device, setup](const std::string& document) -> std::unique_ptr<PageOutput> {
        const SystemPrinting* system = LoadSystemPrinting();
        // A null output makes StartDoc return SP_ERROR.
        return system != nullptr ? system->open_output(device, document, setup) : nullptr;
    };
}

// The document name of STARTDOC: count bytes, or up to a NUL before them.
std::string DocumentName(int count, const char* input)
{
    if (input == nullptr || count <= 0)
        return {};
    // With count 2, "ABCD" gives "AB"; with count 8, "AB" and its NUL also give "AB". No byte past
    // count is read.
    return std::string(input, strnlen(input, std::size_t(count)));
}

}  // namespace

}  // namespace platform::print

HDC CreateDC(const char* driver, const char* device, const char* port, const DEVMODE* settings)
{
    using namespace platform::print;
    if (driver == nullptr || device == nullptr)
        return nullptr;
    const std::optional<Driver> known = DriverNamed(driver);
    // Only the PDF driver needs a port; for the system driver a null one becomes an empty string
    // below.
    if (!known || (*known == Driver::Pdf && (port == nullptr || *port == '\0')))
        return nullptr;
    platform::host::EnsureApplication();
    EnsureDefaultPrinterEntry();
    const std::optional<PageSetup> defaults = DeviceDefaults(*known, device);
    // Empty if the driver has no such device or if the record asks for something that is not
    // offered.
    const std::optional<PageSetup> setup = defaults ? ApplySettings(*defaults, settings) : std::nullopt;
    if (!setup)
        return nullptr;

    auto job = std::make_shared<PrintJob>(OutputFor(*known, device, port != nullptr ? port : "", *setup));
    const QSize pixels = PagePixels(*setup);
    // The deleter's copy of the job ties the job's life to the page. It aborts before it deletes,
    // because AbortDoc on an open document blanks the page through the job's pointer; with no open
    // document it changes nothing.
    std::shared_ptr<platform::gdi::RgbSurface> page(new platform::gdi::RgbSurface(pixels.width(), pixels.height()),
                                                    [job](platform::gdi::RgbSurface* surface) {
                                                        job->AbortDoc();
                                                        delete surface;
                                                    });
    // Has to come before the move below, which empties page.
    job->SetPage(page.get());
    const HDC dc = platform::gdi::CreatePageSurfaceDC(std::move(page), kPageDotsPerInch);
    // Assignment replaces a stale entry when a new context gets a handle value that was used
    // before.
    if (dc)
        Jobs()[dc.value] = job;
    return dc;
}

int Escape(HDC dc, int escape, int count, const char* input, void* /*output*/)
{
    using namespace platform::print;
    // This reference keeps the job alive for the length of the call.
    const std::shared_ptr<PrintJob> job = JobOf(dc);
    if (job == nullptr)
        return SP_ERROR;
    switch (escape) {
    case STARTDOC: return job->StartDoc(DocumentName(count, input));
    case NEWFRAME: return job->NewFrame();
    case ENDDOC: return job->EndDoc();
    case ABORTDOC: return job->AbortDoc();
    default: return SP_ERROR;
    }
}
