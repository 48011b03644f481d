// Run-length decoding of 2048 x 2048 8-bit pictures, noise and a smooth gradient, by the PCX
// and the BMP (8-bit runs) row decoders, against a plain memcpy of the picture's pixels in the
// same run. The coded rows wait in a temporary file; every round decodes them from the start.
// Rates are bytes of pixels per second.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "graphics/bmp/bmp_decoder.h"
#include "graphics/pcx/pcx_decoder.h"
#include "graphics/pcx/pcx_encoder.h"
#include "tests/support/byte_stream.h"

namespace {

using Bytes = std::vector<unsigned char>;
using tolvarin::test::ByteStream;

constexpr int kSide = 2048;
constexpr std::size_t kPixels = std::size_t{kSide} * kSide;

const Bytes& Picture(int which)
{
    static const Bytes noise = [] {
        Bytes pixels(kPixels);
        std::mt19937 random(2048);
        for (unsigned char& p : pixels)
            p = static_cast<unsigned char>(random());
        return pixels;
    }();
    static const Bytes gradient = [] {
        Bytes pixels(kPixels);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                pixels[std::size_t(y) * kSide + std::size_t(x)] = static_cast<unsigned char>((x + y) / 8);
        return pixels;
    }();
    return which == 0 ? noise : gradient;
}

PCXHEADER PcxHeader8()
{
    PCXHEADER header;
    header.bitpx = 8;
    header.nplanes = 1;
    header.bplin = kSide;
    header.x2 = header.y2 = kSide - 1;
    return header;
}

Bytes PcxFile(const Bytes& pixels)
{
    PCXHEADER header = PcxHeader8();
    ByteStream stream(Bytes(reinterpret_cast<const unsigned char*>(&header),
                            reinterpret_cast<const unsigned char*>(&header) + sizeof header));
    std::fseek(stream.get(), 0, SEEK_END);
    PcxEncoder encoder(stream.get(), header);
    Bytes row(kSide);
    for (int y = 0; y < kSide; ++y) {
        std::memcpy(row.data(), pixels.data() + std::size_t(y) * kSide, kSide);
        encoder.encode(row.data(), kSide);
    }
    return stream.Bytes();
}

// 8-bit BMP runs as a writer would choose them: two or more equal pixels as a run, other
// stretches as absolute runs of up to 255 pixels, each row closed by an end-of-line escape and
// the picture by the end-of-bitmap escape.
Bytes BmpRle8Rows(const Bytes& pixels)
{
    Bytes coded;
    for (int y = 0; y < kSide; ++y) {
        const unsigned char* row = pixels.data() + std::size_t(y) * kSide;
        for (int x = 0; x < kSide;) {
            int run = 1;
            while (x + run < kSide && run < 255 && row[x + run] == row[x])
                ++run;
            if (run >= 2) {
                coded.insert(coded.end(), {static_cast<unsigned char>(run), row[x]});
                x += run;
                continue;
            }
            int literal = 1;
            while (x + literal < kSide && literal < 255 &&
                   (x + literal + 1 >= kSide || row[x + literal] != row[x + literal + 1]))
                ++literal;
            if (literal < 3) {  // absolute runs start at 3 pixels
                coded.insert(coded.end(), {1, row[x]});
                ++x;
                continue;
            }
            coded.insert(coded.end(), {0, static_cast<unsigned char>(literal)});
            coded.insert(coded.end(), row + x, row + x + literal);
            if (literal & 1)
                coded.push_back(0);
            x += literal;
        }
        coded.insert(coded.end(), {0, static_cast<unsigned char>(y == kSide - 1 ? 1 : 0)});
    }
    return coded;
}

void Rate(benchmark::State& state) { state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels)); }

void Memcpy(benchmark::State& state)
{
    const Bytes& source = Picture(int(state.range(0)));
    Bytes pixels(kPixels);
    for (auto _ : state) {
        std::memcpy(pixels.data(), source.data(), kPixels);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    Rate(state);
}

// Decodes the coded rows of the picture state names through a new decoder each round, and
// checks the pixels of the last round.
template <typename NewDecoder>
void DecodeRounds(benchmark::State& state, const Bytes& coded, NewDecoder newDecoder)
{
    const ByteStream in(coded);
    Bytes pixels(kPixels);
    for (auto _ : state) {
        std::rewind(in.get());
        auto decoder = newDecoder(in.get());
        decoder->init();
        for (int y = 0; y < kSide; ++y)
            decoder->decode(pixels.data() + std::size_t(y) * kSide, kSide);
        benchmark::DoNotOptimize(pixels.data());
    }
    if (pixels != Picture(int(state.range(0))))
        state.SkipWithError("decoded pixels differ");
    Rate(state);
}

void PcxDecode(benchmark::State& state)
{
    PCXHEADER header = PcxHeader8();
    DecodeRounds(state, PcxFile(Picture(int(state.range(0)))),
                 [&](std::FILE* file) { return std::make_unique<PcxDecoder>(file, header); });
}

void BmpRle8Decode(benchmark::State& state)
{
    DecodeRounds(state, BmpRle8Rows(Picture(int(state.range(0)))),
                 [](std::FILE* file) { return std::make_unique<BmpDecoder>(file, 1, 8); });
}

// Argument 0: noise; 1: gradient.
BENCHMARK(Memcpy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PcxDecode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BmpRle8Decode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
