// The correctly rounded functions per call: the public functions (fast path,
// quad path where the fast path cannot decide) and the quad path alone, on
// arguments from the kernels' ranges. The sine, cosine and arctangent report
// budget_ns, the most their median call may take.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "numeric/ExactMath.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

// Paired arguments of equal length; the single-argument functions ignore y.
struct Arguments {
    std::vector<Extended> x, y;
};

Arguments Draw(Extended xLow, Extended xHigh, Extended yLow, Extended yHigh) {
    // The fixed seed gives every run the same 4,096 arguments, so timings stay comparable between
    // runs.
    std::mt19937_64 random(42);
    const auto uniform = [&](Extended low, Extended high) {
        // random() >> 1 keeps 63 bits and 0x1p-63L scales them into [0, 1), so the value lies in
        // [low, high); a draw of 2^62 gives the midpoint, about 3.14 for kAngles.
        return low + (high - low) * (static_cast<Extended>(random() >> 1) * 0x1p-63L);
    };
    Arguments arguments;
    for (int i = 0; i < 4096; ++i) {
        arguments.x.push_back(uniform(xLow, xHigh));
        arguments.y.push_back(uniform(yLow, yHigh));
    }
    return arguments;
}

template <typename Function>
void Run(benchmark::State& state, const Arguments& arguments, Function function) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(function(arguments.x[i], arguments.y[i]));
        // The mask wraps i to 0 .. 4095, matching the 4,096 arguments Draw makes; this holds only
        // while that count stays a power of two and both change together.
        i = (i + 1) & 4095;
    }
}

// Built during static initialization; the y range 0 .. 0 makes every y zero for the
// single-argument functions.
const Arguments kAngles = Draw(0.0L, 6.283185307179586L, 0.0L, 0.0L);
const Arguments kSlopes = Draw(-10.0L, 10.0L, 0.0L, 0.0L);
const Arguments kPositive = Draw(1e-3L, 1e3L, 0.0L, 0.0L);
// For Pow, x comes from [0, 1) and y from [0, 1000).
const Arguments kPowers = Draw(0.0L, 1.0L, 0.0L, 1000.0L);

// Only reported as a counter; nothing here compares the measured time against it.
constexpr double kFunctionBudgetNs = 25.0;

void BM_Sin(benchmark::State& s) {
    Run(s, kAngles, [](Extended x, Extended) { return exact::Sin(x); });
    s.counters["budget_ns"] = kFunctionBudgetNs;
}
void BM_Cos(benchmark::State& s) {
    Run(s, kAngles, [](Extended x, Extended) { return exact::Cos(x); });
    s.counters["budget_ns"] = kFunctionBudgetNs;
}
void BM_Atan(benchmark::State& s) {
    Run(s, kSlopes, [](Extended x, Extended) { return exact::Atan(x); });
    s.counters["budget_ns"] = kFunctionBudgetNs;
}
// Uses the same kSlopes arguments as BM_Atan, so the two times compare directly.
void BM_AtanQuad(benchmark::State& s) {
    Run(s, kSlopes, [](Extended x, Extended) { return exact::reference::Atan(x); });
}
void BM_Ln(benchmark::State& s) {
    Run(s, kPositive, [](Extended x, Extended) { return exact::Ln(x); });
}
void BM_LnQuad(benchmark::State& s) {
    Run(s, kPositive, [](Extended x, Extended) { return exact::reference::Ln(x); });
}
void BM_Log2(benchmark::State& s) {
    Run(s, kPositive, [](Extended x, Extended) { return exact::Log2(x); });
}
void BM_Pow(benchmark::State& s) {
    Run(s, kPowers, [](Extended x, Extended y) { return exact::Pow(x, y); });
}
void BM_PowQuad(benchmark::State& s) {
    Run(s, kPowers, [](Extended x, Extended y) { return exact::reference::Pow(x, y); });
}

BENCHMARK(BM_Sin);
BENCHMARK(BM_Cos);
BENCHMARK(BM_Atan);
BENCHMARK(BM_AtanQuad);
BENCHMARK(BM_Ln);
BENCHMARK(BM_LnQuad);
BENCHMARK(BM_Log2);
BENCHMARK(BM_Pow);
BENCHMARK(BM_PowQuad);

}  // namespace
}  // namespace zentrik
