// iCodeStream: reads variable-width codes, least significant bit first, from the data sub-blocks
// of GIF image data (a count byte of 1 to 255, that many bytes, ...; a count of 0 ends the data).
// The stream belongs to the caller: it is read here, never repositioned or closed.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>

class iCodeStream {
public:
    iCodeStream(std::FILE* fp, std::int16_t width);
    virtual ~iCodeStream();

    // The next data byte (0 to 255), or -1 at the zero count byte, at end of file or after a
    // short sub-block; a further call then reads the stream's next byte as a new count.
    std::int16_t getbyte();
    // The next code of the current width, or -1 when the data ends within it.
    std::int16_t getcode();

protected:
    // getbyte and getcode, inline for the decoder's loop.
    std::int16_t nextByte() { return position < count ? block[position++] : getbyte(); }
    std::int16_t nextCode();
    std::int16_t nextCodeAcrossBlocks();

    std::FILE* fp;
    std::uint8_t block[255] = {};
    std::int16_t count = 0;     // data bytes of the current sub-block
    std::int16_t position = 0;  // next byte to take from block
    std::int16_t width;         // code width in bits
    std::uint8_t byte = 0;      // the current data byte
    std::uint8_t byteMask = 0x80;  // the bit of byte read last; 0x80 makes the next bit fetch a byte
    std::int16_t code = 0;      // the code being assembled, then the last code read
    std::int16_t codeMask = 1;  // the next bit of code
};

// A code of at most 12 bits ends within the current byte and the two after it: when the
// sub-block still holds those, the code is taken from them at once.
inline std::int16_t iCodeStream::nextCode()
{
    if (count - position < 2)
        return nextCodeAcrossBlocks();
    const int next = byteMask == 0x80 ? 8 : std::countr_zero(byteMask) + 1;  // next unread bit of byte
    const unsigned window = byte | unsigned{block[position]} << 8 | unsigned{block[position + 1]} << 16;
    code = static_cast<std::int16_t>(window >> next & ((1u << width) - 1));
    const int last = next + width - 1;  // the window's bit that ends the code
    if (last >= 8) {
        position = static_cast<std::int16_t>(position + last / 8);
        byte = block[position - 1];
    }
    byteMask = static_cast<std::uint8_t>(1u << (last % 8));
    codeMask = static_cast<std::int16_t>(1 << width);
    return code;
}
