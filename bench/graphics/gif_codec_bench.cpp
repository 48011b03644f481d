// GIF image data of 2048 × 2048 8-bit pictures, noise (the table fills again every few thousand
// pixels) and a smooth gradient (long strings), decoded and encoded row by row by our LZW codec
// and by giflib (DGifGetLine, EGifPutLine) in the same run. Both decoders read the same bytes,
// written by giflib; rates are pixels per second.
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

const Bytes& GiflibFile(int which)
{
    static const Bytes files[] = {GiflibWrite(Picture(0), kBits), GiflibWrite(Picture(1), kBits)};
    return files[which];
}

void Pixels(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

// Our codec works on a file stream: the image data waits in a temporary file, and every round
// decodes it from its start into a new picture, as giflib's round does from memory.
void OurDecoder(benchmark::State& state)
{
    const ImageData data = CutImageData(GiflibFile(static_cast<int>(state.range(0))));
    const ByteStream in(data.subBlocks);
    for (auto _ : state) {
        std::rewind(in.get());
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
    const Bytes& file = GiflibFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Image image = GiflibRead(file);
        benchmark::DoNotOptimize(image.pixels.data());
    }
    Pixels(state);
}

// Every round writes the image data from the start of a temporary file.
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
    for (auto _ : state) {
        const Bytes file = GiflibWrite(picture, kBits);
        benchmark::DoNotOptimize(file.data());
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
