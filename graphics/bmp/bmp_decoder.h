// BMP row decoder: uncompressed rows of 1, 4, 8 or 24 bits per pixel and the two run-length
// codings (8-bit and 4-bit). Rows come bottom row first, as the file stores them; 1-, 4- and
// 8-bit rows decode to one byte per pixel, 24-bit rows to red, green, blue per pixel (the row
// then holds 3 * n bytes). Delta escapes are not supported: they end the image. 16- and 32-bit
// rows are not read.
#pragma once

#include <cstdint>
#include <cstdio>

#include "graphics/bmp/row_codec.h"

class BmpDecoder : public Decoder {
public:
    // Status codes, one at a time; the last one set wins.
    static constexpr std::int16_t kEndOfBitmap = 1;
    static constexpr std::int16_t kReadError = 4;
    static constexpr std::int16_t kEndOfFile = 16;
    static constexpr std::int16_t kBadCompression = 64;
    static constexpr std::int16_t kDeltaEscape = 128;

    // file is positioned at the first coded row and stays owned by the caller; compression is
    // 0 (none), 1 (8-bit runs) or 2 (4-bit runs).
    BmpDecoder(std::FILE* file, std::int16_t compression, std::int16_t bits);

    std::int16_t decode(unsigned char* row, std::int16_t n) override;
    std::int16_t init() override { return status(); }
    std::int16_t term() override { return status(); }
    // Takes a read error (4) and then end of file (16) from the stream's indicators.
    std::int16_t status() override;

private:
    void read_raw(unsigned char* row, std::int16_t n);
    void read_rle8(unsigned char* row, std::int16_t n) { read_runs(row, n, 8); }
    void read_rle4(unsigned char* row, std::int16_t n) { read_runs(row, n, 4); }
    // The loop both run-length codings share; they differ only in how a run's value is spread.
    void read_runs(unsigned char* row, std::int16_t n, int bits);
    // Reads and drops count bytes; false when the stream ended first.
    bool skip(int count);

    std::int16_t statusCode = 0;
    std::int16_t compression;
    std::int16_t bitcount;
    std::FILE* fp;
};
