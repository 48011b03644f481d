// The device-independent rows of one bitmap, moved in chunks between the bitmap and a buffer
// of pixel rows (one byte per pixel). Rows of 8 bits per pixel are used where they are read;
// rows of fewer bits are unpacked row by row at their own stride and packed back the same way.
// Row 0 is the bottom row of the picture.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/wintypes.h"

class TGIntf;

class TDibRows {
public:
    // Buffers for `rows` rows of the bitmap; throws std::bad_alloc when they cannot be had.
    TDibRows(HBITMAP bitmap, TGIntf& packer, int rows);

    // Rows per chunk of a bitmap: for 8 bits per pixel the height, halved while the rows take
    // more than 32,000 bytes; one row for other depths.
    static int ChunkRows(HBITMAP bitmap);

    int Rows() const { return rows_; }
    int Bits() const { return bits_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Bytes of one device-independent row.
    int Stride() const { return stride_; }

    // Reads `count` rows from row y through the palette selected in dc; rows past the picture
    // read as 0.
    void Read(HDC dc, int y, int count);
    // Writes them back (packing them first), through the palette selected in dc.
    void Write(HDC dc, int y, int count);
    // Pixel row i of the chunk in hand: Width() bytes.
    std::span<std::uint8_t> Row(int i);

    // The stride of a row of `width` pixels at `bits` bits per pixel.
    static int StrideOf(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

private:
    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(info_.data()); }

    HBITMAP bitmap_;
    TGIntf& packer_;
    int bits_ = 8;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    int pitch_ = 0;
    int rows_;
    std::vector<std::uint8_t> info_;
    std::vector<std::uint8_t> raw_;
    std::vector<std::uint8_t> pixels_;
};
