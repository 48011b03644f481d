// Device contexts and GDI objects: memory contexts, selection, stock objects, deletion, object
// descriptions and the capabilities of the emulated devices.
#pragma once

#include "platform/base/wintypes.h"
#include "platform/gdi/gdi_types.h"

// A memory context compatible with the display (any context given, or none). It starts with a
// 1 x 1 monochrome bitmap, the default palette, the black pen and the white brush.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);

// Selects a bitmap (memory contexts only; a bitmap is in at most one context), pen, brush or
// font and returns the previous object of that kind; null on failure. Palettes: SelectPalette.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetStockObject(int index);
// Deletes an object; stock objects stay. An object still selected into a context is kept and
// FALSE returned, so no context is left drawing with a freed object.
BOOL DeleteObject(HGDIOBJ object);
// Bitmaps fill a BITMAP, palettes a WORD count of entries. Returns the bytes written, 0 on error.
int GetObject(HGDIOBJ object, int size, void* out);

int GetDeviceCaps(HDC dc, int index);
