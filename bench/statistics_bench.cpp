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

struct Columns {
    std::vector<double> high, low, close;
};

const Columns& BenchColumns(int count) {
    auto make = [](int n) {
        Columns c;
        for (const Bar& bar : bench::BenchHistory(n)) {
            c.high.push_back(bar.high);
            c.low.push_back(bar.low);
            c.close.push_back(bar.close);
        }
        return c;
    };
    static const Columns small = make(1001);
    static const Columns large = make(1000000);
    return count == 1001 ? small : large;
}

// Times kernel(result, second, columns, count) with count = state.range(0).
template <class Kernel>
void RunKernel(benchmark::State& state, Kernel kernel) {
    const int count = static_cast<int>(state.range(0));
    const Columns& c = BenchColumns(count);
    std::vector<double> result(static_cast<std::size_t>(count) + 5), second(static_cast<std::size_t>(count) + 5);
    for (auto _ : state) {
        kernel(result.data(), second.data(), c, count);
        benchmark::DoNotOptimize(result.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_MedianPerBar(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(1));
    RunKernel(state, [n](double* r, double*, const Columns& c, int count) {
        for (std::int32_t i = n; i < count; ++i) r[i] = WindowMedian(c.close.data(), n, i);
    });
}
void BM_SuperAverage32(benchmark::State& state) {
    RunKernel(state, [](double* r, double*, const Columns& c, int count) {
        for (std::int32_t i = 200; i < count; ++i) r[i] = SuperAverage(c.close.data(), 32, 2, i);
    });
}
void BM_AcceleratorOscillator(benchmark::State& state) {
    RunKernel(state, [](double* r, double*, const Columns& c, int count) {
        AcceleratorOscillator(r, c.low.data(), c.high.data(), count);
    });
}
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
void BM_BrainTrend1(benchmark::State& state) {
    RunKernel(state, [](double* r, double* w, const Columns& c, int count) {
        BrainTrend1Lines(r, w, c.high.data(), c.low.data(), c.close.data(), count);
    });
}
void BM_BrainTrend2(benchmark::State& state) {
    RunKernel(state, [](double* r, double* w, const Columns& c, int count) {
        BrainTrend2Lines(r, w, c.high.data(), c.low.data(), c.close.data(), count, 0.01);
    });
}
void BM_BrainTrendSig2(benchmark::State& state) {
    RunKernel(state, [](double* r, double* w, const Columns& c, int count) {
        BrainTrendSig2Lines(r, w, c.high.data(), c.low.data(), c.close.data(), count, 0.01);
    });
}
void BM_BrainTrendStop1(benchmark::State& state) {
    RunKernel(state, [](double* r, double* w, const Columns& c, int count) {
        BrainTrendStop1Lines(r, w, c.high.data(), c.low.data(), c.close.data(), count);
    });
}
void BM_BrainTrendStop2(benchmark::State& state) {
    RunKernel(state, [](double* r, double* w, const Columns& c, int count) {
        BrainTrendStop2Lines(r, w, c.high.data(), c.low.data(), c.close.data(), count, 0.01);
    });
}
void BM_RsxOscillator(benchmark::State& state) {
    RunKernel(state, [](double* r, double*, const Columns& c, int count) {
        RsxOscillator(r, c.close.data(), 21, 100, count);
    });
}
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

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond); }

void WithParameter(benchmark::internal::Benchmark* b, std::initializer_list<std::int64_t> values) {
    for (std::int64_t v : values) b->Args({1001, v})->Args({1000000, v});
    b->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace zentrik

using namespace zentrik;

BENCHMARK(BM_MedianPerBar)->Apply([](benchmark::internal::Benchmark* b) { WithParameter(b, {5, 127}); });
BENCHMARK(BM_SuperAverage32)->Apply(Sizes);
BENCHMARK(BM_AcceleratorOscillator)->Apply(Sizes);
BENCHMARK(BM_AverageSpreadVolatility)->Apply([](benchmark::internal::Benchmark* b) { WithParameter(b, {10, 100}); });
BENCHMARK(BM_FisherTransform)->Apply(Sizes);
BENCHMARK(BM_TrueStrengthIndex)->Apply(Sizes);
BENCHMARK(BM_FractalDimension)->Apply(Sizes);
BENCHMARK(BM_BrainTrend1)->Apply(Sizes);
BENCHMARK(BM_BrainTrend2)->Apply(Sizes);
BENCHMARK(BM_BrainTrendSig2)->Apply(Sizes);
BENCHMARK(BM_BrainTrendStop1)->Apply(Sizes);
BENCHMARK(BM_BrainTrendStop2)->Apply(Sizes);
BENCHMARK(BM_RsxOscillator)->Apply(Sizes);
BENCHMARK(BM_HilbertTrendMode)->Apply(Sizes);
BENCHMARK(BM_HilbertCyclePeriod)->Apply(Sizes);
BENCHMARK(BM_HilbertPhasor)->Apply(Sizes);
