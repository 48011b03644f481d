// Conversions between indexed bitmaps and RGB images, for windows, printing and the clipboard.
#pragma once

#include "platform/base/wintypes.h"
#include "platform/gdi/surface.h"

namespace platform::gdi {

// The bitmap's pixels as RGB, each index looked up in the palette (a null palette: the system
// palette as it stands; indices past the palette are black). An invalid bitmap gives 0 x 0.
RgbSurface BitmapToRgb(HBITMAP bitmap, HPALETTE palette);

// The palette last realised in the foreground while it exists, else null. A display bitmap holds
// the indices of the palette it was drawn with, so this palette, the one the screen shows, tells
// what its colours are when it leaves the layer without a palette of its own (the clipboard).
HPALETTE ForegroundPalette();

// A bitmap compatible with the display holding, for every pixel, the index of the nearest
// colour of the palette (a null palette: the system palette; the lowest index among equals).
HBITMAP RgbToBitmap(const RgbSurface& image, HPALETTE palette);
// The same into an existing bitmap of the image's size; false for any other bitmap.
bool WriteRgbIntoBitmap(const RgbSurface& image, HBITMAP bitmap, HPALETTE palette);

}  // namespace platform::gdi
