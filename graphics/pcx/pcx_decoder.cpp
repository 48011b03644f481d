#include "graphics/pcx/pcx_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// A byte with its groups of bits pixels reversed, so that pixels can be taken from the least
// significant end while the first pixel of the byte is its most significant group.
constexpr std::array<std::uint8_t, 256> ReversedGroups(int bits)
{
    std::array<std::uint8_t, 256> table{};
    const int groups = 8 / bits;
    const unsigned groupMask = (1u << bits) - 1;
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned reversed = 0;
        for (int g = 0; g < groups; ++g)
            reversed |= ((byte >> (g * bits)) & groupMask) << (8 - bits - g * bits);
        table[byte] = static_cast<std::uint8_t>(reversed);
    }
    return table;
}

constexpr auto kReversed1 = ReversedGroups(1);
constexpr auto kReversed2 = ReversedGroups(2);
constexpr auto kReversed4 = ReversedGroups(4);

int Reordered(int byte, int bits)
{
    switch (bits) {
    case 1:
        return kReversed1[std::size_t(byte)];
    case 2:
        return kReversed2[std::size_t(byte)];
    case 4:
        return kReversed4[std::size_t(byte)];
    default:
        return byte;
    }
}

}  // namespace

PcxDecoder::PcxDecoder(std::FILE* file, PCXHEADER& header)
    : bitpx(header.planeBits()),
      nplanes(header.planeCount()),
      bplin(header.bplin),
      fp(file),
      mask(static_cast<std::int16_t>((1 << bitpx) - 1)),
      shift(bitpx)
{
}

std::int16_t PcxDecoder::init()
{
    statusCode = 0;
    code = 0;
    count = 0;
    value = 0;
    if (std::fseek(fp, 128, SEEK_SET) != 0)
        statusCode = kReadError;
    return status();
}

std::int16_t PcxDecoder::term()
{
    return status();
}

std::int16_t PcxDecoder::status()
{
    if (std::ferror(fp))
        statusCode = kReadError;
    if (std::feof(fp))
        statusCode = kEndOfData;
    return statusCode;
}

std::int16_t PcxDecoder::decode(unsigned char* row, std::int16_t n)
{
    if (statusCode == 0) {
        if (bitpx == 8)
            read_8(row, n);
        else
            read_124(row, n);
    }
    return status();
}

bool PcxDecoder::fetch()
{
    const int byte = std::getc(fp);
    if (byte == EOF) {
        code = -1;
        count = 0;
        return false;
    }
    code = static_cast<std::int16_t>(byte);
    int run = byte;
    count = 1;
    if ((byte & 0xC0) == 0xC0) {
        count = static_cast<std::int16_t>(byte & 63);
        run = std::getc(fp);
        if (run == EOF) {
            count = 0;
            return false;
        }
    }
    value = static_cast<std::int16_t>(Reordered(run, bitpx));
    return true;
}

void PcxDecoder::read_124(unsigned char* row, std::int16_t n)
{
    if (n > 0)
        std::memset(row, 0, std::size_t(n));
    const int perByte = 8 / bitpx;
    int i = 0;
    int j = 0;
    int k = 0;
    int s = 0;
    while (j < bplin) {
        if (count <= 0 && !fetch())
            return;
        for (; count > 0 && j < bplin; --count) {
            unsigned copy = static_cast<std::uint8_t>(value);
            for (int p = 0; p < perByte; ++p, ++i, copy >>= shift)
                if (i < n && s < 8)
                    row[i] |= static_cast<unsigned char>(((copy & unsigned(mask)) << s) & 0xFF);
            if (++j == bplin && k + 1 < nplanes) {
                ++k;
                i = 0;
                j = 0;
                s += bitpx;
            }
        }
    }
    count = 0;  // the rest of a run that outlasts the scan line is dropped
}

void PcxDecoder::read_8(unsigned char* row, std::int16_t n)
{
    if (n > 0)
        std::memset(row, 0, std::size_t(n) * std::size_t(nplanes));
    int i = 0;
    std::size_t a = 0;
    int j = 0;
    int k = 0;
    while (j < bplin) {
        if (count <= 0 && !fetch())
            return;
        while (count > 0 && j < bplin) {
            // spend the run up to the end of the plane line in one step
            const int spent = std::min<int>(count, bplin - j);
            const int stored = std::clamp(n - i, 0, spent);
            if (nplanes == 1) {
                std::memset(row + a, value, std::size_t(stored));
                a += std::size_t(stored);
            } else {
                for (int q = 0; q < stored; ++q, a += std::size_t(nplanes))
                    row[a] = static_cast<unsigned char>(value);
            }
            count = static_cast<std::int16_t>(count - spent);
            i += spent;
            j += spent;
            if (j == bplin && k + 1 < nplanes) {
                ++k;
                i = 0;
                j = 0;
                a = std::size_t(k);
            }
        }
    }
    count = 0;  // the rest of a run that outlasts the scan line is dropped
}
