// What a device context draws on (a selected bitmap's indices or a surface's RGB pixels) and
// how colours become pixel values there: the nearest index of the context's palette in an
// indexed bitmap, the nearest colour the display can show on a window, the colour itself on a
// page.
#pragma once

#include <cstdint>

#include "platform/gdi/device_context_object.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/rgb.h"

namespace platform::gdi {

class Canvas {
public:
    explicit Canvas(DeviceContext& dc);

    // False for the screen context, which has nothing to draw on.
    bool Valid() const { return bitmap_ != nullptr || surface_ != nullptr; }
    int Width() const;
    int Height() const;
    BitmapObject* Bitmap() const { return bitmap_; }
    RgbSurface* Surface() const { return surface_; }
    DeviceContext& Dc() const { return dc_; }

    // The pixel value (an index, or an RGB colour on a surface) that the colour draws as.
    std::uint32_t ValueOf(COLORREF colour) const;
    // The pixel value that stands for an RGB colour.
    std::uint32_t ValueOfRgb(Rgb colour) const;
    // The colour a pixel value stands for.
    Rgb ColourOfValue(std::uint32_t value) const;
    Rgb ColourOf(COLORREF colour) const { return ColourOfValue(ValueOf(colour)); }

    // Fills the rectangle (right and bottom excluded), clipped to the canvas.
    void Fill(int left, int top, int right, int bottom, std::uint32_t value);
    void Put(int x, int y, std::uint32_t value);
    // Reports changed pixels of a surface to its owner.
    void NoteChanged(int left, int top, int right, int bottom) const;

private:
    DeviceContext& dc_;
    BitmapObject* bitmap_ = nullptr;
    RgbSurface* surface_ = nullptr;
    ColourTable colours_;   // what the values stand for; empty for true colour
};

}  // namespace platform::gdi
