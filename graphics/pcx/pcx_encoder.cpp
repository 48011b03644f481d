/*
 * Packs pixel rows into plane lines and writes them run-length coded. The constructor copies
 * depth, plane count and line length, so the header must be complete by then. encode picks the
 * packing by depth; for each plane the one buffer is cleared, filled and flushed before the next
 * plane reuses it. statusCode gates the work: once it is not 0, encode writes nothing.
 */
#include "graphics/pcx/pcx_encoder.h"

#include <algorithm>
#include <cstring>
#include <new>

PcxEncoder::PcxEncoder(std::FILE* file, PCXHEADER& header)
    : bitpx(header.planeBits()), nplanes(header.planeCount()), bplin(header.bplin), fp(file)
{
    // A negative line length leaves buffer null, which init turns into kNoMemory, so encode does
    // not reach the buffer.
    if (bplin >= 0)
        buffer.reset(new (std::nothrow) unsigned char[std::size_t(bplin)]);
    init();
}

PcxEncoder::~PcxEncoder() = default;

std::int16_t PcxEncoder::init()
{
    statusCode = buffer ? 0 : kNoMemory;
    return status();
}

std::int16_t PcxEncoder::term()
{
    return status();
}

std::int16_t PcxEncoder::status()
{
    if (std::ferror(fp))
        statusCode = kWriteError;
    return statusCode;
}

std::int16_t PcxEncoder::encode(unsigned char* row, std::int16_t n)
{
    if (statusCode == 0) {
        if (bitpx == 8)
            write_8(row, n);
        else
            write_124(row, n);
    }
    return status();
}

void PcxEncoder::initbuffer()
{
    std::memset(buffer.get(), 0, std::size_t(bplin));
    bitmask = 128;
    bytepos = 0;
}

void PcxEncoder::putbits(std::int16_t value, std::int16_t nbits)
{
    const unsigned bits = static_cast<std::uint16_t>(value);
    for (int b = std::min<int>(nbits, 16) - 1; b >= 0 && bytepos < bplin; --b) {
        if ((bits >> b) & 1)
            buffer[std::size_t(bytepos)] |= static_cast<unsigned char>(bitmask);
        bitmask = static_cast<std::int16_t>(bitmask >> 1);
        if (bitmask == 0) {
            ++bytepos;
            bitmask = 128;
        }
    }
}

void PcxEncoder::putbyte(std::int16_t value)
{
    if (bytepos < bplin)
        buffer[std::size_t(bytepos++)] = static_cast<unsigned char>(value);
}

std::int16_t PcxEncoder::flush()
{
    for (int position = 0; position < bplin;) {
        const int byte = buffer[std::size_t(position)];
        int run = 1;
        while (position + run < bplin && buffer[std::size_t(position + run)] == byte)
            ++run;
        position += run;
        // A count byte is 0xC0 plus at most 63, so 130 equal bytes b go out as FF b, FF b, C4 b.
        for (; run > 63; run -= 63) {
            std::fputc(0xFF, fp);
            std::fputc(byte, fp);
        }
        // A lone byte of 0xC0 or more would read as a count, so 0xC5 is written as C1 C5.
        if (run > 1 || byte >= 0xC0)
            std::fputc(0xC0 + run, fp);
        std::fputc(byte, fp);
    }
    return status();
}

void PcxEncoder::write_124(unsigned char* row, std::int16_t n)
{
    for (int k = 0; k < nplanes; ++k) {
        // Plane 0 takes the lowest bits: with four 1-bit planes, pixel 5 sets its bit in planes 0
        // and 2.
        const int s = k * bitpx;
        initbuffer();
        for (int x = 0; x < n; ++x)
            putbits(static_cast<std::int16_t>(s < 8 ? row[x] >> s : 0), bitpx);
        if (flush() != 0)
            return;
    }
}

void PcxEncoder::write_8(unsigned char* row, std::int16_t n)
{
    for (int k = 0; k < nplanes; ++k) {
        initbuffer();
        for (int x = 0; x < n; ++x)
            putbyte(row[std::size_t(x) * std::size_t(nplanes) + std::size_t(k)]);
        if (flush() != 0)
            return;
    }
}
