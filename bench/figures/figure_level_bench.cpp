// Each of the 23 depth figures over the largest figure picture the settings allow, 1200 × 1200
// pixels centred in it, one library call per pixel as the stereogram generator makes them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "figures/numbelor.h"

namespace {

constexpr int16_t kSide = 1200;
constexpr double kCallsPerGrid = double(kSide) * kSide;

int FigureGridSum(int16_t code)
{
    int sum = 0;
    for (int16_t y = 0; y < kSide; ++y)
        for (int16_t x = 0; x < kSide; ++x)
            sum += _GetFigureLevel(x, y, kSide / 2, kSide / 2, 30, code);
    return sum;
}

// Seconds per call, shown with its SI prefix (n for nanoseconds).
benchmark::Counter PerCall(double calls)
{
    return benchmark::Counter(calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void FigureOverGrid(benchmark::State& state, int16_t code)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FigureGridSum(code));
    state.counters["per_call"] = PerCall(kCallsPerGrid);
}

// All figures one after the other: the mean time of a call.
void AllFiguresOverGrid(benchmark::State& state)
{
    for (auto _ : state)
        for (int16_t index = 0; index < _GetFigureCount(); ++index)
            benchmark::DoNotOptimize(FigureGridSum(int16_t(-(index + 1))));
    state.counters["per_call"] = PerCall(kCallsPerGrid * _GetFigureCount());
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
    benchmark::RegisterBenchmark("FigureLevel/all figures", AllFiguresOverGrid)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    _UnloadFigureTitles();
    return 0;
}
