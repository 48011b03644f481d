// The documents of one printer context: the escapes' state machine over the context's page.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/gdi/surface.h"
#include "platform/print/page_output.h"

namespace platform::print {

class PrintJob {
public:
    // Opens the output of a document by its name; null when it cannot be opened.
    using OutputFactory = std::function<std::unique_ptr<PageOutput>(const std::string& document)>;

    explicit PrintJob(OutputFactory open_output) : open_output_(std::move(open_output)) {}

    // The page the context draws on; the context owns it and outlives every escape.
    void SetPage(gdi::RgbSurface* page) { page_ = page; }

    // The escapes: a positive value on success, else SP_ERROR or SP_OUTOFDISK.
    int StartDoc(const std::string& document);
    int NewFrame();
    int EndDoc();
    int AbortDoc();

private:
    // Ends the open document, printing it or dropping it.
    int CloseDocument(bool print);
    void ClearPage();

    OutputFactory open_output_;
    gdi::RgbSurface* page_ = nullptr;
    std::unique_ptr<PageOutput> output_;  // the open document, if any
};

}  // namespace platform::print
