/*
 * Turns the sub-blocks of image data into codes by two routes that share position, byte and
 * byteMask. getcode takes a code straight from block when it can, and otherwise
 * nextCodeAcrossBlocks gathers it through getbyte, which loads sub-blocks. The routes can
 * alternate between codes because each leaves the read position in the same form.
 */
#include "graphics/gif/icode_stream.h"

#include <algorithm>
#include <bit>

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
            // Marks the block as used up, so that a further call starts with a count byte instead
            // of handing out bytes the read did not deliver.
            position = count;
            return -1;
        }
        position = 0;
    }
    return block[position++];
}

std::int16_t iCodeStream::getcode()
{
    const unsigned bit = readBit();
    if (bit >= wholeCodeEnd(width))
        return nextCodeAcrossBlocks();
    code = static_cast<std::int16_t>(codeAt(bit, (1u << width) - 1));
    codeMask = static_cast<std::int16_t>(1 << width);
    setReadBit(bit + static_cast<unsigned>(width));
    return code;
}

// Takes the bits of the code a run at a time, bit 0 of each byte first, fetching bytes (and
// sub-blocks) as they are used up.
std::int16_t iCodeStream::nextCodeAcrossBlocks()
{
    // Mask 08h means bits 0 to 3 are taken, so next is 4; a 9-bit code then takes 4 bits here and
    // 5 from the following byte, leaving mask 10h.
    int next = byteMask == 0x80 ? 8 : std::countr_zero(byteMask) + 1;  // next unread bit of byte
    int value = 0;
    for (int have = 0; have < width;) {
        if (next == 8) {
            const std::int16_t fetched = nextByte();
            if (fetched < 0) {
                code = static_cast<std::int16_t>(value);
                byteMask = 0x80;
                return -1;
            }
            byte = static_cast<std::uint8_t>(fetched);
            next = 0;
        }
        const int take = std::min(8 - next, width - have);
        value |= ((byte >> next) & ((1 << take) - 1)) << have;
        have += take;
        next += take;
    }
    byteMask = static_cast<std::uint8_t>(1u << (next - 1));
    code = static_cast<std::int16_t>(value);
    codeMask = static_cast<std::int16_t>(1 << width);
    return code;
}
