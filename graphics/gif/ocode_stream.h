// oCodeStream: writes variable-width codes, least significant bit first, as data sub-blocks of
// GIF image data: blocks of 255 bytes as they fill, one shorter block at flush, never an empty one.
// The zero count byte that ends the data is the caller's. The stream belongs to the caller.
#pragma once

#include <algorithm>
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

// Puts the bits of the code a run at a time into the free bits of the byte being assembled.
inline void oCodeStream::appendCode(std::int16_t value)
{
    const auto bits = static_cast<unsigned>(static_cast<std::uint16_t>(value));
    int next = std::countr_zero(byteMask);  // next free bit of byte
    for (int done = 0; done < width;) {
        const int take = std::min(8 - next, width - done);
        byte = static_cast<std::uint8_t>(byte | (((bits >> done) & ((1u << take) - 1)) << next));
        done += take;
        next += take;
        if (next == 8) {
            appendByte(byte);
            byte = 0;
            next = 0;
        }
    }
    byteMask = static_cast<std::uint8_t>(1u << next);
}
