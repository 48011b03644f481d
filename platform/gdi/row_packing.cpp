#include "platform/gdi/row_packing.h"

#include <cstring>

namespace platform::gdi {

void UnpackRow(const BYTE* packed, int bits_pixel, int width, BYTE* indices)
{
    if (bits_pixel == 8) {
        std::memcpy(indices, packed, std::size_t(width));
        return;
    }
    const int per_byte = 8 / bits_pixel;
    const int mask = (1 << bits_pixel) - 1;
    for (int x = 0; x < width; ++x) {
        const int shift = 8 - bits_pixel * (x % per_byte + 1);
        indices[x] = BYTE(packed[x / per_byte] >> shift & mask);
    }
}

void PackRow(const BYTE* indices, int bits_pixel, int width, BYTE* packed)
{
    if (bits_pixel == 8) {
        std::memcpy(packed, indices, std::size_t(width));
        return;
    }
    const int per_byte = 8 / bits_pixel;
    const int mask = (1 << bits_pixel) - 1;
    std::memset(packed, 0, std::size_t((width * bits_pixel + 7) / 8));
    for (int x = 0; x < width; ++x) {
        const int shift = 8 - bits_pixel * (x % per_byte + 1);
        packed[x / per_byte] = BYTE(packed[x / per_byte] | (indices[x] & mask) << shift);
    }
}

}  // namespace platform::gdi
