// iCodeStream: reads variable-width codes, least significant bit first, from the data sub-blocks
// of GIF image data (a count byte of 1 to 255, that many bytes, ...; a count of 0 ends the data).
// The stream belongs to the caller: it is read here, never repositioned or closed.
#pragma once

#include <algorithm>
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
    // getbyte, inline for the code readers.
    std::int16_t nextByte() { return position < count ? block[position++] : getbyte(); }
    std::int16_t nextCodeAcrossBlocks();

    // For loops that take many codes: the read position as a bit index into block. A code that
    // starts below wholeCodeEnd lies wholly in the sub-block's data and is taken from block at
    // once (codeAt); so is one in the last bytes of the data, more slowly (lastCodeAt).
    // setReadBit puts the position back into position, byte and byteMask.
    static constexpr unsigned kNotInBlock = 1u << 20;  // the current byte is not block's
    unsigned readBit() const;
    unsigned wholeCodeEnd(int codeWidth) const;
    unsigned codeAt(unsigned bit, unsigned mask) const;
    unsigned lastCodeAt(unsigned bit, unsigned codeWidth) const;
    void setReadBit(unsigned bit);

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

inline unsigned iCodeStream::readBit() const
{
    if (byteMask == 0x80)
        return static_cast<unsigned>(position) * 8;
    if (position == 0 || block[position - 1] != byte)
        return kNotInBlock;
    return static_cast<unsigned>(position - 1) * 8 + static_cast<unsigned>(std::countr_zero(byteMask)) + 1;
}

// codeAt reads the four bytes from the code's first one on.
inline unsigned iCodeStream::wholeCodeEnd(int codeWidth) const
{
    return static_cast<unsigned>(std::clamp(count * 8 - codeWidth + 1, 0, (static_cast<int>(sizeof block) - 3) * 8));
}

inline unsigned iCodeStream::codeAt(unsigned bit, unsigned mask) const
{
    const std::uint8_t* const at = block + (bit >> 3);
    const unsigned window = at[0] | unsigned{at[1]} << 8 | unsigned{at[2]} << 16 | unsigned{at[3]} << 24;
    return window >> (bit & 7) & mask;
}

// Reads no byte behind the code's last one.
inline unsigned iCodeStream::lastCodeAt(unsigned bit, unsigned codeWidth) const
{
    unsigned window = 0;
    for (unsigned at = bit >> 3, shift = 0; at <= (bit + codeWidth - 1) >> 3; ++at, shift += 8)
        window |= unsigned{block[at]} << shift;
    return window >> (bit & 7) & ((1u << codeWidth) - 1);
}

inline void iCodeStream::setReadBit(unsigned bit)
{
    position = static_cast<std::int16_t>((bit + 7) >> 3);
    byteMask = static_cast<std::uint8_t>(1u << ((bit + 7) & 7));
    if (position > 0)
        byte = block[position - 1];
}
