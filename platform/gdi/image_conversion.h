// Conversions between indexed bitmaps and RGB images, for windows, printing and the clipboard.
#pragma once

#include "platform/base/wintypes.h"
#include "platform/gdi/surface.h"

namespace platform::gdi {

// The bitmap's pixels as RGB, each index looked up in the palette (a null palette: the system
// palette as it stands; indices past the palette are black). An invalid bitmap gives 0 x 0.
RgbSurface BitmapToRgb(HBITMAP bitmap, HPALETTE palette);

// A bitmap compatible with the display holding, for every pixel, the index of the nearest
// colour of the palette (a null palette: the system palette; the lowest index among equals).
HBITMAP RgbToBitmap(const RgbSurface& image, HPALETTE palette);

}  // namespace platform::gdi
