/*
 * Sizes, packs and unpacks single rows of palette indices without keeping any state between calls.
 * PackDibRow checks depth and width, hands the pixels to the helper for that depth, then uses
 * DibStride and PackedBytes to find and clear the fill bytes. UnpackDibRow reads the same layout
 * back, pixel by pixel at 1 and 4 bits. The caller provides both buffers, and the packed one must
 * hold a whole stride.
 */
#include "graphics/bmp/row_packing.h"

#include <bit>
#include <cstdint>
#include <cstring>

// PackEight loads eight pixels as one word and relies on the first pixel landing in the lowest
// byte.
static_assert(std::endian::native == std::endian::little, "rows are packed from little-endian words");

std::int64_t DibStride(std::int64_t width, std::int64_t bits)
{
    if (width < 1 || bits < 1)
        return 0;
    // Rounds up to whole 32-bit words: 10 pixels at 4 bits are 40 bits, (40 + 31) / 32 = 2 words,
    // so 8 bytes.
    return (width * bits + 31) / 32 * 4;
}

namespace {

std::size_t PackedBytes(int bits, std::int64_t width)
{
    return static_cast<std::size_t>((width * bits + 7) / 8);
}

// Eight pixels at a time: each byte that is not 0 becomes its low bit, and one multiplication
// gathers the eight bits, the first pixel into the top bit.
unsigned char PackEight(const unsigned char* pixels)
{
    std::uint64_t v;
    std::memcpy(&v, pixels, 8);
    // The three shifts add up to 7, so the low bit of a byte collects exactly the eight bits of
    // that byte and none of its neighbour's.
    v |= v >> 4;
    v |= v >> 2;
    v |= v >> 1;
    v &= 0x0101010101010101u;
    // The bit of pixel k sits at 8k and the factor's bit at 63 - 9k moves it to 63 - k. No two
    // partial products share a position, so no carry disturbs the top byte; a lone first pixel
    // gives 0x80.
    return static_cast<unsigned char>((v * 0x8040201008040201u) >> 56);
}

void PackBits1(unsigned char* out, const unsigned char* pixels, std::int64_t width)
{
    std::int64_t x = 0;
    for (; x + 8 <= width; x += 8)
        *out++ = PackEight(pixels + x);
    // The last 1 to 7 pixels go through a zeroed block, which avoids reading past the row and
    // leaves the unused low bits 0.
    if (x < width) {
        unsigned char last[8] = {};
        std::memcpy(last, pixels + x, static_cast<std::size_t>(width - x));
        *out = PackEight(last);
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
    // Ten pixels at 1 bit use 2 bytes of a 4-byte stride, so 2 bytes are cleared here.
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
        // A negative width would turn into a huge size in the cast.
        if (width > 0)
            std::memcpy(pixels, dibRow, static_cast<std::size_t>(width));
        break;
    default:
        break;
    }
}
