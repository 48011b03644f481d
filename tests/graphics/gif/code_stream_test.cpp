#include <gtest/gtest.h>

#include <random>
#include <string>

#include "graphics/gif/bit_string.h"
#include "graphics/gif/icode_stream.h"
#include "graphics/gif/ocode_stream.h"
#include "tests/graphics/gif/byte_stream.h"

namespace {

using gif_test::Bytes;
using gif_test::ByteStream;

Bytes WriteCodes(const std::vector<std::int16_t>& codes, std::int16_t width)
{
    ByteStream out;
    oCodeStream stream(out.get(), width);
    for (const std::int16_t code : codes)
        EXPECT_EQ(stream.putcode(code), 0);
    EXPECT_EQ(stream.flush(), 0);
    return out.Bytes();
}

TEST(CodeStreams, CodesArePackedLeastSignificantBitFirst)
{
    // 3-bit codes 4, 1, 5: bits 100 001 101 from bit 0 upwards.
    EXPECT_EQ(WriteCodes({4, 1, 5}, 3), (Bytes{2, 0x4C, 0x01}));
    // A 12-bit code spans two bytes, low byte first.
    EXPECT_EQ(WriteCodes({0xABC}, 12), (Bytes{2, 0xBC, 0x0A}));
    // A flush with nothing pending writes no block at all.
    EXPECT_EQ(WriteCodes({}, 9), Bytes{});
}

TEST(CodeStreams, SubBlocksHold255BytesAndOneShorterLastBlock)
{
    struct {
        std::size_t bytes;
        std::vector<std::size_t> blocks;
    } const cases[] = {{1, {1}}, {254, {254}}, {255, {255}}, {256, {255, 1}}, {510, {255, 255}}, {600, {255, 255, 90}}};
    for (const auto& c : cases) {
        const Bytes out = WriteCodes(std::vector<std::int16_t>(c.bytes, 0x5A), 8);
        std::vector<std::size_t> blocks;
        for (std::size_t at = 0; at < out.size(); at += out[at] + 1u)
            blocks.push_back(out[at]);
        EXPECT_EQ(blocks, c.blocks) << c.bytes << " bytes";
        EXPECT_EQ(out.size(), c.bytes + c.blocks.size());
    }
}

TEST(CodeStreams, CodesOfEveryWidthReadBackAcrossSubBlocks)
{
    std::mt19937 random(7);
    for (std::int16_t width = 1; width <= 12; ++width) {
        std::vector<std::int16_t> codes(3000);
        for (auto& code : codes)
            code = static_cast<std::int16_t>(random() & ((1u << width) - 1));
        Bytes data = WriteCodes(codes, width);
        data.push_back(0);

        ByteStream in(data);
        iCodeStream stream(in.get(), width);
        for (std::size_t i = 0; i < codes.size(); ++i)
            ASSERT_EQ(stream.getcode(), codes[i]) << "width " << width << ", code " << i;
        // What follows is at most the fill bits of the last byte, then the end of the data.
        int extra = 0;
        while (stream.getcode() >= 0)
            ASSERT_LT(++extra, 8);
        EXPECT_EQ(in.Position(), static_cast<long>(data.size())) << "width " << width;
    }
}

TEST(CodeStreams, GetbyteEndsAtZeroCountEndOfFileAndShortBlock)
{
    {
        ByteStream in(Bytes{2, 7, 8, 0, 1, 9});
        iCodeStream stream(in.get(), 8);
        EXPECT_EQ(stream.getbyte(), 7);
        EXPECT_EQ(stream.getbyte(), 8);
        EXPECT_EQ(stream.getbyte(), -1);
        // The next call takes the stream's next byte as a new count.
        EXPECT_EQ(stream.getbyte(), 9);
        EXPECT_EQ(stream.getbyte(), -1);
    }
    {
        ByteStream in(Bytes{1, 7});
        iCodeStream stream(in.get(), 8);
        EXPECT_EQ(stream.getbyte(), 7);
        EXPECT_EQ(stream.getbyte(), -1);
        EXPECT_EQ(stream.getbyte(), -1);
    }
    {
        ByteStream in(Bytes{5, 1, 2});
        iCodeStream stream(in.get(), 8);
        EXPECT_EQ(stream.getbyte(), -1);
        EXPECT_EQ(stream.getbyte(), -1);  // never the bytes of the short block
    }
    {
        // A code cut by the end of the data is -1, and so is every later one.
        ByteStream in(Bytes{1, 0xFF, 0});
        iCodeStream stream(in.get(), 12);
        EXPECT_EQ(stream.getcode(), -1);
        EXPECT_EQ(stream.getcode(), -1);
    }
}

TEST(CodeStreams, WriteErrorsAreReported)
{
    std::FILE* readOnly = std::fopen("/dev/null", "rb");
    ASSERT_NE(readOnly, nullptr);
    oCodeStream stream(readOnly, 8);
    std::int16_t result = 0;
    for (int i = 0; i < 254; ++i)
        result |= stream.putbyte(1);
    EXPECT_EQ(result, 0);  // nothing has been written yet
    EXPECT_EQ(stream.putbyte(1), 4);
    EXPECT_EQ(stream.putcode(3), 4);
    EXPECT_EQ(stream.flush(), 4);
    std::fclose(readOnly);
}

TEST(BitStringTest, DigitsAreTheLowBitsMostSignificantFirst)
{
    struct {
        std::int16_t value;
        std::int16_t digits;
        const char* text;
    } const cases[] = {
        {5, 4, "0101"},
        {5, 1, "1"},
        {5, 0, ""},
        {-1, 16, "1111111111111111"},
        {static_cast<std::int16_t>(0x8001), 15, "000000000000001"},
        {static_cast<std::int16_t>(0x8001), 16, "1000000000000001"},
        {0x1234, 40, "0001001000110100"},  // at most 16 digits
        {0x1234, -3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(BitString(c.value, c.digits)), c.text) << c.value << ", " << c.digits;
}

}  // namespace
