/*
 * Runs one document at a time from a shared page surface into an output. A non-null output_ is the
 * mark of an open document: StartDoc sets it, and closing, dropping or a failed page clears it.
 * The page is blanked whenever a document opens, moves to a new page or closes.
 */
#include "platform/print/print_job.h"

#include <algorithm>

#include "platform/print/printer_dc.h"

namespace platform::print {

namespace {
constexpr std::uint32_t kPaper = 0xFFFFFF;
constexpr int kDone = 1;
}  // namespace

int PrintJob::StartDoc(const std::string& document)
{
    // A second StartDoc fails but leaves the open document as it is.
    if (output_ != nullptr || page_ == nullptr)
        return SP_ERROR;
    output_ = open_output_(document);
    if (output_ == nullptr)
        return SP_ERROR;
    ClearPage();
    return kDone;
}

int PrintJob::NewFrame()
{
    if (output_ == nullptr)
        return SP_ERROR;
    if (!output_->EmitPage(*page_)) {
        // The failed document ends here, so a later EndDoc returns SP_ERROR.
        output_.reset();
        return SP_ERROR;
    }
    ClearPage();
    return kDone;
}

int PrintJob::EndDoc()
{
    return CloseDocument(true);
}

int PrintJob::AbortDoc()
{
    return CloseDocument(false);
}

int PrintJob::CloseDocument(bool print)
{
    if (output_ == nullptr)
        return SP_ERROR;
    // Finish runs only when printing; its failure is reported as SP_OUTOFDISK, whatever the cause.
    const bool printed = !print || output_->Finish();
    output_.reset();
    ClearPage();
    return printed ? kDone : SP_OUTOFDISK;
}

void PrintJob::ClearPage()
{
    for (int y = 0; y < page_->Height(); ++y)
        std::fill_n(page_->Row(y), page_->Width(), kPaper);
}

}  // namespace platform::print
