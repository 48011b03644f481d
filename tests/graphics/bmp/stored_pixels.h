// What a pixel row looks like after a trip through a DIB row of the given depth: at 1 bit any
// non-zero pixel comes back as 1, at 4 bits the low nibble comes back, at 8 bits the byte.
#pragma once

#include <vector>

inline std::vector<unsigned char> AsStored(std::vector<unsigned char> pixels, int bits)
{
    for (unsigned char& p : pixels)
        p = static_cast<unsigned char>(bits == 1 ? p != 0 : bits == 4 ? p & 0x0F : p);
    return pixels;
}
