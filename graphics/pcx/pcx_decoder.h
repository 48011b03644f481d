// PCX row decoder: one run-length coded scan line per decode call, into one byte per pixel.
// Planes of 1, 2 or 4 bits combine into one pixel value (plane k gives the bits k * bitpx
// upwards); 8-bit planes interleave, nplanes bytes per pixel in plane order. A run never
// carries over from one scan line into the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "graphics/bmp/row_codec.h"
#include "graphics/pcx/pcx_header.h"

class PcxDecoder : public Decoder {
public:
    static constexpr std::int16_t kEndOfData = 2;
    static constexpr std::int16_t kReadError = 4;

    // Takes depth and line length from the header; file stays owned by the caller.
    PcxDecoder(std::FILE* file, PCXHEADER& header);

    // The row must hold n bytes (n * nplanes for 8-bit planes).
    std::int16_t decode(unsigned char* row, std::int16_t n) override;
    // Clears status and run state and moves to the image data at offset 128.
    std::int16_t init() override;
    std::int16_t term() override;
    // Takes a read error (4) and then end of data (2) from the stream's indicators; once set,
    // the code stays and nothing more is decoded.
    std::int16_t status() override;

    // One scan line of 1-, 2- or 4-bit planes; one scan line of 8-bit planes.
    void read_124(unsigned char* row, std::int16_t n);
    void read_8(unsigned char* row, std::int16_t n);

private:
    // The run state while a scan line is decoded. It lives in locals apart from the object,
    // so that the row's byte stores never make the compiler reload it.
    struct Runs {
        std::size_t next;  // read-ahead position
        std::size_t end;
        int code;
        int count;
        int value;
        const std::uint8_t* reorder;
    };
    Runs beginLine() const { return {aheadNext, aheadEnd, code, count, value, reorder}; }
    // Keeps what the line left (a run outlasting the line is dropped).
    void endLine(Runs runs);
    // Reads the next run into count and value; false at the end of the data.
    bool fetch(Runs& runs);
    // The next byte of the data, or EOF. Bytes are read ahead in pieces; once a scan line is
    // done, giveBack returns the stream to the byte after the line's last code.
    int nextByte(Runs& runs);
    void readSinglePlane8(unsigned char* row, std::int16_t n);
    void giveBack();

    std::int16_t statusCode = 0;
    std::int16_t bitpx;
    std::int16_t nplanes;
    std::int16_t bplin;
    std::FILE* fp;
    std::int16_t code = 0;
    std::int16_t count = 0;
    std::int16_t value = 0;
    std::int16_t mask;
    std::int16_t shift;
    const std::uint8_t* reorder;  // each run byte's pixels in the order they are taken
    unsigned char ahead[1024];
    std::size_t aheadNext = 0;
    std::size_t aheadEnd = 0;
};
