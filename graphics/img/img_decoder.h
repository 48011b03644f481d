// GEM bit-image row decoder: turns the plane lines and run items of each scan line record into
// a row of one byte per pixel, and delivers a line after a vertical replication record as many
// times as it says. Plane k gives bit k of a pixel where the plane's bit is clear, so a pixel
// set in every plane is 0. Up to 8 planes; the format carries no palette. The data always
// starts at offset 16.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "graphics/bmp/row_codec.h"
#include "graphics/img/img_header.h"

class ImgDecoder : public Decoder {
public:
    static constexpr std::int16_t kEndOfFile = 1;
    static constexpr std::int16_t kReadError = 4;
    static constexpr std::int16_t kNoMemory = 8;
    // The header names no picture this decoder can deliver (planes outside 1..8, no pixels
    // per line, a negative pattern length).
    static constexpr std::int16_t kBadHeader = 16;

    // A header whose words read byte-swapped (hdrsize 2048) is swapped in place first. Counts
    // the picture lines and leaves the stream at the start of the data.
    ImgDecoder(std::FILE* file, IMGHEADER* header);

    // Delivers the next picture line: at most scanwidth pixels of n.
    std::int16_t decode(unsigned char* row, std::int16_t n) override;
    // Allocates the line and pattern buffers.
    std::int16_t init() override;
    // Releases the buffers.
    std::int16_t term() override;
    // End of file (1), then a read error (4), from the stream's indicators; any code stays.
    std::int16_t status() override;

    // Picture lines in the file, replications counted, at most scancount; never below 0.
    std::int16_t lineCount() const { return lines; }

private:
    // n from a replication record 0, 0, 255, n; 1 when the record is a scan line; -1 at the end.
    std::int16_t getrepeat();
    void putbits(unsigned value, unsigned planeBit);
    void readplane(unsigned planeBit);
    void readline();
    void skipline();
    std::int16_t countlines();
    bool skipBytes(long count);

    std::int16_t statusCode = 0;
    std::int16_t nplanes;
    std::int16_t scanwidth;
    std::int16_t lines = 0;
    std::int16_t bplin;
    std::FILE* fp;
    std::int16_t repeat = 0;
    std::int16_t scancount;
    std::unique_ptr<unsigned char[]> linebuf;
    std::int16_t pixel = 0;
    std::unique_ptr<unsigned char[]> pattern;
    std::int16_t patbytes;
};
