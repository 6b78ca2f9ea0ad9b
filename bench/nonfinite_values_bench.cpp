// Time on histories of not-a-numbers, infinities and subnormal prices
// against the time on ordinary prices of the same length.
//
// BM_NonFiniteRatio/<entry>: the entries named as the slowest on such data,
// timed on each history in turn inside one benchmark; the counters are the
// ratios time(history) / time(ordinary prices) (each the best of the
// repetitions within one iteration).
// BM_NonFiniteSweep: every named entry (its default parameters) and every
// catalogue number on 2,000 bars; the counters give the largest ratio over
// all of them and over the histories, the label names the worst five, and
// every ratio above 3 is listed on the error stream.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EntryTable.h"
#include "Histories.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

double Bits(std::uint64_t b) { return std::bit_cast<double>(b); }

struct NonFiniteHistory {
    const char* name;
    std::vector<Bar> bars;
};

// The yen history with prices replaced as `replace` says (bar index, price
// index 0..3 for open, high, low, close, the price) .
std::vector<Bar> Reshaped(int count, const std::function<double(int, int, double)>& replace) {
    std::vector<Bar> bars = testing::MakeHistory(count, testing::kYenPair);
    for (int i = 0; i < count; ++i) {
        Bar& b = bars[static_cast<std::size_t>(i)];
        b.open = replace(i, 0, b.open);
        b.high = replace(i, 1, b.high);
        b.low = replace(i, 2, b.low);
        b.close = replace(i, 3, b.close);
    }
    return bars;
}

std::vector<NonFiniteHistory> MakeNonFiniteHistories(int count) {
    const double inf = Bits(0x7FF0000000000000ull);
    std::vector<NonFiniteHistory> h;
    h.push_back({"normal", Reshaped(count, [](int, int, double p) { return p; })});
    // Quiet not-a-numbers with payloads that differ from bar to bar.
    h.push_back({"all_nan", Reshaped(count, [](int i, int k, double) {
                     return Bits(0x7FF8000000000000ull | static_cast<std::uint64_t>((i * 7 + k) % 4093 + 1));
                 })});
    h.push_back({"nan_10pct_close", Reshaped(count, [](int i, int k, double p) {
                     return k == 3 && i % 10 == 3 ? Bits(0xFFF8000000000000ull | static_cast<std::uint64_t>(i % 977))
                                                  : p;
                 })});
    // Subnormal prices: the price in hundredths as a count of the smallest
    // subnormal.
    h.push_back({"subnormal", Reshaped(count, [](int, int, double p) {
                     return Bits(static_cast<std::uint64_t>(p * 100.0 + 0.5) * 4096u);
                 })});
    h.push_back({"inf_10pct_close", Reshaped(count, [inf](int i, int k, double p) {
                     return k == 3 && i % 10 == 7 ? (i % 20 == 7 ? inf : -inf) : p;
                 })});
    h.push_back({"mixture", Reshaped(count, [inf](int i, int k, double p) {
                     switch ((i * 4 + k) % 13) {
                         case 0: return Bits(0x7FF8000000000000ull | static_cast<std::uint64_t>(i % 511 + 1));
                         case 3: return inf;
                         case 5: return Bits(1234567u);
                         case 8: return -0.0;
                         default: return p;
                     }
                 })});
    return h;
}

using Call = std::function<void(double*, std::int32_t, const Bar*)>;

// Best of `runs` timings of one call, in seconds.
double BestTime(const Call& call, const std::vector<Bar>& bars, std::vector<double>& result, int runs) {
    double best = 1e30;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        call(result.data(), static_cast<std::int32_t>(bars.size()), bars.data());
        benchmark::ClobberMemory();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

void RunRatios(benchmark::State& state, const Call& call, int count) {
    static std::vector<NonFiniteHistory> histories;
    if (histories.empty() || histories[0].bars.size() != static_cast<std::size_t>(count)) {
        histories = MakeNonFiniteHistories(count);
    }
    std::vector<double> result(static_cast<std::size_t>(count));
    std::vector<double> worst(histories.size(), 0.0);
    for (auto _ : state) {
        const double normal = BestTime(call, histories[0].bars, result, 3);
        for (std::size_t k = 1; k < histories.size(); ++k) {
            worst[k] = std::max(worst[k], BestTime(call, histories[k].bars, result, 3) / normal);
        }
    }
    for (std::size_t k = 1; k < histories.size(); ++k) state.counters[histories[k].name] = worst[k];
}

// The entries named as the slowest on such data, with the parameters that
// make them so, each timed by RunRatios on 10,000 bars.
const bool kRatios = [] {
    const std::pair<const char*, Call> entries[] = {
        {"Srednee_1000", [](double* r, std::int32_t n, const Bar* b) { Srednee(r, n, b, 1000); }},
        {"SredneeW_1000", [](double* r, std::int32_t n, const Bar* b) { SredneeW(r, n, b, 1000); }},
        {"Volatil_100", [](double* r, std::int32_t n, const Bar* b) { Volatil(r, n, b, 100); }},
        {"Indikator_140", [](double* r, std::int32_t n, const Bar* b) { Indikator(140, r, n, b); }},
        {"Mediana_1000", [](double* r, std::int32_t n, const Bar* b) { Mediana(r, n, b, 1000); }},
    };
    for (const auto& [name, call] : entries) {
        benchmark::RegisterBenchmark((std::string("BM_NonFiniteRatio/") + name).c_str(),
                                     [call = call](benchmark::State& state) { RunRatios(state, call, 10000); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

// Every named entry and catalogue number.
void BM_NonFiniteSweep(benchmark::State& state) {
    constexpr int kCount = 2000;
    const std::vector<NonFiniteHistory> histories = MakeNonFiniteHistories(kCount);
    std::vector<double> result(kCount);
    struct Item {
        std::string name;
        Call call;
    };
    std::vector<Item> items;
    for (const testing::NamedEntry& entry : testing::NamedEntries()) {
        std::int32_t p[2] = {0, 0};
        for (std::int32_t index = 0; index < EntryCount(); ++index) {
            ZentrikIndicatorInfo info{};
            if (EntryInfo(index, kCount, nullptr, &info) == 0 && std::string(info.name) == entry.name) {
                for (int k = 0; k < info.parameterCount && k < 2; ++k) p[k] = info.parameters[k].value;
            }
        }
        const auto fn = entry.call;
        items.push_back({entry.name, [fn, p](double* r, std::int32_t n, const Bar* b) { fn(r, n, b, p[0], p[1]); }});
    }
    for (std::int32_t number = 0; number < IndikatorCount(); ++number) {
        items.push_back({"Indikator(" + std::to_string(number) + ")",
                         [number](double* r, std::int32_t n, const Bar* b) { Indikator(number, r, n, b); }});
    }
    struct Ratio {
        double value;
        std::string what;
    };
    std::vector<Ratio> ratios;
    for (auto _ : state) {
        ratios.clear();
        for (const Item& item : items) {
            const double normal = std::max(BestTime(item.call, histories[0].bars, result, 3), 2e-6);
            for (std::size_t k = 1; k < histories.size(); ++k) {
                const double t = BestTime(item.call, histories[k].bars, result, 3);
                ratios.push_back({t / normal, item.name + " " + histories[k].name});
            }
        }
    }
    std::sort(ratios.begin(), ratios.end(), [](const Ratio& a, const Ratio& b) { return a.value > b.value; });
    std::string label;
    for (std::size_t k = 0; k < ratios.size() && k < 5; ++k) {
        char text[32];
        std::snprintf(text, sizeof text, "=%.1f; ", ratios[k].value);
        label += ratios[k].what + text;
    }
    // Every ratio above 3, worst first, on the error stream.
    for (const Ratio& r : ratios) {
        if (r.value <= 3.0) break;
        std::fprintf(stderr, "non-finite ratio %7.1f  %s\n", r.value, r.what.c_str());
    }
    state.counters["max_ratio"] = ratios.empty() ? 0.0 : ratios[0].value;
    state.counters["over_3x"] =
        static_cast<double>(std::count_if(ratios.begin(), ratios.end(), [](const Ratio& r) { return r.value > 3.0; }));
    state.SetLabel(label);
}
BENCHMARK(BM_NonFiniteSweep)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zentrik
