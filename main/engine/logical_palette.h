// A logical palette (version 0x300) from a list of entries.
#pragma once

#include <vector>

#include "platform/base/wintypes.h"

namespace engine {

// Null when the list is empty or the palette cannot be made.
HPALETTE MakePalette(const std::vector<PALETTEENTRY>& entries);

// The entries of a palette (at most 256); none for a null palette.
std::vector<PALETTEENTRY> PaletteEntries(HPALETTE palette);

}  // namespace engine
