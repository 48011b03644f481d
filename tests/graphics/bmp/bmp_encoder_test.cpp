/*
 * Checks the BMP row encoder by writing rows to a temporary stream, comparing the raw bytes, then
 * rewinding the same stream and decoding it again. AsStored supplies the expected pixels, because
 * the low depths do not keep the whole byte. Separate tests cover the channel swap in the caller's
 * row, long rows and a failing write.
 */
#include "graphics/bmp/bmp_encoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/bmp/bmp_decoder.h"
#include "tests/graphics/bmp/stored_pixels.h"
#include "tests/support/byte_stream.h"

namespace {

using Bytes = std::vector<unsigned char>;
using tolvarin::test::ByteStream;

struct EncodeCase {
    std::int16_t bits;
    Bytes pixels;
    Bytes file;
};

class BmpEncoderTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(BmpEncoderTest, WritesPaddedRowsThatDecodeBack)
{
    const EncodeCase& c = GetParam();
    ByteStream stream;
    BmpEncoder encoder(stream.get(), c.bits);
    // encode needs a writable row and swaps the channels of a 24-bit one in place, so the
    // parameter's pixels are copied first.
    Bytes row = c.pixels;
    const std::int16_t width = std::int16_t(c.bits == 24 ? row.size() / 3 : row.size());
    EXPECT_EQ(encoder.encode(row.data(), width), 0);
    EXPECT_EQ(encoder.term(), 0);
    EXPECT_EQ(stream.Bytes(), c.file);

    // Encoder and decoder share one stream, which stands at its end after writing.
    std::rewind(stream.get());
    BmpDecoder decoder(stream.get(), 0, c.bits);
    // The 0xEE fill makes a pixel the decoder skips show up as a difference.
    Bytes decoded(c.pixels.size(), 0xEE);
    decoder.decode(decoded.data(), width);
    EXPECT_EQ(decoded, AsStored(c.pixels, c.bits));
}

INSTANTIATE_TEST_SUITE_P(Depths, BmpEncoderTest,
    testing::Values(EncodeCase{1, {0, 7, 0, 1, 1}, {0x58, 0, 0, 0}},
                    EncodeCase{4, {1, 2, 3}, {0x12, 0x30, 0, 0}},
                    EncodeCase{4, {5, 0x31}, {0x51, 0, 0, 0}},
                    EncodeCase{8, {9, 8, 7, 6, 5}, {9, 8, 7, 6, 5, 0, 0, 0}},
                    EncodeCase{24, {1, 2, 3, 4, 5, 6}, {3, 2, 1, 6, 5, 4, 0, 0}}));

TEST(BmpEncoder, TwentyFourBitRowIsSwappedInPlace)
{
    ByteStream stream;
    BmpEncoder encoder(stream.get(), 24);
    Bytes row{10, 20, 30};
    encoder.encode(row.data(), 1);
    EXPECT_EQ(row, (Bytes{30, 20, 10}));
}

TEST(BmpEncoder, LongRowsAreOnePaddedStride)
{
    // wider than the encoder's packing piece, at every depth
    for (const std::int16_t bits : {1, 4, 8}) {
        Bytes row(5001);
        for (std::size_t x = 0; x < row.size(); ++x)
            row[x] = static_cast<unsigned char>(x * 7 % 16);
        ByteStream stream;
        BmpEncoder encoder(stream.get(), bits);
        encoder.encode(row.data(), std::int16_t(row.size()));
        const Bytes file = stream.Bytes();
        // 5001 pixels take 628 bytes at 1 bit, 2504 at 4 and 5004 at 8; padding between pieces of
        // the row would make the file longer.
        ASSERT_EQ(file.size(), std::size_t((5001 * bits + 31) / 32 * 4)) << bits << " bits";
        std::rewind(stream.get());
        BmpDecoder decoder(stream.get(), 0, bits);
        Bytes decoded(row.size());
        decoder.decode(decoded.data(), std::int16_t(row.size()));
        EXPECT_EQ(decoded, AsStored(row, bits)) << bits << " bits";
    }
}

TEST(BmpEncoder, WriteErrorIsReported)
{
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    // Without a buffer the failed write shows in encode itself and not only at a later flush.
    std::setvbuf(full, nullptr, _IONBF, 0);
    BmpEncoder encoder(full, 8);
    Bytes row(16, 1);
    // Success returns 0, so this 16 is the error status and not a count of the row's pixels.
    EXPECT_EQ(encoder.encode(row.data(), 16), 16);
    EXPECT_EQ(encoder.status(), 16);
    std::fclose(full);
}

}  // namespace
