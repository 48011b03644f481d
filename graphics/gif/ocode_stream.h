// oCodeStream: writes variable-width codes, least significant bit first, as data sub-blocks of
// GIF image data: blocks of 255 bytes as they fill, one shorter block at flush, never an empty one.
// The zero count byte that ends the data is the caller's. The stream belongs to the caller.
#pragma once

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
    std::FILE* fp;
    std::uint8_t block[255] = {};
    std::int16_t count = 0;    // pending bytes in block
    std::int16_t width;        // code width in bits
    std::uint8_t byte = 0;     // the byte being assembled
    std::uint8_t byteMask = 1; // its next free bit

private:
    void writeBlock();
};
