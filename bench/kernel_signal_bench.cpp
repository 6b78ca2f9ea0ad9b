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

struct Columns {
    std::vector<double> open, high, low, close;
};

const Columns& ColumnsOf(int count) {
    static std::map<int, Columns> cache;
    auto [it, added] = cache.try_emplace(count);
    if (added) {
        const std::vector<Bar> own = count == 1001 || count == 1000000
                                         ? std::vector<Bar>()
                                         : zentrik::testing::MakeHistory(count, zentrik::testing::kYenPair);
        const std::vector<Bar>& bars = own.empty() ? zentrik::bench::BenchHistory(count) : own;
        for (const Bar& b : bars) {
            it->second.open.push_back(b.open);
            it->second.high.push_back(b.high);
            it->second.low.push_back(b.low);
            it->second.close.push_back(b.close);
        }
    }
    return it->second;
}

// Times call(columns, result, count) with count = state.range(0).
template <class Result, class Call>
void RunKernel(benchmark::State& state, Call call) {
    const int count = static_cast<int>(state.range(0));
    const Columns& c = ColumnsOf(count);
    std::vector<Result> result(static_cast<std::size_t>(count));
    for (auto _ : state) {
        call(c, result.data(), count);
        benchmark::DoNotOptimize(result.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

using namespace zentrik;

void BM_JurikAverage(benchmark::State& state) {
    RunKernel<double>(state,
                      [](const Columns& c, double* r, int n) { JurikAverage(r, c.close.data(), 21, 0, 300, n); });
}
// An index quoted near 9,500 moves by more than 1 per bar, so the band speed
// needs its power on most samples.
void BM_JurikAverageIndex(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    static const std::vector<double> closes =
        zentrik::testing::Closes(zentrik::testing::MakeHistory(10000, {9500.0, 25.0, 1, 0x1234567ull}));
    std::vector<double> result(static_cast<std::size_t>(count));
    for (auto _ : state) {
        JurikAverage(result.data(), closes.data(), 21, 0, 300, count);
        benchmark::DoNotOptimize(result.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
void BM_SupportResistanceOscillator(benchmark::State& state) {
    RunKernel<double>(state, [](const Columns& c, double* r, int n) {
        SupportResistanceOscillator(r, r, c.high.data(), c.low.data(), c.close.data(), n - 1);
    });
}
void BM_AroonDown(benchmark::State& state) {
    RunKernel<double>(state, [](const Columns& c, double* r, int n) { AroonDown(c.close.data(), n - 1, 96, r); });
}
void BM_AroonUp(benchmark::State& state) {
    RunKernel<double>(state, [](const Columns& c, double* r, int n) { AroonUp(c.close.data(), n - 1, 96, r); });
}
void BM_KeltnerLine(benchmark::State& state) {
    RunKernel<double>(state, [](const Columns& c, double* r, int n) {
        KeltnerLine(r, c.high.data(), c.low.data(), c.close.data(), 14, n - 1);
    });
}
void BM_UltimateOscillator(benchmark::State& state) {
    RunKernel<double>(state, [](const Columns& c, double* r, int n) {
        UltimateOscillator(r, c.high.data(), c.low.data(), c.close.data(), n - 1);
    });
}
void BM_WilliamsR96(benchmark::State& state) {
    RunKernel<double>(state, [](const Columns& c, double* r, int n) {
        WilliamsR96(r, c.high.data(), c.low.data(), c.close.data(), n - 1);
    });
}
void BM_WeightedClose(benchmark::State& state) {
    RunKernel<double>(state, [](const Columns& c, double* r, int n) {
        WeightedClose(r, c.high.data(), c.low.data(), c.close.data(), n - 1);
    });
}
void BM_SmaMacd(benchmark::State& state) {
    RunKernel<double>(state, [](const Columns& c, double* r, int n) { SmaMacd(r, c.close.data(), n - 1); });
}
void BM_SmaMacdSignal(benchmark::State& state) {
    RunKernel<double>(state, [](const Columns& c, double* r, int n) { SmaMacdSignal(r, c.close.data(), n - 1); });
}
void BM_SimpleRsi14(benchmark::State& state) {
    RunKernel<double>(state, [](const Columns& c, double* r, int n) { SimpleRsi14(r, c.close.data(), n - 1); });
}
void BM_SmoothedRsi(benchmark::State& state) {
    RunKernel<double>(state, [](const Columns& c, double* r, int n) { SmoothedRsi(r, c.close.data(), 31, n - 1); });
}
void BM_StochasticRsi(benchmark::State& state) {
    RunKernel<double>(state, [](const Columns& c, double* r, int n) { StochasticRsi(r, c.close.data(), n - 1); });
}
void BM_DirectionalIndexDx(benchmark::State& state) {
    RunKernel<double>(state, [](const Columns& c, double* r, int n) {
        DirectionalIndexDx(r, c.high.data(), c.low.data(), c.close.data(), n - 1);
    });
}
void BM_FractalSignalReal(benchmark::State& state) {
    RunKernel<double>(state,
                      [](const Columns& c, double* r, int n) { FractalSignalReal(r, c.high.data(), c.low.data(), n); });
}
void BM_TrendTriggerSignalReal(benchmark::State& state) {
    RunKernel<double>(
        state, [](const Columns& c, double* r, int n) { TrendTriggerSignalReal(r, c.high.data(), c.low.data(), n); });
}
void BM_MtsTwoSignal(benchmark::State& state) {
    RunKernel<std::int32_t>(state, [](const Columns& c, std::int32_t* r, int n) {
        MtsTwoSignal(r, c.high.data(), c.low.data(), c.close.data(), n);
    });
}
void BM_MurashSignalReal(benchmark::State& state) {
    RunKernel<double>(state, [](const Columns& c, double* r, int n) {
        MurashSignalReal(r, c.open.data(), c.high.data(), c.low.data(), c.close.data(), 0.01, n);
    });
}
void BM_AscTrendSignalReal(benchmark::State& state) {
    RunKernel<double>(state, [](const Columns& c, double* r, int n) {
        AscTrendSignalReal(r, c.high.data(), c.low.data(), c.close.data(), c.open.data(), n, 3);
    });
}

}  // namespace

BENCHMARK(BM_JurikAverage)->Arg(1001)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JurikAverageIndex)->Arg(1001)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SupportResistanceOscillator)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AroonDown)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AroonUp)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeltnerLine)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UltimateOscillator)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WilliamsR96)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeightedClose)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmaMacd)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmaMacdSignal)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimpleRsi14)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmoothedRsi)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StochasticRsi)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectionalIndexDx)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FractalSignalReal)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrendTriggerSignalReal)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MtsTwoSignal)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MurashSignalReal)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AscTrendSignalReal)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
