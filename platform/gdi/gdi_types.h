// Records and constants of the graphics interface: device capabilities, raster operations,
// stock objects, pens, brushes, fonts and text alignment.
#pragma once

#include "platform/base/wintypes.h"

// Gives callers plain records, mostly of 16-bit fields, and numeric constants under their Windows
// names. Some constants are choices to compare for equality, such as pen styles and raster
// operations; others are bits to combine, such as the RC_ group. The stock numbers double as array
// indices: gdi_state.cpp stores its stock handles under them.
struct BITMAP {
    std::int16_t bmType = 0;
    std::int16_t bmWidth = 0;
    std::int16_t bmHeight = 0;
    // With packed pixels, a 1-bit row of 17 pixels needs 3 bytes and so counts as 4.
    std::int16_t bmWidthBytes = 0;  // bytes per row, rounded up to a multiple of 2
    BYTE bmPlanes = 0;
    BYTE bmBitsPixel = 0;
    void* bmBits = nullptr;         // always null: the pixels stay inside the layer
};

struct SIZE {
    std::int16_t cx = 0;
    std::int16_t cy = 0;
};

struct TEXTMETRIC {
    std::int16_t tmHeight = 0;
    std::int16_t tmAscent = 0;
    // The part of the cell below the baseline, so ascent and descent add up to tmHeight.
    std::int16_t tmDescent = 0;
    std::int16_t tmInternalLeading = 0;
    std::int16_t tmExternalLeading = 0;
    std::int16_t tmAveCharWidth = 0;
    std::int16_t tmMaxCharWidth = 0;
    std::int16_t tmWeight = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmFirstChar = 0;
    BYTE tmLastChar = 0;
    BYTE tmDefaultChar = 0;
    BYTE tmBreakChar = 0;
    BYTE tmPitchAndFamily = 0;
    BYTE tmCharSet = 0;
    std::int16_t tmOverhang = 0;
    std::int16_t tmDigitizedAspectX = 0;
    std::int16_t tmDigitizedAspectY = 0;
};

// GetDeviceCaps indices.
inline constexpr int DRIVERVERSION = 0;
inline constexpr int TECHNOLOGY = 2;
inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMBRUSHES = 16;
inline constexpr int NUMPENS = 18;
inline constexpr int NUMFONTS = 22;
inline constexpr int NUMCOLORS = 24;
// The answer for this index is a set of RC_ bits, to be tested with a mask rather than compared.
inline constexpr int RASTERCAPS = 38;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
// Palette size, meaningful on devices that report RC_PALETTE.
inline constexpr int SIZEPALETTE = 104;
inline constexpr int NUMRESERVED = 106;
inline constexpr int COLORRES = 108;

inline constexpr int DT_RASDISPLAY = 1;
inline constexpr int DT_RASPRINTER = 2;

// Each value is a separate bit: RC_BITBLT, RC_PALETTE and RC_STRETCHBLT together make 0x0901.
inline constexpr int RC_BITBLT = 0x0001;
inline constexpr int RC_BITMAP64 = 0x0008;
inline constexpr int RC_DI_BITMAP = 0x0080;
inline constexpr int RC_PALETTE = 0x0100;
inline constexpr int RC_DIBTODEV = 0x0200;
inline constexpr int RC_STRETCHBLT = 0x0800;

// Raster operations.
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// Colour-table usage of the device-independent row functions.
inline constexpr UINT DIB_RGB_COLORS = 0;
// The colour table then holds 16-bit indices into the context's selected palette instead of
// colours.
inline constexpr UINT DIB_PAL_COLORS = 1;

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
// Stock numbers have gaps: MakeStockObjects fills 0-8, 13 and 15, so the handle array must reach
// past the count of objects made.
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_PALETTE = 15;

// Pen and brush styles.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_NULL = 5;
inline constexpr UINT BS_SOLID = 0;
inline constexpr UINT BS_NULL = 1;
inline constexpr UINT BS_PATTERN = 3;

// Background modes and text alignment.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
inline constexpr UINT TA_NOUPDATECP = 0;
inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
// Contains the TA_RIGHT bit, so mask with 6 and compare: testing TA_RIGHT alone would also match
// centred text.
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
// Contains the TA_BOTTOM bit in the same way. TA_CENTER with TA_BASELINE is 30; masking with 6
// gives 6 and with 24 gives 24.
inline constexpr UINT TA_BASELINE = 24;

// Font weights.
inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
