// The Jurik-style average, the support/resistance oscillator, the Aroon,
// Williams, ultimate and Keltner kernels, the weighted-close oscillators and
// DX, and the signal systems, called directly on price columns of 1,001 and
// 1,000,000 bars (the Jurik-style average on 1,001 and 10,000).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <vector>

#include "EntryBench.h"
#include "kernels/AroonWilliamsKeltner.h"
#include "kernels/JurikAverage.h"
#include "kernels/SignalSystems.h"
#include "kernels/SupportResistanceOscillator.h"
#include "kernels/WeightedCloseOscillators.h"

namespace {

using Columns = zentrik::testing::PriceColumnsOf;
using zentrik::bench::RunKernel;

using namespace zentrik;

// RunKernel reads the count from range(0) and takes the cached columns of that length. Its result
// holds exactly count values, since no caller here passes extra.
void BM_JurikAverage(benchmark::State& state) {
    RunKernel<double>(state,
                      [](double* r, const Columns& c, int n) { JurikAverage(r, c.close.data(), 21, 0, 300, n); });
}
// An index quoted near 9,500 moves by more than 1 per bar, so the band speed
// needs its power on most samples.
void BM_JurikAverageIndex(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Built once, on the first call, from a 10,000-bar history of its own. range(0) must stay at
    // or below 10,000, as registered, or the kernel would read past the end of closes.
    static const std::vector<double> closes =
        zentrik::testing::Closes(zentrik::testing::MakeHistory(10000, {9500.0, 25.0, 1, 0x1234567ull}));
    std::vector<double> result(static_cast<std::size_t>(count));
    for (auto _ : state) {
        // Uses the same parameters as BM_JurikAverage, so the two differ only in the prices fed
        // in.
        JurikAverage(result.data(), closes.data(), 21, 0, 300, count);
        benchmark::DoNotOptimize(result.data());
        benchmark::ClobberMemory();
    }
    // Items are bars, as in RunKernel, so the rates of both Jurik benchmarks compare directly.
    state.SetItemsProcessed(state.iterations() * count);
}
void BM_SupportResistanceOscillator(benchmark::State& state) {
    RunKernel<double>(state, [](double* r, const Columns& c, int n) {
        // The one buffer r is given for both leading output parameters. Like most kernels here it
        // receives n - 1, one less than the bar count, whereas the signal kernels below receive n.
        SupportResistanceOscillator(r, r, c.high.data(), c.low.data(), c.close.data(), n - 1);
    });
}
void BM_AroonDown(benchmark::State& state) {
    // AroonDown and AroonUp take the input first and the result last, with 96 between the count
    // and the buffer.
    RunKernel<double>(state, [](double* r, const Columns& c, int n) { AroonDown(c.close.data(), n - 1, 96, r); });
}
void BM_AroonUp(benchmark::State& state) {
    RunKernel<double>(state, [](double* r, const Columns& c, int n) { AroonUp(c.close.data(), n - 1, 96, r); });
}
void BM_KeltnerLine(benchmark::State& state) {
    RunKernel<double>(state, [](double* r, const Columns& c, int n) {
        KeltnerLine(r, c.high.data(), c.low.data(), c.close.data(), 14, n - 1);
    });
}
void BM_UltimateOscillator(benchmark::State& state) {
    RunKernel<double>(state, [](double* r, const Columns& c, int n) {
        UltimateOscillator(r, c.high.data(), c.low.data(), c.close.data(), n - 1);
    });
}
void BM_WilliamsR96(benchmark::State& state) {
    RunKernel<double>(state, [](double* r, const Columns& c, int n) {
        WilliamsR96(r, c.high.data(), c.low.data(), c.close.data(), n - 1);
    });
}
void BM_WeightedClose(benchmark::State& state) {
    RunKernel<double>(state, [](double* r, const Columns& c, int n) {
        WeightedClose(r, c.high.data(), c.low.data(), c.close.data(), n - 1);
    });
}
void BM_SmaMacd(benchmark::State& state) {
    RunKernel<double>(state, [](double* r, const Columns& c, int n) { SmaMacd(r, c.close.data(), n - 1); });
}
void BM_SmaMacdSignal(benchmark::State& state) {
    RunKernel<double>(state, [](double* r, const Columns& c, int n) { SmaMacdSignal(r, c.close.data(), n - 1); });
}
void BM_SimpleRsi14(benchmark::State& state) {
    RunKernel<double>(state, [](double* r, const Columns& c, int n) { SimpleRsi14(r, c.close.data(), n - 1); });
}
void BM_SmoothedRsi(benchmark::State& state) {
    // SmoothedRsi is the only RSI kernel here that takes a parameter, 31.
    RunKernel<double>(state, [](double* r, const Columns& c, int n) { SmoothedRsi(r, c.close.data(), 31, n - 1); });
}
void BM_StochasticRsi(benchmark::State& state) {
    RunKernel<double>(state, [](double* r, const Columns& c, int n) { StochasticRsi(r, c.close.data(), n - 1); });
}
void BM_DirectionalIndexDx(benchmark::State& state) {
    RunKernel<double>(state, [](double* r, const Columns& c, int n) {
        DirectionalIndexDx(r, c.high.data(), c.low.data(), c.close.data(), n - 1);
    });
}
void BM_FractalSignalReal(benchmark::State& state) {
    // FractalSignalReal and TrendTriggerSignalReal read only the high and low columns.
    RunKernel<double>(state,
                      [](double* r, const Columns& c, int n) { FractalSignalReal(r, c.high.data(), c.low.data(), n); });
}
void BM_TrendTriggerSignalReal(benchmark::State& state) {
    RunKernel<double>(
        state, [](double* r, const Columns& c, int n) { TrendTriggerSignalReal(r, c.high.data(), c.low.data(), n); });
}
void BM_MtsTwoSignal(benchmark::State& state) {
    // RunKernel<std::int32_t> gives MtsTwoSignal an int32 result vector of count values, matching
    // its result pointer type.
    RunKernel<std::int32_t>(state, [](std::int32_t* r, const Columns& c, int n) {
        MtsTwoSignal(r, c.high.data(), c.low.data(), c.close.data(), n);
    });
}
void BM_MurashSignalReal(benchmark::State& state) {
    RunKernel<double>(state, [](double* r, const Columns& c, int n) {
        // The columns go in open, high, low, close order, with 0.01 before the count.
        MurashSignalReal(r, c.open.data(), c.high.data(), c.low.data(), c.close.data(), 0.01, n);
    });
}
void BM_AscTrendSignalReal(benchmark::State& state) {
    RunKernel<double>(state, [](double* r, const Columns& c, int n) {
        // Here open comes after close, and 3 follows the count.
        AscTrendSignalReal(r, c.high.data(), c.low.data(), c.close.data(), c.open.data(), n, 3);
    });
}

}  // namespace

// The Jurik pair runs on 1,001 and 10,000 bars only; for the index variant, 10,000 is the size of
// its closes.
BENCHMARK(BM_JurikAverage)->Arg(1001)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JurikAverageIndex)->Arg(1001)->Arg(10000)->Unit(benchmark::kMillisecond);
// ShortAndLong gives 1,001 and 1,000,000 bars in milliseconds; BenchColumns builds each length's
// columns once and shares them across these benchmarks.
BENCHMARK(BM_SupportResistanceOscillator)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_AroonDown)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_AroonUp)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_KeltnerLine)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_UltimateOscillator)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_WilliamsR96)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_WeightedClose)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_SmaMacd)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_SmaMacdSignal)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_SimpleRsi14)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_SmoothedRsi)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_StochasticRsi)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_DirectionalIndexDx)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_FractalSignalReal)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_TrendTriggerSignalReal)->Apply(zentrik::bench::ShortAndLong);
// The int32 kernel runs on the same two lengths; items count bars rather than bytes, so its rate
// compares with the double kernels.
BENCHMARK(BM_MtsTwoSignal)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_MurashSignalReal)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_AscTrendSignalReal)->Apply(zentrik::bench::ShortAndLong);
