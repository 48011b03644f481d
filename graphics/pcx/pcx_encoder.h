// PCX row encoder: one scan line per encode call, from one byte per pixel (nplanes interleaved
// bytes per pixel for 8-bit planes) into nplanes run-length coded plane lines of bplin bytes
// each, written where the stream stands. Every plane line is written whole, its zero fill
// included, in runs of at most 63 bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "graphics/bmp/row_codec.h"
#include "graphics/pcx/pcx_header.h"

class PcxEncoder : public Encoder {
public:
    static constexpr std::int16_t kWriteError = 4;
    static constexpr std::int16_t kNoMemory = 8;

    // Takes depth and line length from the header and allocates the plane buffer; file stays
    // owned by the caller.
    PcxEncoder(std::FILE* file, PCXHEADER& header);
    ~PcxEncoder() override;

    // n pixels must fit a plane line: n * bitpx <= 8 * bplin (n <= bplin for 8-bit planes);
    // pixels beyond it are dropped.
    std::int16_t encode(unsigned char* row, std::int16_t n) override;
    // 8 without a plane buffer, else 0.
    std::int16_t init() override;
    std::int16_t term() override;
    // A write error of the stream (4) stays; then nothing more is written.
    std::int16_t status() override;

    void initbuffer();
    // Appends the low nbits bits of value, most significant first, to the plane buffer.
    void putbits(std::int16_t value, std::int16_t nbits);
    void putbyte(std::int16_t value);
    // Writes the plane buffer run-length coded; returns status().
    std::int16_t flush();
    void write_124(unsigned char* row, std::int16_t n);
    void write_8(unsigned char* row, std::int16_t n);

private:
    std::int16_t statusCode = 0;
    std::int16_t bitpx;
    std::int16_t nplanes;
    std::int16_t bplin;
    std::FILE* fp;
    std::unique_ptr<unsigned char[]> buffer;
    std::int16_t bitmask = 128;
    std::int16_t bytepos = 0;
};
