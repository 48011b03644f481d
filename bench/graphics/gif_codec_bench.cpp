// GIF image data of 2048 × 2048 8-bit pictures, noise (the table fills again every few thousand
// pixels) and a smooth gradient (long strings), decoded and encoded row by row by our LZW codec
// and by giflib (DGifGetLine, EGifPutLine) in the same run. Both codecs work on a file stream:
// both decoders read the same file, written by giflib, from a temporary file (ours from its image
// data on, giflib from its start), and both encoders write into a temporary file from its start;
// rates are pixels per second.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "tests/graphics/gif/giflib_peer.h"
#include "graphics/gif/gif_decoder.h"
#include "graphics/gif/gif_encoder.h"

namespace {

using namespace gif_test;

constexpr int kSide = 2048;
constexpr int kBits = 8;

const Image& Picture(int which)
{
    static const Image noise = Noise(kSide, kSide, 1 << kBits);
    static const Image gradient = Gradient(kSide, kSide, 1 << kBits);
    return which == 0 ? noise : gradient;
}

// The file giflib wrote of the picture, in a temporary file.
const ByteStream& GiflibFile(int which)
{
    static const ByteStream files[] = {ByteStream(GiflibWrite(Picture(0), kBits)), ByteStream(GiflibWrite(Picture(1), kBits))};
    return files[which];
}

void Pixels(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

// Every round decodes the image data from its start into a new picture.
void OurDecoder(benchmark::State& state)
{
    const ByteStream& in = GiflibFile(static_cast<int>(state.range(0)));
    const Bytes file = in.Bytes();
    const ImageData data = CutImageData(file);
    const long start = static_cast<long>(file.size() - data.subBlocks.size());
    for (auto _ : state) {
        std::fseek(in.get(), start, SEEK_SET);
        std::vector<std::uint8_t> pixels(std::size_t{kSide} * kSide);
        GifDecoder decoder(in.get(), data.minCodeSize, kSide);
        decoder.init();
        for (int y = 0; y < kSide; ++y)
            decoder.decode(pixels.data() + std::size_t{kSide} * y, kSide);
        if (decoder.term() != 0)
            state.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(pixels.data());
    }
    Pixels(state);
}

void GiflibDecoder(benchmark::State& state)
{
    const ByteStream& in = GiflibFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::rewind(in.get());
        const Image image = GiflibRead(in.get());
        benchmark::DoNotOptimize(image.pixels.data());
    }
    Pixels(state);
}

void OurEncoder(benchmark::State& state)
{
    const Image& picture = Picture(static_cast<int>(state.range(0)));
    const ByteStream out;
    std::vector<std::uint8_t> row(kSide);
    for (auto _ : state) {
        std::rewind(out.get());
        GifEncoder encoder(out.get(), kBits);
        encoder.init();
        for (int y = 0; y < kSide; ++y) {
            std::copy_n(picture.row(y), kSide, row.data());
            encoder.encode(row.data(), kSide);
        }
        if (encoder.term() != 0)
            state.SkipWithError("encoding failed");
    }
    Pixels(state);
}

void GiflibEncoder(benchmark::State& state)
{
    const Image& picture = Picture(static_cast<int>(state.range(0)));
    const ByteStream out;
    for (auto _ : state) {
        std::rewind(out.get());
        GiflibWrite(picture, kBits, out.get());
    }
    Pixels(state);
}

// Argument 0: noise, 1: gradient.
BENCHMARK(OurDecoder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GiflibDecoder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OurEncoder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GiflibEncoder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
