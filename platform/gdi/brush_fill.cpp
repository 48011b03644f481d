/*
 * Fills a clipped rectangle with a solid value through Canvas::Fill, or pixel by pixel from a
 * pattern whose indices are first translated to the canvas's values.
 */
#include "platform/gdi/brush_fill.h"

#include <algorithm>

#include "platform/gdi/gdi_types.h"
#include "platform/gdi/pixel_transfer.h"

namespace platform::gdi {

void FillWithBrush(Canvas& canvas, const BrushObject& brush, int left, int top, int right, int bottom)
{
    if (brush.style == BS_SOLID) {
        canvas.Fill(left, top, right, bottom, canvas.ValueOf(brush.colour));
        return;
    }
    if (brush.style != BS_PATTERN)
        return;
    // Row and column wrap every 8 pixels of the canvas: pixel (10, 3) takes pattern entry 3 * 8 +
    // 2 = 26.
    const auto transfer = IndexTransfer(canvas.Dc(), brush.pattern_bits, canvas);
    const int x0 = std::max(left, 0);
    const int x1 = std::min(right, canvas.Width());
    for (int y = std::max(top, 0); y < std::min(bottom, canvas.Height()); ++y)
        for (int x = x0; x < x1; ++x)
            canvas.Put(x, y, transfer[brush.pattern[std::size_t((y & 7) * 8 + (x & 7))]]);
}

}  // namespace platform::gdi
