// The two row interfaces every image format of the library is read and written through: a
// Decoder turns the coded rows of an open stream into pixel rows, an Encoder turns pixel rows
// into coded rows. The front ends own the stream and the rows; a codec only moves bytes
// between them and keeps one status code at a time (0 when all is well). Codecs never show a
// message.
#pragma once

#include <cstdint>

class Decoder {
public:
    virtual ~Decoder() = default;
    // Decodes the next row of n pixels into row; returns status().
    virtual std::int16_t decode(unsigned char* row, std::int16_t n) = 0;
    virtual std::int16_t init() = 0;
    virtual std::int16_t term() = 0;
    virtual std::int16_t status() = 0;
};

class Encoder {
public:
    virtual ~Encoder() = default;
    // Encodes the row of n pixels as the next coded row; returns status().
    virtual std::int16_t encode(unsigned char* row, std::int16_t n) = 0;
    virtual std::int16_t init() = 0;
    virtual std::int16_t term() = 0;
    virtual std::int16_t status() = 0;
};
