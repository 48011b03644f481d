#include "graphics/gif/icode_stream.h"

#include <algorithm>

// GIF codes are at most 12 bits wide.
iCodeStream::iCodeStream(std::FILE* fp_, std::int16_t width_) : fp(fp_), width(std::clamp<std::int16_t>(width_, 1, 12)) {}

iCodeStream::~iCodeStream() = default;

std::int16_t iCodeStream::getbyte()
{
    if (position >= count) {
        const int next = std::fgetc(fp);
        if (next == EOF || next == 0) {
            count = next == EOF ? count : 0;
            position = count;
            return -1;
        }
        count = static_cast<std::int16_t>(next);
        if (std::fread(block, 1, static_cast<std::size_t>(count), fp) != static_cast<std::size_t>(count)) {
            position = count;
            return -1;
        }
        position = 0;
    }
    return block[position++];
}

std::int16_t iCodeStream::getcode() { return nextCode(); }
