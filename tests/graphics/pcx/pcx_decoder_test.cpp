/*
 * Decodes PCX image data, built in memory behind a header from PcxHeader, and compares rows and
 * status values. Fixed cases cover the run-length codes, the bit and plane layouts and the places
 * where data can stop. Random 8-bit lines are then checked against ReferenceLines, a second and
 * simpler decoder. Calls go through the Decoder base, with init() before the first decode() and
 * one decode() per line.
 */
#include "graphics/pcx/pcx_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/graphics/pcx/pcx_stream.h"
#include "tests/support/byte_stream.h"

namespace {

using Bytes = std::vector<unsigned char>;
using tolvarin::test::ByteStream;

struct DecodeCase {
    std::string name;
    int bitpx;
    int nplanes;
    int bplin;
    Bytes data;
    // Counts pixels, not bytes: three 8-bit planes give three bytes a pixel, so a width of 2 goes
    // with rows of 6.
    std::int16_t width;
    std::vector<Bytes> rows;  // one per decode call
    std::int16_t status;      // after the last call
};

class PcxDecoderTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(PcxDecoderTest, DecodesScanLines)
{
    const DecodeCase& c = GetParam();
    PCXHEADER header = PcxHeader(c.bitpx, c.nplanes, c.bplin);
    ByteStream stream(PcxFile(header, c.data));
    std::unique_ptr<Decoder> decoder = std::make_unique<PcxDecoder>(stream.get(), header);
    ASSERT_EQ(decoder->init(), 0);
    std::int16_t status = 0;
    for (const Bytes& expected : c.rows) {
        Bytes row(expected.size() + 1, 0xEE);
        status = decoder->decode(row.data(), c.width);
        EXPECT_EQ(row.back(), 0xEE) << "wrote past the row";
        row.pop_back();
        EXPECT_EQ(row, expected);
    }
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(decoder->term(), c.status);
}

// A byte from 0xC0 up holds in its low 6 bits a count for the value after it, so 0xC2, 0x34 is
// 0x34 twice, and 0xF0 itself must be sent as 0xC1, 0xF0. Plane k gives bit k: with planes 0xF0,
// 0xCC, 0xAA, 0xFF the second pixel is 1 + 2 + 8 = 11. A run may go on into the next plane, as
// 0xC3, 7 does over planes of 2 bytes, but its rest is dropped at the end of the line.
INSTANTIATE_TEST_SUITE_P(Runs, PcxDecoderTest,
    testing::Values(
        DecodeCase{"FourPlanesOfOneBitMakeBitsZeroToThree", 1, 4, 1, {0xC1, 0xF0, 0xC1, 0xCC, 0xAA, 0xC1, 0xFF}, 8,
                   {{15, 11, 13, 9, 14, 10, 12, 8}}, 0},
        DecodeCase{"TwoBitPixelsFirstInTheHighBits", 2, 1, 1, {0x1B}, 4, {{0, 1, 2, 3}}, 0},
        DecodeCase{"PackedNibblesWithARun", 4, 1, 3, {0x12, 0xC2, 0x34}, 5, {{1, 2, 3, 4, 3}}, 0},
        DecodeCase{"ZeroDepthAndPlanesCountAsOne", 0, 0, 1, {0xA0}, 8, {{1, 0, 1, 0, 0, 0, 0, 0}}, 0},
        DecodeCase{"CountByte192YieldsNothing", 8, 1, 2, {0xC0, 0x55, 7, 8}, 2, {{7, 8}}, 0},
        DecodeCase{"RunPastTheLineEndIsDropped", 8, 1, 2, {0xC3, 9, 5, 6}, 2, {{9, 9}, {5, 6}}, 0},
        DecodeCase{"ThreePlanesOfEightBitsInterleave", 8, 3, 2, {1, 2, 3, 4, 5, 6}, 2, {{1, 3, 5, 2, 4, 6}}, 0},
        DecodeCase{"RunCrossesIntoTheNextPlane", 8, 3, 2, {0xC3, 7, 8, 9, 10}, 2, {{7, 7, 9, 7, 8, 10}}, 0},
        DecodeCase{"PixelsBeyondTheWidthAreDropped", 8, 1, 4, {0xC4, 3, 1, 2}, 2, {{3, 3}, {1, 2}}, 2},
        // the row in which the data ends is 0 beyond it; later rows are left alone
        DecodeCase{"DataEndsEarly", 8, 1, 4, {1, 2}, 4, {{1, 2, 0, 0}, {0xEE, 0xEE, 0xEE, 0xEE}}, 2},
        DecodeCase{"DataEndsInsideARun", 1, 1, 2, {0xC2}, 16, {Bytes(16, 0)}, 2},
        DecodeCase{"DataEndsAfterLiteralsInAWideLine", 8, 1, 12, {1, 2, 3, 4, 5, 6, 7, 0xC5}, 12,
                   {{1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0}}, 2},
        DecodeCase{"LiteralsAroundRunsInAWideLine", 8, 1, 20,
                   {1, 2, 3, 0xC0, 9, 4, 0xC3, 8, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0xC9, 1, 42}, 20,
                   {{1, 2, 3, 4, 8, 8, 8, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
                    {1, 1, 1, 1, 1, 1, 1, 1, 1, 42, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                   2}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

TEST(PcxDecoder, InitRestartsAtTheImageData)
{
    PCXHEADER header = PcxHeader(8, 1, 2);
    ByteStream stream(PcxFile(header, {4, 5}));
    std::unique_ptr<Decoder> decoder = std::make_unique<PcxDecoder>(stream.get(), header);
    Bytes row(2);
    // The stream is moved away on purpose: init() must find the image data by itself. Called again
    // further down, it also clears the status 2 left by the missing second line.
    std::fseek(stream.get(), 0, SEEK_END);
    EXPECT_EQ(decoder->init(), 0);
    EXPECT_EQ(decoder->decode(row.data(), 2), 0);
    EXPECT_EQ(row, (Bytes{4, 5}));
    EXPECT_EQ(decoder->decode(row.data(), 2), 2);
    EXPECT_EQ(decoder->init(), 0);
    EXPECT_EQ(decoder->decode(row.data(), 2), 0);
}

TEST(PcxDecoder, DeepHeadersDecodeWithoutUndefinedShifts)
{
    // depth bytes far outside PCX (255 planes read as -1, 40 bits) are held to what the codec
    // can shift by; nothing is read or written outside the row
    for (const auto& [bits, planes] : {std::pair{40, 5}, std::pair{-1, -1}, std::pair{3, 100}}) {
        PCXHEADER header = PcxHeader(bits, planes, 3);
        ByteStream stream(PcxFile(header, Bytes(600, 0xC5)));
        std::unique_ptr<Decoder> decoder = std::make_unique<PcxDecoder>(stream.get(), header);
        decoder->init();
        // Eight pixels of up to 100 planes. The 600 data bytes are runs of five, 1500 bytes
        // unpacked, so even four lines of 100 planes with 3 bytes each (1200) do not run dry.
        Bytes row(8 * 100);
        for (int y = 0; y < 4; ++y)
            decoder->decode(row.data(), 8);
    }
}

// Single-plane 8-bit scan lines decoded the plain way, one code at a time; rows after the end
// of the data keep what they held.
std::vector<Bytes> ReferenceLines(const Bytes& data, int bplin, int width, int lines)
{
    std::vector<Bytes> rows(std::size_t(lines), Bytes(std::size_t(width), 0xEE));
    std::size_t pos = 0;
    bool ended = false;
    for (Bytes& row : rows) {
        if (ended)
            break;
        std::fill(row.begin(), row.end(), 0);
        for (int j = 0; j < bplin;) {
            // A count byte without its value ends the data just as a missing byte does. The row
            // being filled is 0 from its start, even when no byte of it came; only rows after it
            // keep 0xEE.
            if (pos >= data.size() || (data[pos] >= 0xC0 && pos + 1 >= data.size())) {
                ended = true;
                break;
            }
            int count = 1;
            int value = data[pos++];
            if (value >= 0xC0) {
                count = value & 63;
                value = data[pos++];
            }
            // A run stops at bplin and its rest is lost. Bytes beyond width are passed over, while
            // a width above bplin leaves the last pixels at 0. A count of 0 uses up two bytes and
            // yields none.
            for (int k = 0; k < count && j < bplin; ++k, ++j)
                if (j < width)
                    row[std::size_t(j)] = static_cast<unsigned char>(value);
        }
    }
    return rows;
}

TEST(PcxDecoder, EightBitLinesMatchAPlainDecoding)
{
    std::mt19937 random(42);
    for (int round = 0; round < 400; ++round) {
        const int bplin = 1 + int(random() % 40);
        const int width = 1 + int(random() % std::uint32_t(bplin + 6));
        const int lines = 1 + int(random() % 12);
        Bytes data(random() % 500);
        // About one byte in three is drawn as a count: 0 to 3 in even rounds, up to 63 in odd
        // ones, which exceeds the longest line of 40.
        for (unsigned char& byte : data)  // literals, short runs, empty and long runs
            byte = static_cast<unsigned char>(random() % 3 == 0 ? 0xC0 + random() % (round % 2 ? 64 : 4) : random() % 192);
        PCXHEADER header = PcxHeader(8, 1, bplin);
        ByteStream stream(PcxFile(header, data));
        std::unique_ptr<Decoder> decoder = std::make_unique<PcxDecoder>(stream.get(), header);
        decoder->init();
        const std::vector<Bytes> expected = ReferenceLines(data, bplin, width, lines);
        for (int y = 0; y < lines; ++y) {
            Bytes row(std::size_t(width), 0xEE);
            decoder->decode(row.data(), std::int16_t(width));
            ASSERT_EQ(row, expected[std::size_t(y)]) << "round " << round << ", line " << y;
        }
    }
}

}  // namespace
