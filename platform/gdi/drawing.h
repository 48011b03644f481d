// Pens, brushes and shapes, drawn by the layer's own code into bitmaps and surfaces. Rectangles
// exclude their right and bottom edges; a shape's border lies inside it. Positions and sizes
// are 16-bit values, as the platform's callers hold them.
#pragma once

#include "platform/base/wintypes.h"

HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
// A brush repeating the top-left 8 x 8 pixels of the bitmap (smaller bitmaps repeat whole).
HBRUSH CreatePatternBrush(HBITMAP bitmap);

// Border with the pen, inside with the brush; a null pen leaves the right and bottom
// edges of the inside unfilled as well.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// PATCOPY with the selected brush, BLACKNESS or WHITENESS.
BOOL PatBlt(HDC dc, int left, int top, int width, int height, DWORD rop);

// Returns the previous position, x in the low word and y in the high word.
DWORD MoveTo(HDC dc, int x, int y);
// A line with the pen from the current position up to, not including, (x, y).
BOOL LineTo(HDC dc, int x, int y);

// Returns the colour drawn, or 0xFFFFFFFF outside the canvas.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
COLORREF GetPixel(HDC dc, int x, int y);
