// The main O(n) indicators per bar on long histories: the history is built
// once outside the timing, and the calls cycle over 256 different windows of
// it (each starting 64 bars after the one before), so that the branch
// predictor cannot learn one. The counter per_bar is the time of a call
// divided by its bars (printed in seconds: 10.8n is 10.8 ns a bar).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Histories.h"
#include "zentrik/zentrik.h"

namespace {

constexpr int kWindows = 256;
constexpr int kStep = 64;

const std::vector<Bar>& LongHistory() {
    static const std::vector<Bar> bars =
        zentrik::testing::MakeHistory(1000000 + kWindows * kStep, zentrik::testing::kYenPair);
    return bars;
}

template <class Call>
void PerBar(benchmark::State& state, Call call) {
    const auto count = static_cast<std::int32_t>(state.range(0));
    const std::vector<Bar>& bars = LongHistory();
    std::vector<double> result(static_cast<std::size_t>(count));
    int window = 0;
    for (auto _ : state) {
        const Bar* first = bars.data() + static_cast<std::size_t>(window) * kStep;
        benchmark::DoNotOptimize(call(result.data(), count, first));
        benchmark::ClobberMemory();
        window = (window + 1) % kWindows;
    }
    state.counters["per_bar"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ExponentialAverage14(benchmark::State& s) { PerBar(s, [](double* r, int32_t n, const Bar* b) { return SredneeX(r, n, b, 14); }); }
void BM_Rsi14(benchmark::State& s) { PerBar(s, [](double* r, int32_t n, const Bar* b) { return RSI(r, n, b, 14); }); }
void BM_MacdLine12_26(benchmark::State& s) { PerBar(s, [](double* r, int32_t n, const Bar* b) { return MACD(r, n, b, 12, 26); }); }
void BM_ParabolicSar(benchmark::State& s) { PerBar(s, [](double* r, int32_t n, const Bar* b) { return SAR(r, n, b); }); }
void BM_KaufmanAverage(benchmark::State& s) { PerBar(s, [](double* r, int32_t n, const Bar* b) { return KAMA(r, n, b); }); }
void BM_MesaAverage(benchmark::State& s) { PerBar(s, [](double* r, int32_t n, const Bar* b) { return MAMA(r, n, b); }); }
void BM_HilbertTrendLine(benchmark::State& s) { PerBar(s, [](double* r, int32_t n, const Bar* b) { return TrendMode(r, n, b); }); }
void BM_HilbertTrendMode(benchmark::State& s) { PerBar(s, [](double* r, int32_t n, const Bar* b) { return Indikator(205, r, n, b); }); }
void BM_WilliamsR14(benchmark::State& s) { PerBar(s, [](double* r, int32_t n, const Bar* b) { return WILL(r, n, b); }); }
void BM_JurikAverage21(benchmark::State& s) { PerBar(s, [](double* r, int32_t n, const Bar* b) { return JMA(r, n, b, 21, 300); }); }

}  // namespace

BENCHMARK(BM_ExponentialAverage14)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rsi14)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MacdLine12_26)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParabolicSar)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaufmanAverage)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesaAverage)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HilbertTrendLine)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HilbertTrendMode)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WilliamsR14)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JurikAverage21)->Arg(1001)->Arg(10000)->Unit(benchmark::kMillisecond);
