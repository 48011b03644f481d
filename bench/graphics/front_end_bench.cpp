// Whole-file reads and writes of one 2048 x 2048 8-bit picture (noise, or a smooth gradient)
// through the front ends, which hand the rows to and from a device bitmap, and through giflib's
// whole-file functions (DGifSlurp, EGifSpew) in the same run. Every round reads or writes a real
// file; rates are pixels per second.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/private_folder.h"
#include "graphics/bmp/bmp_front_end.h"
#include "graphics/gif/gif_front_end.h"
#include "graphics/pcx/pcx_front_end.h"
#include "platform/gdi/gdi.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/paint.h"
#include "tests/graphics/gif/giflib_peer.h"
#include "tests/graphics/gif/test_images.h"

namespace {

// A multiple of 4, so the 8-bit rows need no padding in a DIB: 2048 bytes a row, 4,194,304 a
// picture.
constexpr int kSide = 2048;

// Both pictures are made on the first call, whichever is asked for, and stay for the rest of the
// run, so callers may keep the reference.
const gif_test::Image& Picture(int which)
{
    static const gif_test::Image noise = gif_test::Noise(kSide, kSide, 256);
    static const gif_test::Image gradient = gif_test::Gradient(kSide, kSide, 256);
    return which == 0 ? noise : gradient;
}

// The grey ramp of the giflib files, as a palette.
HPALETTE GreyPalette()
{
    // LOGPALETTE already contains one PALETTEENTRY, so this leaves room for one entry more than
    // the 256 used.
    std::vector<unsigned char> block(sizeof(LOGPALETTE) + 256 * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = 256;
    // Entry i is grey level i, so a pixel's value and its palette index are the same number.
    // PC_NOCOLLAPSE keeps an entry from being merged with an equal colour of the system palette.
    for (int i = 0; i < 256; ++i)
        logical->palPalEntry[i] = {BYTE(i), BYTE(i), BYTE(i), PC_NOCOLLAPSE};
    return CreatePalette(logical);
}

// The picture as a display bitmap with the grey palette, as a read leaves it.
struct DeviceBitmap {
    // Plain handles without a destructor: a copy of the struct shares the bitmap and the palette.
    // Neither is deleted here, so they last as long as the process.
    HBITMAP bitmap;
    HPALETTE palette;
    BITMAP bm;
};

DeviceBitmap MakeDeviceBitmap(const gif_test::Image& image)
{
    DeviceBitmap made{nullptr, GreyPalette(), {}};
    const HDC screen = GetDC(nullptr);
    made.bitmap = CreateCompatibleBitmap(screen, kSide, kSide);
    // SetDIBits matches the colours of the DIB against the palette selected into the DC, so the
    // grey palette has to be in place before the rows are handed over.
    const HPALETTE previous = SelectPalette(screen, made.palette, FALSE);
    std::vector<unsigned char> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
    // A positive height means a bottom-up DIB, whose first row in memory is the lowest of the
    // picture.
    info->bmiHeader = {40, kSide, kSide, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    for (int i = 0; i < 256; ++i)
        info->bmiColors[i] = {BYTE(i), BYTE(i), BYTE(i), 0};
    std::vector<unsigned char> rows(image.pixels.size());
    // Turns the top-down picture over: row 0 goes to byte 2047 * 2048 = 4,192,256, the last row to
    // byte 0.
    for (int y = 0; y < kSide; ++y)
        std::memcpy(rows.data() + std::size_t(kSide - 1 - y) * kSide, image.row(y), kSide);
    SetDIBits(screen, made.bitmap, 0, kSide, rows.data(), info, DIB_RGB_COLORS);
    // The screen DC is shared, so it gets its former palette back before it is released.
    SelectPalette(screen, previous, FALSE);
    ReleaseDC(nullptr, screen);
    GetObject(made.bitmap, sizeof made.bm, &made.bm);
    return made;
}

// The first call converts both pictures. Callers fetch theirs before their timed loop, so the
// conversion is not part of a rate.
const DeviceBitmap& Bitmap(int which)
{
    static const DeviceBitmap bitmaps[] = {MakeDeviceBitmap(Picture(0)), MakeDeviceBitmap(Picture(1))};
    return bitmaps[which];
}

// FileOf("read", 1, ".bmp") names read1.bmp in the benchmark folder. The stems read, write, giflib
// and spew keep the benchmarks from overwriting one another's files.
std::string FileOf(const char* stem, int which, const char* extension)
{
    return (bench::Folder() / (stem + std::to_string(which) + extension)).string();
}

// Called after the loop, when the number of rounds is final. The product starts from the 64-bit
// iteration count, so it does not overflow an int.
void Pixels(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

// A file of the picture written by the front end, to be read back.
template <typename FrontEnd>
std::string WrittenBy(int (FrontEnd::*write)(const char*, BITMAP&, HBITMAP, HPALETTE), int which,
                      const char* extension)
{
    const std::string file = FileOf("read", which, extension);
    // The benchmark library may call a benchmark function several times while it looks for an
    // iteration count; the file is written on the first call and reused afterwards.
    if (!std::filesystem::exists(file)) {
        FrontEnd front(nullptr, nullptr);
        // A copy, because the write functions take the BITMAP by non-const reference and the
        // shared one is const. The handles in it are still the shared ones.
        DeviceBitmap picture = Bitmap(which);
        (front.*write)(rtl::DosPath(file).c_str(), picture.bm, picture.bitmap, picture.palette);
    }
    return file;
}

// A timed round covers making the front end, reading the file and deleting the results. The path
// is converted and the file prepared before the loop starts.
template <typename FrontEnd>
void Read(benchmark::State& state, HBITMAP (FrontEnd::*read)(const char*), const std::string& file)
{
    const std::string name = rtl::DosPath(file);
    for (auto _ : state) {
        FrontEnd front(nullptr, nullptr);
        const HBITMAP bitmap = (front.*read)(name.c_str());
        // SkipWithError does not leave the round: the lines below still run, and the loop ends
        // afterwards.
        if (!bitmap)
            state.SkipWithError("the read failed");
        DeleteObject(bitmap);
        // The read leaves its palette in the front end, and this round has to delete it along with
        // the bitmap, or handles would pile up from round to round.
        DeleteObject(front.Palette);
    }
    Pixels(state);
}

// Each round writes a new file (the old one goes first, so no overwrite question is asked).
template <typename FrontEnd>
void Write(benchmark::State& state, int (FrontEnd::*write)(const char*, BITMAP&, HBITMAP, HPALETTE),
           const char* extension)
{
    const int which = int(state.range(0));
    DeviceBitmap picture = Bitmap(which);
    const std::string file = FileOf("write", which, extension);
    const std::string name = rtl::DosPath(file);
    for (auto _ : state) {
        // Removing the old file happens inside the loop, so its cost is part of the measured time.
        std::filesystem::remove(file);
        FrontEnd front(nullptr, nullptr);
        // A return value of 1 counts as success; anything else ends the benchmark with an error.
        if ((front.*write)(name.c_str(), picture.bm, picture.bitmap, picture.palette) != 1)
            state.SkipWithError("the write failed");
    }
    Pixels(state);
}

// The file giflib wrote of the picture, which both GIF readers read.
std::string GiflibFile(int which)
{
    const std::string file = FileOf("giflib", which, ".gif");
    if (!std::filesystem::exists(file)) {
        const gif_test::Bytes bytes = gif_test::GiflibWrite(Picture(which), 8);
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    return file;
}

// Reads the very file GiflibSlurp reads, so both readers work through the same LZW codes and their
// rates can be compared directly.
void GifIntfRead(benchmark::State& state)
{
    Read(state, &TGifIntf::ReadGifFile, GiflibFile(int(state.range(0))));
}

void GiflibSlurp(benchmark::State& state)
{
    const std::string file = GiflibFile(int(state.range(0)));
    for (auto _ : state) {
        int error = 0;
        GifFileType* gif = DGifOpenFileName(file.c_str(), &error);
        if (gif == nullptr || DGifSlurp(gif) != GIF_OK) {
            state.SkipWithError("giflib could not read");
            DGifCloseFile(gif, &error);
            break;
        }
        // Keeps the compiler from treating the decoded pixels as unused. DGifCloseFile frees them,
        // so this has to come first.
        benchmark::DoNotOptimize(gif->SavedImages[0].RasterBits);
        DGifCloseFile(gif, &error);
    }
    Pixels(state);
}

void GifIntfWrite(benchmark::State& state)
{
    Write(state, &TGifIntf::WriteGifFile, ".gif");
}

void GiflibSpew(benchmark::State& state)
{
    const gif_test::Image& picture = Picture(int(state.range(0)));
    const gif_test::Bytes table = gif_test::GreyTable(8);
    const std::string file = FileOf("spew", int(state.range(0)), ".gif");
    for (auto _ : state) {
        int error = 0;
        // The false lets giflib overwrite the file of the round before, so nothing is removed
        // first as Write does.
        GifFileType* gif = EGifOpenFileName(file.c_str(), false, &error);
        if (gif == nullptr) {
            state.SkipWithError("giflib could not open its file");
            break;
        }
        gif->SWidth = kSide;
        gif->SHeight = kSide;
        gif->SColorResolution = 8;
        // GifMakeMapObject copies the colours, so one table of 256 three-byte entries serves every
        // round.
        gif->SColorMap = GifMakeMapObject(256, reinterpret_cast<const GifColorType*>(table.data()));
        SavedImage image{};
        image.ImageDesc.Width = kSide;
        image.ImageDesc.Height = kSide;
        image.RasterBits = static_cast<GifByteType*>(std::malloc(picture.pixels.size()));
        std::memcpy(image.RasterBits, picture.pixels.data(), picture.pixels.size());
        GifMakeSavedImage(gif, &image);
        // On success EGifSpew also closes the file, which is why no closing call follows.
        if (EGifSpew(gif) != GIF_OK)
            state.SkipWithError("giflib could not write");
    }
    Pixels(state);
}

// The argument from WrittenBy is evaluated before Read begins, so writing the file is not timed.
void BmpIntfRead(benchmark::State& state)
{
    Read(state, &TBmpIntf::ReadBmpFile, WrittenBy(&TBmpIntf::WriteBmpFile, int(state.range(0)), ".bmp"));
}

void BmpIntfWrite(benchmark::State& state)
{
    Write(state, &TBmpIntf::WriteBmpFile, ".bmp");
}

void PcxIntfRead(benchmark::State& state)
{
    Read(state, &TPcxIntf::ReadPcxFile, WrittenBy(&TPcxIntf::WritePcxFile, int(state.range(0)), ".pcx"));
}

void PcxIntfWrite(benchmark::State& state)
{
    Write(state, &TPcxIntf::WritePcxFile, ".pcx");
}

// Argument 0: noise, 1: gradient.
BENCHMARK(GifIntfRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GiflibSlurp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GifIntfWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GiflibSpew)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BmpIntfRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BmpIntfWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PcxIntfRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PcxIntfWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunInPrivateFolder(argc, argv); }
