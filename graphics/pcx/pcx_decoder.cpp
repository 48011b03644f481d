#include "graphics/pcx/pcx_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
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

constexpr std::array<std::uint8_t, 256> Unchanged()
{
    std::array<std::uint8_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte)
        table[byte] = static_cast<std::uint8_t>(byte);
    return table;
}

constexpr auto kUnchanged = Unchanged();

// Only 1-, 2- and 4-bit planes are reordered.
const std::uint8_t* ReorderTable(int bits)
{
    switch (bits) {
    case 1:
        return kReversed1.data();
    case 2:
        return kReversed2.data();
    case 4:
        return kReversed4.data();
    default:
        return kUnchanged.data();
    }
}

// How many of eight bytes come before the first count byte (both top bits set).
int LeadingLiterals(const unsigned char* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    const std::uint64_t counts = word & (word << 1) & 0x8080808080808080u;
    if (counts == 0)
        return 8;
    if constexpr (std::endian::native == std::endian::little)
        return std::countr_zero(counts) / 8;
    else
        return std::countl_zero(counts) / 8;
}

}  // namespace

PcxDecoder::PcxDecoder(std::FILE* file, PCXHEADER& header)
    : bitpx(header.planeBits()),
      nplanes(header.planeCount()),
      bplin(header.bplin),
      fp(file),
      mask(static_cast<std::int16_t>((1 << bitpx) - 1)),
      shift(bitpx),
      reorder(ReorderTable(bitpx))
{
}

std::int16_t PcxDecoder::init()
{
    statusCode = 0;
    code = 0;
    count = 0;
    value = 0;
    aheadNext = aheadEnd = 0;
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
        giveBack();
    }
    return status();
}

inline int PcxDecoder::nextByte(Runs& runs)
{
    if (runs.next == runs.end) {
        runs.next = 0;
        runs.end = std::fread(ahead, 1, sizeof ahead, fp);
        if (runs.end == 0)
            return EOF;
    }
    return ahead[runs.next++];
}

// A line that ended with the data leaves the stream at its end (end of file stays set);
// otherwise the bytes read ahead go back, which also clears an end of file met while reading
// ahead.
void PcxDecoder::giveBack()
{
    if (code != -1)
        std::fseek(fp, -static_cast<long>(aheadEnd - aheadNext), SEEK_CUR);
    aheadNext = aheadEnd = 0;
}

void PcxDecoder::endLine(Runs runs)
{
    aheadNext = runs.next;
    aheadEnd = runs.end;
    code = static_cast<std::int16_t>(runs.code);
    count = 0;
    value = static_cast<std::int16_t>(runs.value);
}

inline bool PcxDecoder::fetch(Runs& runs)
{
    if (runs.end - runs.next >= 2) {
        // Both bytes a run can take are at hand: decide without a branch, which noisy
        // pictures, with their random mix of single bytes and runs, would mispredict.
        const int byte = ahead[runs.next];
        const int isCount = (byte & 0xC0) == 0xC0;
        runs.code = byte;
        runs.count = isCount ? byte & 63 : 1;
        runs.value = runs.reorder[ahead[runs.next + std::size_t(isCount)]];
        runs.next += 1 + std::size_t(isCount);
        return true;
    }
    const int byte = nextByte(runs);
    runs.count = 0;
    runs.code = byte == EOF ? -1 : byte;
    if (byte == EOF)
        return false;
    int run = byte;
    runs.count = 1;
    if ((byte & 0xC0) == 0xC0) {
        runs.count = byte & 63;
        run = nextByte(runs);
        if (run == EOF) {
            runs.code = -1;
            runs.count = 0;
            return false;
        }
    }
    runs.value = runs.reorder[run];
    return true;
}

void PcxDecoder::read_124(unsigned char* row, std::int16_t n)
{
    if (n > 0)
        std::memset(row, 0, std::size_t(n));
    Runs runs = beginLine();
    const int perByte = 8 / bitpx;
    int i = 0;
    int j = 0;
    int k = 0;
    int s = 0;
    while (j < bplin) {
        if (runs.count <= 0 && !fetch(runs))
            break;
        for (; runs.count > 0 && j < bplin; --runs.count) {
            unsigned copy = static_cast<std::uint8_t>(runs.value);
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
    endLine(runs);
}

// 8-bit planes: byte x of plane k lands in row[x * nplanes + k]; a single plane takes the
// fast way.
void PcxDecoder::read_8(unsigned char* row, std::int16_t n)
{
    if (n > 0)
        std::memset(row, 0, std::size_t(n) * std::size_t(nplanes));
    if (nplanes == 1) {
        readSinglePlane8(row, n);
        return;
    }
    Runs runs = beginLine();
    const int planes = nplanes;
    const int lineBytes = bplin;
    int i = 0;
    std::size_t a = 0;
    int j = 0;
    int k = 0;
    while (j < lineBytes) {
        if (runs.count <= 0 && !fetch(runs))
            break;
        while (runs.count > 0 && j < lineBytes) {
            // spend the run up to the end of the plane line in one step
            const int spent = std::min(runs.count, lineBytes - j);
            const int stored = std::clamp(n - i, 0, spent);
            const auto byte = static_cast<unsigned char>(runs.value);
            for (int q = 0; q < stored; ++q, a += std::size_t(planes))
                row[a] = byte;
            runs.count -= spent;
            i += spent;
            j += spent;
            if (j == lineBytes && k + 1 < planes) {
                ++k;
                i = 0;
                j = 0;
                a = std::size_t(k);
            }
        }
    }
    endLine(runs);
}

// One plane of 8 bits, the common case: the plane line is the row. Where the read-ahead holds
// nine bytes and the row eight pixels, one step copies the literal bytes (below 192) that a word
// of eight begins with and spends the run that follows them.
void PcxDecoder::readSinglePlane8(unsigned char* row, std::int16_t n)
{
    Runs runs = beginLine();
    const int lineBytes = bplin;
    const int wordRoom = std::min<int>(n, lineBytes) - 8;
    int j = 0;
    while (j < lineBytes) {
        int count;
        int value;
        if (j <= wordRoom && runs.end - runs.next >= 9) {
            const unsigned char* bytes = ahead + runs.next;
            const int literals = LeadingLiterals(bytes);
            // the bytes copied past the literals are pixels that the following runs write again
            std::memcpy(row + j, bytes, 8);
            j += literals;
            if (literals == 8) {
                runs.next += 8;
                continue;
            }
            runs.code = bytes[literals];
            count = bytes[literals] & 63;
            value = bytes[literals + 1];
            runs.next += std::size_t(literals) + 2;
        } else if (fetch(runs)) {
            count = runs.count;
            value = runs.value;
        } else {
            // the data ended: what word copies left beyond the last pixel goes back to 0
            std::memset(row + j, 0, std::size_t(std::clamp(n - j, 0, 8)));
            break;
        }
        count = std::min(count, lineBytes - j);
        const int stored = std::clamp(n - j, 0, count);
        if (stored == 1)
            row[j] = static_cast<unsigned char>(value);
        else
            std::memset(row + j, value, std::size_t(stored));
        j += count;
    }
    endLine(runs);
}
