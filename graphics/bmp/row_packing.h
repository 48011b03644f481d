// Packing of pixel rows (one byte per pixel, a palette index) into device-independent rows of
// 1, 4 or 8 bits per pixel and back. A DIB row holds its pixels most significant bits first and
// is zero-filled to a multiple of 4 bytes. The BMP writer and the front ends' row packing use
// these, so both give the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>

// Bytes of one DIB row of width pixels at bits per pixel: ((width * bits + 31) / 32) * 4.
// Zero for a width or depth below 1.
std::int64_t DibStride(std::int64_t width, std::int64_t bits);

// Packs width pixels into dibRow and zero-fills it to the stride; returns the bytes written.
// Depths other than 1, 4 and 8 write nothing and return 0. At 1 bit any non-zero pixel gives a
// set bit; at 4 bits only the low nibble of a pixel is kept.
std::size_t PackDibRow(unsigned char* dibRow, const unsigned char* pixels, int bits, std::int64_t width);

// Unpacks exactly width pixels of a DIB row; the fill bytes are not looked at. Depths other than
// 1, 4 and 8 write nothing.
void UnpackDibRow(const unsigned char* dibRow, unsigned char* pixels, int bits, std::int64_t width);
