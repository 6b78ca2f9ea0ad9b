// The kernels that sum a window afresh for every bar: simple and weighted
// averages, the commodity channel index, the mean true range, the
// least-squares line fits, the slope angle, the price forecast, the centre of
// gravity, the short-average MACD and RSI and the accelerator oscillator, on
// 1,001 and 100,000 bars of the yen history. BM_BareChain and BM_BareLanes
// are the bare loops of a 127-bar simple average (one chain per window, and
// eight windows side by side), the floor the kernels are measured against;
// BM_WeightedAverageChain and BM_CenterOfGravityChain time those two kernels
// one window at a time, the time their side-by-side blocks are measured
// against.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "EntryBench.h"
#include "Histories.h"
#include "kernels/MomentumOscillators.h"
#include "kernels/MovingAverages.h"
#include "kernels/PriceHelpers.h"
#include "kernels/RegressionForecast.h"
#include "kernels/TrendLines.h"
#include "kernels/WeightedCloseOscillators.h"
#include "kernels/WindowStatistics.h"
#include "numeric/Extended.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using Columns = testing::PriceColumnsOf;

// Times kernel(result, columns, count), with eight spare result elements
// for the kernels that write windows side by side.
template <class Kernel>
void RunWindowKernel(benchmark::State& state, Kernel kernel) {
    bench::RunKernel(state, kernel, 8);
}

// The bare loop of the 127-bar simple average, one window at a time.
void BM_BareChain(benchmark::State& state) {
    RunWindowKernel(state, [](double* r, const Columns& c, int count) {
        const double* src = c.close.data();
        for (int i = 126; i < count; ++i) {
            double sum = 0.0;
            for (int j = i - 126; j <= i; ++j) sum = ToDouble(Extended(sum) + src[j]);
            r[i] = ToDouble(Extended(sum) / 127.0);
        }
    });
}

// The same with eight windows side by side.
void BM_BareLanes(benchmark::State& state) {
    RunWindowKernel(state, [](double* r, const Columns& c, int count) {
        const double* src = c.close.data();
        int i = 126;
        for (; i + 7 < count; i += 8) {
            double s[8] = {};
            const double* base = src + i - 126;
            for (int j = 0; j < 127; ++j) {
#pragma GCC unroll 8
                for (int k = 0; k < 8; ++k) s[k] = ToDouble(Extended(s[k]) + base[j + k]);
            }
            for (int k = 0; k < 8; ++k) r[i + k] = ToDouble(Extended(s[k]) / 127.0);
        }
    });
}

// Kernels of the close alone, with the period state.range(1) or with none.
using CloseKernel = void (*)(double*, const double*, std::int32_t, std::int32_t);
using FixedCloseKernel = void (*)(double*, const double*, std::int32_t);
void BM_CloseWithPeriod(benchmark::State& state, CloseKernel kernel) {
    const auto p = static_cast<std::int32_t>(state.range(1));
    RunWindowKernel(state,
                    [p, kernel](double* r, const Columns& c, int count) { kernel(r, c.close.data(), p, count - 1); });
}
void BM_Close(benchmark::State& state, FixedCloseKernel kernel) {
    RunWindowKernel(state, [kernel](double* r, const Columns& c, int count) { kernel(r, c.close.data(), count - 1); });
}
void BM_CommodityChannel(benchmark::State& state) {
    const auto p = static_cast<std::int32_t>(state.range(1));
    RunWindowKernel(state, [p](double* r, const Columns& c, int count) {
        CommodityChannel(r, c.high.data(), c.low.data(), c.close.data(), 8, p, count - 1);
    });
}
void BM_MeanTrueRange(benchmark::State& state) {
    RunWindowKernel(state, [](double* r, const Columns& c, int count) {
        MeanTrueRange(r, c.high.data(), c.low.data(), c.close.data(), count - 1);
    });
}
void BM_LinRegLineN(benchmark::State& state) {
    const auto p = static_cast<std::int32_t>(state.range(1));
    RunWindowKernel(state,
                    [p](double* r, const Columns& c, int count) { LinRegLineN(r, c.close.data(), count - 1, p); });
}
void BM_PriceForecast(benchmark::State& state) {
    const auto p = static_cast<std::int32_t>(state.range(1));
    RunWindowKernel(state, [p](double* r, const Columns& c, int count) { PriceForecast(r, c.close.data(), p, count); });
}
void BM_CenterOfGravity(benchmark::State& state) {
    const auto p = static_cast<std::int32_t>(state.range(1));
    RunWindowKernel(state, [p](double* r, const Columns& c, int count) {
        CenterOfGravity(r, c.high.data(), c.low.data(), p, count - 1);
    });
}
// The weighted average and the centre of gravity one chain per window, as
// they ran before their windows went side by side.
void BM_WeightedAverageChain(benchmark::State& state) {
    const auto p = static_cast<std::int32_t>(state.range(1));
    RunWindowKernel(state, [p](double* r, const Columns& c, int count) {
        for (int i = 0; i < count; ++i) r[i] = WeightedAverageAt(c.close.data(), p, i);
    });
}
void BM_CenterOfGravityChain(benchmark::State& state) {
    const auto p = static_cast<std::int32_t>(state.range(1));
    RunWindowKernel(state, [p](double* r, const Columns& c, int count) {
        for (int i = 0; i < p; ++i) r[i] = 0.0;
        for (int i = p; i < count; ++i) r[i] = CentreOfGravityAt(c.high.data(), c.low.data(), p, i, false);
    });
}
void BM_AcceleratorOscillator(benchmark::State& state) {
    RunWindowKernel(state, [](double* r, const Columns& c, int count) {
        AcceleratorOscillator(r, c.high.data(), c.low.data(), count);
    });
}
// The entry, frame and column copy included.
void BM_SredneeEntry(benchmark::State& state) {
    const auto p = static_cast<std::int32_t>(state.range(1));
    const Bar* bars = bench::BenchHistory(static_cast<int>(state.range(0))).data();
    RunWindowKernel(state, [p, bars](double* r, const Columns&, int count) {
        benchmark::DoNotOptimize(Srednee(r, count, bars, p));
    });
}
void BM_SredneeWEntry(benchmark::State& state) {
    const auto p = static_cast<std::int32_t>(state.range(1));
    const Bar* bars = bench::BenchHistory(static_cast<int>(state.range(0))).data();
    RunWindowKernel(state, [p, bars](double* r, const Columns&, int count) {
        benchmark::DoNotOptimize(SredneeW(r, count, bars, p));
    });
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1001)->Arg(100000)->Unit(benchmark::kMicrosecond); }
void SizesAndPeriods(benchmark::internal::Benchmark* b) {
    for (int count : {1001, 100000}) {
        for (int p : {14, 127}) b->Args({count, p});
    }
    b->Unit(benchmark::kMicrosecond);
}

const bool kCloseKernels = [] {
    const std::pair<const char*, CloseKernel> withPeriod[] = {{"BM_SimpleAverage", SimpleAverage},
                                                              {"BM_WeightedAverage", WeightedAverage},
                                                              {"BM_TrendSlopeAngles", TrendSlopeAngles}};
    for (const auto& [name, kernel] : withPeriod) {
        benchmark::RegisterBenchmark(name, BM_CloseWithPeriod, kernel)->Apply(SizesAndPeriods);
    }
    benchmark::RegisterBenchmark("BM_WeightedAverageChain", BM_WeightedAverageChain)->Apply(SizesAndPeriods);
    const std::pair<const char*, FixedCloseKernel> fixed[] = {{"BM_LinRegLine14", LinRegLine14},
                                                              {"BM_LinRegAngle14", LinRegAngle14},
                                                              {"BM_SmaMacd", SmaMacd},
                                                              {"BM_SmaMacdSignal", SmaMacdSignal},
                                                              {"BM_SimpleRsi14", SimpleRsi14}};
    for (const auto& [name, kernel] : fixed) benchmark::RegisterBenchmark(name, BM_Close, kernel)->Apply(Sizes);
    return true;
}();

BENCHMARK(BM_BareChain)->Apply(Sizes);
BENCHMARK(BM_BareLanes)->Apply(Sizes);
BENCHMARK(BM_CommodityChannel)->Apply(SizesAndPeriods);
BENCHMARK(BM_MeanTrueRange)->Apply(Sizes);
BENCHMARK(BM_LinRegLineN)->Args({1001, 51})->Args({100000, 51})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PriceForecast)->Apply(SizesAndPeriods);
BENCHMARK(BM_CenterOfGravity)->Apply(SizesAndPeriods);
BENCHMARK(BM_CenterOfGravityChain)->Apply(SizesAndPeriods);
BENCHMARK(BM_AcceleratorOscillator)->Apply(Sizes);
BENCHMARK(BM_SredneeEntry)->Apply(SizesAndPeriods);
BENCHMARK(BM_SredneeWEntry)->Apply(SizesAndPeriods);

}  // namespace
}  // namespace zentrik
