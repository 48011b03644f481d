#include "graphics/gif/ocode_stream.h"

#include <algorithm>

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
    appendByte(value);
    return std::ferror(fp) ? kStreamError : 0;
}

std::int16_t oCodeStream::putcode(std::int16_t value)
{
    appendCode(value);
    return std::ferror(fp) ? kStreamError : 0;
}

std::int16_t oCodeStream::flush()
{
    if (byteMask != 1) {
        appendByte(byte);
        byte = 0;
        byteMask = 1;
    }
    if (count > 0)
        writeBlock();
    return std::ferror(fp) ? kStreamError : 0;
}
