// How the indices of a bitmap become pixel values of a canvas.
#pragma once

#include <array>
#include <cstdint>

#include "platform/gdi/canvas.h"

namespace platform::gdi {

// For each index of a bitmap of source_bits held in the source context, the value it is drawn
// as on the destination: the same index between bitmaps of one depth; on a window of the
// palette display, the colour of the system slot its realised palette gives the index (or slot
// number index when none is realised); else the nearest value to the colour it stands for (a
// monochrome index: the destination's text colour for 0, its background colour for 1).
std::array<std::uint32_t, 256> IndexTransfer(const DeviceContext& source, int source_bits, const Canvas& destination);

}  // namespace platform::gdi
