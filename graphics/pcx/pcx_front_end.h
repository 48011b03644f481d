// TPcxIntf, the PCX front end: reads a run-length coded PCX file of 1 to 8 bits per pixel (planes
// of 1, 2 or 4 bits, or one plane of 8 bits) into a bitmap compatible with the owner window's
// device context and a logical palette (the 256-colour trailer of a version-5 file, else the
// header's colour map, or a grey ramp for 8-bit files without a trailer), and writes a bitmap of
// at most 8 bits per pixel as a version-5 PCX file: 1 plane of 1 bit, 4 planes of 1 bit, or 1
// plane of 8 bits with the 256-colour trailer. Files of 24 bits (3 planes of 8) are refused.
#pragma once

#include <cstdio>

#include "graphics/gintf.h"
#include "graphics/pcx/pcx_header.h"

class TPcxIntf : public TGIntf {
public:
    TPcxIntf(HWND status, HWND owner);

    // Reads the picture whose header Header holds; the new bitmap, or 0 (after an error box,
    // except for a missing or empty name).
    HBITMAP ReadImage(HDC dc, const char* fileName);
    // Reads the file's 128 header bytes into Header: 1, or -1 when the file cannot be opened.
    int ReadHeader(const char* fileName);
    // Writes Header for the bitmap where the stream stands; the number of 128-byte records written.
    int WriteHeader(std::FILE* stream, BITMAP& bm);
    // The new bitmap (its palette in Palette, both the caller's), or 0 after an error box.
    HBITMAP ReadPcxFile(const char* fileName);
    // 1 when the file was written; 0 after an error box or when the user declined to overwrite.
    // A failed write leaves the old file as it was.
    int WritePcxFile(const char* fileName, BITMAP& bm, HBITMAP bitmap, HPALETTE palette);

    HWND OwnerCopy;
    LOGPALETTE* LogPal;
    HPALETTE Pal;
    HPALETTE OldPal;
    PCXHEADER Header;
};
