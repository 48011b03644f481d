// GifDecoder: the LZW decoder of GIF image data, one image per object, one row per decode call,
// rows in file order. Strings continue across rows: pixels that do not fit in a row are delivered
// at the start of the next one.
//
// It trusts nothing in the data: a minimum code size outside 1 to 8 is refused at construction,
// the first code after a clear must be a pixel, and a code above the next free one stops decoding,
// so every table index stays in its table and every prefix walk ends. A full table that is not
// followed by a clear code stops decoding too. Once the data has ended (end code, zero count
// byte, end of file) or decoding has stopped, later calls deliver no new pixels; positions a call
// does not fill keep the previous row's pixels, zero before the first row.
//
// Status values, one at a time: 0 no error; 2 end of file met on the stream; 4 read error on the
// stream; 8 the constructor could not set up its tables (no memory, or a minimum code size outside
// 1 to 8), and the decoder decodes nothing; 16 a code that the table does not hold yet; 32 the
// pixel stack overflowed, or the table was full and the next code was not a clear code.
#pragma once

#include <cstdint>
#include <cstdio>

#include "graphics/bmp/row_codec.h"
#include "graphics/gif/icode_stream.h"

class GifDecoder : public Decoder, public iCodeStream {
public:
    // fp is positioned just behind the minimum code size byte.
    GifDecoder(std::FILE* fp, std::int16_t minCodeSize, std::int16_t rowWidth);
    ~GifDecoder() override;
    GifDecoder(const GifDecoder&) = delete;
    GifDecoder& operator=(const GifDecoder&) = delete;

    // Copies the next row, at most the row width given at construction, to destination; the
    // rest of the n bytes becomes 0.
    std::int16_t decode(unsigned char* destination, std::int16_t n) override;
    // Reads up to the image's first pixel, which the first decode delivers.
    std::int16_t init() override;
    std::int16_t term() override;
    std::int16_t status() override;

    // Empties the string table back to the single pixels.
    void clear();
    // Puts a pixel on the stack of pixels waiting for a row; 0, or 32 when the stack is full.
    std::int16_t push(std::uint8_t pixel);

private:
    // clear, then skip clear codes; the code found must be a pixel or the end code.
    void restart();
    // Decodes codes into the row from at on until end, the data end or a stop; the stack is empty.
    void decodeRow(unsigned char* at, unsigned char* end);
    // Pixels, and strings that fit in the row, until the row is full or a code needs decodeCode:
    // answers that code, read and not decoded yet, or -2 when it stopped before reading one.
    std::int16_t quickCodes(unsigned char*& at, unsigned char* end);
    // Any one code, on the members; answers where the row goes on.
    unsigned char* decodeCode(std::int16_t code, unsigned char* at, unsigned char* end);
    // Pushes the string of a code, last pixel first; answers whether it fitted on the stack.
    bool pushString(std::int16_t code);
    unsigned char* popInto(unsigned char* at, unsigned char* end);
    void addString(std::int16_t code, std::uint8_t first);
    void widenAtLimit();
    void stop(std::int16_t code);

    std::int16_t statusCode = 0;
    std::int16_t clearCode = 0;
    std::int16_t tableSize = 4096;
    std::int16_t rowWidth = 0;
    std::int16_t initialWidth = 0;
    std::int16_t currentWidth = 0;
    std::int16_t maxWidth = 12;
    std::int16_t nextFree = 0;
    std::int16_t limit = 0;
    std::int16_t firstChar = 0;
    std::int16_t previousCode = 0;
    std::int16_t clearCode2 = 0;
    std::int16_t endCode = 0;
    std::int16_t stackDepth = 0;
    std::uint16_t* prefix = nullptr;
    std::uint8_t* suffix = nullptr;
    std::uint8_t* stack = nullptr;  // waiting pixels fill it from its top down, in row order
    std::uint8_t* rowBuffer = nullptr;
    bool ended = false;  // no further code is read
};
