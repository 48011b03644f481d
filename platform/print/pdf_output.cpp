/*
 * Chains a painter, a PDF writer and a Qt stream over the file's handle; Finish closes them in
 * that order, then commits the file.
 */
#include "platform/print/pdf_output.h"

#include "platform/host/qt_text.h"

namespace platform::print {

std::unique_ptr<PdfOutput> PdfOutput::Create(const std::string& dos_path, const std::string& title,
                                             const PageSetup& setup)
{
    std::unique_ptr<PdfOutput> output(new PdfOutput(dos_path, title, setup));
    if (!output->stream_.isOpen())
        return nullptr;
    return output;
}

PdfOutput::PdfOutput(const std::string& dos_path, const std::string& title, const PageSetup& setup)
    : file_(dos_path), writer_(&stream_)
{
    // On failure stream_ stays closed, which is how Create learns of it. DontCloseHandle leaves
    // the handle to file_.
    if (file_.stream() == nullptr ||
        !stream_.open(file_.stream(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return;
    writer_.setResolution(kPageDotsPerInch);
    writer_.setPageLayout(LayoutOf(setup));
    writer_.setTitle(host::QtText(title));
}

PdfOutput::~PdfOutput()
{
    // The painter sits in the base class, which is destroyed after writer_ and stream_, so
    // painting has to end here.
    EndPainting();
}

bool PdfOutput::Finish()
{
    // Without a page nothing is committed, yet the call succeeds.
    if (!HasPages())
        return true;
    const bool painted = EndPainting();
    // Closing flushes what Qt still buffers before the commit.
    stream_.close();
    return painted && file_.Commit();
}

}  // namespace platform::print
