/*
 * Reads colours from logical or system palettes and reorders them from red, green, blue to the
 * blue, green, red of RGBQUAD.
 */
#include "graphics/color_tables.h"

#include <algorithm>

#include "platform/gdi/gdi.h"

int CopyPaletteColours(HPALETTE palette, PALETTEENTRY (&entries)[256], RGBQUAD* table)
{
    // Without a usable palette the count is 0 and the table stays untouched; otherwise it needs
    // room for up to 256 entries.
    const int count = int(GetPaletteEntries(palette, 0, 256, entries));
    for (int i = 0; i < count; ++i)
        table[i] = {entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
    return count;
}

void CopyLogPaletteColours(const LOGPALETTE& palette, RGBQUAD* table)
{
    for (int i = 0; i < palette.palNumEntries; ++i) {
        const PALETTEENTRY& entry = palette.palPalEntry[i];
        table[i] = {entry.peBlue, entry.peGreen, entry.peRed, 0};
    }
}

bool IsPaletteDevice(HDC dc)
{
    return (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0;
}

HeapBlock<LOGPALETTE> SystemPaletteCopy(HDC dc)
{
    // A device that reports 0 still gets a one-entry palette.
    const int count = std::clamp(GetDeviceCaps(dc, SIZEPALETTE), 1, 256);
    // The result is empty when memory runs out, so callers must test it.
    auto palette = NewLogPalette(count);
    if (palette)
        GetSystemPaletteEntries(dc, 0, UINT(count), palette->palPalEntry);
    return palette;
}
