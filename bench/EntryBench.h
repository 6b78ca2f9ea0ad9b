// Shared pieces of the benchmarks: the yen-pair histories (built once for
// each length) and their price columns, and the loops that time one entry or
// one kernel on them.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

#include "Histories.h"
#include "zentrik/zentrik.h"

namespace zentrik::bench {

// The yen-pair history of `count` bars, built once for each count.
inline const std::vector<Bar>& BenchHistory(int count) {
    static std::map<int, std::vector<Bar>> cache;
    auto [it, added] = cache.try_emplace(count);
    if (added) it->second = testing::MakeHistory(count, testing::kYenPair);
    return it->second;
}

// The price columns of BenchHistory(count), built once for each count.
inline const testing::PriceColumnsOf& BenchColumns(int count) {
    static std::map<int, testing::PriceColumnsOf> cache;
    auto [it, added] = cache.try_emplace(count);
    if (added) it->second = testing::ColumnsOf(BenchHistory(count));
    return it->second;
}

// Times call(result, count, bars) with count = state.range(0).
template <class Call>
void RunEntry(benchmark::State& state, Call call) {
    const int count = static_cast<int>(state.range(0));
    const std::vector<Bar>& bars = BenchHistory(count);
    std::vector<double> result(static_cast<std::size_t>(count));
    for (auto _ : state) {
        benchmark::DoNotOptimize(call(result.data(), count, bars.data()));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// The two history lengths most benchmarks run on: 1,001 and 1,000,000 bars.
inline void ShortAndLong(benchmark::internal::Benchmark* b) {
    b->Arg(1001)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

// An entry with its parameters bound, timed by RunEntry under `name` on
// both lengths.
struct TimedEntry {
    const char* name;
    std::int32_t (*call)(double* result, std::int32_t count, const Bar* bars);
};
inline bool RegisterEntries(std::initializer_list<TimedEntry> entries) {
    for (const TimedEntry& entry : entries) {
        benchmark::RegisterBenchmark(entry.name, [call = entry.call](benchmark::State& state) {
            RunEntry(state, call);
        })->Apply(ShortAndLong);
    }
    return true;
}

// Times kernel(result, columns, count) on BenchColumns(count) with count =
// state.range(0); the result holds count + `extra` values of type Result.
template <class Result = double, class Kernel>
void RunKernel(benchmark::State& state, Kernel kernel, std::size_t extra = 0) {
    const int count = static_cast<int>(state.range(0));
    const testing::PriceColumnsOf& c = BenchColumns(count);
    std::vector<Result> result(static_cast<std::size_t>(count) + extra);
    for (auto _ : state) {
        kernel(result.data(), c, count);
        benchmark::DoNotOptimize(result.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace zentrik::bench
