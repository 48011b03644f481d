/*
 * Paints page surfaces onto a Qt paged device with one painter for the whole document: the first
 * page starts it, later ones break the page first, and EndPainting closes it.
 */
#include "platform/print/painted_output.h"

#include <QImage>

namespace platform::print {

bool PaintedOutput::EmitPage(const gdi::RgbSurface& page)
{
    QPagedPaintDevice& device = Device();
    if (!painter_.isActive()) {
        if (!painter_.begin(&device))
            return false;
        // Pictures keep their exact colours (PDF output would otherwise compress them lossily).
        painter_.setRenderHint(QPainter::LosslessImageRendering);
    } else if (!device.newPage()) {
        return false;
    }
    // The image borrows the page's memory, so rows must follow one another at 4 bytes a pixel.
    const QImage image(reinterpret_cast<const uchar*>(page.Row(0)), page.Width(), page.Height(),
                       qsizetype(page.Width()) * 4, QImage::Format_RGB32);
    // Stretched to the device's full size, so the page and the device may differ in pixels.
    painter_.drawImage(QRect(0, 0, device.width(), device.height()), image);
    return true;
}

bool PaintedOutput::EndPainting()
{
    return !painter_.isActive() || painter_.end();
}

}  // namespace platform::print
