// The adaptive-average and regression entries on 1,001 and 1,000,000 bars.
#include <benchmark/benchmark.h>

#include <vector>

#include "EntryBench.h"

namespace {

using zentrik::bench::RunEntry;

// Each entry is handed to RunEntry with its default parameters. RunEntry reads the bar count from
// range(0), takes the cached history of that length and times call(result, count, bars).
void BM_KAMA(benchmark::State& state) { RunEntry(state, KAMA); }
void BM_MAMA(benchmark::State& state) { RunEntry(state, MAMA); }
void BM_Regress(benchmark::State& state) { RunEntry(state, Regress); }
void BM_TSF(benchmark::State& state) { RunEntry(state, TSF); }
void BM_UgolLog(benchmark::State& state) { RunEntry(state, UgolLog); }
// The period comes from range(1) and is bound into a lambda; RunEntry's Call template accepts it
// as readily as a function pointer.
void BM_Prognoz(benchmark::State& state) {
    const int period = static_cast<int>(state.range(1));
    RunEntry(state, [period](double* r, int count, const Bar* b) { return Prognoz(r, count, b, period); });
}

}  // namespace

BENCHMARK(BM_KAMA)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_MAMA)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_Regress)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_TSF)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_UgolLog)->Apply(zentrik::bench::ShortAndLong);
// Each pair sets the bar count and then the period, since ShortAndLong gives only range(0).
BENCHMARK(BM_Prognoz)
    ->Args({1001, 10})
    ->Args({1000000, 10})
    ->Args({1001, 130})
    ->Args({1000000, 130})
    ->Unit(benchmark::kMillisecond);
