#include "graphics/bmp/row_packing.h"

#include <cstring>

std::int64_t DibStride(std::int64_t width, std::int64_t bits)
{
    if (width < 1 || bits < 1)
        return 0;
    return (width * bits + 31) / 32 * 4;
}

namespace {

std::size_t PackedBytes(int bits, std::int64_t width)
{
    return static_cast<std::size_t>((width * bits + 7) / 8);
}

void PackBits1(unsigned char* out, const unsigned char* pixels, std::int64_t width)
{
    for (std::int64_t x = 0; x < width; x += 8) {
        unsigned byte = 0;
        const std::int64_t end = width - x < 8 ? width - x : 8;
        for (std::int64_t k = 0; k < end; ++k)
            if (pixels[x + k] != 0)
                byte |= 0x80u >> k;
        *out++ = static_cast<unsigned char>(byte);
    }
}

void PackBits4(unsigned char* out, const unsigned char* pixels, std::int64_t width)
{
    std::int64_t x = 0;
    for (; x + 1 < width; x += 2)
        *out++ = static_cast<unsigned char>(((pixels[x] & 0x0F) << 4) | (pixels[x + 1] & 0x0F));
    if (x < width)
        *out = static_cast<unsigned char>((pixels[x] & 0x0F) << 4);
}

}  // namespace

std::size_t PackDibRow(unsigned char* dibRow, const unsigned char* pixels, int bits, std::int64_t width)
{
    if ((bits != 1 && bits != 4 && bits != 8) || width < 1)
        return 0;
    switch (bits) {
    case 1:
        PackBits1(dibRow, pixels, width);
        break;
    case 4:
        PackBits4(dibRow, pixels, width);
        break;
    default:
        std::memcpy(dibRow, pixels, static_cast<std::size_t>(width));
        break;
    }
    const std::size_t stride = static_cast<std::size_t>(DibStride(width, bits));
    const std::size_t used = PackedBytes(bits, width);
    std::memset(dibRow + used, 0, stride - used);
    return stride;
}

void UnpackDibRow(const unsigned char* dibRow, unsigned char* pixels, int bits, std::int64_t width)
{
    switch (bits) {
    case 1:
        for (std::int64_t x = 0; x < width; ++x)
            pixels[x] = (dibRow[x / 8] >> (7 - x % 8)) & 1;
        break;
    case 4:
        for (std::int64_t x = 0; x < width; ++x)
            pixels[x] = (x % 2 == 0) ? dibRow[x / 2] >> 4 : dibRow[x / 2] & 0x0F;
        break;
    case 8:
        if (width > 0)
            std::memcpy(pixels, dibRow, static_cast<std::size_t>(width));
        break;
    default:
        break;
    }
}
