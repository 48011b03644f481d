// The 128-byte header of a PCX file, held byte for byte in file order (16-bit fields
// little-endian on any host), so that it is read and written whole with one 128-byte transfer.
// Image data follows from offset 128: scan lines top down, each nplanes plane lines of bplin
// bytes, all run-length coded.
#pragma once

#include <cstdint>

#include "graphics/bmp/file_order_int16.h"

struct PCXHEADER {
    std::int8_t format = 10;  // 10 in every PCX file
    std::int8_t version = 5;  // 0, 2, 3 or 5
    std::int8_t rleflag = 1;  // 1: run-length coded
    std::int8_t bitpx = 0;    // bits per pixel in each plane
    LittleEndianInt16 x1;
    LittleEndianInt16 y1;
    LittleEndianInt16 x2;  // inclusive
    LittleEndianInt16 y2;  // inclusive
    LittleEndianInt16 hres;
    LittleEndianInt16 vres;
    std::uint8_t colormap[48] = {};  // 16 colours, red, green, blue
    std::int8_t vmode = 0;
    std::int8_t nplanes = 0;
    LittleEndianInt16 bplin;  // bytes in one plane line
    LittleEndianInt16 paltype = 1;  // 1 colour, 2 greyscale
    LittleEndianInt16 scrnw;
    LittleEndianInt16 scrnh;
    std::uint8_t filler[54] = {};

    // Format 10, version 5, run-length coding, colour image; every other byte 0.
    PCXHEADER();
    // Prints one line per field (not the colour map or the filler) to the standard output.
    void list();

    // Bits per pixel of a plane as the codecs use it: 0 counts as 1, and depths are held to 1..8.
    std::int16_t planeBits() const { return bitpx < 1 ? 1 : bitpx > 8 ? 8 : bitpx; }
    // Planes as the codecs use them: 0 (or a negative byte) counts as 1.
    std::int16_t planeCount() const { return nplanes < 1 ? 1 : nplanes; }
};

static_assert(sizeof(PCXHEADER) == 128);
