// Each of the 23 depth figures over the largest figure picture the settings allow, 1200 × 1200
// pixels centred in it, one library call per pixel as the stereogram generator makes them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "figures/numbelor.h"

namespace {

constexpr int16_t kSide = 1200;

void FigureOverGrid(benchmark::State& state, int16_t code)
{
    for (auto _ : state) {
        int sum = 0;
        for (int16_t y = 0; y < kSide; ++y)
            for (int16_t x = 0; x < kSide; ++x)
                sum += _GetFigureLevel(x, y, kSide / 2, kSide / 2, 30, code);
        benchmark::DoNotOptimize(sum);
    }
    const double calls = double(kSide) * kSide;
    // Seconds per call, shown with its SI prefix (n for nanoseconds).
    state.counters["per_call"] =
        benchmark::Counter(calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv)
{
    _InitFigureTitles();
    for (int16_t index = 0; index < _GetFigureCount(); ++index) {
        char title[40];
        _GetFigureTitle(index, title, sizeof title);
        const int16_t code = int16_t(-(index + 1));  // as the main program passes it
        benchmark::RegisterBenchmark(("FigureLevel/" + std::to_string(index + 1) + " " + title).c_str(),
                                     FigureOverGrid, code)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    _UnloadFigureTitles();
    return 0;
}
