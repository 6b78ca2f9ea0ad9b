// The main O(n) indicators per bar, each beside its floor: the bare loop of
// the indicator's recurrence in the library's arithmetic (extended
// intermediates, every named value rounded to double, the same constants and
// orders), reading the caller's 48-byte bars in place, with no frame, no
// status, no floating-point scope and no working memory. The floor gives the
// same bits as the entry (checked once before timing); library / floor is
// what the entry costs above its arithmetic.
//
// The history is built once outside the timing, and the calls cycle over 256
// different windows of it (each starting 64 bars after the one before), so
// that the branch predictor cannot learn one. The counter per_bar is the time
// of a call divided by its bars (printed in seconds: 10.8n is 10.8 ns a bar);
// the pairs of entry and floor report library_ns and floor_ns (the medians
// of their calls, per bar, timed in turn) and their ratio, beside the
// budgets: budget_ratio, the most the entry may cost above its floor, and
// anchor_ns, a reference time per bar for the same indicator computed in
// plain double arithmetic on a 2-core x86-64 VM (a figure from that machine,
// not measured here). Run with --benchmark_repetitions and
// compare medians: the machine may be shared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

#include "Histories.h"
#include "kernels/PriceHelpers.h"
#include "numeric/ExactMath.h"
#include "numeric/Extended.h"
#include "zentrik/zentrik.h"

namespace {

using zentrik::Extended;
using zentrik::ToDouble;

constexpr int kWindows = 256;
constexpr int kStep = 64;

const std::vector<Bar>& LongHistory() {
    static const std::vector<Bar> bars =
        zentrik::testing::MakeHistory(1000000 + kWindows * kStep, zentrik::testing::kYenPair);
    return bars;
}

// ---------------------------------------------------------------------------
// Floors
// ---------------------------------------------------------------------------

// Exponential average: e += (x - e) a; bars 0 .. 50 give the close.
void FloorExponential(double* r, std::int32_t n, const Bar* b, std::int32_t period) {
    const double a = ToDouble(2.0L / static_cast<Extended>(std::int64_t{period} + 1));
    double e = b[0].close;
    const std::int32_t lead = std::min<std::int32_t>(50, n - 1);
    for (std::int32_t k = 0; k <= lead; ++k) {
        e = ToDouble(Extended(e) + (Extended(b[k].close) - e) * a);
        r[k] = b[k].close;
    }
    for (std::int32_t i = 51; i < n; ++i) {
        e = ToDouble(Extended(e) + (Extended(b[i].close) - e) * a);
        r[i] = e;
    }
}

// MACD line: the two exponential averages in one pass, their difference.
void FloorMacd(double* r, std::int32_t n, const Bar* b, std::int32_t fastPeriod, std::int32_t slowPeriod) {
    const double fa = ToDouble(2.0L / static_cast<Extended>(std::int64_t{fastPeriod} + 1));
    const double sa = ToDouble(2.0L / static_cast<Extended>(std::int64_t{slowPeriod} + 1));
    double fast = b[0].close, slow = b[0].close;
    const std::int32_t lead = std::min<std::int32_t>(50, n - 1);
    for (std::int32_t k = 0; k <= lead; ++k) {
        fast = ToDouble(Extended(fast) + (Extended(b[k].close) - fast) * fa);
        slow = ToDouble(Extended(slow) + (Extended(b[k].close) - slow) * sa);
        r[k] = ToDouble(Extended(b[k].close) - b[k].close);
    }
    for (std::int32_t i = 51; i < n; ++i) {
        fast = ToDouble(Extended(fast) + (Extended(b[i].close) - fast) * fa);
        slow = ToDouble(Extended(slow) + (Extended(b[i].close) - slow) * sa);
        r[i] = ToDouble(Extended(fast) - slow);
    }
}

// RSI: Wilder's averages of rises and falls, three divisions a bar.
void FloorRsi(double* r, std::int32_t n, const Bar* b, std::int32_t period) {
    const Extended keep = static_cast<Extended>(std::int64_t{period} - 1);
    const Extended length = static_cast<Extended>(period);
    double up = 0.0, down = 0.0;
    r[0] = 0.0;
    for (std::int32_t i = 1; i < n; ++i) {
        const double d = ToDouble(Extended(b[i].close) - b[i - 1].close);
        const double f = ToDouble(Extended(b[i - 1].close) - b[i].close);
        up = ToDouble((keep * up + zentrik::SelectMaxOfTwo(0.0, d)) / length);
        down = ToDouble((keep * down + zentrik::SelectMaxOfTwo(0.0, f)) / length);
        r[i] = ToDouble(100.0L * up / (Extended(up) + down + 1e-20));
    }
}

// Parabolic stop and reverse (step 0.02, cap 0.2).
inline double Toward(double s, double a, double e) { return ToDouble(Extended(s) + Extended(a) * (Extended(e) - s)); }
inline double Lower(double a, double b) { return b < a ? b : a; }
inline double Higher(double a, double b) { return b > a ? b : a; }
inline double Faster(double a) {
    const double next = ToDouble(Extended(a) + 0.02);
    return next > 0.2 ? 0.2 : next;
}
// The stop of a long position trails below the prices (the lower of it and
// the lows), that of a short one above (the higher of it and the highs).
inline double Trail(bool isLong, double stop, const Bar& p, const Bar& b) {
    return isLong ? Lower(Lower(stop, p.low), b.low) : Higher(Higher(stop, p.high), b.high);
}
void FloorSar(double* r, std::int32_t n, const Bar* b) {
    bool isLong = false;
    double stop = b[0].low, extreme = b[0].low, a = 0.02;
    for (std::int32_t k = 0; k < n; ++k) {
        const Bar& p = b[k > 0 ? k - 1 : 0];
        const double high = b[k].high, low = b[k].low;
        if (isLong ? low > stop : high < stop) {  // the stop holds
            r[k] = stop;
            if (isLong ? high > extreme : low < extreme) {
                extreme = isLong ? high : low;
                a = Faster(a);
            }
        } else {  // reversed: the old extreme is the new stop
            isLong = !isLong;
            stop = Trail(isLong, extreme, p, b[k]);
            r[k] = stop;
            a = 0.02;
            extreme = isLong ? high : low;
        }
        stop = Trail(isLong, Toward(stop, a, extreme), p, b[k]);
    }
}

// Kaufman adaptive average: running path of 50 moves, efficiency, factor.
inline Extended Distance(double a, double b) { return std::fabs(Extended(a) - b); }
inline double KaufmanStep(double average, double net, double path, double x) {
    const double e = path == 0.0 ? 0.0 : ToDouble(std::fabs(Extended(net) / path));
    double c = ToDouble(Extended(e) * 0.6021505376344085 + 0.06451612903225806);
    c = ToDouble(Extended(c) * c);
    return ToDouble(Extended(average) + Extended(c) * (Extended(x) - average));
}
void FloorKaufman(double* r, std::int32_t n, const Bar* b) {
    std::fill(r, r + std::min<std::int32_t>(n, 101), 0.0);
    if (n <= 101) return;
    double path = 0.0;
    for (std::int32_t k = 1; k <= 50; ++k) path = ToDouble(Extended(path) + Distance(b[k - 1].close, b[k].close));
    double average = KaufmanStep(b[49].close, ToDouble(Extended(b[50].close) - b[0].close), path, b[50].close);
    for (std::int32_t i = 51; i < n; ++i) {
        path = ToDouble(Extended(path) - Distance(b[i - 51].close, b[i - 50].close) +
                        Distance(b[i].close, b[i - 1].close));
        average = KaufmanStep(average, ToDouble(Extended(b[i].close) - b[i - 50].close), path, b[i].close);
        if (i >= 101) r[i] = average;
    }
}

// Williams %R 14 from bar 100: the window extremes by blocks of 14 (the
// lowest of the older block's tail and of the newer block's head).
void FloorWilliams(double* r, std::int32_t n, const Bar* b) {
    std::fill(r, r + std::min<std::int32_t>(n, 100), 0.0);
    double lowTail[14], highTail[14];
    for (std::int32_t start = 87; start < n; start += 14) {
        const std::int32_t end = std::min(start + 13, n - 1);
        double lowHead = b[start].low, highHead = b[start].high;
        for (std::int32_t i = start; i <= end; ++i) {
            lowHead = std::min(b[i].low, lowHead);
            highHead = std::max(b[i].high, highHead);
            if (i < 100) continue;
            const std::int32_t k = i - start;
            const double lowest = k < 13 ? std::min(lowHead, lowTail[k + 1]) : lowHead;
            const double highest = k < 13 ? std::max(highHead, highTail[k + 1]) : highHead;
            const double s = ToDouble((Extended(highest) - lowest) * -0.01L);
            r[i] = s == 0.0 ? 0.0 : ToDouble((Extended(b[i].close) - highest) / s);
        }
        lowTail[13] = b[end].low;
        highTail[13] = b[end].high;
        for (std::int32_t k = 12; k >= 0; --k) {
            lowTail[k] = std::min(b[start + k].low, lowTail[k + 1]);
            highTail[k] = std::max(b[start + k].high, highTail[k + 1]);
        }
    }
}

// The Hilbert front end of the MESA average and the trend line, bar by bar
// from `first` (smoother primed at bar `base`), every state value a double.
struct BareHilbert {
    struct Taps {
        double ring[3] = {0, 0, 0}, prev = 0, prev1 = 0;
    };
    const Bar* b;
    double sub, sum, trailing = 0;
    std::int64_t trailingAt;
    Taps det[2], quad[2], ji[2], jq[2];
    int ring = 0;
    // The detrended values of the two latest bars of each parity (0 even,
    // 1 odd): older two bars back of the newer.
    double older[2] = {0, 0}, newer[2] = {0, 0};
    double i2p = 0, q2p = 0, re = 0, im = 0, period = 0, adj = 0, r;
    double inPhase = 0, q1 = 0;

    BareHilbert(const Bar* bars, std::int32_t base, std::int32_t first, double degrees)
        : b(bars), trailingAt(base), r(degrees) {
        sub = b[base].close;
        sum = b[base].close;
        sub = ToDouble(Extended(sub) + b[base + 1].close);
        sum = ToDouble(Extended(sum) + 2.0L * b[base + 1].close);
        sub = ToDouble(Extended(sub) + b[base + 2].close);
        sum = ToDouble(Extended(sum) + 3.0L * b[base + 2].close);
        for (std::int32_t i = base + 3; i < first; ++i) Smooth(b[i].close);
    }
    double Smooth(double x) {
        sub = ToDouble(Extended(sub) + x - trailing);
        sum = ToDouble(Extended(sum) + 4.0L * x);
        trailing = b[trailingAt++].close;
        const double s = ToDouble(Extended(sum) * Extended(0.1));
        sum = ToDouble(Extended(sum) - sub);
        return s;
    }
    double Tap(Taps& t, double x) const {
        const double h = ToDouble(Extended(0.0962) * x);
        double v = -t.ring[ring];
        t.ring[ring] = h;
        v = ToDouble(Extended(v) + h);
        v = ToDouble(Extended(v) - t.prev);
        t.prev = ToDouble(Extended(0.5769) * t.prev1);
        v = ToDouble(Extended(v) + t.prev);
        t.prev1 = x;
        return ToDouble(Extended(v) * adj);
    }
    void Step(std::int32_t n) {
        const int odd = n & 1;
        adj = ToDouble(Extended(0.075) * period + Extended(0.54));
        const double s = Smooth(b[n].close);
        inPhase = older[odd ^ 1];
        const double d = Tap(det[odd], s);
        q1 = Tap(quad[odd], d);
        const double jI = Tap(ji[odd], inPhase);
        const double jQ = Tap(jq[odd], q1);
        if (odd) ring = ring == 2 ? 0 : ring + 1;
        const double q2 = ToDouble(Extended(0.2) * (Extended(q1) + jI) + Extended(0.8) * q2p);
        const double i2 = ToDouble(Extended(0.2) * (Extended(inPhase) - jQ) + Extended(0.8) * i2p);
        older[odd] = newer[odd];
        newer[odd] = d;
        re = ToDouble(Extended(0.2) * (Extended(i2) * i2p + Extended(q2) * q2p) + Extended(0.8) * re);
        im = ToDouble(Extended(0.2) * (Extended(i2) * q2p - Extended(q2) * i2p) + Extended(0.8) * im);
        q2p = q2;
        i2p = i2;
        const double q = period;
        if (im != 0.0 && re != 0.0) period = ToDouble(360.0L / (zentrik::exact::Atan(Extended(im) / re) * r));
        if (period > Extended(1.5) * q) period = ToDouble(Extended(1.5) * q);
        if (period < Extended(0.67) * q) period = ToDouble(Extended(0.67) * q);
        period = std::min(std::max(period, 6.0), 50.0);
        period = ToDouble(Extended(0.2) * period + Extended(0.8) * q);
    }
};

// MESA adaptive average: the phase of (I1, Q1), its change, the factor.
void FloorMesa(double* r, std::int32_t n, const Bar* b) {
    std::fill(r, r + std::min<std::int32_t>(n, 100), 0.0);
    if (n <= 62) return;
    const double degrees = ToDouble(180.0L / 3.14159265358979323846264338327950288L);
    BareHilbert h(b, 50, 62, degrees);
    double previous = 0.0, average = 0.0;
    for (std::int32_t i = 62; i < n; ++i) {
        h.Step(i);
        const double phase =
            h.inPhase == 0.0 ? 0.0 : ToDouble(zentrik::exact::Atan(Extended(h.q1) / h.inPhase) * degrees);
        const double delta = std::max(ToDouble(Extended(previous) - phase), 1.0);
        double alpha = 0.5;
        if (delta > 1.0) {
            const Extended ratio = Extended(0.5) / delta;
            alpha = ratio > 0.05 ? ToDouble(ratio) : 0.05;
        }
        average = ToDouble(Extended(alpha) * b[i].close + (1.0L - alpha) * average);
        previous = phase;
        if (i >= 100) r[i] = average;
    }
}

// Hilbert trend line: the mean of the last round(smoothed period) closes,
// newest first, then the four-bar weighting.
void FloorHilbertTrend(double* r, std::int32_t n, const Bar* b) {
    std::fill(r, r + std::min<std::int32_t>(n, 100), 0.0);
    if (n <= 100) return;
    const double degrees = ToDouble(180.0L / (4.0L * zentrik::exact::Atan(1.0L)));
    BareHilbert h(b, 0, 37, degrees);
    double sp = 0.0, t1 = 0.0, t2 = 0.0, t3 = 0.0;
    for (std::int32_t i = 37; i < n; ++i) {
        h.Step(i);
        sp = ToDouble(0.33L * h.period + 0.67L * sp);
        const Extended rounded = Extended(sp) + 0.5L;  // its whole part through a double, as the kernel
        const auto length =
            std::min<std::int64_t>(rounded < 1.0L ? 0 : static_cast<std::int64_t>(static_cast<double>(rounded)), i + 1);
        double sum = 0.0;
        for (std::int64_t j = i; j > i - length; --j) sum = ToDouble(Extended(sum) + b[j].close);
        const double trend = length > 0 ? ToDouble(Extended(sum) / static_cast<Extended>(length)) : 0.0;
        const double line = ToDouble((4.0L * trend + 3.0L * t1 + 2.0L * t2 + t3) * 0.1L);
        t3 = t2;
        t2 = t1;
        t1 = trend;
        if (i >= 100) r[i] = line;
    }
}

// ---------------------------------------------------------------------------
// Harness
// ---------------------------------------------------------------------------

template <class Function>
void PerBar(benchmark::State& state, Function call) {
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

// The entry and its floor, called in turn on the same window: each call is
// timed apart, and the counters give the medians per bar (library, floor)
// and their ratio, so that a machine busy with other work moves both alike.
// The floor must give the entry's bits, or its time means nothing.
// The most an entry may cost above its floor, at either length.
constexpr double kBudgetRatio = 1.15;

template <class Library, class Floor>
void LibraryAndFloor(benchmark::State& state, Library library, Floor floor, double anchorShort, double anchorLong) {
    const auto count = static_cast<std::int32_t>(state.range(0));
    const std::vector<Bar>& history = LongHistory();
    std::vector<double> expected(static_cast<std::size_t>(count), 1.0), got(static_cast<std::size_t>(count), 2.0);
    if (library(expected.data(), count, history.data() + 3 * kStep) != ZENTRIK_OK ||
        (floor(got.data(), count, history.data() + 3 * kStep),
         std::memcmp(expected.data(), got.data(), expected.size() * sizeof(double)) != 0)) {
        state.SkipWithError("the floor does not give the entry's bits");
        return;
    }
    // Short calls by the steady clock (a preempted call is an outlier that
    // the median drops); long ones, which a busy machine preempts every
    // time, by the processor time of the process.
    const bool longCalls = count >= 100000;
    const auto now = [longCalls] {
        return longCalls ? static_cast<double>(std::clock()) / CLOCKS_PER_SEC
                         : std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    std::vector<double> libraryTimes, floorTimes;
    int window = 0;
    for (auto _ : state) {
        const Bar* first = history.data() + static_cast<std::size_t>(window) * kStep;
        const double t0 = now();
        benchmark::DoNotOptimize(library(expected.data(), count, first));
        benchmark::ClobberMemory();
        const double t1 = now();
        floor(got.data(), count, first);
        benchmark::ClobberMemory();
        const double t2 = now();
        libraryTimes.push_back(t1 - t0);
        floorTimes.push_back(t2 - t1);
        window = (window + 1) % kWindows;
    }
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    const double libraryPerBar = median(libraryTimes) / count;
    const double floorPerBar = median(floorTimes) / count;
    state.counters["library_ns"] = libraryPerBar * 1e9;
    state.counters["floor_ns"] = floorPerBar * 1e9;
    state.counters["ratio"] = libraryPerBar / floorPerBar;
    state.counters["budget_ratio"] = kBudgetRatio;
    state.counters["anchor_ns"] = count < 100000 ? anchorShort : anchorLong;
}

// anchorShort and anchorLong: the anchor figures at 1,001 and 1,000,000 bars.
#define ZENTRIK_PAIR(Name, libraryCall, floorCall, anchorShort, anchorLong)                       \
    void BM_##Name(benchmark::State& s) {                                                         \
        LibraryAndFloor(                                                                          \
            s, [](double* r, std::int32_t n, const Bar* b) { return libraryCall; },               \
            [](double* r, std::int32_t n, const Bar* b) { floorCall; }, anchorShort, anchorLong); \
    }                                                                                             \
    BENCHMARK(BM_##Name)->Arg(1001)->Arg(1000000)->Unit(benchmark::kMicrosecond);

ZENTRIK_PAIR(ExponentialAverage14, SredneeX(r, n, b, 14), FloorExponential(r, n, b, 14), 2.23, 2.69)
ZENTRIK_PAIR(Rsi14, RSI(r, n, b, 14), FloorRsi(r, n, b, 14), 5.38, 6.45)
ZENTRIK_PAIR(MacdLine12_26, MACD(r, n, b, 12, 26), FloorMacd(r, n, b, 12, 26), 2.52, 3.26)
ZENTRIK_PAIR(ParabolicSar, SAR(r, n, b), FloorSar(r, n, b), 6.15, 6.73)
ZENTRIK_PAIR(KaufmanAverage, KAMA(r, n, b), FloorKaufman(r, n, b), 2.30, 4.16)
ZENTRIK_PAIR(MesaAverage, MAMA(r, n, b), FloorMesa(r, n, b), 62.0, 62.9)
ZENTRIK_PAIR(HilbertTrendLine, TrendMode(r, n, b), FloorHilbertTrend(r, n, b), 60.7, 63.4)
ZENTRIK_PAIR(WilliamsR14, WILL(r, n, b), FloorWilliams(r, n, b), 9.72, 10.43)

// The exponential average's step in plain double arithmetic (every
// operation rounded to double, as plain double code runs it), not
// the library's result: a calibration between machines. On the 2-core
// x86-64 VM whose anchor figures are quoted above it took 2.4 ns per bar at
// 1,001 bars (anchor_machine_ns), so per_bar / 2.4 is how much slower this
// machine runs such a loop, and anchor_ns times that factor is what the
// anchors would take here.
void PlainDoubleExponential(double* r, std::int32_t n, const Bar* b, std::int32_t period) {
    const double a = 2.0 / (period + 1.0);
    double e = b[0].close;
    for (std::int32_t i = 0; i < n; ++i) {
        e = e + (b[i].close - e) * a;
        r[i] = e;
    }
}
void BM_PlainDoubleExponential14(benchmark::State& s) {
    PerBar(s, [](double* r, int32_t n, const Bar* b) {
        PlainDoubleExponential(r, n, b, 14);
        return 0;
    });
    s.counters["anchor_machine_ns"] = 2.4;
}
BENCHMARK(BM_PlainDoubleExponential14)->Arg(1001)->Unit(benchmark::kMicrosecond);

void BM_HilbertTrendMode(benchmark::State& s) {
    PerBar(s, [](double* r, int32_t n, const Bar* b) { return Indikator(205, r, n, b); });
}
void BM_JurikAverage21(benchmark::State& s) {
    PerBar(s, [](double* r, int32_t n, const Bar* b) { return JMA(r, n, b, 21, 300); });
}
BENCHMARK(BM_HilbertTrendMode)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JurikAverage21)->Arg(1001)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
