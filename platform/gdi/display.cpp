#include "platform/gdi/display.h"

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

}  // namespace platform::gdi
