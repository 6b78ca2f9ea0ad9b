// Indikator over the catalogue numbers: every number on 1,001 bars
// (Indikator/every), the numbers up to 199 also on 1,000,000 bars, and the
// whole catalogue on 1,001 bars one number after the other
// (Indikator/sweep) and through one IndikatorBatch call on two threads
// (IndikatorBatch/sweep). BM_IndikatorFrame is the calling frame alone: a
// number without a recipe on 1,001 bars.
#include <benchmark/benchmark.h>

#include <vector>

#include "EntryBench.h"

namespace {

void BM_Indikator(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    const std::vector<Bar>& bars = zentrik::bench::BenchHistory(count);
    std::vector<double> result(static_cast<std::size_t>(count));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Indikator(number, result.data(), count, bars.data()));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void CatalogueArgs(benchmark::internal::Benchmark* b, int first, int last) {
    for (int number = first; number <= last; ++number) {
        b->Args({number, 1001});
        b->Args({number, 1000000});
    }
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

// The frame of one Indikator call: an unknown number computes nothing, so
// this is the argument checks, the recorded directory, the point size, the
// frame's series and the cleared result.
void BM_IndikatorFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::vector<Bar>& bars = zentrik::bench::BenchHistory(count);
    std::vector<double> result(static_cast<std::size_t>(count));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Indikator(-1, result.data(), count, bars.data()));
        benchmark::ClobberMemory();
    }
}

// The whole catalogue, each number in its own Indikator call.
void BM_IndikatorSweep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::vector<Bar>& bars = zentrik::bench::BenchHistory(count);
    std::vector<double> result(static_cast<std::size_t>(count));
    for (auto _ : state) {
        for (int number = 0; number < ZENTRIK_CATALOGUE_SIZE; ++number) {
            benchmark::DoNotOptimize(Indikator(number, result.data(), count, bars.data()));
        }
        benchmark::ClobberMemory();
    }
}

// The whole catalogue in one batch call on `threads` threads.
void BM_IndikatorBatchSweep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto threads = static_cast<std::int32_t>(state.range(1));
    const std::vector<Bar>& bars = zentrik::bench::BenchHistory(count);
    std::vector<std::int32_t> numbers(ZENTRIK_CATALOGUE_SIZE);
    for (int number = 0; number < ZENTRIK_CATALOGUE_SIZE; ++number) numbers[static_cast<std::size_t>(number)] = number;
    std::vector<double> results(numbers.size() * static_cast<std::size_t>(count));
    for (auto _ : state) {
        benchmark::DoNotOptimize(IndikatorBatch(numbers.data(), ZENTRIK_CATALOGUE_SIZE, results.data(), count,
                                                bars.data(), threads, nullptr));
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_Indikator)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int number = 0; number < ZENTRIK_CATALOGUE_SIZE; ++number) b->Args({number, 1001});
        b->Unit(benchmark::kMicrosecond);
    })
    ->Name("Indikator/every");
BENCHMARK(BM_IndikatorFrame)->Arg(1001)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_IndikatorSweep)->Arg(1001)->Unit(benchmark::kMillisecond)->Name("Indikator/sweep");
BENCHMARK(BM_IndikatorBatchSweep)
    ->Args({1001, 1})
    ->Args({1001, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Name("IndikatorBatch/sweep");
BENCHMARK(BM_Indikator)
    ->Apply([](benchmark::internal::Benchmark* b) { CatalogueArgs(b, 0, 26); })
    ->Name("Indikator/0-26");
BENCHMARK(BM_Indikator)
    ->Apply([](benchmark::internal::Benchmark* b) { CatalogueArgs(b, 27, 99); })
    ->Name("Indikator/27-99");
BENCHMARK(BM_Indikator)
    ->Apply([](benchmark::internal::Benchmark* b) { CatalogueArgs(b, 100, 199); })
    ->Name("Indikator/100-199");
