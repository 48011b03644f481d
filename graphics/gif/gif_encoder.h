// GifEncoder: the LZW encoder of GIF image data, one image per object: init once, encode every
// row in order (strings continue across rows), term once; the caller then writes the zero count
// byte that ends the image data. A clear code follows the code that assigns the last entry, 4095.
// Pixels are taken modulo 2 to the minimum code size, so no pixel can pass for a control code.
//
// Status values, one at a time: 0 no error; 4 write error on the stream; 8 the constructor could
// not set up its tables (no memory, or a minimum code size outside 1 to 8), and the encoder
// writes nothing. Once the status is not 0 the encoder takes no more pixels.
#pragma once

#include <cstdint>
#include <cstdio>

#include "graphics/bmp/row_codec.h"
#include "graphics/gif/ocode_stream.h"

class GifEncoder : public Encoder, public oCodeStream {
public:
    // fp is positioned just behind the minimum code size byte, which the caller has written.
    GifEncoder(std::FILE* fp, std::int16_t minCodeSize);
    ~GifEncoder() override;
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    std::int16_t encode(unsigned char* pixels, std::int16_t n) override;
    // Writes the clear code that starts the data.
    std::int16_t init() override;
    // Writes the pending string and the end code, and the last sub-block.
    std::int16_t term() override;
    std::int16_t status() override;

    // Empties the string table.
    void clear();
    // The slot of the string (prefix, character): the one that holds it, or the empty one where
    // it belongs.
    std::int16_t findstr(std::int16_t prefixCode, std::int16_t character);

private:
    void PlaceSlots();

    std::int16_t statusCode = 0;
    std::int16_t started = 0;
    std::int16_t clearCode = 0;
    std::int16_t hashSize = 5101;
    std::int16_t initialWidth = 0;
    std::int16_t currentWidth = 0;
    std::int16_t maxWidth = 12;
    std::int16_t nextCode = 0;
    std::int16_t limit = 0;
    std::int16_t currentPrefix = 0;
    std::int16_t currentChar = 0;
    std::int16_t clearCode2 = 0;
    std::int16_t endCode = 0;
    std::int16_t* codes = nullptr;     // -1 marks an empty slot
    std::int16_t* prefixes = nullptr;
    std::int16_t* characters = nullptr;
    std::uint8_t pixelMask = 0;
    // The strings the table holds, by prefix << minimum code size | character: a bit each, set
    // when the table holds the string, its code, and each code's string. encode works with them
    // alone; findstr's slot table is filled from them in code order when it is asked. clear
    // empties them through each code's string.
    std::uint64_t* stringBits = nullptr;
    std::int16_t* stringCodes = nullptr;
    std::int32_t* codeStrings = nullptr;
    bool slotsPlaced = true;  // whether codes, prefixes and characters hold every string
};
