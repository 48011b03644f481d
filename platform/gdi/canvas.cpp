/*
 * Gives drawing code one view of a context's pixels, whether they are the indices of a memory
 * context's bitmap or the 32-bit values of a surface. The constructor picks the target and its
 * colour list. Colours go through ValueOf or ValueOfRgb to become values that Fill and Put can
 * store.
 */
#include "platform/gdi/canvas.h"

#include <algorithm>

#include "platform/gdi/device_colours.h"
#include "platform/gdi/gdi_state.h"

namespace platform::gdi {

Canvas::Canvas(DeviceContext& dc) : dc_(dc)
{
    if (dc.kind == DcKind::Memory) {
        bitmap_ = Find<BitmapObject>(dc.bitmap);
        if (bitmap_ != nullptr)
            colours_ = IndexColours(dc, bitmap_->bits_pixel);
    } else if (dc.surface) {
        // Only borrowed: the context keeps the surface alive, so the canvas must not outlast it.
        surface_ = dc.surface.get();
        if (dc.kind == DcKind::Window)
            colours_ = DisplayColours();
    }
}

int Canvas::Width() const
{
    return bitmap_ != nullptr ? bitmap_->width : surface_ != nullptr ? surface_->Width() : 0;
}

int Canvas::Height() const
{
    return bitmap_ != nullptr ? bitmap_->height : surface_ != nullptr ? surface_->Height() : 0;
}

std::uint32_t Canvas::ValueOf(COLORREF colour) const
{
    // A high byte of 1 marks a palette index in the low word instead of a colour.
    if ((colour >> 24) == 0x01) {
        const WORD index = LOWORD(colour);
        // A bitmap stores the index itself, without a colour search; one past the list becomes 0.
        if (bitmap_ != nullptr)
            return index < colours_.size() ? index : 0;
        const auto* palette = Find<PaletteObject>(dc_.palette);
        const Rgb entry = palette != nullptr && index < palette->entries.size() ? RgbOf(palette->entries[index]) : 0;
        return ValueOfRgb(entry);
    }
    return ValueOfRgb(RgbOf(colour));
}

std::uint32_t Canvas::ValueOfRgb(Rgb colour) const
{
    // Without a colour list the RGB value is stored exactly.
    if (colours_.empty())
        return colour;
    const int index = NearestIndex(colours_, colour);
    // A surface still gets a colour, but one limited to the list.
    return bitmap_ != nullptr ? std::uint32_t(index) : colours_[std::size_t(index)];
}

Rgb Canvas::ColourOfValue(std::uint32_t value) const
{
    if (bitmap_ == nullptr)
        return value;
    return value < colours_.size() ? colours_[value] : 0;
}

void Canvas::Fill(int left, int top, int right, int bottom, std::uint32_t value)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, Width());
    bottom = std::min(bottom, Height());
    for (int y = top; y < bottom; ++y) {
        // Clipping can leave right below left, as with left 50 on a canvas 40 wide; the maximum
        // then makes the range empty.
        if (bitmap_ != nullptr)
            std::fill(bitmap_->Row(y) + left, bitmap_->Row(y) + std::max(left, right), BYTE(value));
        else if (surface_ != nullptr)
            std::fill(surface_->Row(y) + left, surface_->Row(y) + std::max(left, right), value);
    }
}

void Canvas::Put(int x, int y, std::uint32_t value)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    if (bitmap_ != nullptr)
        bitmap_->Row(y)[x] = BYTE(value);
    else
        surface_->Row(y)[x] = value;
}

void Canvas::NoteChanged(int left, int top, int right, int bottom) const
{
    // Changes are noted for surfaces only; drawing into a bitmap reports nothing.
    if (surface_ != nullptr)
        surface_->NoteChanged(left, top, right, bottom);
}

}  // namespace platform::gdi
