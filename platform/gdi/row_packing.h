// Rows of 1, 4 or 8 bits per pixel, most significant bits first, to and from one byte per pixel.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/wintypes.h"

namespace platform::gdi {

// Bytes of one device-independent bitmap row: width (at least 0) pixels of bits each, padded to
// a multiple of four bytes.
std::size_t DibRowBytes(std::int64_t width, int bits);

void UnpackRow(const BYTE* packed, int bits_pixel, int width, BYTE* indices);
// Unpacks and maps each value: indices[x] = map[value of pixel x]; the map has 256 entries.
void UnpackRowMapped(const BYTE* packed, int bits_pixel, int width, const BYTE* map, BYTE* indices);
// Writes (width x bits + 7) / 8 bytes; the unused low bits of the last byte are 0.
void PackRow(const BYTE* indices, int bits_pixel, int width, BYTE* packed);

}  // namespace platform::gdi
