// Where the pages of a printed document go: a PDF file or a system printer.
#pragma once

#include "platform/gdi/surface.h"

namespace platform::print {

class PageOutput {
public:
    // An output destroyed before Finish drops its document: nothing is printed, no file is made.
    virtual ~PageOutput() = default;

    // Adds a page with the surface's pixels, filling the paper.
    virtual bool EmitPage(const gdi::RgbSurface& page) = 0;

    // Completes the document and hands it over; a document without pages prints nothing.
    virtual bool Finish() = 0;
};

}  // namespace platform::print
