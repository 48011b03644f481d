// BMP row encoder: writes uncompressed rows of 1, 4, 8 or 24 bits per pixel, each zero-filled
// to a multiple of 4 bytes. A 24-bit row is given as red, green, blue per pixel and is turned
// into the file's blue, green, red in place. Other depths write nothing.
#pragma once

#include <cstdint>
#include <cstdio>

#include "graphics/bmp/row_codec.h"

class BmpEncoder : public Encoder {
public:
    static constexpr std::int16_t kWriteError = 16;

    // file stays owned by the caller; rows are written where it stands.
    BmpEncoder(std::FILE* file, std::int16_t bits);

    std::int16_t encode(unsigned char* row, std::int16_t n) override;
    std::int16_t init() override { return status(); }
    std::int16_t term() override { return status(); }
    // 16 when the stream reports a write error, else 0.
    std::int16_t status() override;

private:
    void write_raw(unsigned char* row, std::int16_t n);
    void write_zeros(std::int64_t count);

    std::int16_t bitcount;
    std::FILE* fp;
};
