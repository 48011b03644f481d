// oCodeStream: writes variable-width codes, least significant bit first, as data sub-blocks of
// GIF image data: blocks of 255 bytes as they fill, one shorter block at flush, never an empty one.
// The zero count byte that ends the data is the caller's. The stream belongs to the caller.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>

class oCodeStream {
public:
    oCodeStream(std::FILE* fp, std::int16_t width);
    virtual ~oCodeStream();

    // Each answers 0, or 4 when the stream's error indicator is set.
    std::int16_t putbyte(std::uint8_t value);
    std::int16_t putcode(std::int16_t value);
    // Writes a partly filled byte and the pending bytes as a last sub-block.
    std::int16_t flush();

protected:
    // putbyte and putcode without the test of the stream's error indicator, inline for the
    // encoder's loop; the encoder tests the stream once per row.
    void appendByte(std::uint8_t value)
    {
        block[count++] = value;
        if (count == 255)
            writeBlock();
    }
    void appendCode(std::int16_t value);

    std::FILE* fp;
    std::uint8_t block[255] = {};
    std::int16_t count = 0;    // pending bytes in block
    std::int16_t width;        // code width in bits
    std::uint8_t byte = 0;     // the byte being assembled
    std::uint8_t byteMask = 1; // its next free bit

private:
    void writeBlock();
};

// Puts the code above the bits already in the byte being assembled and hands on every byte
// that fills: at most two, stored without a test for a full block while two more cannot fill it.
inline void oCodeStream::appendCode(std::int16_t value)
{
    int pending = std::countr_zero(byteMask);  // bits already in byte
    std::uint32_t bits = byte | (std::uint32_t{static_cast<std::uint16_t>(value)} & ((1u << width) - 1)) << pending;
    pending += width;
    if (count < 255 - 2) {
        block[count] = static_cast<std::uint8_t>(bits);
        block[count + 1] = static_cast<std::uint8_t>(bits >> 8);
        count = static_cast<std::int16_t>(count + (pending >> 3));
        bits >>= pending & ~7;
        pending &= 7;
    } else {
        for (; pending >= 8; pending -= 8, bits >>= 8)
            appendByte(static_cast<std::uint8_t>(bits));
    }
    byte = static_cast<std::uint8_t>(bits);
    byteMask = static_cast<std::uint8_t>(1u << pending);
}
