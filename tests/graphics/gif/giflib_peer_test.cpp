// Our LZW codec against Debian's giflib on the same images: what giflib wrote decodes to its
// indices here, and what we wrote decodes in giflib to ours.
#include <gtest/gtest.h>

#include "tests/graphics/gif/giflib_peer.h"
#include "tests/graphics/gif/lzw_codec.h"

namespace {

using namespace gif_test;

struct PeerCase {
    std::string name;
    Image image;
};

// Shapes that strain different parts of the codec: 90000 noisy pixels, very wide rows, the highest
// index alone, and rows of one pixel, where codes have to run on across the row calls. The seeds
// depend on the depth, so each depth gets its own noise.
std::vector<PeerCase> PeerImages(int bits)
{
    const int colors = 1 << bits;
    return {
        {"noise 300x300 (the table fills many times)", Noise(300, 300, colors, static_cast<unsigned>(bits))},
        {"noise 2048x4", Noise(2048, 4, colors, 50u + static_cast<unsigned>(bits))},
        {"gradient 257x100", Gradient(257, 100, colors)},
        {"one pixel", Image{1, 1, {static_cast<std::uint8_t>(colors - 1)}}},
        {"one column", Noise(1, 77, colors, 90u + static_cast<unsigned>(bits))},
    };
}

TEST(GiflibPeer, WhatGiflibWroteDecodesToItsIndices)
{
    // Starts at 2 because giflib stores 1-bit images with code size 2, which would fail the check
    // of minCodeSize against bits.
    for (int bits = 2; bits <= 8; ++bits) {
        for (const auto& c : PeerImages(bits)) {
            const Bytes file = GiflibWrite(c.image, bits);
            // giflib has to read back its own file first; otherwise a mismatch below could not be
            // laid to our decoder.
            ASSERT_EQ(GiflibRead(file).pixels, c.image.pixels) << "peer round trip, " << c.name;
            const ImageData data = CutImageData(file);
            ASSERT_EQ(data.minCodeSize, bits);
            const Decoded decoded = DecodeImage(data.subBlocks, data.minCodeSize, c.image.width, c.image.height);
            EXPECT_EQ(decoded.image.pixels, c.image.pixels) << c.name << ", code size " << bits;
            EXPECT_EQ(decoded.status, 0) << c.name << ", code size " << bits;
        }
    }
}

TEST(GiflibPeer, WhatWeWroteDecodesInGiflibToOurIndices)
{
    for (int bits = 1; bits <= 8; ++bits) {  // giflib itself writes 1-bit images with code size 2
        for (const auto& c : PeerImages(bits)) {
            const auto m = static_cast<std::int16_t>(bits);
            // The header must name the same code size the encoder used, so m goes to both.
            const Bytes file = WrapImageData(EncodeImage(c.image, m), bits, m, c.image.width, c.image.height);
            EXPECT_EQ(GiflibRead(file).pixels, c.image.pixels) << c.name << ", code size " << bits;
        }
    }
}

}  // namespace
