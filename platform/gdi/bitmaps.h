// Device-dependent bitmaps and the transfers between contexts. A bitmap holds palette indices
// of 1, 4 or 8 bits per pixel. Transfers between bitmaps of one depth copy indices; others go
// through the colours the indices stand for (a monochrome source takes the destination's text
// colour for 0 and background colour for 1). Only SRCCOPY is supported; source and destination
// are different bitmaps or surfaces.
#pragma once

#include "platform/base/wintypes.h"

// A bitmap of width x height with planes x bits of 1, 4 or 8 bits per pixel; bits, when given,
// are rows of that depth padded to a multiple of 2 bytes, top row first. Null on bad arguments.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_pixel, const void* bits);
// A bitmap of the context's format: the display's depth, or for a memory context the depth of
// the bitmap it holds. Its pixels start at 0.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

// Positions and sizes outside the 16-bit range fail.
BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int source_x, int source_y, DWORD rop);
// Nearest neighbour: destination pixel (x + i, y + j) takes source pixel
// (source_x + i * source_width / width, source_y + j * source_height / height), rounded down.
BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                int source_width, int source_height, DWORD rop);
