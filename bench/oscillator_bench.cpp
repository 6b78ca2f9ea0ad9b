// The named entries of the price helpers and the range and momentum
// oscillators on 1,001 and 1,000,000 bars, with typical periods.
#include <benchmark/benchmark.h>

#include <vector>

#include "EntryBench.h"

namespace {

using zentrik::bench::RunEntry;

// TypPrice, Rasmax, WILL and Osnovn go to RunEntry as they are, taking only the result, the bar
// count and the bars. The entries with periods are wrapped in a lambda of that same three-argument
// form, so RunEntry always times one call shape.
void BM_TypPrice(benchmark::State& s) { RunEntry(s, TypPrice); }
void BM_Rasmax(benchmark::State& s) { RunEntry(s, Rasmax); }
void BM_StochOsc(benchmark::State& s) {
    // The periods are constants inside the lambda, not read from state, so each period set needs
    // its own benchmark function; here StochOsc always runs with 14 and 3.
    RunEntry(s, [](double* r, int n, const Bar* b) { return StochOsc(r, n, b, 14, 3); });
}
void BM_PCR(benchmark::State& s) {
    RunEntry(s, [](double* r, int n, const Bar* b) { return PCR(r, n, b, 14); });
}
void BM_WILL(benchmark::State& s) { RunEntry(s, WILL); }
void BM_Osnovn(benchmark::State& s) { RunEntry(s, Osnovn); }
void BM_Momentum(benchmark::State& s) {
    RunEntry(s, [](double* r, int n, const Bar* b) { return Momentum(r, n, b, 14); });
}
void BM_MACD(benchmark::State& s) {
    // 12 and 26 go in the order FloorMacd in per_bar_bench.cpp takes them, the fast period then
    // the slow.
    RunEntry(s, [](double* r, int n, const Bar* b) { return MACD(r, n, b, 12, 26); });
}
void BM_RSI(benchmark::State& s) {
    RunEntry(s, [](double* r, int n, const Bar* b) { return RSI(r, n, b, 14); });
}
void BM_CCI(benchmark::State& s) {
    RunEntry(s, [](double* r, int n, const Bar* b) { return CCI(r, n, b, 14, 14); });
}
void BM_CG(benchmark::State& s) {
    RunEntry(s, [](double* r, int n, const Bar* b) { return CG(r, n, b, 10); });
}
void BM_CGO(benchmark::State& s) {
    RunEntry(s, [](double* r, int n, const Bar* b) { return CGO(r, n, b, 10); });
}

}  // namespace

// A benchmark runs only once it is registered here. ShortAndLong supplies its bar counts, so a new
// entry needs both a BM_ function above and a line like these.
BENCHMARK(BM_TypPrice)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_Rasmax)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_StochOsc)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_PCR)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_WILL)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_Osnovn)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_Momentum)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_MACD)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_RSI)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_CCI)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_CG)->Apply(zentrik::bench::ShortAndLong);
BENCHMARK(BM_CGO)->Apply(zentrik::bench::ShortAndLong);
