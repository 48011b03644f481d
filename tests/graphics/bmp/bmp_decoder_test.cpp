/*
 * Feeds BmpDecoder byte sequences from a ByteStream and checks three things for a row: the pixels,
 * the returned status and how far the stream moved. The position matters because rows follow each
 * other in one stream, so a wrong count would shift every later row. Status 0 means the row is
 * done, 1 the end of the bitmap, 16 the end of the data, 64 an unknown compression and 128 a delta
 * escape. Compression 0 is uncompressed, 1 is RLE8 and 2 is RLE4.
 */
#include "graphics/bmp/bmp_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/byte_stream.h"

namespace {

using Bytes = std::vector<unsigned char>;
using tolvarin::test::ByteStream;

// Must not occur as a pixel value in the test data, or a skipped pixel would look like a written
// one.
constexpr unsigned char kUntouched = 0xEE;

struct RunCase {
    std::string name;
    std::int16_t compression;
    Bytes data;
    std::int16_t width;
    Bytes row;  // kUntouched where the data leaves a pixel out
    std::int16_t status;
    long consumed;
};

class BmpRunLengthTest : public testing::TestWithParam<RunCase> {};

// The row has one element more than the width, so a run that ignores the row's end is caught there
// and not in foreign memory.
TEST_P(BmpRunLengthTest, DecodesOneRow)
{
    const RunCase& c = GetParam();
    ByteStream stream(c.data);
    BmpDecoder decoder(stream.get(), c.compression, c.compression == 1 ? 8 : 4);
    Bytes row(std::size_t(c.width) + 1, kUntouched);
    EXPECT_EQ(decoder.decode(row.data(), c.width), c.status);
    EXPECT_EQ(row.back(), kUntouched) << "wrote past the row";
    row.pop_back();
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(stream.Position(), c.consumed);
}

constexpr unsigned char U = kUntouched;

// The consumed counts include escapes and padding. An absolute run is padded to an even number of
// bytes, not pixels: five RLE4 pixels take 3 bytes plus 1 of padding, and with two 2-byte escapes
// that makes 8, while three pixels take 2 bytes and no padding, making 6. A run longer than the
// row is still read to its end, so the next row starts at the right place.
INSTANTIATE_TEST_SUITE_P(Escapes, BmpRunLengthTest,
    testing::Values(
        RunCase{"Rle8RunThenEndOfLine", 1, {3, 5, 0, 0}, 4, {5, 5, 5, U}, 0, 4},
        RunCase{"Rle8RunCutAtRowEnd", 1, {5, 7, 0, 0}, 3, {7, 7, 7}, 0, 4},
        RunCase{"Rle8OddAbsoluteRunIsPadded", 1, {0, 3, 1, 2, 3, 0, 0, 0}, 3, {1, 2, 3}, 0, 8},
        RunCase{"Rle8AbsoluteRunLongerThanRow", 1, {0, 4, 1, 2, 3, 4, 0, 0}, 2, {1, 2}, 0, 8},
        RunCase{"Rle8EndOfBitmap", 1, {0, 1, 9, 9}, 2, {U, U}, 1, 2},
        RunCase{"Rle8DeltaLeavesOffsetsUnread", 1, {0, 2, 7, 7}, 2, {U, U}, 128, 2},
        RunCase{"Rle8CutAbsoluteRun", 1, {0, 5, 1, 2}, 5, {1, 2, U, U, U}, 16, 4},
        RunCase{"Rle8CutPair", 1, {2, 4, 3}, 4, {4, 4, U, U}, 16, 3},
        RunCase{"Rle4RunAlternatesNibbles", 2, {5, 0x12, 0, 0}, 5, {1, 2, 1, 2, 1}, 0, 4},
        RunCase{"Rle4OddByteAbsoluteRunIsPadded", 2, {0, 5, 0x12, 0x34, 0x50, 0, 0, 0}, 5,
                {1, 2, 3, 4, 5}, 0, 8},
        RunCase{"Rle4EvenByteAbsoluteRun", 2, {0, 4, 0x12, 0x34, 0, 0}, 4, {1, 2, 3, 4}, 0, 6},
        RunCase{"Rle4AbsoluteRunLongerThanRow", 2, {0, 3, 0x12, 0x30, 0, 0}, 2, {1, 2}, 0, 6},
        RunCase{"Rle4EndOfBitmap", 2, {0, 1}, 1, {U}, 1, 2},
        RunCase{"Rle4DeltaEndsTheImage", 2, {0, 2, 1, 1}, 1, {U}, 128, 2}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// The pair 3, 5 after the end-of-bitmap escape would be a valid run. The second call must repeat
// status 1 without reading it, and term reports that status too.
TEST(BmpDecoder, StatusOfAnEscapeIsFinal)
{
    for (const std::int16_t compression : {1, 2}) {
        ByteStream stream({0, 1, 3, 5, 0, 0});
        BmpDecoder decoder(stream.get(), compression, compression == 1 ? 8 : 4);
        Bytes row(3, kUntouched);
        EXPECT_EQ(decoder.decode(row.data(), 3), 1);
        EXPECT_EQ(decoder.decode(row.data(), 3), 1);
        EXPECT_EQ(row, Bytes(3, kUntouched));
        EXPECT_EQ(stream.Position(), 2);
        EXPECT_EQ(decoder.term(), 1);
    }
}

// The unknown code does not make init fail, so a caller learns of it only from the first decode.
TEST(BmpDecoder, UnknownCompressionReadsNothing)
{
    ByteStream stream({1, 2, 3, 4});
    BmpDecoder decoder(stream.get(), 3, 8);
    Bytes row(4, kUntouched);
    EXPECT_EQ(decoder.init(), 0);
    EXPECT_EQ(decoder.decode(row.data(), 4), 64);
    EXPECT_EQ(row, Bytes(4, kUntouched));
    EXPECT_EQ(stream.Position(), 0);
}

// The width counts pixels, while the row holds one byte per pixel, or three at 24 bits.
struct RawCase {
    std::int16_t bits;
    std::int16_t width;
    Bytes data;
    Bytes row;
    long consumed;
};

class BmpRawRowTest : public testing::TestWithParam<RawCase> {};

TEST_P(BmpRawRowTest, ReadsTheWholeStride)
{
    const RawCase& c = GetParam();
    Bytes data = c.data;
    // With a byte available after the stride, reading too far moves the position past the expected
    // count instead of stopping at the end of the data.
    data.push_back(0x99);  // the next row's first byte
    ByteStream stream(data);
    BmpDecoder decoder(stream.get(), 0, c.bits);
    Bytes row(c.row.size(), kUntouched);
    EXPECT_EQ(decoder.decode(row.data(), c.width), 0);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(stream.Position(), c.consumed);
}

// 33 one-bit pixels need 5 bytes, filled to 8, and the last pixel is the top bit of the fifth
// byte, 0x80. In the 4-bit case the low nibble of 0x3F is fill and must not appear as a fourth
// pixel.
INSTANTIATE_TEST_SUITE_P(Depths, BmpRawRowTest,
    testing::Values(RawCase{8, 5, {1, 2, 3, 4, 5, 0, 0, 0}, {1, 2, 3, 4, 5}, 8},
                    RawCase{1, 33, {0xA0, 0, 0, 0, 0x80, 0, 0, 0},
                            {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                            8},
                    RawCase{4, 3, {0x12, 0x3F, 0, 0}, {1, 2, 3}, 4},
                    // stored blue, green, red; delivered red, green, blue
                    RawCase{24, 2, {1, 2, 3, 4, 5, 6, 0, 0}, {3, 2, 1, 6, 5, 4}, 8}));

// Five pixels have a stride of 8 bytes but only 2 exist. The missing pixels are set to zero, so
// the row never keeps old contents, and status 16 tells the caller that the data ran out.
TEST(BmpDecoder, ShortUncompressedRowReadsAsZeroAndReportsEndOfFile)
{
    ByteStream stream({7, 8});
    BmpDecoder decoder(stream.get(), 0, 8);
    Bytes row(5, kUntouched);
    EXPECT_EQ(decoder.decode(row.data(), 5), 16);
    EXPECT_EQ(row, (Bytes{7, 8, 0, 0, 0}));
    // rows after the end still read (as zero) and keep reporting the end
    EXPECT_EQ(decoder.decode(row.data(), 5), 16);
    EXPECT_EQ(row, Bytes(5, 0));
}

}  // namespace
