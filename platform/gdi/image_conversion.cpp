/*
 * Translates between palette indices and RGB pixels in both directions. ColoursThrough supplies
 * the list of colours a bitmap's indices stand for; BitmapToRgb looks indices up in it, and
 * WriteRgbIntoBitmap searches it for the nearest match. RgbToBitmap makes a bitmap of the
 * display's depth and fills it through the latter.
 */
#include "platform/gdi/image_conversion.h"

#include <unordered_map>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_colours.h"
#include "platform/gdi/gdi_state.h"

namespace platform::gdi {

namespace {

// The colours a bitmap's indices can stand for through the palette (null: the system palette).
ColourTable ColoursThrough(const BitmapObject& bitmap, HPALETTE palette)
{
    // A temporary context carries the palette into IndexColours. It is assigned directly, not
    // through SwapSelected, so the palette's selection count stays as it was.
    DeviceContext view;
    if (palette)
        view.palette = palette;
    return IndexColours(view, bitmap.bits_pixel);
}

}  // namespace

HPALETTE ForegroundPalette()
{
    const HPALETTE palette = State().foreground_palette;
    // The stored handle does not keep the palette alive, so it is looked up again before use.
    return Find<PaletteObject>(palette) != nullptr ? palette : HPALETTE();
}

RgbSurface BitmapToRgb(HBITMAP bitmap, HPALETTE palette)
{
    const BitmapObject* object = Find<BitmapObject>(bitmap);
    if (object == nullptr)
        return RgbSurface(0, 0);
    ColourTable colours = ColoursThrough(*object, palette);
    // Padding to 256 keeps the lookup in range for whatever byte a pixel holds; a 1-bit table
    // gains 254 black entries.
    colours.resize(256, 0);
    RgbSurface image(object->width, object->height);
    for (int y = 0; y < object->height; ++y) {
        const BYTE* in = object->Row(y);
        std::uint32_t* out = image.Row(y);
        for (int x = 0; x < object->width; ++x)
            out[x] = colours[in[x]];
    }
    return image;
}

bool WriteRgbIntoBitmap(const RgbSurface& image, HBITMAP bitmap, HPALETTE palette)
{
    BitmapObject* object = Find<BitmapObject>(bitmap);
    if (object == nullptr || object->width != image.Width() || object->height != image.Height())
        return false;
    const ColourTable choices = ColoursThrough(*object, palette);
    std::unordered_map<Rgb, BYTE> nearest;
    for (int y = 0; y < image.Height(); ++y) {
        const std::uint32_t* in = image.Row(y);
        BYTE* out = object->Row(y);
        for (int x = 0; x < image.Width(); ++x) {
            // Dropping the top byte keeps pixels that differ only there from being searched as
            // separate colours.
            const Rgb colour = in[x] & 0xFFFFFF;
            // Remembers the answer per colour, so an image of 10 colours costs 10 palette searches
            // however many pixels it has.
            const auto [it, fresh] = nearest.try_emplace(colour, 0);
            if (fresh)
                it->second = BYTE(NearestIndex(choices, colour));
            out[x] = it->second;
        }
    }
    return true;
}

HBITMAP RgbToBitmap(const RgbSurface& image, HPALETTE palette)
{
    const HBITMAP bitmap = CreateBitmap(image.Width(), image.Height(), 1, UINT(State().display_bits), nullptr);
    if (bitmap)
        WriteRgbIntoBitmap(image, bitmap, palette);
    return bitmap;
}

}  // namespace platform::gdi
