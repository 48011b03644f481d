// The encoder's output and its string table, pinned: the bytes of a few images and the slots
// findstr answers while a table fills, as digests of what this encoder wrote when they were taken.
// A faster encoder must not change either.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/graphics/gif/lzw_codec.h"

namespace {

using namespace gif_test;

// 64-bit FNV-1a.
class Digest {
public:
    void add(std::uint64_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i, value >>= 8)
            hash_ = (hash_ ^ (value & 0xFF)) * 0x100000001B3u;
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325u;
};

std::uint64_t DigestOf(const Bytes& bytes)
{
    Digest digest;
    for (const std::uint8_t byte : bytes)
        digest.add(byte, 1);
    return digest.value();
}

TEST(EncoderOutput, ImageDataIsUnchanged)
{
    const struct {
        const char* name;
        Image image;
        std::int16_t minCodeSize;
        std::size_t size;
        std::uint64_t digest;
    } cases[] = {
        {"noise 2048x64, 8 bits", Noise(2048, 64, 256, 7), 8, 179985, 0xD4ECCB60C7AB8F28u},
        {"gradient 2048x256, 8 bits", Gradient(2048, 256, 256), 8, 157473, 0x5CE6C1C370B2B240u},
        {"noise 500x300, 4 bits", Noise(500, 300, 16, 8), 4, 91495, 0x17627BA37B2638FDu},
        {"gradient 700x90, 2 bits", Gradient(700, 90, 4), 2, 1049, 0x89F3B388D234F281u},
        {"noise 300x200, 1 bit", Noise(300, 200, 2, 9), 1, 8991, 0xA838B0024EE68049u},
        {"one colour 1000x1000, 8 bits", Image{1000, 1000, std::vector<std::uint8_t>(1000 * 1000, 200)}, 8, 1828, 0x6CABBE2501188C81u},
    };
    for (const auto& c : cases) {
        const Bytes data = EncodeImage(c.image, c.minCodeSize);
        EXPECT_EQ(data.size(), c.size) << c.name;
        EXPECT_EQ(DigestOf(data), c.digest) << c.name;
    }
}

// Slots of strings the table holds and of strings it lacks, asked between rows while the tables
// fill up and are cleared again.
TEST(EncoderOutput, FindstrAnswersAreUnchangedAsTheTableFills)
{
    const struct {
        const char* name;
        Image image;
        std::int16_t minCodeSize;
        std::uint64_t digest;
    } cases[] = {
        {"noise 8 bits, 2 pixels a row", Noise(2, 2000, 256, 10), 8, 0x6586A4AC219DD7A0u},
        {"noise 8 bits, 97 pixels a row", Noise(97, 90, 256, 11), 8, 0x7990B1B85C35B7CEu},
        {"gradient 8 bits", Gradient(640, 12, 256), 8, 0x5CCC215FCC103DDFu},
        {"noise 3 bits", Noise(200, 40, 8, 12), 3, 0xBF0712FCCFC29D18u},
    };
    for (const auto& c : cases) {
        ByteStream out;
        GifEncoder encoder(out.get(), c.minCodeSize);
        encoder.init();
        Digest digest;
        std::vector<std::uint8_t> row(static_cast<std::size_t>(c.image.width));
        for (int y = 0; y < c.image.height; ++y) {
            row.assign(c.image.row(y), c.image.row(y) + c.image.width);
            encoder.encode(row.data(), static_cast<std::int16_t>(c.image.width));
            if (y % 9 != 0)
                continue;
            for (std::int16_t prefix = 0; prefix < 4096; prefix = static_cast<std::int16_t>(prefix + 3))
                for (std::int16_t character = 0; character < 256; character = static_cast<std::int16_t>(character + 37))
                    digest.add(static_cast<std::uint16_t>(encoder.findstr(prefix, character)), 2);
        }
        EXPECT_EQ(digest.value(), c.digest) << c.name;
    }
}

}  // namespace
