// TBmpIntf, the BMP front end: reads a Windows BMP file of 1, 4 or 8 bits per pixel
// (uncompressed, or run-length coded at 8 and 4 bits; bottom-up, or top-down when uncompressed)
// into a bitmap compatible with the owner window's device context and a logical palette, and
// writes a bitmap of at most 8 bits per pixel with its palette as an uncompressed BMP file of
// 1, 4 or 8 bits. Files of 16, 24 or 32 bits per pixel, OS/2 headers and the larger headers of
// later versions are refused with a box.
#pragma once

#include "graphics/gintf.h"

class TBmpIntf : public TGIntf {
public:
    TBmpIntf(HWND status, HWND owner);

    // The new bitmap (its palette in Palette, both the caller's), or 0 after an error box.
    HBITMAP ReadBmpFile(const char* fileName);
    // 1 when the file was written; 0 after an error box or when the user declined to overwrite.
    // A failed write leaves the old file as it was.
    int WriteBmpFile(const char* fileName, BITMAP& bm, HBITMAP bitmap, HPALETTE palette);

    LOGPALETTE* LogPal;
    HPALETTE Pal;
    HPALETTE OldPal;
};
