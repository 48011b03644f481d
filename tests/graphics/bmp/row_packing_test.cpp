/*
 * Checks packing of one-byte pixels into DIB rows of 1, 4 and 8 bits, unpacking them again, and
 * the stride calculation. Each case packs into a buffer with spare bytes, compares the result up
 * to the stride, then unpacks the expected row and compares with AsStored.
 */
#include "graphics/bmp/row_packing.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/graphics/bmp/stored_pixels.h"

namespace {

using Bytes = std::vector<unsigned char>;

struct PackCase {
    int bits;
    Bytes pixels;
    Bytes dib;  // the whole row up to its stride
};

class PackDibRowTest : public testing::TestWithParam<PackCase> {};

TEST_P(PackDibRowTest, PacksToTheStrideAndUnpacksBack)
{
    const PackCase& c = GetParam();
    // Everything starts as 0xEE, so the zero padding has to be written by PackDibRow, and the four
    // spare bytes catch writes past it.
    Bytes dib(c.dib.size() + 4, 0xEE);
    ASSERT_EQ(PackDibRow(dib.data(), c.pixels.data(), c.bits, std::int64_t(c.pixels.size())), c.dib.size());
    EXPECT_EQ(Bytes(dib.begin(), dib.begin() + std::ptrdiff_t(c.dib.size())), c.dib);
    EXPECT_EQ(dib[c.dib.size()], 0xEE) << "wrote past the stride";

    Bytes pixels(c.pixels.size() + 1, 0xEE);
    UnpackDibRow(c.dib.data(), pixels.data(), c.bits, std::int64_t(c.pixels.size()));
    EXPECT_EQ(pixels.back(), 0xEE) << "wrote past the width";
    pixels.pop_back();
    EXPECT_EQ(pixels, AsStored(c.pixels, c.bits));
}

// The leftmost pixel takes the highest bits: 0 7 0 1 1 becomes 01011000, or 0x58. With 33 pixels
// at 1 bit, the last one alone opens a second group of four bytes as 0x80.
INSTANTIATE_TEST_SUITE_P(Depths, PackDibRowTest,
    testing::Values(PackCase{1, {0, 7, 0, 1, 1}, {0x58, 0, 0, 0}},
                    PackCase{1, Bytes(33, 1), {0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0}},
                    PackCase{4, {1, 2, 3}, {0x12, 0x30, 0, 0}},
                    PackCase{4, {5, 0x31}, {0x51, 0, 0, 0}},  // nibbles are masked
                    PackCase{4, {0xF7, 0x2A, 0x33, 0x14, 0x05, 0x16, 0x07, 0x18},
                             {0x7A, 0x34, 0x56, 0x78}},
                    PackCase{8, {9, 8, 7, 6, 5}, {9, 8, 7, 6, 5, 0, 0, 0}},
                    PackCase{8, {9, 8, 7, 6}, {9, 8, 7, 6}}));

TEST(PackDibRow, OtherDepthsLeaveBothRowsAlone)
{
    Bytes dib(8, 0xEE);
    Bytes pixels{1, 2, 3};
    EXPECT_EQ(PackDibRow(dib.data(), pixels.data(), 24, 3), 0u);
    UnpackDibRow(dib.data(), pixels.data(), 24, 3);
    EXPECT_EQ(dib, Bytes(8, 0xEE));
    EXPECT_EQ(pixels, (Bytes{1, 2, 3}));
}

TEST(DibStride, RoundsToWholeLongWordsWithoutWrapping)
{
    EXPECT_EQ(DibStride(5, 8), 8);
    EXPECT_EQ(DibStride(33, 1), 8);
    // 4093 * 8 + 31 is 32775, which no longer fits a signed 16-bit number.
    EXPECT_EQ(DibStride(4093, 8), 4096);
    EXPECT_EQ(DibStride(32767, 24), 98304);
    EXPECT_EQ(DibStride(0, 8), 0);
}

}  // namespace
