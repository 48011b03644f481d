// The Qt font that stands for a GDI font (layer-internal: Qt types). "MS Sans Serif" and "Helv"
// are DejaVu Sans; a positive height is the cell (ascent + descent), the largest pixel size
// that fits it; a negative height is the pixel size itself; never anti-aliased.
#pragma once

#include <QFont>

#include "platform/gdi/gdi_objects.h"

namespace platform::gdi {

QFont QtFont(const FontObject& font);

}  // namespace platform::gdi
