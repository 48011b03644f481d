#include "graphics/gif/ocode_stream.h"

#include <algorithm>
#include <bit>

namespace {
constexpr std::int16_t kStreamError = 4;
}

// GIF codes are at most 12 bits wide.
oCodeStream::oCodeStream(std::FILE* fp_, std::int16_t width_) : fp(fp_), width(std::clamp<std::int16_t>(width_, 1, 12)) {}

oCodeStream::~oCodeStream() = default;

// The pending bytes as one sub-block: count byte, then the data.
void oCodeStream::writeBlock()
{
    std::fputc(count, fp);
    std::fwrite(block, 1, static_cast<std::size_t>(count), fp);
    count = 0;
}

std::int16_t oCodeStream::putbyte(std::uint8_t value)
{
    block[count++] = value;
    if (count == 255)
        writeBlock();
    return std::ferror(fp) ? kStreamError : 0;
}

// Puts the bits of the code a run at a time into the free bits of the byte being assembled.
std::int16_t oCodeStream::putcode(std::int16_t value)
{
    const auto bits = static_cast<unsigned>(static_cast<std::uint16_t>(value));
    int next = std::countr_zero(byteMask);  // next free bit of byte
    for (int done = 0; done < width;) {
        const int take = std::min(8 - next, width - done);
        byte = static_cast<std::uint8_t>(byte | (((bits >> done) & ((1u << take) - 1)) << next));
        done += take;
        next += take;
        if (next == 8) {
            const std::int16_t result = putbyte(byte);
            byte = 0;
            next = 0;
            if (result != 0) {
                byteMask = 1;
                return kStreamError;
            }
        }
    }
    byteMask = static_cast<std::uint8_t>(1u << next);
    return 0;
}

std::int16_t oCodeStream::flush()
{
    if (byteMask != 1) {
        putbyte(byte);
        byte = 0;
        byteMask = 1;
    }
    if (count > 0)
        writeBlock();
    return std::ferror(fp) ? kStreamError : 0;
}
