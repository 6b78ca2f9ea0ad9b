// The window-statistics, normalising, BrainTrend, RSX and Hilbert cycle
// kernels on 1,001 and 1,000,000 bars of the yen history.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "EntryBench.h"
#include "kernels/BrainTrend.h"
#include "kernels/HilbertCycles.h"
#include "kernels/NormalisingTransforms.h"
#include "kernels/RsxOscillator.h"
#include "kernels/WindowStatistics.h"

namespace zentrik {
namespace {

using Columns = testing::PriceColumnsOf;

// Times kernel(result, second, columns, count) with count = state.range(0),
// both series count + 5 long.
template <class Kernel>
void RunKernel(benchmark::State& state, Kernel kernel) {
    // The second output series is allocated once, outside the timing, and reused by every
    // iteration. It is count + 5 long; the 5 passed below gives the result the same padding.
    std::vector<double> second(static_cast<std::size_t>(state.range(0)) + 5);
    // The lambda captures second by reference and adapts the four-argument kernel to the
    // three-argument form that bench::RunKernel calls.
    bench::RunKernel(
        state, [&](double* r, const Columns& c, int count) { kernel(r, second.data(), c, count); }, 5);
}

// The window length comes from range(1). WindowMedian is called once per bar from bar n on, so r[0
// .. n-1] is never written; with n = 127 on 1,001 bars that is 874 calls.
void BM_MedianPerBar(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(1));
    RunKernel(state, [n](double* r, double*, const Columns& c, int count) {
        for (std::int32_t i = n; i < count; ++i) r[i] = WindowMedian(c.close.data(), n, i);
    });
}
// The loop starts at bar 200, leaving 801 calls on 1,001 bars, each with 32 and 2 as the kernel's
// fixed arguments.
void BM_SuperAverage32(benchmark::State& state) {
    RunKernel(state, [](double* r, double*, const Columns& c, int count) {
        for (std::int32_t i = 200; i < count; ++i) r[i] = SuperAverage(c.close.data(), 32, 2, i);
    });
}
// AcceleratorOscillator takes low before high, while FisherTransform and FractalDimension take
// high before low; each call follows its kernel's own order.
void BM_AcceleratorOscillator(benchmark::State& state) {
    RunKernel(state, [](double* r, double*, const Columns& c, int count) {
        AcceleratorOscillator(r, c.low.data(), c.high.data(), count);
    });
}
// The length comes from range(1) and is registered below as 10 and 100.
void BM_AverageSpreadVolatility(benchmark::State& state) {
    const auto len = static_cast<std::int32_t>(state.range(1));
    RunKernel(state, [len](double* r, double*, const Columns& c, int count) {
        AverageSpreadVolatility(r, c.low.data(), c.high.data(), len, count);
    });
}
void BM_FisherTransform(benchmark::State& state) {
    RunKernel(state, [](double* r, double*, const Columns& c, int count) {
        FisherTransform(r, c.high.data(), c.low.data(), 13, count);
    });
}
void BM_TrueStrengthIndex(benchmark::State& state) {
    RunKernel(state, [](double* r, double*, const Columns& c, int count) {
        TrueStrengthIndex(r, c.close.data(), 24, 3, count);
    });
}
void BM_FractalDimension(benchmark::State& state) {
    RunKernel(state, [](double* r, double*, const Columns& c, int count) {
        FractalDimension(r, c.high.data(), c.low.data(), 34, count);
    });
}
// The BrainTrend lines; the point size 0.01 of the yen history goes to the
// kernels that take one.
using Lines = void (*)(double*, double*, const double*, const double*, const double*, std::int32_t);
using LinesInPoints = void (*)(double*, double*, const double*, const double*, const double*, std::int32_t, double);
// Lines kernels write two series, r and the shared second buffer w, from high, low and close.
void BM_BrainTrendLines(benchmark::State& state, Lines lines) {
    RunKernel(state, [lines](double* r, double* w, const Columns& c, int count) {
        lines(r, w, c.high.data(), c.low.data(), c.close.data(), count);
    });
}
// LinesInPoints kernels take the same arrays plus the point size, fixed here at 0.01.
void BM_BrainTrendLinesInPoints(benchmark::State& state, LinesInPoints lines) {
    RunKernel(state, [lines](double* r, double* w, const Columns& c, int count) {
        lines(r, w, c.high.data(), c.low.data(), c.close.data(), count, 0.01);
    });
}
void BM_RsxOscillator(benchmark::State& state) {
    RunKernel(state, [](double* r, double*, const Columns& c, int count) {
        RsxOscillator(r, c.close.data(), 21, 100, count);
    });
}
// The Hilbert kernels get count - 1 as their length, not count; a 1,001-bar run passes 1,000.
void BM_HilbertTrendMode(benchmark::State& state) {
    RunKernel(state,
              [](double* r, double*, const Columns& c, int count) { HilbertTrendMode(r, c.close.data(), count - 1); });
}
void BM_HilbertCyclePeriod(benchmark::State& state) {
    RunKernel(state, [](double* r, double*, const Columns& c, int count) {
        HilbertCyclePeriod(r, c.close.data(), count - 1);
    });
}
void BM_HilbertPhasor(benchmark::State& state) {
    RunKernel(state,
              [](double* r, double*, const Columns& c, int count) { HilbertPhasor(r, c.close.data(), count - 1); });
}

// Each value is paired with both lengths, so {5, 127} registers four runs: (1001, 5), (1000000,
// 5), (1001, 127) and (1000000, 127). range(0) is the bar count and range(1) the parameter.
void WithParameter(benchmark::internal::Benchmark* b, std::initializer_list<std::int64_t> values) {
    for (std::int64_t v : values) b->Args({1001, v})->Args({1000000, v});
    b->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace zentrik

using namespace zentrik;

// Kernels with a timed parameter use WithParameter; the others take ShortAndLong.
BENCHMARK(BM_MedianPerBar)->Apply([](benchmark::internal::Benchmark* b) { WithParameter(b, {5, 127}); });
BENCHMARK(BM_SuperAverage32)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_AcceleratorOscillator)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_AverageSpreadVolatility)->Apply([](benchmark::internal::Benchmark* b) { WithParameter(b, {10, 100}); });
BENCHMARK(BM_FisherTransform)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_TrueStrengthIndex)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_FractalDimension)->Apply(zentrik::bench::ShortAndLong);
// BENCHMARK_CAPTURE passes the kernel pointer as the extra argument and names each run after it.
// The kernels that take a point size go through BM_BrainTrendLinesInPoints, the others through
// BM_BrainTrendLines.
BENCHMARK_CAPTURE(BM_BrainTrendLines, BrainTrend1, BrainTrend1Lines)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK_CAPTURE(BM_BrainTrendLinesInPoints, BrainTrend2, BrainTrend2Lines)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK_CAPTURE(BM_BrainTrendLinesInPoints, BrainTrendSig2, BrainTrendSig2Lines)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK_CAPTURE(BM_BrainTrendLines, BrainTrendStop1, BrainTrendStop1Lines)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK_CAPTURE(BM_BrainTrendLinesInPoints, BrainTrendStop2, BrainTrendStop2Lines)
    ->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_RsxOscillator)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_HilbertTrendMode)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_HilbertCyclePeriod)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_HilbertPhasor)->Apply(zentrik::bench::ShortAndLong);
