// Logical palettes, their selection and realisation, and the system palette. On the palette
// display, realising a palette in the foreground gives its entries slots 10-245 of the system
// palette in order (an entry without PC_NOCOLLAPSE or PC_RESERVED first reuses a slot of the same
// colour); entries that find no free slot use the nearest system colour. A background
// realisation changes no slot. The other displays have no system palette to change.
#pragma once

#include "platform/base/wintypes.h"

// A palette from a version 0x300 record with 1 to 1024 entries; null otherwise.
HPALETTE CreatePalette(const LOGPALETTE* logical);
// Selects a palette for the foreground or the background; returns the previous one.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL force_background);
// Maps the selected palette onto the system palette; returns the number of slots it changed.
UINT RealizePalette(HDC dc);

// Copies entries start.. of the palette; returns how many (0 for a start past the end).
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
// Copies entries of the system palette; 0 on a display without one.
UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries);
// The index of the palette's colour nearest to the colour; the lowest among equals.
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF colour);
// The colour the context would draw for the colour.
COLORREF GetNearestColor(HDC dc, COLORREF colour);
