// Private: RGB surfaces of the layer as Qt images and back, for the clipboard and screenshots.
#pragma once

#include <QImage>

#include "platform/gdi/surface.h"

namespace platform::user {

QImage ToImage(const gdi::RgbSurface& rgb);
gdi::RgbSurface ToSurface(const QImage& image);

}  // namespace platform::user
