/*
 * Copies pixels row by row between the layer's surfaces and Qt's 32-bit images; each function
 * returns a new picture that shares no pixels with its source.
 */
#include "platform/user/rgb_image.h"

#include <algorithm>

namespace platform::user {

QImage ToImage(const gdi::RgbSurface& rgb)
{
    QImage image(rgb.Width(), rgb.Height(), QImage::Format_RGB32);
    for (int y = 0; y < rgb.Height(); ++y)
        std::copy_n(rgb.Row(y), rgb.Width(), reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    return image;
}

gdi::RgbSurface ToSurface(const QImage& image)
{
    // Converting first gives every source format the same 32-bit pixels. The mask below then
    // clears the unused top byte: 0xFF102030 is stored as 0x102030.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    gdi::RgbSurface surface(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            surface.Row(y)[x] = row[x] & 0xFFFFFF;
    }
    return surface;
}

}  // namespace platform::user
