/*
 * Checks pictool and the library's BMP, PCX and GIF writers against Netpbm and ImageMagick. One
 * direction has the peers write files from generated pictures and compares pictool's dump with the
 * peer's own decoding; the other has pictool or the writers produce files that the peers decode.
 * Both sides are reduced to rows of 8-bit RGB, so palettes may be ordered differently and still
 * agree. The PeerFiles table feeds most of the tests, and each test keeps its files in a TempDir
 * of its own. Further cases cover hand-built files and depths that must be refused with one
 * message.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/bmp/bmp_front_end.h"
#include "graphics/gif/gif_front_end.h"
#include "graphics/pcx/pcx_front_end.h"
#include "platform/gdi/gdi.h"
#include "tests/graphics/base/bmp_bytes.h"
#include "tests/graphics/base/front_end_harness.h"
#include "tests/support/netpbm_peer.h"
#include "tests/support/test_paths.h"

namespace {

using namespace tolvarin::test;
using Bytes = std::vector<std::uint8_t>;
using std::filesystem::path;

const char* const kImageMagick = "/usr/bin/convert-im6.q16";

struct ToolRun {
    int exitCode;
    std::string out;
    std::vector<std::string> boxes;  // the "CAPTION: TEXT" lines of standard error
};

// Standard output comes through the pipe and standard error through a file, so dumped data and
// messages cannot mix. The file has the same name on each run in a folder, so its lines are read
// before the function returns.
ToolRun Pictool(const std::string& arguments, const path& folder)
{
    const path err = folder / "stderr.txt";
    const std::string command = std::string(PICTOOL) + " " + arguments + " 2>'" + err.string() + "'";
    ToolRun run{1, {}, {}};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    // An end by a signal becomes 128 plus its number, which keeps a crash apart from the exit
    // codes 0 and 1 the tests expect.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream lines(err);
    // Only lines with a colon and a space count as boxes; other text on standard error is ignored.
    for (std::string line; std::getline(lines, line);)
        if (line.find(": ") != std::string::npos)
            run.boxes.push_back(line);
    return run;
}

// What pictool dump says: the colour of every pixel through the palette, top row first.
struct Dumped {
    std::vector<std::string> boxes;
    int width = 0, height = 0;
    std::vector<std::uint32_t> palette;
    std::vector<int> indices;
    std::vector<std::uint8_t> Rgb() const
    {
        std::vector<std::uint8_t> rgb;
        for (int index : indices) {
            // An index beyond the palette counts as black, so a short palette shows up as a
            // difference in colour and not as a read out of bounds.
            const std::uint32_t c = std::size_t(index) < palette.size() ? palette[std::size_t(index)] : 0;
            rgb.insert(rgb.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
        }
        return rgb;
    }
};

// The dump is plain numbers: width, height and colour count, then red, green and blue for each
// colour, then one index for each pixel.
Dumped Dump(const path& file, const path& folder)
{
    const ToolRun run = Pictool("dump '" + file.string() + "'", folder);
    // EXPECT and not ASSERT, because ASSERT returns without a value and so works only in functions
    // returning void.
    EXPECT_EQ(run.exitCode, 0) << file;
    std::istringstream in(run.out);
    Dumped dumped;
    dumped.boxes = run.boxes;
    std::size_t colours = 0;
    in >> dumped.width >> dumped.height >> colours;
    for (std::size_t i = 0; i < colours; ++i) {
        std::uint32_t r, g, b;
        in >> r >> g >> b;
        dumped.palette.push_back(r << 16 | g << 8 | b);
    }
    dumped.indices.resize(std::size_t(dumped.width) * dumped.height);
    for (int& index : dumped.indices)
        in >> index;
    return dumped;
}

// The boxes a read of a peer's file may show: a warning for each extension before the image.
void ExpectOnlyExtensionWarnings(const std::vector<std::string>& boxes, const std::string& name, bool extensions)
{
    for (const std::string& box : boxes)
        EXPECT_TRUE(box == "GIF Error: Could not read GIF Extension" || box.rfind("Confirm: Overwrite ", 0) == 0)
            << name << ": " << box;
    // This checks both ways: a file with extensions must cause at least one box, and a file
    // without them none.
    EXPECT_EQ(!boxes.empty(), extensions) << name;
}

// A peer's decoding of the file to 8-bit PPM; "FILE" in the command stands for the file.
RgbPicture Peer(std::string command, const path& file, const path& folder)
{
    // Only the first FILE is replaced, and the command must contain one, since replace throws when
    // find has found nothing.
    command.replace(command.find("FILE"), 4, "'" + file.string() + "'");
    return RunPpmPeer(command, folder / "peer.ppm");
}

// PeerFiles keeps a pointer into this string, so it has to live as long as that table and must not
// change.
const std::string kImageMagickDecoder = std::string(kImageMagick) + " FILE -depth 8 ppm:-";

// A picture of `colours` distinct colours in noise, written as a binary PPM.
path Source(const path& folder, int colours, int width = 23, int height = 11)
{
    // The colour count is the seed, so a given count and size give the same picture on each run.
    // Table entries that share a count can therefore share a source file.
    std::mt19937 random{unsigned(colours)};
    std::vector<std::uint32_t> table;
    // Two colours are black and white. Otherwise green is i itself, which keeps up to 256 colours
    // distinct: i = 3 gives red 111, green 3 and blue 252.
    for (int i = 0; i < colours; ++i)
        table.push_back(colours == 2 ? (i ? 0xFFFFFFu : 0u) : (std::uint32_t(i * 37 % 256) << 16) | (std::uint32_t(i) << 8) | (255 - i));
    const path file = folder / ("source" + std::to_string(colours) + ".ppm");
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    // The default size has 23 * 11 = 253 pixels, so a count of 256 uses the first 253 colours and
    // leaves no room for noise.
    for (int i = 0; i < width * height; ++i) {
        // every colour at least once, then noise
        const std::uint32_t c = table[std::size_t(i < colours ? i : int(random() % unsigned(colours)))];
        out.put(char(c >> 16)).put(char(c >> 8)).put(char(c));
    }
    return file;
}

// The name carries meaning for the tests: its first letter selects the format that info must
// report, and the prefix gif89a announces extension warnings.
struct PeerFile {
    const char* name;
    int colours;
    std::string make;     // the peer's command: SRC and OUT stand for the files
    const char* decoder;  // the peer that decodes the file back to PPM
};

// Two tests pick entries by position, 7 for the 8-bit PCX and 9 for the GIF with four table
// entries, so new entries belong at the end.
const std::vector<PeerFile>& PeerFiles()
{
    static const std::vector<PeerFile> files = {
        {"bmp-1bit.bmp", 2, "ppmtobmp -bpp 1 SRC > OUT", "bmptopnm FILE | ppmtoppm"},
        {"bmp-4bit.bmp", 16, "ppmtobmp -bpp 4 SRC > OUT", "bmptopnm FILE | ppmtoppm"},
        {"bmp-8bit.bmp", 200, "ppmtobmp -bpp 8 SRC > OUT", "bmptopnm FILE | ppmtoppm"},
        {"bmp-rle8.bmp", 150, std::string(kImageMagick) + " SRC -type Palette -compress RLE BMP3:OUT", kImageMagickDecoder.c_str()},
        {"pcx-1bit.pcx", 2, "ppmtopcx SRC > OUT", "pcxtoppm FILE | ppmtoppm"},
        {"pcx-4planes.pcx", 16, "ppmtopcx SRC > OUT", "pcxtoppm FILE | ppmtoppm"},
        {"pcx-packed4.pcx", 16, "ppmtopcx -packed SRC > OUT", "pcxtoppm FILE | ppmtoppm"},
        {"pcx-8bit.pcx", 200, "ppmtopcx -8bit SRC > OUT", "pcxtoppm FILE | ppmtoppm"},
        {"gif-2.gif", 2, "pamtogif SRC > OUT", "giftopnm FILE | ppmtoppm"},
        {"gif-4.gif", 3, "pamtogif SRC > OUT", "giftopnm FILE | ppmtoppm"},
        {"gif-8.gif", 7, "pamtogif SRC > OUT", "giftopnm FILE | ppmtoppm"},
        {"gif-16.gif", 16, "pamtogif SRC > OUT", "giftopnm FILE | ppmtoppm"},
        {"gif-32.gif", 30, "pamtogif SRC > OUT", "giftopnm FILE | ppmtoppm"},
        {"gif-128.gif", 100, "pamtogif SRC > OUT", "giftopnm FILE | ppmtoppm"},
        {"gif-256.gif", 256, "pamtogif SRC > OUT", "giftopnm FILE | ppmtoppm"},
        {"gif-interlaced.gif", 60, "pamtogif -interlace SRC > OUT", "giftopnm FILE | ppmtoppm"},
        {"gif89a-extensions.gif", 20, "pamtogif -comment=pictool -transparent=rgb:00/01/fe SRC > OUT", "giftopnm FILE | ppmtoppm"},
    };
    return files;
}

path MakePeerFile(const PeerFile& peer, const path& folder)
{
    const path file = folder / peer.name;
    std::string command = peer.make;
    command.replace(command.find("SRC"), 3, "'" + Source(folder, peer.colours).string() + "'");
    command.replace(command.find("OUT"), 3, "'" + file.string() + "'");
    // Standard error is dropped because the peers report progress there; the exit status of the
    // command line decides.
    EXPECT_EQ(std::system((command + " 2>/dev/null").c_str()), 0) << command;
    return file;
}

// The peer's decoder and pictool read the same file, so any colours the encoder itself changed do
// not count as a difference.
TEST(PictoolPeers, ReadsThePixelsAndColoursThePeersWrite)
{
    TempDir folder;
    for (const PeerFile& peer : PeerFiles()) {
        const path file = MakePeerFile(peer, folder.path());
        const Dumped ours = Dump(file, folder.path());
        ExpectOnlyExtensionWarnings(ours.boxes, peer.name, std::string(peer.name).rfind("gif89a", 0) == 0);
        const RgbPicture theirs = Peer(peer.decoder, file, folder.path());
        EXPECT_EQ(ours.width, theirs.width) << peer.name;
        EXPECT_EQ(ours.height, theirs.height) << peer.name;
        EXPECT_EQ(ours.Rgb(), theirs.rgb) << peer.name;
        const ToolRun info = Pictool("info '" + file.string() + "'", folder.path());
        EXPECT_EQ(info.exitCode, 0) << peer.name;
        // The position must be 0, so the line has to begin with this text. The space at the end
        // stops a height of 110 from passing as 11.
        EXPECT_EQ(info.out.rfind("format=" + std::string(peer.name[0] == 'b' ? "BMP" : peer.name[0] == 'p' ? "PCX" : "GIF") +
                                     " width=23 height=11 ", 0), 0u) << info.out;
    }
}

TEST(PictoolPeers, ReadsRunLengthBmpOfFourBitsAndPcxWithoutTrailerAsTheirTwins)
{
    TempDir folder;
    // 8 x 2 pixels of 16 colours in 4-bit runs: a coded run, an end of line, an absolute run and
    // the end of the bitmap.
    BmpLayout rle4;
    rle4.width = 8;
    rle4.bits = 4;
    rle4.compression = BI_RLE4;
    rle4.colours.clear();
    // The factor spreads i over the three channels without a carry: 1 gives 0x100F01 and 15 gives
    // 0xF0E10F.
    for (std::uint32_t i = 0; i < 16; ++i)
        rle4.colours.push_back(i * 0x100F01u);
    // 08 12 is a run of eight pixels alternating 1 and 2, and 00 00 ends the line. 00 08 announces
    // eight literal pixels, 3 to 10, in four bytes, an even number that needs no padding. 00 01
    // ends the bitmap.
    rle4.data = {0x08, 0x12, 0x00, 0x00, 0x00, 0x08, 0x34, 0x56, 0x78, 0x9A, 0x00, 0x00, 0x00, 0x01};
    const path bmp = folder.path() / "rle4.bmp";
    WriteFile(bmp, BmpBytes(rle4));
    const Dumped ours = Dump(bmp, folder.path());
    // BMP rows are stored from the bottom up, so the row coded second comes first in the dump.
    EXPECT_EQ(ours.indices, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(ours.Rgb(), Peer(kImageMagickDecoder, bmp, folder.path()).rgb);

    const path pcx = MakePeerFile(PeerFiles()[7], folder.path());
    Bytes cut = ReadBytes(pcx);
    // The palette trailer of an 8-bit PCX file is a marker byte and 256 * 3 colour bytes, 769 in
    // all.
    cut.resize(cut.size() - 769);
    const path bare = folder.path() / "no-trailer.pcx";
    WriteFile(bare, cut);
    const Dumped twin = Dump(pcx, folder.path());
    const Dumped grey = Dump(bare, folder.path());
    EXPECT_EQ(grey.indices, twin.indices);
    // ASSERT ends the test here if the palette is short, before entry 100 is read.
    ASSERT_EQ(grey.palette.size(), 256u);
    // Without a trailer the colours are expected to be a grey ramp: entry 100 is 0x64 in each
    // channel.
    EXPECT_EQ(grey.palette[100], 0x646464u);
}

TEST(PictoolPeers, WritesFilesThePeersReadBackToTheSameColours)
{
    TempDir folder;
    for (const PeerFile& peer : PeerFiles()) {
        const path source = MakePeerFile(peer, folder.path());
        // The reference is the peer's decoding of its own file, not the generated PPM, so only the
        // conversion is under test.
        const RgbPicture original = Peer(peer.decoder, source, folder.path());
        for (const auto& [extension, decoder] : {std::pair{".bmp", "bmptopnm FILE | ppmtoppm"}, {".pcx", "pcxtoppm FILE | ppmtoppm"}, {".gif", "giftopnm FILE | ppmtoppm"}}) {
            // The three output names are the same for every peer file, so later rounds write over
            // earlier results. That is why an overwrite message is accepted below.
            const path out = folder.path() / (std::string("out") + extension);
            const ToolRun run = Pictool("convert '" + source.string() + "' '" + out.string() + "'", folder.path());
            ASSERT_EQ(run.exitCode, 0) << peer.name << extension;
            for (const std::string& box : run.boxes)
                EXPECT_TRUE(box == "GIF Error: Could not read GIF Extension" || box.rfind("Confirm: Overwrite ", 0) == 0) << box;
            EXPECT_EQ(Peer(decoder, out, folder.path()).rgb, original.rgb) << peer.name << " to " << extension;
            // A second, independent decoder, so that a file only Netpbm happens to accept does not
            // pass.
            EXPECT_EQ(Peer(kImageMagickDecoder, out, folder.path()).rgb, original.rgb)
                << peer.name << " to " << extension << " (ImageMagick)";
        }
    }
}

TEST(PictoolPeers, EveryDepthEachWriterMakesReadsBackInThePeers)
{
    TempDir folder;
    std::vector<std::uint32_t> colours;
    // Each channel runs differently, so swapped channels would show: entry 100 is red 100, green
    // 155 and blue 300 % 256 = 44.
    for (std::uint32_t i = 0; i < 256; ++i)
        colours.push_back((i << 16) | ((255 - i) << 8) | (i * 3 % 256));
    const HPALETTE palette = MakePalette(colours);
    for (int bits : {1, 4, 8}) {
        // A width of 19 leaves every depth with padding in BMP rows: 3, 10 and 19 bytes of pixels
        // become 4, 12 and 20.
        std::vector<std::uint8_t> indices(19 * 7);
        // The remainder keeps each index within the depth: with 4 bits, i = 10 gives (50 + 3) % 16
        // = 5.
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = std::uint8_t((i * 5 + i / 3) % (1u << bits));
        const HBITMAP bitmap = MakeBitmap(19, 7, bits, indices);
        // What the pixels stand for: our own reader of what we wrote, checked against each peer.
        struct Writer {
            const char* extension;
            const char* decoder;
            // A plain function pointer is enough, because the lambdas below capture nothing; each
            // one binds a different write method.
            Written (*write)(const path&, HBITMAP, HPALETTE);
        };
        const Writer writers[] = {
            {".bmp", "bmptopnm FILE | ppmtoppm", [](const path& p, HBITMAP b, HPALETTE c) { return WriteWith(&TBmpIntf::WriteBmpFile, p, b, c); }},
            {".pcx", "pcxtoppm FILE | ppmtoppm", [](const path& p, HBITMAP b, HPALETTE c) { return WriteWith(&TPcxIntf::WritePcxFile, p, b, c); }},
            {".gif", "giftopnm FILE | ppmtoppm", [](const path& p, HBITMAP b, HPALETTE c) { return WriteWith(&TGifIntf::WriteGifFile, p, b, c); }},
        };
        for (const Writer& writer : writers) {
            const path out = folder.path() / ("depth" + std::to_string(bits) + writer.extension);
            ASSERT_TRUE(writer.write(out, bitmap, palette).ok) << bits << writer.extension;
            const Dumped ours = Dump(out, folder.path());
            // The indices are compared first with the ones put in. Only then can our own dump
            // serve as the reference for the peers.
            EXPECT_EQ(ours.indices, std::vector<int>(indices.begin(), indices.end())) << bits << writer.extension;
            EXPECT_EQ(Peer(writer.decoder, out, folder.path()).rgb, ours.Rgb()) << bits << writer.extension;
            // ImageMagick takes a set bit of a 1-bit PCX file for black whatever the colour map says.
            if (bits != 1 || std::string(writer.extension) != ".pcx") {
                EXPECT_EQ(Peer(kImageMagickDecoder, out, folder.path()).rgb, ours.Rgb())
                    << bits << writer.extension << " (ImageMagick)";
            }
        }
        // Each depth has its own bitmap, while the one palette serves all three and is deleted
        // after the loop.
        DeleteObject(bitmap);
    }
    DeleteObject(palette);
}

TEST(PictoolPeers, DepthsTheLibraryRefusesGetOneClearBox)
{
    TempDir folder;
    auto peerFile = [&](const std::string& name, const std::string& command) {
        const path file = folder.path() / name;
        // The peer writes to standard output, so the redirection names the file. The 50 colours
        // are of no importance, as the command's option sets the depth.
        const std::string line = command + " '" + Source(folder.path(), 50).string() + "' > '" + file.string() + "' 2>/dev/null";
        EXPECT_EQ(std::system(line.c_str()), 0) << line;
        return file;
    };
    BmpLayout sixteen;
    sixteen.bits = 16;
    sixteen.colours.clear();
    sixteen.data.assign(16, 0x55);
    // Copied after the colours were cleared, so the 32-bit layout has none either.
    BmpLayout thirtyTwo = sixteen;
    thirtyTwo.bits = 32;
    thirtyTwo.data.assign(32, 0x55);
    Bytes noTables = ReadBytes(MakePeerFile(PeerFiles()[9], folder.path()));  // 4 colours
    // Byte 10 of a GIF file holds the flags of the screen descriptor, among them the one for a
    // global colour table; 0 says there is none.
    noTables[10] = 0;
    // The table follows the 13 bytes of header and descriptor: 4 colours of 3 bytes, so bytes 13
    // to 24 go and the image data moves up.
    noTables.erase(noTables.begin() + 13, noTables.begin() + 25);
    struct Case {
        path file;
        const char* box;
    };
    // The peerFile entries make their files while the array is being built. The other three are
    // only paths at this point, and their files are written before the loop opens them.
    const Case cases[] = {
        {peerFile("rgb.bmp", "ppmtobmp -bpp 24"), "BMP Error: Number of bits is not supported."},
        {folder.path() / "16.bmp", "BMP Error: Number of bits is not supported."},
        {folder.path() / "32.bmp", "BMP Error: Number of bits is not supported."},
        {peerFile("rgb.pcx", "ppmtopcx -24bit"), "PCX Error: Number of bits is not supported."},
        {folder.path() / "bare.gif", "GIF Error: GIF file has no color table."},
    };
    WriteFile(folder.path() / "16.bmp", BmpBytes(sixteen));
    WriteFile(folder.path() / "32.bmp", BmpBytes(thirtyTwo));
    WriteFile(folder.path() / "bare.gif", noTables);
    for (const Case& c : cases) {
        const ToolRun run = Pictool("info '" + c.file.string() + "'", folder.path());
        EXPECT_EQ(run.exitCode, 1) << c.file;
        // Comparing the whole list demands exactly one box, so a second message after the first
        // would fail the case.
        EXPECT_EQ(run.boxes, std::vector<std::string>{c.box}) << c.file;
    }
}

}  // namespace
