/*
 * Converts bitmap rows between packed pixels and one byte per pixel. UnpackRow copies 8-bit rows
 * directly and sends other depths through UnpackRowMapped with an identity map. One-bit rows take
 * a faster path that expands eight pixels at a time from a table built at compile time. Callers
 * provide output buffers large enough for the width.
 */
#include "platform/gdi/row_packing.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace platform::gdi {

namespace {
// For each byte of a 1-bit row, its eight pixels as 0x00 or 0xFF bytes in pixel order.
constexpr std::array<BYTE, 256 * 8> kBitMasks = [] {
    // Byte 0x81, for example, becomes FF 00 00 00 00 00 00 FF.
    std::array<BYTE, 256 * 8> masks{};
    for (int b = 0; b < 256; ++b)
        for (int k = 0; k < 8; ++k)
            masks[std::size_t(b * 8 + k)] = BYTE(b >> (7 - k) & 1 ? 0xFF : 0x00);
    return masks;
}();

// Multiplying by a byte value copies it into all eight bytes: 0x2A gives 0x2A2A2A2A2A2A2A2A, with
// no carry between bytes.
constexpr std::uint64_t kEveryByte = 0x0101010101010101u;

// Eight pixels of a 1-bit row at once: the bits choose between the two mapped values.
void UnpackBits1(const BYTE* packed, int width, BYTE zero, BYTE one, BYTE* out)
{
    const std::uint64_t zeros = kEveryByte * zero;
    const std::uint64_t ones = kEveryByte * one;
    int x = 0;
    const BYTE* masks = kBitMasks.data();
    for (; x + 8 <= width; x += 8) {
        std::uint64_t mask;
        // memcpy avoids any alignment demand on the buffers. Byte order does not matter, since
        // masks are loaded and pixels stored the same way.
        std::memcpy(&mask, masks + std::size_t(packed[x / 8]) * 8, 8);
        const std::uint64_t pixels = (ones & mask) | (zeros & ~mask);
        std::memcpy(out + x, &pixels, 8);
    }
    // The last width % 8 pixels go one by one, so nothing is written past out[width - 1].
    for (; x < width; ++x)
        out[x] = masks[std::size_t(packed[x / 8]) * 8 + std::size_t(x % 8)] ? one : zero;
}
}  // namespace

// For 33 pixels of 1 bit, (33 + 31) / 32 * 4 gives 8 bytes. The 64-bit width keeps the product
// from overflowing an int.
std::size_t DibRowBytes(std::int64_t width, int bits) { return std::size_t((width * bits + 31) / 32 * 4); }

void UnpackRowMapped(const BYTE* packed, int bits_pixel, int width, const BYTE* map, BYTE* indices)
{
    switch (bits_pixel) {
    case 1: UnpackBits1(packed, width, map[0], map[1], indices); return;
    case 4:
        for (int x = 0; x + 1 < width; x += 2) {
            indices[x] = map[packed[x / 2] >> 4];
            indices[x + 1] = map[packed[x / 2] & 0x0F];
        }
        // An odd last pixel sits in the high half of its byte: for width 5, the high half of
        // packed[2].
        if (width % 2 != 0)
            indices[width - 1] = map[packed[width / 2] >> 4];
        return;
    default:
        for (int x = 0; x < width; ++x)
            indices[x] = map[packed[x]];
        return;
    }
}

void UnpackRow(const BYTE* packed, int bits_pixel, int width, BYTE* indices)
{
    if (bits_pixel == 8) {
        std::memcpy(indices, packed, std::size_t(width));
        return;
    }
    static constexpr std::array<BYTE, 256> identity = [] {
        std::array<BYTE, 256> values{};
        for (int i = 0; i < 256; ++i)
            values[std::size_t(i)] = BYTE(i);
        return values;
    }();
    UnpackRowMapped(packed, bits_pixel, width, identity.data(), indices);
}

void PackRow(const BYTE* indices, int bits_pixel, int width, BYTE* packed)
{
    switch (bits_pixel) {
    case 8: std::memcpy(packed, indices, std::size_t(width)); return;
    case 4:
        for (int x = 0; x + 1 < width; x += 2)
            packed[x / 2] = BYTE((indices[x] & 0x0F) << 4 | (indices[x + 1] & 0x0F));
        if (width % 2 != 0)
            packed[width / 2] = BYTE((indices[width - 1] & 0x0F) << 4);
        return;
    default:
        for (int x = 0; x < width; x += 8) {
            unsigned byte = 0;
            // The last byte may be partial: for width 10, the second byte takes 2 pixels, in bits
            // 7 and 6.
            const int end = width - x < 8 ? width - x : 8;
            for (int k = 0; k < end; ++k)
                byte |= unsigned(indices[x + k] & 1) << (7 - k);
            packed[x / 8] = BYTE(byte);
        }
        return;
    }
}

}  // namespace platform::gdi
