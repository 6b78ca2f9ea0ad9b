// IndikatorBatch on many numbers: the grouping of the numbers and the
// spreading of the groups, with little to compute.
//
// BM_BatchMostlyInvalid: 400,000 numbers on one bar, of which the argument
// says how many are valid catalogue numbers (the rest lie outside 0 .. 460
// or are 460, which shares no kernel run); each invalid number is a group
// of its own for nothing, so the call must stay well under a second.
// BM_BatchManyValid: 120,000 valid numbers on one bar, for comparison.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "EntryBench.h"

namespace {

std::vector<std::int32_t> MixedNumbers(std::int32_t total, std::int32_t valid) {
    std::vector<std::int32_t> numbers(static_cast<std::size_t>(total));
    std::uint32_t state = 12345u;
    for (std::int32_t j = 0; j < total; ++j) {
        state = state * 1664525u + 1013904223u;
        // The valid ones spread evenly among the invalid ones.
        const bool isValid = std::int64_t{j} * valid / total != std::int64_t{j + 1} * valid / total;
        if (isValid) {
            numbers[static_cast<std::size_t>(j)] = static_cast<std::int32_t>(state % 460u);
        } else {
            switch (state % 3u) {
                case 0: numbers[static_cast<std::size_t>(j)] = -1 - static_cast<std::int32_t>(state % 1000u); break;
                case 1: numbers[static_cast<std::size_t>(j)] = 461 + static_cast<std::int32_t>(state % 100000u); break;
                default: numbers[static_cast<std::size_t>(j)] = 460; break;
            }
        }
    }
    return numbers;
}

void RunBatch(benchmark::State& state, std::int32_t total, std::int32_t valid) {
    const std::vector<Bar>& bars = zentrik::bench::BenchHistory(1001);  // its first bar
    const std::vector<std::int32_t> numbers = MixedNumbers(total, valid);
    std::vector<double> results(numbers.size());
    std::vector<std::int32_t> statuses(numbers.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            IndikatorBatch(numbers.data(), total, results.data(), 1, bars.data(), 2, statuses.data()));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * total);
}

void BM_BatchMostlyInvalid(benchmark::State& state) {
    RunBatch(state, 400000, static_cast<std::int32_t>(state.range(0)));
}

void BM_BatchManyValid(benchmark::State& state) { RunBatch(state, 120000, 120000); }

}  // namespace

BENCHMARK(BM_BatchMostlyInvalid)->Arg(0)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchManyValid)->Unit(benchmark::kMillisecond);
