// Fonts and text. Text is rasterised without anti-aliasing and drawn in the nearest colour
// the canvas has for the text colour. "MS Sans Serif", "Helv" and "System" are DejaVu Sans;
// a positive height is the cell height (ascent + descent), a negative one the character
// height. Width, escapement and orientation are not used: text runs horizontally at the
// face's own widths.
#pragma once

#include "platform/base/wintypes.h"
#include "platform/gdi/gdi_types.h"

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                 BYTE strike_out, BYTE char_set, BYTE output_precision, BYTE clip_precision, BYTE quality,
                 BYTE pitch_and_family, const char* face);

// Each returns the previous value.
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF SetBkColor(HDC dc, COLORREF colour);
int SetBkMode(HDC dc, int mode);
UINT SetTextAlign(HDC dc, UINT align);

// Draws count characters with the reference point at (x, y) as the text alignment says; an
// opaque background fills the text's cell with the background colour first.
BOOL TextOut(HDC dc, int x, int y, const char* text, int count);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
// Width in the low word, height in the high word.
DWORD GetTextExtent(HDC dc, const char* text, int count);
BOOL GetTextExtentPoint(HDC dc, const char* text, int count, SIZE* size);
