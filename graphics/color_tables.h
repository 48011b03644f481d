// The colour tables the writers fill: from the caller's palette, or, without one, from the
// device's system palette.
#pragma once

#include "graphics/front_end_resources.h"
#include "platform/base/wintypes.h"

// Copies up to 256 entries of the palette into entries and, as blue, green, red, into the
// colour table; answers how many.
int CopyPaletteColours(HPALETTE palette, PALETTEENTRY (&entries)[256], RGBQUAD* table);
// Fills the colour table with the palette's entries as blue, green, red.
void CopyLogPaletteColours(const LOGPALETTE& palette, RGBQUAD* table);

// Whether the context's device has a system palette (RC_PALETTE).
bool IsPaletteDevice(HDC dc);
// A copy of the system palette (SIZEPALETTE entries, held to 1..256), flags as the device has them.
HeapBlock<LOGPALETTE> SystemPaletteCopy(HDC dc);
