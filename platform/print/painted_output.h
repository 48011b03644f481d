// Outputs that paint pages onto a Qt paged device. The page break is made when the next page
// comes, never after the last one, so a document has no blank trailing page.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>

#include "platform/print/page_output.h"

namespace platform::print {

class PaintedOutput : public PageOutput {
public:
    bool EmitPage(const gdi::RgbSurface& page) override;

protected:
    virtual QPagedPaintDevice& Device() = 0;

    bool HasPages() const { return painter_.isActive(); }
    // Ends painting (the device then holds every page); derived outputs call it before their
    // device goes away.
    bool EndPainting();

private:
    QPainter painter_;
};

}  // namespace platform::print
