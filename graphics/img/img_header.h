// The 16-byte header of a GEM bit-image file: 8 signed 16-bit words, held in the file's byte
// order (most significant byte first), so that the first 16 bytes of a file read into it whole
// give the numbers on any host.
#pragma once

#include "graphics/bmp/file_order_int16.h"

struct IMGHEADER {
    BigEndianInt16 version;
    BigEndianInt16 hdrsize;  // header length in words (8)
    BigEndianInt16 nplanes;
    BigEndianInt16 patbytes;   // length of the pattern of pattern runs
    BigEndianInt16 pxlwidth;   // microns
    BigEndianInt16 pxlheight;  // microns
    BigEndianInt16 scanwidth;  // pixels per scan line
    BigEndianInt16 scancount;  // scan line records

    // Exchanges the two bytes of every word in place.
    void swap();
    // Prints one line per word to the standard output.
    void list();
};

static_assert(sizeof(IMGHEADER) == 16);
