/*
 * Finds which RGB colours pixel values stand for, from two built-in tables and the palettes in the
 * shared state. IndexColours chooses for a bitmap: FixedColours at depths other than 8, else the
 * system palette or the context's logical palette. It returns a copy, while DisplayColours returns
 * a reference into the state and so follows later changes.
 */
#include "platform/gdi/device_colours.h"

#include <algorithm>

#include "platform/gdi/gdi_state.h"

namespace platform::gdi {

const ColourTable& StaticColours()
{
    static const ColourTable colours = {
        MakeRgb(0, 0, 0),       MakeRgb(128, 0, 0),     MakeRgb(0, 128, 0),     MakeRgb(128, 128, 0),
        MakeRgb(0, 0, 128),     MakeRgb(128, 0, 128),   MakeRgb(0, 128, 128),   MakeRgb(192, 192, 192),
        MakeRgb(192, 220, 192), MakeRgb(166, 202, 240), MakeRgb(255, 251, 240), MakeRgb(160, 160, 164),
        MakeRgb(128, 128, 128), MakeRgb(255, 0, 0),     MakeRgb(0, 255, 0),     MakeRgb(255, 255, 0),
        MakeRgb(0, 0, 255),     MakeRgb(255, 0, 255),   MakeRgb(0, 255, 255),   MakeRgb(255, 255, 255),
    };
    return colours;
}

ColourTable FixedColours(int bits_pixel)
{
    if (bits_pixel == 1)
        return {MakeRgb(0, 0, 0), MakeRgb(255, 255, 255)};
    // The grey 128, 128, 128 is index 8 here but index 12 in StaticColours, so indices of the two
    // tables are not interchangeable.
    return {
        MakeRgb(0, 0, 0),     MakeRgb(128, 0, 0),   MakeRgb(0, 128, 0),   MakeRgb(128, 128, 0),
        MakeRgb(0, 0, 128),   MakeRgb(128, 0, 128), MakeRgb(0, 128, 128), MakeRgb(192, 192, 192),
        MakeRgb(128, 128, 128), MakeRgb(255, 0, 0), MakeRgb(0, 255, 0),   MakeRgb(255, 255, 0),
        MakeRgb(0, 0, 255),   MakeRgb(255, 0, 255), MakeRgb(0, 255, 255), MakeRgb(255, 255, 255),
    };
}

ColourTable IndexColours(const DeviceContext& dc, int bits_pixel)
{
    if (bits_pixel != 8)
        return FixedColours(bits_pixel);
    const auto* palette = Find<PaletteObject>(dc.palette);
    if (palette == nullptr || palette->is_default)
        return State().system_palette;
    // A palette of 300 entries yields 256 colours and one of 16 yields 16, so the result can be
    // shorter than the range of a byte index.
    const std::size_t count = std::min<std::size_t>(palette->entries.size(), 256);
    return ColourTable(palette->colours.begin(), palette->colours.begin() + std::ptrdiff_t(count));
}

const ColourTable& DisplayColours()
{
    return State().system_palette;
}

}  // namespace platform::gdi
