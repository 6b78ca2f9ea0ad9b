// One indicator over many histories, and one indicator over many parameter
// sets, against the same work done by single calls.
//
//   Many/<entry>/threads:T   EntryMany over 256 histories of 10,000 bars
//   Single/<entry>           the 256 single calls, one after the other
//   Grid/RSI                 EntryGrid: RSI periods 2 .. 201 over 10,000 bars
//   GridSingle/RSI           the 200 single RSI calls
//
// The counter per_item_bar is the time of one iteration divided by the bars
// of all its items (printed in seconds: 2.1n is 2.1 ns per history-bar).
// Beside it, budget_ns is the most one history-bar may cost on one thread:
// a reference time per bar for the same indicator on one series, computed in
// plain double arithmetic on a 2-core x86-64 VM (a figure from that machine,
// not measured here; 0 where there is none). Two threads should
// take at most 1/1.8 of one thread's time.
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// and read the medians: the machine may be shared.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Histories.h"
#include "zentrik/zentrik.h"

namespace {

constexpr int kHistories = 256;
constexpr int kBars = 10000;

struct ManyHistories {
    std::vector<std::vector<Bar>> owned;
    std::vector<const Bar*> bars;
    std::vector<std::int32_t> counts;
    ManyHistories() {
        for (int h = 0; h < kHistories; ++h) {
            zentrik::testing::HistoryShape shape =
                h % 2 == 0 ? zentrik::testing::kYenPair : zentrik::testing::kEuroPair;
            shape.seed += 0x632BE59BD9B4E019ull * static_cast<std::uint64_t>(h + 1);
            owned.push_back(zentrik::testing::MakeHistory(kBars, shape));
            bars.push_back(owned.back().data());
            counts.push_back(kBars);
        }
    }
};

const ManyHistories& Histories() {
    static const ManyHistories histories;
    return histories;
}

struct Results {
    std::vector<std::vector<double>> owned;
    std::vector<double*> pointers;
    Results() {
        for (int h = 0; h < kHistories; ++h) {
            owned.emplace_back(kBars);
            pointers.push_back(owned.back().data());
        }
    }
};

void PerItemBar(benchmark::State& state, double itemBars) {
    state.counters["per_item_bar"] = benchmark::Counter(static_cast<double>(state.iterations()) * itemBars,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Many(benchmark::State& state, const char* name, std::int32_t p0, std::int32_t p1, double budget) {
    const ManyHistories& histories = Histories();
    Results results;
    const std::int32_t index = EntryIndex(name);
    const std::int32_t parameters[2] = {p0, p1};
    const auto threads = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(EntryMany(index, parameters, kHistories, histories.bars.data(),
                                           histories.counts.data(), results.pointers.data(), threads, nullptr));
        benchmark::ClobberMemory();
    }
    PerItemBar(state, double(kHistories) * kBars);
    state.counters["budget_ns"] = budget;
}

template <class Call>
void Single(benchmark::State& state, Call call) {
    const ManyHistories& histories = Histories();
    Results results;
    for (auto _ : state) {
        for (int h = 0; h < kHistories; ++h) {
            benchmark::DoNotOptimize(call(results.pointers[h], kBars, histories.bars[h]));
        }
        benchmark::ClobberMemory();
    }
    PerItemBar(state, double(kHistories) * kBars);
}

#define ZENTRIK_MANY_BENCH(label, name, p0, p1, budget, call)                         \
    void Many_##label(benchmark::State& state) { Many(state, name, p0, p1, budget); } \
    void Single_##label(benchmark::State& state) {                                    \
        Single(state, [](double* r, std::int32_t n, const Bar* b) { return call; });  \
    }                                                                                 \
    BENCHMARK(Many_##label)                                                           \
        ->Name("Many/" #label)                                                        \
        ->ArgName("threads")                                                          \
        ->Arg(1)                                                                      \
        ->Arg(2)                                                                      \
        ->UseRealTime()                                                               \
        ->Unit(benchmark::kMillisecond);                                              \
    BENCHMARK(Single_##label)->Name("Single/" #label)->UseRealTime()->Unit(benchmark::kMillisecond);

ZENTRIK_MANY_BENCH(SredneeX, "SredneeX", 14, 0, 2.2, SredneeX(r, n, b, 14))
ZENTRIK_MANY_BENCH(RSI, "RSI", 14, 0, 5.4, RSI(r, n, b, 14))
ZENTRIK_MANY_BENCH(MACD, "MACD", 12, 26, 2.5, MACD(r, n, b, 12, 26))
ZENTRIK_MANY_BENCH(SAR, "SAR", 0, 0, 6.1, SAR(r, n, b))
ZENTRIK_MANY_BENCH(KAMA, "KAMA", 0, 0, 2.3, KAMA(r, n, b))
ZENTRIK_MANY_BENCH(MAMA, "MAMA", 0, 0, 62, MAMA(r, n, b))
ZENTRIK_MANY_BENCH(TrendMode, "TrendMode", 0, 0, 61, TrendMode(r, n, b))
ZENTRIK_MANY_BENCH(AvgDirMov, "AvgDirMov", 14, 0, 0, AvgDirMov(r, n, b, 14))
ZENTRIK_MANY_BENCH(PlusDM, "PlusDM", 14, 0, 0, PlusDM(r, n, b, 14))
ZENTRIK_MANY_BENCH(DMI, "DMI", 14, 0, 0, DMI(r, n, b, 14))

constexpr int kPeriods = 200;

void Grid_RSI(benchmark::State& state) {
    const std::vector<Bar>& bars = Histories().owned[0];
    std::vector<std::int32_t> parameters;
    for (int p = 2; p < 2 + kPeriods; ++p) {
        parameters.push_back(p);
        parameters.push_back(0);
    }
    std::vector<double> results(std::size_t(kPeriods) * kBars);
    const std::int32_t index = EntryIndex("RSI");
    const auto threads = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            EntryGrid(index, kPeriods, parameters.data(), results.data(), kBars, bars.data(), threads, nullptr));
        benchmark::ClobberMemory();
    }
    PerItemBar(state, double(kPeriods) * kBars);
}
BENCHMARK(Grid_RSI)->Name("Grid/RSI")->ArgName("threads")->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

void GridSingle_RSI(benchmark::State& state) {
    const std::vector<Bar>& bars = Histories().owned[0];
    std::vector<double> results(std::size_t(kPeriods) * kBars);
    for (auto _ : state) {
        for (int p = 2; p < 2 + kPeriods; ++p) {
            benchmark::DoNotOptimize(RSI(results.data() + std::size_t(p - 2) * kBars, kBars, bars.data(), p));
        }
        benchmark::ClobberMemory();
    }
    PerItemBar(state, double(kPeriods) * kBars);
}
BENCHMARK(GridSingle_RSI)->Name("GridSingle/RSI")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
