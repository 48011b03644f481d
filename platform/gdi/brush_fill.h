// Filling rectangles of a canvas with a brush: solid colours, or 8 x 8 patterns aligned to the
// canvas origin.
#pragma once

#include "platform/gdi/canvas.h"
#include "platform/gdi/gdi_objects.h"

namespace platform::gdi {

// Fills [left, right) x [top, bottom), clipped; a hollow brush fills nothing. No change note.
void FillWithBrush(Canvas& canvas, const BrushObject& brush, int left, int top, int right, int bottom);

}  // namespace platform::gdi
