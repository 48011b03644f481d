/*
 * Feeds pixel rows to the PCX run-length encoder and checks the bytes and return codes that come
 * out. Most tests write through a ByteStream: get() hands its stdio stream to the encoder and
 * Bytes() gives the contents to compare. A table of small rows fixes the exact coding, a round
 * trip through PcxDecoder covers each supported pairing of bits and planes with random rows, and
 * two tests cover a device that refuses writes and a line length that is not usable.
 */
#include "graphics/pcx/pcx_encoder.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "graphics/pcx/pcx_decoder.h"
#include "tests/graphics/pcx/pcx_stream.h"
#include "tests/support/byte_stream.h"

namespace {

using Bytes = std::vector<unsigned char>;
using tolvarin::test::ByteStream;

Bytes Repeat(std::size_t count, unsigned char value) { return Bytes(count, value); }

// One row and its coded form. At 8 bits the row holds one byte per plane for each pixel,
// interleaved; at lower depths it holds one colour index per pixel whatever the number of planes.
// The name becomes part of the test's name, so it has to be unique and free of spaces.
struct EncodeCase {
    std::string name;
    int bitpx;
    int nplanes;
    int bplin;
    Bytes row;
    Bytes file;
};

class PcxEncoderTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(PcxEncoderTest, WritesRunLengthPlaneLines)
{
    const EncodeCase& c = GetParam();
    PCXHEADER header = PcxHeader(c.bitpx, c.nplanes, c.bplin);
    ByteStream stream;
    std::unique_ptr<Encoder> encoder = std::make_unique<PcxEncoder>(stream.get(), header);
    ASSERT_EQ(encoder->init(), 0);
    Bytes row = c.row;
    // encode() counts pixels, not bytes: the six bytes of ThreePlanesOfEightBits are two pixels.
    const std::size_t pixels = c.bitpx == 8 ? row.size() / std::size_t(c.nplanes) : row.size();
    EXPECT_EQ(encoder->encode(row.data(), std::int16_t(pixels)), 0);
    EXPECT_EQ(encoder->term(), 0);
    EXPECT_EQ(stream.Bytes(), c.file);
}

// A count byte is 0xC0 plus a run of at most 63, so 130 fives become 63 + 63 + 4: 255, 255 and
// 196. A lone byte below 0xC0 stands for itself, but 200 would read as a count and needs 193
// before it. With four planes, bit 0 of the indices fills the first plane line: 15, 11, 13, 9 have
// it set and 14, 10, 12, 8 do not, giving 0xF0.
INSTANTIATE_TEST_SUITE_P(Runs, PcxEncoderTest,
    testing::Values(
        EncodeCase{"RunOf130", 8, 1, 130, Repeat(130, 5), {255, 5, 255, 5, 196, 5}},
        EncodeCase{"RunOf64", 8, 1, 64, Repeat(64, 7), {255, 7, 7}},
        EncodeCase{"RunOf64OfAHighByte", 8, 1, 64, Repeat(64, 200), {255, 200, 193, 200}},
        EncodeCase{"SingleBytes", 8, 1, 2, {200, 191}, {193, 200, 191}},
        EncodeCase{"LineIsZeroFilled", 8, 1, 4, {5, 5}, {0xC2, 5, 0xC2, 0}},
        EncodeCase{"ThreePlanesOfEightBits", 8, 3, 2, {1, 2, 3, 4, 5, 6}, {1, 4, 2, 5, 3, 6}},
        EncodeCase{"FourPlanesOfOneBit", 1, 4, 1, {15, 11, 13, 9, 14, 10, 12, 8},
                   {0xC1, 0xF0, 0xC1, 0xCC, 0xAA, 0xC1, 0xFF}},
        EncodeCase{"PackedNibbles", 4, 1, 2, {1, 2, 3}, {0x12, 0x30}},
        // pixels that do not fit the plane line are dropped, not written past the buffer
        EncodeCase{"RowLongerThanThePlaneLine", 8, 1, 2, {1, 2, 3, 4}, {1, 2}},
        EncodeCase{"BitsLongerThanThePlaneLine", 1, 1, 1, Repeat(12, 1), {0xC1, 0xFF}}),
    [](const testing::TestParamInfo<EncodeCase>& info) { return info.param.name; });

TEST(PcxEncoder, DecoderReadsBackEveryDepth)
{
    std::mt19937 random(7);
    for (const auto& [bits, planes] : {std::pair{1, 1}, std::pair{1, 4}, std::pair{2, 1}, std::pair{4, 1},
                                       std::pair{8, 1}, std::pair{8, 3}}) {
        const int width = 37;
        // Plane lines are rounded up to an even number of bytes: 37 pixels at 4 bits need 19 bytes
        // and get 20.
        const int bplin = ((width * bits + 7) / 8 + 1) / 2 * 2;
        PCXHEADER header = PcxHeader(bits, planes, bplin);
        const int bytesPerPixel = bits == 8 ? planes : 1;
        const unsigned valueMask = bits == 8 ? 0xFF : (1u << (bits * planes)) - 1;
        std::vector<Bytes> rows(5, Bytes(std::size_t(width * bytesPerPixel)));
        // About a quarter of the bytes are 200, which makes runs and needs a count byte at 8 bits.
        // At lower depths 200 lies outside the mask, so the encoder must drop the high bits: with
        // four planes it reads back as 8.
        for (Bytes& row : rows)
            for (unsigned char& p : row)
                p = static_cast<unsigned char>(random() % 4 == 0 ? 200 : random() & valueMask);

        ByteStream stream(PcxFile(header, {}));
        std::fseek(stream.get(), 128, SEEK_SET);
        std::unique_ptr<Encoder> encoder = std::make_unique<PcxEncoder>(stream.get(), header);
        for (Bytes row : rows)
            ASSERT_EQ(encoder->encode(row.data(), width), 0);
        // Reading follows writing on the same stream, which stdio allows only after a flush or a
        // seek.
        std::fflush(stream.get());

        std::unique_ptr<Decoder> decoder = std::make_unique<PcxDecoder>(stream.get(), header);
        ASSERT_EQ(decoder->init(), 0);
        for (const Bytes& expected : rows) {
            Bytes row(expected.size());
            decoder->decode(row.data(), width);
            Bytes masked = expected;
            for (unsigned char& p : masked)
                p = static_cast<unsigned char>(p & valueMask);
            ASSERT_EQ(row, masked) << bits << " bits, " << planes << " planes";
        }
    }
}

TEST(PcxEncoder, WriteErrorStopsTheScanLine)
{
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    // Without a buffer the device's refusal reaches encode() at once instead of turning up at
    // fclose(). The expected 4 is an error code, not the count of pixels passed in; success is 0.
    std::setvbuf(full, nullptr, _IONBF, 0);
    PCXHEADER header = PcxHeader(8, 3, 4);
    std::unique_ptr<Encoder> encoder = std::make_unique<PcxEncoder>(full, header);
    Bytes row(12, 1);
    EXPECT_EQ(encoder->encode(row.data(), 4), 4);
    EXPECT_EQ(encoder->encode(row.data(), 4), 4);
    std::fclose(full);
}

TEST(PcxEncoder, NegativeLineLengthMeansNoBuffer)
{
    ByteStream stream;
    PCXHEADER header = PcxHeader(8, 1, -2);
    std::unique_ptr<Encoder> encoder = std::make_unique<PcxEncoder>(stream.get(), header);
    Bytes row(4, 1);
    EXPECT_EQ(encoder->init(), 8);
    EXPECT_EQ(encoder->encode(row.data(), 4), 8);
    EXPECT_TRUE(stream.Bytes().empty());
}

}  // namespace
