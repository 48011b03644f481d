// Run-length coded files of the BMP suite decode row by row to the pixels netpbm shows.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/bmp/bmp_decoder.h"
#include "platform/base/wintypes.h"
#include "tests/support/netpbm_peer.h"
#include "tests/support/test_paths.h"

namespace {

using Bytes = std::vector<unsigned char>;
namespace test = tolvarin::test;

// The parameter is a file name in the fixtures folder.
class BmpPeerTest : public testing::TestWithParam<std::string> {};

TEST_P(BmpPeerTest, RunLengthRowsMatchNetpbm)
{
    const auto path = test::SourceDir() / "tests/graphics/bmp/fixtures" / GetParam();
    std::ifstream in(path, std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    BITMAPFILEHEADER fileHeader;
    BITMAPINFOHEADER info;
    // Both headers are copied out of the bytes below, so a shorter file has to stop the test here.
    ASSERT_GT(file.size(), sizeof fileHeader + sizeof info);
    std::memcpy(&fileHeader, file.data(), sizeof fileHeader);
    std::memcpy(&info, file.data() + sizeof fileHeader, sizeof info);
    // The colour table starts behind the info header, whose length the file itself gives in
    // biSize.
    const unsigned char* palette = file.data() + sizeof fileHeader + info.biSize;
    const int width = info.biWidth;
    const int height = info.biHeight;

    std::FILE* stream = std::fopen(path.c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    // The decoder reads from the stream's current position, so the stream must stand at the pixel
    // data first.
    std::fseek(stream, long(fileHeader.bfOffBits), SEEK_SET);
    BmpDecoder decoder(stream, std::int16_t(info.biCompression), std::int16_t(info.biBitCount));
    std::vector<Bytes> rows(std::size_t(height), Bytes(std::size_t(width), 0));
    // The file holds the bottom row first, so decoding runs upwards. Each call goes on where the
    // last one stopped, and the top row, read last, is the one that must return 1 for the end of
    // the picture.
    for (int y = height - 1; y >= 0; --y)
        EXPECT_EQ(decoder.decode(rows[std::size_t(y)].data(), std::int16_t(width)), y == 0 ? 1 : 0) << y;
    std::fclose(stream);

    const test::TempDir temp;
    const test::RgbPicture peer = test::RunPpmPeer("bmptopnm '" + path.string() + "'", temp.path() / "peer.ppm");
    // The sizes must agree before the loops index the peer's pixels by this width and height.
    ASSERT_EQ(peer.width, width);
    ASSERT_EQ(peer.height, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A table entry is four bytes in the order blue, green, red, reserved, while the
            // peer's pixels are red, green, blue; hence the reversed indices below.
            const unsigned char* quad = palette + 4 * rows[std::size_t(y)][std::size_t(x)];
            const unsigned char* rgb = &peer.rgb[(std::size_t(y) * width + x) * 3];
            ASSERT_EQ((Bytes{quad[2], quad[1], quad[0]}), (Bytes{rgb[0], rgb[1], rgb[2]}))
                << GetParam() << " at " << x << "," << y;
        }
}

// One file has 8-bit runs and the other 4-bit runs.
INSTANTIATE_TEST_SUITE_P(Suite, BmpPeerTest, testing::Values("pal8rle.bmp", "pal4rle.bmp"));

}  // namespace
