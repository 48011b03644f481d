// Which colours pixels stand for: the display's fixed colours, the system palette, and the
// colours of a bitmap's indices in a given device context.
#pragma once

#include "platform/gdi/device_context_object.h"
#include "platform/gdi/rgb.h"

namespace platform::gdi {

// The 20 static colours in the default palette's order (system slots 0-9, then 246-255).
const ColourTable& StaticColours();

// The colours of a display or bitmap without a palette: 16 for 4 bits, black and white for 1.
ColourTable FixedColours(int bits_pixel);

// The colours the indices of a bitmap of this depth stand for in the context: at 8 bits the
// selected palette's (at most 256; indices past them are black), or the system palette while
// the default palette is selected; at other depths the fixed colours.
ColourTable IndexColours(const DeviceContext& dc, int bits_pixel);

// The colours a pixel of a window may show: the system palette, or the fixed colours of a
// display without one.
const ColourTable& DisplayColours();

}  // namespace platform::gdi
