// The emulated display: its depth and the screen size that device capabilities report.
// An 8-bit palette display by default; tests may select the 4-bit (16 fixed colours, no
// palette) and the 1-bit (black and white) displays to reach the paths for other depths.
#pragma once

#include <cstdint>

namespace platform::gdi {

// The size of the real screen in pixels, told by the window layer; 640 x 480 until then.
void SetScreenSize(int width, int height);

// Selects the display depth: 8, 4 or 1 bits per pixel (other values are ignored). Changing it
// resets the system palette to the display's fixed colours; select it before making objects.
void SelectDisplayDepth(int bits_per_pixel);

// Gives the display memory for bitmaps of at most that many pixels each (64 million, the most,
// by default); a larger bitmap fails to be made as when memory runs out. Fuzz targets keep their
// rounds short with it.
void LimitBitmapPixels(std::int64_t pixels);

}  // namespace platform::gdi
