/*
 * Keeps the emulated screen's size and depth in the shared state and decides which bitmap sizes
 * may be made. The pixel limit is held apart from that state, in a variable of its own.
 */
#include "platform/gdi/display.h"

#include <algorithm>

#include "platform/gdi/bitmap_limits.h"
#include "platform/gdi/gdi_state.h"

namespace platform::gdi {

void SetScreenSize(int width, int height)
{
    if (width > 0 && height > 0) {
        State().screen_width = width;
        State().screen_height = height;
    }
}

void SelectDisplayDepth(int bits_per_pixel)
{
    if (bits_per_pixel != 8 && bits_per_pixel != 4 && bits_per_pixel != 1)
        return;
    State().display_bits = bits_per_pixel;
    ResetPalettes(State());
}

namespace {
std::int64_t bitmap_pixels = kMaxBitmapPixels;
}

// A limit of zero or less becomes 1, so a 1 x 1 bitmap is still allowed.
void LimitBitmapPixels(std::int64_t pixels) { bitmap_pixels = std::clamp<std::int64_t>(pixels, 1, kMaxBitmapPixels); }

bool BitmapSizeAllowed(int width, int height)
{
    return width >= 1 && height >= 1 && width <= 32767 && height <= 32767 &&
           std::int64_t(width) * height <= bitmap_pixels;
}

}  // namespace platform::gdi
