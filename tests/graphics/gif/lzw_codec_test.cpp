/*
 * Checks the GIF LZW encoder and decoder against each other and against streams built code by
 * code, so that a mistake both share would still show. Pictures go through EncodeImage and
 * DecodeImage and must come back equal, while TraceCodes and CodeWriter give access to the single
 * codes in between. CodeWriter takes each width from its caller, which lets a test write broken
 * streams too. The other tests drive GifEncoder and GifDecoder directly to pin down status values,
 * row filling and hash slots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "tests/graphics/gif/code_writer.h"
#include "tests/graphics/gif/lzw_codec.h"

namespace {

using namespace gif_test;

Image Pixels(int width, int height, std::vector<std::uint8_t> pixels) { return Image{width, height, std::move(pixels)}; }

// The codes of image data, read at the widths a decoder uses.
std::vector<int> TraceCodes(const Bytes& subBlocks, int minCodeSize)
{
    // Joins the sub-blocks first, because a code may straddle two of them: each starts with its
    // length byte, and a length of 0 ends the chain.
    Bytes data;
    for (std::size_t at = 0; at < subBlocks.size() && subBlocks[at] != 0; at += subBlocks[at] + 1u)
        data.insert(data.end(), subBlocks.begin() + static_cast<long>(at) + 1,
                    subBlocks.begin() + static_cast<long>(at) + 1 + subBlocks[at]);
    const int clear = 1 << minCodeSize;
    int width = minCodeSize + 1;
    int nextFree = clear + 2;
    bool first = true;
    std::vector<int> codes;
    // Leftover bits that cannot make a whole code are padding and stay unread.
    for (std::size_t bit = 0; bit + static_cast<std::size_t>(width) <= data.size() * 8;) {
        int code = 0;
        for (int i = 0; i < width; ++i, ++bit)
            code |= (data[bit / 8] >> (bit % 8) & 1) << i;
        codes.push_back(code);
        if (code == clear) {
            width = minCodeSize + 1;
            nextFree = clear + 2;
            first = true;
        } else if (code == clear + 1) {
            break;
        } else if (first) {
            // The first code after a clear has no predecessor to extend, so it adds no entry and
            // leaves nextFree alone.
            first = false;
        } else if (++nextFree == 1 << width && width < 12) {
            // With 8-bit pixels nextFree starts at 258 and grows from the second code on, so code
            // 255 brings it to 512 and code 256 is read with 10 bits. At 12 bits the width stays
            // put, even when nextFree reaches 4096.
            ++width;
        }
    }
    return codes;
}

TEST(LzwCodec, OnePixelImageIsClearPixelAndEndInOneSubBlock)
{
    const Bytes data = EncodeImage(Pixels(1, 1, {1}), 2);
    // The codes add up to 4 + (1 << 3) + (5 << 6) = 0x14C, stored low byte first between the
    // length 2 and the closing 0.
    EXPECT_EQ(data, (Bytes{2, 0x4C, 0x01, 0}));  // 3-bit codes 4, 1, 5
    const Decoded decoded = DecodeImage(data, 2, 1, 1);
    EXPECT_EQ(decoded.image.pixels, (std::vector<std::uint8_t>{1}));
    EXPECT_EQ(decoded.status, 0);
}

TEST(LzwCodec, ImagesRoundTripAtEveryCodeSize)
{
    for (std::int16_t m = 1; m <= 8; ++m) {
        // Pixel values stay below 1 << m, because the encoder keeps only the low m bits and larger
        // values would not come back.
        const int colors = 1 << m;
        const struct {
            const char* name;
            Image image;
        } cases[] = {
            {"noise 61x37", Noise(61, 37, colors, m)},
            {"noise 300x300 (the table fills many times)", Noise(300, 300, colors, m + 100u)},
            {"gradient 300x20", Gradient(300, 20, colors)},
            {"noise 2048x3", Noise(2048, 3, colors, m + 200u)},
            {"one column", Noise(1, 100, colors, m + 300u)},
            {"one pixel", Pixels(1, 1, {static_cast<std::uint8_t>(colors - 1)})},
            {"one colour", Pixels(64, 64, std::vector<std::uint8_t>(64 * 64, 1))},
            {"one colour in wide rows (strings longer than what is left of a sub-block)",
             Pixels(2048, 16, std::vector<std::uint8_t>(2048 * 16, 1))},
        };
        for (const auto& c : cases) {
            const Decoded decoded = DecodeImage(EncodeImage(c.image, m), m, c.image.width, c.image.height);
            EXPECT_EQ(decoded.image.pixels, c.image.pixels) << c.name << ", code size " << m;
            EXPECT_EQ(decoded.status, 0) << c.name << ", code size " << m;
        }
    }
}

TEST(LzwCodec, EncoderWidensAndClearsWhereTheDecoderExpects)
{
    const std::vector<int> codes = TraceCodes(EncodeImage(Noise(256, 256, 256), 8), 8);
    ASSERT_EQ(codes.front(), 256);
    ASSERT_EQ(codes.back(), 257);
    // A clear follows the code that assigns entry 4095: a table holds the first code after the
    // clear and one code per entry 258 to 4094 (the decoder makes each one code later).
    std::vector<std::size_t> clears;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == 256)
            clears.push_back(i);
    // At 3838 codes a table, 65536 noise pixels need about 17 tables; the bound makes sure the
    // loop below has enough to compare.
    ASSERT_GT(clears.size(), 10u);
    for (std::size_t k = 1; k < clears.size(); ++k)
        EXPECT_EQ(clears[k] - clears[k - 1] - 1, 1u + (4094 - 258 + 1)) << "table " << k;
}

TEST(LzwCodec, EncoderWidensTo10BitsAfterTheCodeThatMakesEntry512)
{
    // No pair of neighbours repeats, so every pixel but the last is written as its own code and
    // the k-th code assigns entry 257 + k.
    std::vector<std::uint8_t> pixels;
    for (int p = 0; p < 256; ++p)
        pixels.push_back(static_cast<std::uint8_t>(p));
    for (int p = 0; p < 88; p += 2)
        pixels.push_back(static_cast<std::uint8_t>(p));
    CodeWriter expected;
    expected.code(256, 9);
    for (std::size_t k = 1; k <= pixels.size(); ++k)
        expected.code(pixels[k - 1], k <= 255 ? 9 : 10);
    expected.code(257, 10);
    const Image row = Pixels(static_cast<int>(pixels.size()), 1, pixels);
    EXPECT_EQ(EncodeImage(row, 8), expected.subBlocks());
    EXPECT_EQ(DecodeImage(expected.subBlocks(), 8, row.width, 1).image.pixels, pixels);
}

// A stream spelled out code by code. The widths are explicit, so a case has to follow the
// decoder's growth itself: at code size 2 the third code after a clear brings the next free entry
// from 6 to 8, and the following code takes 4 bits.
struct HandMadeCase {
    const char* name;
    std::int16_t minCodeSize;
    std::vector<std::pair<unsigned, int>> codes;  // value, width
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    std::int16_t status;
};

TEST(LzwCodec, DecoderFollowsHandMadeStreams)
{
    // Code 6 sent straight after pixel 1 names the entry still being made, which is the previous
    // string plus its own first pixel: 1, 1. In the row-crossing case entry 6 is 1, 2 and entry 7
    // is 2, 1. Where data ends early, pixels that no code reached keep the value of the line
    // before, or 0 in the first line: after 1, 2 comes 3, 2 twice.
    const HandMadeCase cases[] = {
        {"several clears, then the first pixel", 2, {{4, 3}, {4, 3}, {4, 3}, {1, 3}, {2, 3}, {5, 3}}, 2, 1, {1, 2}, 0},
        {"the next free code as second code", 2, {{4, 3}, {1, 3}, {6, 3}, {5, 3}}, 3, 1, {1, 1, 1}, 0},
        {"a string that crosses the row end", 2, {{4, 3}, {1, 3}, {2, 3}, {6, 3}, {7, 4}, {5, 4}}, 3, 2,
         {1, 2, 1, 2, 2, 1}, 0},
        {"a code above the next free code", 2, {{4, 3}, {1, 3}, {7, 3}, {1, 3}}, 3, 1, {1, 0, 0}, 16},
        {"a string code right after a clear", 8, {{256, 9}, {300, 9}, {258, 9}, {258, 9}}, 4, 1, {0, 0, 0, 0}, 16},
        {"pixels behind the end code", 2, {{4, 3}, {1, 3}, {5, 3}, {2, 3}, {3, 3}, {5, 3}}, 2, 2, {1, 0, 1, 0}, 0},
        {"data that ends within a row", 2, {{4, 3}, {1, 3}, {2, 3}, {3, 3}, {5, 4}}, 2, 3, {1, 2, 3, 2, 3, 2}, 0},
        {"no pixels at all", 2, {{4, 3}, {5, 3}}, 2, 2, {0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        CodeWriter writer;
        for (const auto& [value, width] : c.codes)
            writer.code(value, width);
        const Decoded decoded = DecodeImage(writer.subBlocks(), c.minCodeSize, c.width, c.height);
        EXPECT_EQ(decoded.image.pixels, c.pixels) << c.name;
        EXPECT_EQ(decoded.status, c.status) << c.name;
    }
}

// Codes that fill the table up to entry 4095 at the widths the decoder reads them.
CodeWriter FullTable()
{
    CodeWriter writer;
    writer.code(256, 9).code(0, 9);
    int width = 9;
    // Each code after the first adds one entry, so 3838 zeros take nextFree from 258 to 4096. The
    // encoder itself clears one code sooner; this stream goes to the last point at which the
    // decoder still accepts a clear.
    for (int nextFree = 258; nextFree < 4096;) {
        writer.code(0, width);
        if (++nextFree == 1 << width && width < 12)
            ++width;
    }
    return writer;
}

TEST(LzwCodec, FullTableMustBeFollowedByAClearCode)
{
    const int pixels = 1 + (4096 - 258);
    CodeWriter withoutClear = FullTable();
    withoutClear.code(0, 12).code(257, 12);
    const Decoded stopped = DecodeImage(withoutClear.subBlocks(), 8, pixels + 1, 1);
    EXPECT_EQ(stopped.status, 32);

    CodeWriter withClear = FullTable();
    withClear.code(256, 12).code(7, 9).code(257, 9);
    const Decoded goesOn = DecodeImage(withClear.subBlocks(), 8, pixels + 1, 1);
    EXPECT_EQ(goesOn.status, 0);
    EXPECT_EQ(goesOn.image.pixels.back(), 7);
}

TEST(LzwCodec, StreamEndsAreReportedByTheStreamsIndicators)
{
    // Image data cut off by the end of the file, within a sub-block.
    CodeWriter writer;
    writer.code(4, 3).code(1, 3).code(2, 3);
    Bytes cut = writer.subBlocks();
    cut.pop_back();
    // The length byte now promises 9 bytes where 2 remain. The pixels 1 and 2 coded in those bytes
    // are not delivered, because the sub-block cannot be read whole.
    cut[0] = 9;
    const Decoded decoded = DecodeImage(cut, 2, 3, 1);
    EXPECT_EQ(decoded.status, 2);
    EXPECT_EQ(decoded.image.pixels, (std::vector<std::uint8_t>{0, 0, 0}));
}

TEST(LzwCodec, DecodeCopiesAtMostTheRowWidthAndZeroesTheRest)
{
    CodeWriter writer;
    writer.code(4, 3).code(1, 3).code(2, 3).code(3, 3).code(5, 3);
    ByteStream in(writer.subBlocks());
    GifDecoder decoder(in.get(), 2, 3);
    decoder.init();
    std::vector<std::uint8_t> row(5, 9);
    EXPECT_EQ(decoder.decode(row.data(), 5), 0);
    EXPECT_EQ(row, (std::vector<std::uint8_t>{1, 2, 3, 0, 0}));
    row.assign(5, 9);
    // The data is finished, so the decoder hands out its kept line again, only the 2 pixels asked
    // for, and must not touch the rest of the buffer.
    EXPECT_EQ(decoder.decode(row.data(), 2), 0);
    EXPECT_EQ(row, (std::vector<std::uint8_t>{1, 2, 9, 9, 9}));
}

TEST(LzwCodec, CodeSizesOutsideOneToEightAreRefused)
{
    // The status is set by the constructor and init() does not reset it. A refused decoder still
    // zeroes the row, and a refused encoder writes no byte, not even from term().
    for (const std::int16_t m : {-1, 0, 9, 11, 12, 16}) {
        ByteStream in(Bytes{2, 0xFF, 0xFF, 0});
        GifDecoder decoder(in.get(), m, 4);
        EXPECT_EQ(decoder.status(), 8) << m;
        EXPECT_EQ(decoder.init(), 8) << m;
        std::vector<std::uint8_t> row(4, 9);
        EXPECT_EQ(decoder.decode(row.data(), 4), 8) << m;
        EXPECT_EQ(row, std::vector<std::uint8_t>(4, 0)) << m;

        ByteStream out;
        GifEncoder encoder(out.get(), m);
        EXPECT_EQ(encoder.init(), 8) << m;
        EXPECT_EQ(encoder.encode(row.data(), 4), 8) << m;
        EXPECT_EQ(encoder.term(), 8) << m;
        EXPECT_EQ(out.Bytes(), Bytes{}) << m;
    }
}

TEST(LzwCodec, CodecsCanBeDestroyedThroughEitherBase)
{
    // Deleting an object through a base pointer needs a virtual destructor in that base, and each
    // codec has two bases. The stream is declared first so that it outlives all four codecs.
    ByteStream stream;
    std::unique_ptr<Decoder> decoder(new GifDecoder(stream.get(), 8, 100));
    std::unique_ptr<iCodeStream> decoderStream(new GifDecoder(stream.get(), 8, 100));
    std::unique_ptr<Encoder> encoder(new GifEncoder(stream.get(), 8));
    std::unique_ptr<oCodeStream> encoderStream(new GifEncoder(stream.get(), 8));
    EXPECT_EQ(decoder->status(), 0);
    EXPECT_EQ(encoder->status(), 0);
}

TEST(LzwCodec, EncoderTakesPixelsModuloTheCodeSize)
{
    const Image wide = Pixels(4, 1, {5, 255, 2, 4});
    const Decoded decoded = DecodeImage(EncodeImage(wide, 2), 2, 4, 1);
    EXPECT_EQ(decoded.image.pixels, (std::vector<std::uint8_t>{1, 3, 2, 0}));
}

TEST(LzwCodec, FindstrProbesFromCharacterTimes16XorPrefix)
{
    ByteStream out;
    GifEncoder encoder(out.get(), 8);
    encoder.init();
    // 0x34 * 16 = 0x340, and 0x340 ^ 0x12 = 0x352. The pair 0x02, 0x35 lands there too (0x350 ^
    // 0x02), and once the slot is taken it moves to 850 - 4251 + 5101 = 1700.
    EXPECT_EQ(encoder.findstr(0x12, 0x34), 0x352);  // empty: where the string belongs
    std::uint8_t pixels[] = {0x12, 0x34};
    encoder.encode(pixels, 2);
    EXPECT_EQ(encoder.findstr(0x12, 0x34), 0x352);  // now it holds the string
    // Another string with the same first slot steps back by 5101 - 0x352, wrapping.
    EXPECT_EQ(encoder.findstr(0x02, 0x35), 0x352 - (5101 - 0x352) + 5101);
    EXPECT_EQ(encoder.findstr(0, 0), 0);
}

TEST(LzwCodec, EncoderReportsWriteErrors)
{
    std::FILE* readOnly = std::fopen("/dev/null", "rb");
    ASSERT_NE(readOnly, nullptr);
    GifEncoder encoder(readOnly, 8);
    EXPECT_EQ(encoder.init(), 0);
    const Image noise = Noise(1000, 1, 256);
    std::vector<std::uint8_t> row(noise.pixels);
    EXPECT_EQ(encoder.encode(row.data(), 1000), 4);  // a full sub-block has been written
    EXPECT_EQ(encoder.term(), 4);
    std::fclose(readOnly);
}

TEST(LzwCodec, ArbitraryDataEndsDecodingAtEveryCodeSize)
{
    std::mt19937 random(11);
    for (std::int16_t m = 1; m <= 8; ++m) {
        for (int trial = 0; trial < 40; ++trial) {
            Bytes data(1 + random() % 2000);
            for (auto& byte : data)
                byte = static_cast<std::uint8_t>(random());
            if (trial % 2 == 0) {  // mostly well-formed sub-blocks
                // Setting the low bit keeps each length from being 0, which would end the data at
                // once; the last one may still promise more bytes than are left.
                for (std::size_t at = 0; at < data.size(); at += data[at] + 1u)
                    data[at] = static_cast<std::uint8_t>(data[at] | 1);
            }
            const Decoded decoded = DecodeImage(data, m, 50, 40);
            EXPECT_NE(decoded.status, 8);
        }
    }
}

}  // namespace
