/*
 * Feeds GEM bit-image files, built in memory as a 16-byte header plus item bytes, to ImgDecoder
 * and compares pixels, line counts and status values. ImgFile writes the bytes, HeaderOf takes the
 * header back out of them, and DecodeAll runs the usual order: construct with stream and header,
 * init(), one decode() per counted line, term(). Rows are mostly filled with 0xEE beforehand, so
 * that pixels the decoder left alone can be told from decoded ones. The last test compares the
 * result with Netpbm's own converters.
 */
#include "graphics/img/img_decoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/byte_stream.h"
#include "tests/support/netpbm_peer.h"
#include "tests/support/test_paths.h"

namespace {

using Bytes = std::vector<unsigned char>;
using tolvarin::test::ByteStream;
namespace test = tolvarin::test;

// A file: the header's words most significant byte first, then the scan line records.
Bytes ImgFile(int nplanes, int patbytes, int scanwidth, int scancount, const Bytes& records, int hdrsize = 8)
{
    Bytes file;
    // hdrsize counts words, so 8 stands for these 16 bytes. The masks keep the two's complement of
    // negative values: -3 becomes 0xFF, 0xFD.
    for (const int word : {1, hdrsize, nplanes, patbytes, 85, 85, scanwidth, scancount}) {
        file.push_back(static_cast<unsigned char>((word >> 8) & 0xFF));
        file.push_back(static_cast<unsigned char>(word & 0xFF));
    }
    file.insert(file.end(), records.begin(), records.end());
    return file;
}

IMGHEADER HeaderOf(const Bytes& file)
{
    IMGHEADER header;
    std::memcpy(&header, file.data(), sizeof header);
    return header;
}

// Decodes every line the decoder counts.
std::vector<Bytes> DecodeAll(const Bytes& file, std::int16_t width, std::int16_t* lastStatus = nullptr)
{
    ByteStream stream(file);
    IMGHEADER header = HeaderOf(file);
    ImgDecoder decoder(stream.get(), &header);
    std::vector<Bytes> rows;
    EXPECT_EQ(decoder.init(), 0);
    for (int y = 0; y < decoder.lineCount(); ++y) {
        rows.emplace_back(std::size_t(width), 0xEE);
        const std::int16_t status = decoder.decode(rows.back().data(), width);
        if (lastStatus != nullptr)
            *lastStatus = status;
    }
    decoder.term();
    return rows;
}

// One entry of the parameter table. scanwidth also serves as the pixel count asked of decode(),
// and name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct LineCase {
    std::string name;
    int nplanes;
    int patbytes;
    int scanwidth;
    int scancount;
    Bytes records;
    std::vector<Bytes> rows;
};

class ImgDecoderTest : public testing::TestWithParam<LineCase> {};

TEST_P(ImgDecoderTest, DeliversEveryPictureLine)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(DecodeAll(ImgFile(c.nplanes, c.patbytes, c.scanwidth, c.scancount, c.records), std::int16_t(c.scanwidth)),
              c.rows);
}

const Bytes kOnes(24, 1);
const Bytes kZeros(24, 0);

// In an item byte the high bit selects set bits and the rest counts bytes: 131 is 3 set bytes, 3
// is 3 clear ones. 128, n introduces n literal bytes; 0, n repeats the next patbytes bytes n
// times; 0, 0, 255, n repeats the line that follows. A set bit gives 0, so 0x0F decodes to 1, 1,
// 1, 1, 0, 0, 0, 0. With planes 0xF0, 0xCC and 0xAA the second pixel is clear only in plane 2 and
// becomes 4.
INSTANTIATE_TEST_SUITE_P(Items, ImgDecoderTest,
    testing::Values(
        LineCase{"SolidRunOfSetBitsIsZero", 1, 2, 24, 1, {131}, {kZeros}},
        LineCase{"SolidRunOfClearBitsIsOne", 1, 2, 24, 1, {3}, {kOnes}},
        LineCase{"BitString", 1, 2, 8, 1, {128, 1, 170}, {{0, 1, 0, 1, 0, 1, 0, 1}}},
        // the pattern run counts 4 bytes: the plane line is full and the next record follows
        LineCase{"PatternRunCountsItsRepetitions", 1, 2, 32, 2, {0, 2, 0xF0, 0x0F, 131, 0x81},
                 {{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
                  Bytes(32, 0)}},
        LineCase{"ReplicationRecordRepeatsTheLine", 1, 2, 8, 4, {0, 0, 255, 3, 128, 1, 0x0F, 129},
                 {{1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 0, 0, 0, 0}, Bytes(8, 0)}},
        // plane k gives bit k where its bit is clear
        LineCase{"LineReplicatedZeroTimesIsSkipped", 1, 2, 8, 2, {129, 0, 0, 255, 0, 129, 1},
                 {Bytes(8, 0), Bytes(8, 1)}},
        LineCase{"PlanesMakeTheBitsOfAPixel", 3, 2, 8, 1, {128, 1, 0xF0, 128, 1, 0xCC, 128, 1, 0xAA},
                 {{0, 4, 2, 6, 1, 5, 3, 7}}},
        LineCase{"PixelsBeyondTheWidthAreDropped", 1, 2, 5, 1, {128, 1, 0x0F}, {{1, 1, 1, 1, 0}}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(ImgHeader, RawHeaderReadsRightAndSwappedOneIsSwappedBack)
{
    const Bytes file = ImgFile(1, 2, 24, 1, {131});
    IMGHEADER header = HeaderOf(file);
    EXPECT_EQ(header.hdrsize, 8);
    EXPECT_EQ(header.scanwidth, 24);
    // 0x0008 becomes 0x0800, which is 2048, the value by which a swapped header is recognised. The
    // constructor repairs the caller's own header, so the change is visible below.
    header.swap();
    EXPECT_EQ(header.hdrsize, 2048);
    EXPECT_EQ(header.scanwidth, 24 * 256);
    ByteStream stream(file);
    ImgDecoder decoder(stream.get(), &header);
    EXPECT_EQ(header.hdrsize, 8);  // swapped back before use
    EXPECT_EQ(header.scanwidth, 24);
    EXPECT_EQ(decoder.init(), 0);
    Bytes row(24, 0xEE);
    EXPECT_EQ(decoder.decode(row.data(), 24), 0);
    EXPECT_EQ(row, kZeros);
}

TEST(ImgHeader, OtherHeaderSizesAreNotSwapped)
{
    // neither 8 nor 8 byte-swapped: taken as it is, and the data still starts at offset 16
    const Bytes file = ImgFile(1, 2, 24, 1, {3}, 9);
    IMGHEADER header = HeaderOf(file);
    ByteStream stream(file);
    ImgDecoder decoder(stream.get(), &header);
    EXPECT_EQ(header.hdrsize, 9);
    decoder.init();
    // Nine words would be 18 bytes, past the end of this 17-byte file, so a decoded row of ones
    // can only come from the 3 at offset 16.
    Bytes row(24);
    decoder.decode(row.data(), 24);
    EXPECT_EQ(row, kOnes);
}

TEST(ImgHeader, ListPrintsOneLinePerWord)
{
    IMGHEADER header = HeaderOf(ImgFile(4, 2, 640, -3, {}));
    testing::internal::CaptureStdout();
    header.list();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "IMGHEADER::version   = 1\n"
              "IMGHEADER::hdrsize   = 8 words\n"
              "IMGHEADER::nplanes   = 4\n"
              "IMGHEADER::patbytes  = 2\n"
              "IMGHEADER::pxlwidth  = 85 microns\n"
              "IMGHEADER::pxlheight = 85 microns\n"
              "IMGHEADER::scanwidth = 640\n"
              "IMGHEADER::scancount = -3\n");
}

TEST(ImgDecoder, HeadersWithoutAPictureDecodeNothing)
{
    struct Case {
        int nplanes, patbytes, scanwidth;
    };
    // Plane counts of 0, 9 and 16, a negative pattern length and widths below 1 are refused,
    // although item bytes follow. No row is touched and no line counted, even though the header
    // announces one.
    for (const Case& c : {Case{0, 2, 8}, Case{9, 2, 8}, Case{16, 2, 8}, Case{1, -1, 8}, Case{1, 2, 0}, Case{1, 2, -8}}) {
        const Bytes file = ImgFile(c.nplanes, c.patbytes, c.scanwidth, 1, {131, 131, 131});
        IMGHEADER header = HeaderOf(file);
        ByteStream stream(file);
        ImgDecoder decoder(stream.get(), &header);
        EXPECT_EQ(decoder.init(), ImgDecoder::kBadHeader) << c.nplanes << " " << c.patbytes << " " << c.scanwidth;
        Bytes row(8, 0xEE);
        EXPECT_EQ(decoder.decode(row.data(), 8), ImgDecoder::kBadHeader);
        EXPECT_EQ(row, Bytes(8, 0xEE));
        EXPECT_EQ(decoder.lineCount(), 0);
    }
}

TEST(ImgDecoder, DecodeCountIsHeldToTheLineWidth)
{
    const Bytes file = ImgFile(1, 2, 8, 1, {129});
    IMGHEADER header = HeaderOf(file);
    ByteStream stream(file);
    ImgDecoder decoder(stream.get(), &header);
    decoder.init();
    Bytes row(20, 0xEE);
    decoder.decode(row.data(), 20);
    EXPECT_EQ(row, [] { Bytes r(20, 0xEE); std::fill(r.begin(), r.begin() + 8, 0); return r; }());
}

TEST(ImgDecoder, CutFileEndsWithStatusOneAndNoFurtherLines)
{
    // two records announced, the second cut inside its bit string
    const Bytes file = ImgFile(1, 2, 16, 2, {130, 128, 2, 0x0F});
    IMGHEADER header = HeaderOf(file);
    ByteStream stream(file);
    ImgDecoder decoder(stream.get(), &header);
    // The cut line is counted too, and delivered with status 1. The 8 pixels of its missing byte
    // come out as 0, although a clear bit would give 1.
    EXPECT_EQ(decoder.lineCount(), 2);
    EXPECT_EQ(decoder.init(), 0);
    Bytes row(16, 0xEE);
    EXPECT_EQ(decoder.decode(row.data(), 16), 0);
    EXPECT_EQ(row, Bytes(16, 0));
    EXPECT_EQ(decoder.decode(row.data(), 16), 1);
    EXPECT_EQ(row, (Bytes{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));  // what was decoded
    // Once the data has ended, decode() only repeats the status and leaves the row alone.
    std::fill(row.begin(), row.end(), 0xEE);
    EXPECT_EQ(decoder.decode(row.data(), 16), 1);
    EXPECT_EQ(row, Bytes(16, 0xEE));
}

TEST(ImgDecoder, LineCountStopsAtTheHeightOrTheEndOfTheData)
{
    struct Case {
        int scancount;
        Bytes records;
        int lines;
    };
    // The count is known right after construction, before init(). Five copies are held to a height
    // of 3; in the third case the first 129 makes a line, the second is repeated 0 times, and the
    // last makes line two.
    for (const Case& c : {Case{5, {}, 0},                               // lines announced but missing
                          Case{3, {0, 0, 255, 5, 129}, 3},              // replication past the height
                          Case{4, {129, 0, 0, 255, 0, 129, 129}, 2},    // a line replicated 0 times
                          Case{4, {129, 0, 0, 255}, 1}}) {             // a cut replication record
        const Bytes file = ImgFile(1, 2, 8, c.scancount, c.records);
        IMGHEADER header = HeaderOf(file);
        ByteStream stream(file);
        ImgDecoder decoder(stream.get(), &header);
        EXPECT_EQ(decoder.lineCount(), c.lines) << c.scancount;
    }
}

TEST(ImgDecoder, NetpbmFilesDecodeAsNetpbmShowsThem)
{
    const test::TempDir temp;
    // 45 is no multiple of 8, so each line ends inside its sixth byte and the spare bits must not
    // show up as pixels.
    const int width = 45;
    const int height = 9;
    const auto pbm = temp.path() / "in.pbm";
    {
        std::FILE* out = std::fopen(pbm.c_str(), "w");
        std::fprintf(out, "P1\n%d %d\n", width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                std::fprintf(out, "%d\n", (y == 3 || y == 4) ? 1 : (x / 9 + y) % 3 == 0 ? 1 : (x * y) % 5 == 1);
        std::fclose(out);
    }
    const auto img = temp.path() / "peer.img";
    // The converter runs after the block above has closed, and so flushed, its input. The test
    // fails where the Netpbm tools are not installed.
    ASSERT_EQ(std::system(("pbmtogem '" + pbm.string() + "' > '" + img.string() + "' 2>/dev/null").c_str()), 0);
    std::FILE* in = std::fopen(img.c_str(), "rb");
    std::fseek(in, 0, SEEK_END);
    Bytes file(std::size_t(std::ftell(in)));
    std::rewind(in);
    ASSERT_EQ(std::fread(file.data(), 1, file.size(), in), file.size());
    std::fclose(in);

    std::int16_t status = -1;
    const std::vector<Bytes> rows = DecodeAll(file, width, &status);
    const test::RgbPicture peer = test::RunPpmPeer("gemtopnm '" + img.string() + "' | ppmtoppm", temp.path() / "out.ppm");
    ASSERT_EQ(int(rows.size()), peer.height);
    ASSERT_EQ(peer.width, width);
    EXPECT_EQ(status, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)  // black (a set bit) is 0, white 1
            ASSERT_EQ(rows[std::size_t(y)][std::size_t(x)], peer.rgb[3 * std::size_t(y * width + x)] == 255 ? 1 : 0)
                << x << "," << y;
}

}  // namespace
