// PCX files that netpbm writes decode to the pixels netpbm reads from them, and files that our
// encoder writes read back in netpbm as the pixels we gave.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "graphics/pcx/pcx_decoder.h"
#include "graphics/pcx/pcx_encoder.h"
#include "graphics/pcx/pcx_palette.h"
#include "tests/support/netpbm_peer.h"
#include "tests/support/test_paths.h"

namespace {

using Bytes = std::vector<unsigned char>;
namespace test = tolvarin::test;
namespace fs = std::filesystem;

// 37 pixels do not fill whole bytes at 1, 2 or 4 bits: one bit per pixel takes 5 bytes and is
// padded to 6, so both unused bits and a padding byte occur.
constexpr int kWidth = 37;
constexpr int kHeight = 13;

int ColourIndex(int x, int y, int colours) { return (x * 7 + y * 3 + x * y) % colours; }
// Red equals the index, so no two indices share a colour and a wrong pixel cannot pass unnoticed.
// Index 3 gives 3, 252, 159.
Bytes Colour(int index) { return {static_cast<unsigned char>(index), static_cast<unsigned char>(255 - index),
                                  static_cast<unsigned char>(index * 53 % 256)}; }

// The expected picture as red, green, blue triples, rows from top to bottom, the same order that
// WritePpm() puts in its file.
test::RgbPicture Pattern(int colours)
{
    test::RgbPicture picture{kWidth, kHeight, {}};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Bytes rgb = Colour(ColourIndex(x, y, colours));
            picture.rgb.insert(picture.rgb.end(), rgb.begin(), rgb.end());
        }
    return picture;
}

void WritePpm(const fs::path& path, const test::RgbPicture& picture)
{
    // Binary mode keeps pixel bytes equal to a newline from being altered on platforms that
    // translate line ends.
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width << " " << picture.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.rgb.data()), std::streamsize(picture.rgb.size()));
}

// Decodes a PCX file through PcxDecoder and PcxPalette into red, green, blue.
test::RgbPicture DecodePcx(const fs::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        throw std::runtime_error("cannot open " + path.string());
    PCXHEADER header;
    if (std::fread(&header, sizeof header, 1, file) != 1)
        throw std::runtime_error("short header");
    // The window bounds are inclusive, hence the + 1: x1 = 0 and x2 = 36 make 37 pixels.
    test::RgbPicture picture{header.x2 - header.x1 + 1, header.y2 - header.y1 + 1, {}};
    const bool trueColour = header.bitpx == 8 && header.nplanes == 3;
    std::vector<Bytes> rows(std::size_t(picture.height), Bytes(std::size_t(picture.width) * (trueColour ? 3 : 1)));
    {
        // The decoder and the palette share one FILE and its position. The rows are therefore
        // finished and the decoder destroyed before PcxPalette looks at the file, and both are
        // done with it before fclose().
        std::unique_ptr<Decoder> decoder = std::make_unique<PcxDecoder>(file, header);
        EXPECT_EQ(decoder->init(), 0);
        for (Bytes& row : rows)
            EXPECT_EQ(decoder->decode(row.data(), std::int16_t(picture.width)), 0);
    }
    PcxPalette palette(file, header);
    std::fclose(file);
    for (const Bytes& row : rows)
        for (int x = 0; x < picture.width; ++x) {
            // Three 8-bit planes decode to interleaved triples and come with no palette, so this
            // branch has to leave before palette.colors is used.
            if (trueColour) {
                picture.rgb.insert(picture.rgb.end(), row.begin() + 3 * x, row.begin() + 3 * x + 3);
                continue;
            }
            // An index outside the palette would otherwise read past its entries and compare
            // meaningless colours.
            EXPECT_LT(row[std::size_t(x)], palette.ncolors);
            const PcxPalette::Entry& e = palette.colors[row[std::size_t(x)]];
            const bool fromTrailer = palette.ncolors == 256;  // trailer entries are red, green, blue
            picture.rgb.insert(picture.rgb.end(), {fromTrailer ? e[0] : e[2], e[1], fromTrailer ? e[2] : e[0]});
        }
    return picture;
}

// One ppmtopcx run: the options passed to it, the number of colours in the pattern, and the bits
// and planes the resulting header must show.
struct PeerCase {
    std::string name;
    std::string options;
    int colours;
    int bitpx;
    int nplanes;
};

class PcxPeerTest : public testing::TestWithParam<PeerCase> {};

TEST_P(PcxPeerTest, NetpbmFilesDecodeAsNetpbmShowsThem)
{
    const PeerCase& c = GetParam();
    const test::TempDir temp;
    WritePpm(temp.path() / "in.ppm", Pattern(c.colours));
    const fs::path pcx = temp.path() / "peer.pcx";
    ASSERT_EQ(std::system(("ppmtopcx " + c.options + " '" + (temp.path() / "in.ppm").string() + "' > '" +
                           pcx.string() + "' 2>/dev/null").c_str()), 0);
    std::FILE* file = std::fopen(pcx.c_str(), "rb");
    PCXHEADER header;
    ASSERT_EQ(std::fread(&header, sizeof header, 1, file), 1u);
    std::fclose(file);
    // The tool picks the layout from its options and the colours it finds. Checking it here keeps
    // a case from passing on a layout other than the one it is named after.
    ASSERT_EQ(header.bitpx, c.bitpx);
    ASSERT_EQ(header.nplanes, c.nplanes);

    const test::RgbPicture ours = DecodePcx(pcx);
    // Netpbm's own reader gives the reference, so the comparison covers palette order and row
    // padding as well as the run lengths.
    const test::RgbPicture peer = test::RunPpmPeer("pcxtoppm '" + pcx.string() + "'", temp.path() / "out.ppm");
    ASSERT_EQ(ours.width, peer.width);
    ASSERT_EQ(ours.height, peer.height);
    EXPECT_EQ(ours.rgb, peer.rgb);
}

// The colour count steers the packed cases: 16 colours need 4 bits per pixel and 4 colours need 2.
// The 200 colours of the 8-bit case are too many for the header's map, so they have to come from
// the trailer.
INSTANTIATE_TEST_SUITE_P(Layouts, PcxPeerTest,
    testing::Values(PeerCase{"FourPlanesOfOneBit", "", 16, 1, 4},
                    PeerCase{"PackedFourBits", "-packed", 16, 4, 1},
                    PeerCase{"PackedTwoBits", "-packed", 4, 2, 1},
                    PeerCase{"EightBitsWithTrailer", "-8bit", 200, 8, 1},
                    PeerCase{"ThreePlanesOfEightBits", "-24bit", 16, 8, 3}),
    [](const testing::TestParamInfo<PeerCase>& info) { return info.param.name; });

// Writes the pattern through PcxEncoder with colour i of the pattern at index i.
void EncodePcx(const fs::path& path, int colours, int bitpx, int nplanes)
{
    PCXHEADER header;
    header.bitpx = static_cast<std::int8_t>(bitpx);
    header.nplanes = static_cast<std::int8_t>(nplanes);
    // Whole bytes first, then up to an even count: 6 at one bit, 20 at four and 38 at eight.
    header.bplin = static_cast<std::int16_t>(((kWidth * bitpx + 7) / 8 + 1) / 2 * 2);
    header.x2 = kWidth - 1;
    header.y2 = kHeight - 1;
    header.hres = header.vres = 100;
    // The header's map has 16 entries, so it is filled just for pictures that fit it; larger ones
    // get their colours from the trailer below.
    for (int i = 0; i < 16 && colours <= 16; ++i)
        for (int k = 0; k < 3; ++k)
            header.colormap[3 * i + k] = Colour(i)[std::size_t(k)];
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(&header, sizeof header, 1, file);
    {
        // The inner block ends the encoder's life before the trailer is written to the same file.
        std::unique_ptr<Encoder> encoder = std::make_unique<PcxEncoder>(file, header);
        EXPECT_EQ(encoder->init(), 0);
        for (int y = 0; y < kHeight; ++y) {
            Bytes row(kWidth);
            for (int x = 0; x < kWidth; ++x)
                row[std::size_t(x)] = static_cast<unsigned char>(ColourIndex(x, y, colours));
            EXPECT_EQ(encoder->encode(row.data(), kWidth), 0);
        }
    }
    if (colours > 16) {
        std::fputc(12, file);
        // A trailer has all 256 entries even though the pattern uses 200, because readers look for
        // the marker exactly 769 bytes before the end.
        for (int i = 0; i < 256; ++i)
            std::fwrite(Colour(i).data(), 1, 3, file);
    }
    std::fclose(file);
}

TEST(PcxPeer, OurFilesReadInNetpbmAsWritten)
{
    for (const auto& [colours, bits, planes] : {std::tuple{16, 1, 4}, std::tuple{16, 4, 1}, std::tuple{200, 8, 1}}) {
        const test::TempDir temp;
        const fs::path pcx = temp.path() / "ours.pcx";
        EncodePcx(pcx, colours, bits, planes);
        // Our decoder takes no part here, so a mistake that the encoder and decoder share would
        // still show up.
        const test::RgbPicture peer = test::RunPpmPeer("pcxtoppm '" + pcx.string() + "'", temp.path() / "out.ppm");
        EXPECT_EQ(peer.rgb, Pattern(colours).rgb) << bits << " bits, " << planes << " planes";
    }
}

}  // namespace
