// Whole images through GifEncoder and GifDecoder, in the calling order of the GIF front end.
#pragma once

#include <cstdint>

#include "graphics/gif/gif_decoder.h"
#include "graphics/gif/gif_encoder.h"
#include "tests/graphics/gif/byte_stream.h"
#include "tests/graphics/gif/test_images.h"

namespace gif_test {

// The image data as a GIF file holds it behind the minimum code size byte, with its zero count
// byte.
inline Bytes EncodeImage(const Image& image, std::int16_t minCodeSize)
{
    ByteStream out;
    GifEncoder encoder(out.get(), minCodeSize);
    encoder.init();
    std::vector<std::uint8_t> row(static_cast<std::size_t>(image.width));
    for (int y = 0; y < image.height; ++y) {
        row.assign(image.row(y), image.row(y) + image.width);
        encoder.encode(row.data(), static_cast<std::int16_t>(image.width));
    }
    encoder.term();
    std::fputc(0, out.get());
    return out.Bytes();
}

struct Decoded {
    Image image;
    std::int16_t status = 0;
};

inline Decoded DecodeImage(const Bytes& data, std::int16_t minCodeSize, int width, int height)
{
    ByteStream in(data);
    GifDecoder decoder(in.get(), minCodeSize, static_cast<std::int16_t>(width));
    Decoded result{Image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)}};
    decoder.init();
    for (int y = 0; y < height; ++y)
        decoder.decode(result.image.pixels.data() + static_cast<std::size_t>(y) * width, static_cast<std::int16_t>(width));
    result.status = decoder.term();
    return result;
}

}  // namespace gif_test
