// Device-independent rows to and from bitmaps (DIB_RGB_COLORS only): uncompressed rows of 1, 4,
// 8 or 24 bits per pixel, most significant bits first, each padded to a multiple of 4 bytes and
// numbered from the bottom. Row s of the rows given is the bitmap's row height - 1 - s.
//
// SetDIBits maps colour-table entry k to index k of the context's palette when both colours are
// equal, else to the nearest entry (the lowest index among equals), so a picture written with
// its own palette selected keeps its indices. GetDIBits fills the colour table from the palette
// selected in the context and gives back the indices the bitmap holds.
#pragma once

#include "platform/base/wintypes.h"

// Writes `lines` rows from row `start` on; rows past the picture are ignored. Returns the number
// of rows written, 0 on bad arguments.
int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);

// Fills the header with the bitmap's size (and its depth when biBitCount is 0) and the colour
// table; with bits, copies `lines` rows from row `start` on, only those that exist. Returns the
// number of rows copied (the height when bits is null), 0 on bad arguments.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);

namespace platform::gdi {

// Writes rows as SetDIBits does, but maps every colour onto the display's static colours alone,
// as bitmap resources are loaded: realising a picture's palette later never changes how such a
// bitmap (a button face, a glyph) looks.
int SetDIBitsOnStaticColours(HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info);

}  // namespace platform::gdi
