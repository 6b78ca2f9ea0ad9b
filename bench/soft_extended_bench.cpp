// The price of the software extended type: one add, multiply or divide per
// iteration on operands from a small pool, beside the same operation on the
// x87 where there is one. Each result feeds the next operand so that the
// operations cannot overlap more than they would in a kernel's chain.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "numeric/SoftExtended.h"

namespace {

template <typename T>
std::array<T, 64> Pool() {
    std::array<T, 64> pool{};
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (T& v : pool) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        v = T(static_cast<double>(state >> 11) * 0x1p-53 * 200.0 + 0.5);
    }
    return pool;
}

template <typename T, int Op>
void Chain(benchmark::State& state) {
    const std::array<T, 64> pool = Pool<T>();
    T acc = pool[0];
    std::size_t i = 0;
    for (auto _ : state) {
        const T v = pool[i++ & 63];
        if constexpr (Op == 0) acc = (acc + v) - v;
        if constexpr (Op == 1) acc = (acc * v) / v;
        if constexpr (Op == 2) acc = (acc / v) * v;
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);
}

// Independent operations: the throughput of one operation kind.
template <typename T, int Op>
void Independent(benchmark::State& state) {
    const std::array<T, 64> pool = Pool<T>();
    std::size_t i = 0;
    for (auto _ : state) {
        const T a = pool[i & 63];
        const T b = pool[(i + 17) & 63];
        ++i;
        T r;
        if constexpr (Op == 0) r = a + b;
        if constexpr (Op == 1) r = a * b;
        if constexpr (Op == 2) r = a / b;
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

using zentrik::SoftExtended;
BENCHMARK(Independent<SoftExtended, 0>)->Name("SoftExtended/add");
BENCHMARK(Independent<SoftExtended, 1>)->Name("SoftExtended/multiply");
BENCHMARK(Independent<SoftExtended, 2>)->Name("SoftExtended/divide");
BENCHMARK(Chain<SoftExtended, 0>)->Name("SoftExtended/add-subtract chain");
BENCHMARK(Chain<SoftExtended, 1>)->Name("SoftExtended/multiply-divide chain");
#if defined(__x86_64__) || defined(__i386__)
BENCHMARK(Independent<long double, 0>)->Name("x87/add");
BENCHMARK(Independent<long double, 1>)->Name("x87/multiply");
BENCHMARK(Independent<long double, 2>)->Name("x87/divide");
BENCHMARK(Chain<long double, 0>)->Name("x87/add-subtract chain");
BENCHMARK(Chain<long double, 1>)->Name("x87/multiply-divide chain");
#endif

}  // namespace
