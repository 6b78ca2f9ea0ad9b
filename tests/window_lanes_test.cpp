// The kernels that sum a window afresh for every bar, against the plain
// loops that sum one window at a time: the same bits on every bar and the
// same floating-point faults, on ordinary prices and on histories full of
// not-a-numbers (with distinct payloads, quiet and signalling), infinities,
// signed zeros, subnormal and huge values, for periods around the block
// width and lengths that leave partial blocks. The averages state the
// results of windows holding a not-a-number or infinities of both signs by
// the x87's rules instead of summing them; these histories check the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Histories.h"
#include "kernels/AroonWilliamsKeltner.h"
#include "kernels/MomentumOscillators.h"
#include "kernels/MovingAverages.h"
#include "kernels/PriceHelpers.h"
#include "kernels/RegressionForecast.h"
#include "kernels/TrendLines.h"
#include "kernels/WeightedCloseOscillators.h"
#include "kernels/WindowStatistics.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

// ---------------------------------------------------------------------------
// The plain loops: one window at a time, each sum one chain.
// ---------------------------------------------------------------------------

std::int64_t Start(std::int32_t period, std::int64_t i) { return std::max<std::int64_t>(0, i - period + 1); }

// Each bar averages up to `period` closes ending at that bar, fewer on early bars; a period of
// zero or less leaves the window empty and writes 0.
void PlainSimpleAverage(double* out, const double* src, std::int32_t period, std::int32_t last) {
    for (std::int32_t i = 0; i <= last; ++i) {
        double sum = 0.0;
        double n = 0.0;
        for (std::int64_t j = Start(period, i); j <= i; ++j) {
            // One addition chain in window order, each step taken in Extended and rounded back to
            // double; the kernel must reproduce this exact order to match the bits.
            sum = ToDouble(Extended(sum) + src[j]);
            n = n + 1.0;
        }
        out[i] = n > 0.0 ? ToDouble(Extended(sum) / n) : 0.0;
    }
}

// Weights run 1 for the oldest bar up to the window length for bar i; an empty window (period zero
// or less) divides 0 by 0, so the kernel must give the same NaN bits and invalid flag.
void PlainWeightedAverage(double* out, const double* src, std::int32_t period, std::int32_t last) {
    for (std::int32_t i = 0; i <= last; ++i) {
        double w = 1.0;
        double s = 0.0;
        double ws = 0.0;
        for (std::int64_t j = Start(period, i); j <= i; ++j) {
            s = ToDouble(Extended(s) + Extended(src[j]) * w);
            ws = ws + w;
            w = w + 1.0;
        }
        out[i] = ToDouble(Extended(s) / ws);
    }
}

// From bar 50, the mean of the true ranges of bars max(1, i - 51) to i - 1, excluding bar i: bar
// 50 averages 49 ranges (1 to 49), and from bar 52 on each bar averages 51.
void PlainMeanTrueRange(double* result, const double* high, const double* low, const double* close, std::int32_t last) {
    // Bars up to 49 (or up to last, if smaller) are set to 0; a negative last writes nothing.
    for (std::int32_t i = 0; i <= std::min<std::int32_t>(49, last); ++i) result[i] = 0.0;
    for (std::int32_t i = 50; i <= last; ++i) {
        double sum = 0.0;
        double count = 0.0;
        for (std::int32_t j = std::max<std::int32_t>(1, i - 51); j <= i - 1; ++j) {
            sum = ToDouble(Extended(sum) + TrueRange(high, low, close, j));
            count = count + 1.0;
        }
        result[i] = ToDouble(Extended(sum) / count);
    }
}

struct PlainLine {
    double c, m;
};
// Least-squares line over the n bars ending at bar i, with x = k counting back from the newest
// bar; d and the numerator both carry the opposite sign of the usual formula, so m is the rise per
// bar forward in time and c the fitted value at the oldest bar. Example n = 2, closes 0 then 1: d
// = -1, m = 1, c = 0.
PlainLine PlainFitLine(std::int32_t n, const double* y, std::int32_t i) {
    const std::int64_t len = n;
    const double sx = static_cast<double>(len * (len - 1) / 2);
    const double sxx = static_cast<double>(len * (len - 1) * (2 * len - 1) / 6);
    const double d = ToDouble(Extended(sx) * sx - Extended(n) * sxx);
    double sy = 0.0;
    double sxy = 0.0;
    for (std::int32_t k = n - 1; k >= 0; --k) {
        const double value = y[i - k];
        sy = ToDouble(Extended(sy) + value);
        sxy = ToDouble(Extended(sxy) + Extended(k) * value);
    }
    // For n = 1, sx = sxx = 0 gives d = 0, so the slope is 0 and the line is the bar itself.
    const double m = d == 0.0 ? 0.0 : ToDouble((Extended(n) * sxy - Extended(sx) * sy) / d);
    const double c = ToDouble((Extended(sy) - Extended(m) * sx) / n);
    return {c, m};
}
// c + (n - 1) m is the fitted value at bar i; starting at bar 50 keeps every read in range for n
// up to 51 (50 - 50 = bar 0).
void PlainLinRegLineN(double* result, const double* source, std::int32_t last, std::int32_t n) {
    for (std::int32_t i = 50; i <= last; ++i) {
        const PlainLine line = PlainFitLine(n, source, i);
        result[i] = ToDouble(Extended(line.c) + Extended(n - 1) * line.m);
    }
}
void PlainLinRegAngle14(double* result, const double* source, std::int32_t last) {
    for (std::int32_t i = 50; i <= last; ++i) {
        const PlainLine line = PlainFitLine(14, source, i);
        // The slope converted from radians to degrees.
        result[i] = ToDouble(Extended(line.m) * 57.29577951308232L);
    }
}

// From bar 15, the window runs from i - period, clamped into [0, i + 1], to i + 1: a period of 0
// gives a one-bar window and a negative one an empty window, both giving angle 0.
void PlainTrendSlopeAngles(double* result, const double* series, std::int32_t period, std::int32_t last) {
    for (std::int32_t i = 15; i <= last; ++i) {
        const std::int64_t start = std::clamp<std::int64_t>(std::int64_t{i} - period, 0, std::int64_t{i} + 1);
        result[i] = TrendSlopeAngle(series, static_cast<std::int32_t>(start), i + 1);
    }
}

// Linearly weighted sum of `terms` bars ending at bar `end`, newest first,
// with weights terms, terms - 1, ..., 1.
double PlainWeightedSum(const double* source, std::int64_t end, std::int64_t terms) {
    double sum = 0.0;
    for (std::int64_t k = 0; k < terms; ++k) {
        // The k-th bar back gets weight terms - k, so bar `end` weighs most.
        sum = ToDouble(Extended(sum) + Extended(static_cast<double>(terms - k)) * source[end - k]);
    }
    return sum;
}
double PlainWeightedMean(const double* source, std::int64_t end, std::int64_t terms) {
    const double c = static_cast<double>(terms);
    // Divides by c(c + 1)/2, the sum of the weights.
    return ToDouble(Extended(PlainWeightedSum(source, end, terms)) / (Extended(c) * (Extended(c) + 1.0L) / 2.0L));
}
// Every bar first gets 0, and a negative L stops there; with terms = L + 1, bars from L + 10 on
// get f - source[i]. For L = 0: d = 2x[i] - x[i-1], s is an empty sum, f = d, and the result is
// x[i] - x[i-1].
void PlainPriceForecast(double* result, const double* source, std::int32_t L, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) result[i] = 0.0;
    if (L < 0) return;
    const std::int64_t terms = std::int64_t{L} + 1;
    const Extended fullWeight = Extended(terms) * (Extended(terms) + 1.0L) / 2.0L;
    // The reads go back to bar i - L - 1, which is at least 9 from this start; 64-bit counts keep
    // L + 10 and the weights from overflowing.
    for (std::int64_t i = std::int64_t{L} + 10; i < count; ++i) {
        const double w1 = PlainWeightedMean(source, i, terms);
        const double w2 = PlainWeightedMean(source, i - 1, terms);
        const double d = ToDouble(Extended(2.0L) * w1 - w2);
        const double s = PlainWeightedSum(source, i, terms - 1);
        const double f = ToDouble((fullWeight * d - s) / Extended(terms));
        result[i] = ToDouble(Extended(f) - source[i]);
    }
}

// The low loaded, the high added from memory: this order decides which of
// two not-a-numbers the sum carries. Off x86 the software type adds the
// high's own image, a signalling NaN left signalling as the x87 sees a memory
// operand, so its rules for two NaNs decide.
Extended HighPlusLowAsTheX87(const double& high, const double& low) {
#if defined(ZENTRIK_HARDWARE_EXTENDED)
    Extended sum;
    // Output constraint "t" takes the x87 stack top; low is loaded first and high is added as a
    // memory operand.
    __asm__("fldl %1\n\tfaddl %2" : "=t"(sum) : "m"(low), "m"(high));
    return sum;
#else
    // Without a NaN in the high there is no NaN choice to make, so an ordinary Extended sum gives
    // the same result.
    if (!std::isnan(high)) return Extended(low) + high;
    const auto bits = std::bit_cast<std::uint64_t>(high);
    // Builds the high's extended image by hand: sign in bit 15 with an all-ones exponent, the
    // explicit integer bit set, and the 52 fraction bits moved up by 11, so the quiet bit stays as
    // the double had it.
    const auto signExponent = static_cast<std::uint16_t>((bits >> 48 & 0x8000u) | 0x7FFFu);
    return Extended(low) +
           Extended::FromBits(std::uint64_t{1} << 63 | (bits & ((std::uint64_t{1} << 52) - 1)) << 11, signExponent);
#endif
}

// Zeros every bar, then from bar max(n, 0) weighs the n + 1 half-sums (high + low) / 2 of bars i -
// n to i. Newest first, the weights run 1 for bar i up to n + 1 for the oldest; oldest first, the
// reverse (n = 2 at bar 10: bars 8, 9, 10 weigh 3, 2, 1 or 1, 2, 3). A negative n makes every
// window empty, so every bar stays 0.
void PlainCentreOfGravity(double* result, const double* high, const double* low, std::int32_t n, std::int32_t last,
                          bool oldestFirst) {
    for (std::int32_t i = 0; i <= last; ++i) result[i] = 0.0;
    for (std::int32_t i = std::max<std::int32_t>(n, 0); i <= last; ++i) {
        double weighted = 0.0;
        double sum = 0.0;
        for (std::int64_t j = std::int64_t{i} - n; j <= i; ++j) {
            const std::int64_t weight = oldestFirst ? ((j + 1) - i) + n : (std::int64_t{i} + 1) - j;
            const Extended highPlusLow = HighPlusLowAsTheX87(high[j], low[j]);
            // The weight multiplies the Extended sum before the halving, all in one Extended
            // expression rounded once.
            weighted = ToDouble(Extended(weighted) + static_cast<Extended>(weight) * highPlusLow * 0.5L);
            sum = ToDouble(Extended(sum) + highPlusLow * 0.5L);
        }
        // A zero half-sum total leaves the bar at 0 instead of dividing.
        if (sum != 0.0) result[i] = ToDouble(-Extended(weighted) / sum);
    }
}

void PlainSmaMacd(double* result, const double* source, std::int32_t last) {
    // Each bar from 50 takes MacdAt directly; nothing is carried between bars.
    for (std::int32_t i = 50; i <= last; ++i) result[i] = MacdAt(source, i);
}
void PlainSmaMacdSignal(double* result, const double* source, std::int32_t last) {
    if (last < 50) return;
    std::vector<double> macd(static_cast<std::size_t>(last) + 1, 0.0);
    // MACD is filled from bar 42, so the nine values that bar 50 averages (42 to 50) are all
    // computed; earlier entries stay 0 and are never read.
    for (std::int32_t i = 42; i <= last; ++i) macd[i] = MacdAt(source, i);
    for (std::int32_t i = 50; i <= last; ++i) {
        double sum = 0.0;
        for (std::int32_t j = 0; j <= 8; ++j) sum = ToDouble(Extended(sum) + macd[i - j]);
        // Multiplies by 1/9 rather than dividing, as the kernel does.
        result[i] = ToDouble(Extended(1.0L / 9.0L) * sum);
    }
}

void PlainAcceleratorOscillator(double* result, const double* priceA, const double* priceB, std::int32_t count) {
    // Fifty bars or fewer write nothing; 51 bars write only bar 50.
    if (count <= 50) return;
    std::vector<double> mp(count, 0.0), ao(count, 0.0);
    for (std::int32_t j = 0; j < count; ++j) mp[j] = ToDouble((Extended(priceA[j]) + priceB[j]) * 0.5L);
    // ao below bar 50 stays 0, and that 0 is what any window of ao reaching below bar 50 sees.
    for (std::int32_t j = 50; j < count; ++j) {
        ao[j] = ToDouble(Extended(WindowMean(mp.data(), 5, j)) - WindowMean(mp.data(), 34, j));
    }
    for (std::int32_t j = 50; j < count; ++j) result[j] = ToDouble(Extended(ao[j]) - WindowMean(ao.data(), 5, j));
}

// The median as first defined: a zero or a not-a-number among the bars read
// (searched by comparing with zero) sorts every window by the quicksort.
double PlainWindowMedian(const double* source, std::int32_t n, std::int32_t i) {
    // The window is bars max(0, i - n) to i - 1, excluding bar i itself; bar 0, or n below 1,
    // gives 0.
    if (n < 1 || i <= 0) return 0.0;
    const std::int32_t first = std::max<std::int32_t>(0, i - n);
    const std::int32_t size = i - first;
    std::vector<double> scratch(source + first, source + i);
    SortAscending(scratch.data(), size);
    // An even-sized window takes the mean of its two middle values in Extended, rounded once.
    if (size % 2 == 0) return ToDouble((Extended(scratch[size / 2 - 1]) + scratch[size / 2]) * 0.5L);
    return scratch[size / 2];
}
void PlainSlidingWindowMedians(double* out, const double* source, std::int32_t n, std::int32_t from,
                               std::int32_t last) {
    if (n < 1 || from > last) return;
    // A negative start bar is raised to 0.
    from = std::max<std::int32_t>(from, 0);
    const std::int32_t start = std::max<std::int32_t>(0, from - n);
    bool sortEach = false;
    // The scan covers bars start to last - 1, every bar any window from `from` onward can read;
    // !(x < 0 || x > 0) holds only for a zero of either sign or a NaN.
    for (std::int32_t j = start; j < last; ++j) {
        if (!(source[j] < 0.0 || source[j] > 0.0)) {
            sortEach = true;
            break;
        }
    }
    for (std::int32_t i = from; i <= last; ++i) {
        if (sortEach) {
            out[i] = PlainWindowMedian(source, n, i);
            continue;
        }
        // No zero and no not-a-number: any exact sort gives the same bits.
        const std::int32_t first = std::max<std::int32_t>(0, i - n);
        std::vector<double> w(source + first, source + i);
        std::sort(w.begin(), w.end());
        const auto size = static_cast<std::int32_t>(w.size());
        // Bar 0 has an empty window and gets 0.
        if (i <= 0 || size == 0) {
            out[i] = 0.0;
        } else if (size % 2 == 0) {
            out[i] = ToDouble((Extended(w[size / 2 - 1]) + w[size / 2]) * 0.5L);
        } else {
            out[i] = w[size / 2];
        }
    }
}

// The Aroon lines as first written: a window in which the scan takes no
// value is scanned again at the next bar.
void PlainAroon(const double* series, std::int32_t last, std::int32_t n, double* result, bool up) {
    // k is the index of the current extreme, carried from bar to bar; a period below 1 writes
    // nothing.
    if (n < 1) return;
    std::int32_t k = -1;
    for (std::int32_t i = 0; i <= last; ++i) {
        const std::int64_t start = std::max<std::int64_t>(0, std::int64_t{i} - n + 1);
        // While the carried extreme is still in the window, the new bar replaces it on ties too
        // (>= or <=), so the newest of equal extremes wins.
        if (k >= 0 && k >= start) {
            if (up ? series[i] >= series[k] : series[i] <= series[k]) k = i;
        } else {
            k = up ? WindowMaxIndex(series, n, i) : WindowMinIndex(series, n, i);
        }
        // 100 (n - (i - k)) / n: 100 when the extreme is bar i, falling to 100/n at the oldest bar
        // (n = 14, k = i - 13 gives 100/14); a scan returning -1 gives 0.
        result[i] =
            k == -1 ? 0.0
                    : ToDouble(100.0L * static_cast<Extended>(std::int64_t{n} - (i - k)) / static_cast<Extended>(n));
    }
}

// ---------------------------------------------------------------------------
// Histories.
// ---------------------------------------------------------------------------

double Bits(std::uint64_t b) { return std::bit_cast<double>(b); }

struct Columns {
    std::string name;
    std::vector<double> high, low, close;
};

// The yen history with every `every`-th bar (from `offset`) of each column
// replaced by the next value of `specials`, cycling.
Columns Spiked(const std::string& name, int count, const std::vector<double>& specials, int every, int offset) {
    Columns c{name, {}, {}, {}};
    const std::vector<Bar> bars = testing::MakeHistory(count, testing::kYenPair);
    std::size_t next = 0;
    for (int i = 0; i < count; ++i) {
        double h = bars[i].high, l = bars[i].low, cl = bars[i].close;
        if (!specials.empty() && every > 0 && i % every == offset % every) {
            cl = specials[next++ % specials.size()];
            h = specials[next++ % specials.size()];
            l = specials[next++ % specials.size()];
        }
        c.high.push_back(h);
        c.low.push_back(l);
        c.close.push_back(cl);
    }
    return c;
}

const std::vector<Columns>& Histories() {
    // Built once on first use as a function-local static and shared by every test; all histories
    // but one have 613 bars.
    static const std::vector<Columns> all = [] {
        const double inf = std::numeric_limits<double>::infinity();
        const double qnan1 = Bits(0x7FF8000000000001ull), qnan2 = Bits(0xFFF8000000000007ull);
        const double qnan3 = Bits(0x7FFC000000000000ull), qnanIndef = Bits(0xFFF8000000000000ull);
        const double qnanPlain = Bits(0x7FF8000000000000ull);
        const double snan1 = Bits(0x7FF0000000000005ull), snan2 = Bits(0xFFF4000000000000ull);
        const double sub1 = Bits(0x0000000000000001ull), sub2 = Bits(0x800FFFFFFFFFFFFFull);
        const double sub3 = Bits(0x0008000000000000ull);
        const double tiny = 2.2250738585072014e-308, huge = 1.7e308;
        std::vector<Columns> h;
        // No specials: the unmodified yen history, the baseline for ordinary prices.
        h.push_back(Spiked("plain", 613, {}, 0, 0));
        h.push_back(Spiked("quiet nans", 613, {qnan1, qnan2, qnan3, qnanIndef, qnanPlain}, 37, 5));
        h.push_back(Spiked("dense nans", 613, {qnan1, snan1, qnan2, qnanPlain, qnanIndef, snan2, qnan3}, 3, 1));
        // every = 1 replaces all 300 bars, so each column holds only NaNs.
        h.push_back(Spiked("all nans", 300, {qnan2, qnan1, snan2, qnanPlain, qnanIndef, qnan3, snan1}, 1, 0));
        h.push_back(Spiked("infinities", 613, {inf, -inf, inf, 5.0, -inf}, 29, 3));
        h.push_back(Spiked("inf and nan", 613, {inf, qnan1, -inf, snan1, 0.0, -0.0, qnan2}, 5, 2));
        h.push_back(Spiked("signed zeros", 613, {0.0, -0.0, -0.0, 0.0, 0.0}, 2, 0));
        h.push_back(Spiked("subnormals", 613, {sub1, sub2, sub3, tiny, -tiny, 0.0}, 1, 0));
        h.push_back(Spiked("some subnormals", 613, {sub1, sub2, sub3, -0.0}, 11, 4));
        h.push_back(Spiked("huge", 613, {huge, huge, -huge, huge, huge, huge}, 2, 0));
        h.push_back(Spiked("signalling first", 613,
                           {Bits(0x7FF7FFFFFFFFFFFFull), qnan1, Bits(0xFFF0000000000001ull), inf, qnanPlain, -inf,
                            qnanIndef, Bits(0x7FF4000000000009ull)},
                           7, 2));
        h.push_back(Spiked("opposite infinities", 613, {inf, -inf, -inf, inf, inf}, 13, 6));
        h.push_back(Spiked("mixture", 613, {huge, sub1, qnan1, inf, -0.0, snan2, -huge, sub2, -inf, 1.0, qnan3}, 4, 1));
        return h;
    }();
    return all;
}

// Runs fill on a fresh output (-7 everywhere) with the faults cleared and
// returns the output and the faults raised (invalid, division by zero,
// overflow: those a call reports).
struct Run {
    std::vector<double> out;
    int faults;
};
Run Capture(std::size_t size, const std::function<void(double*)>& fill) {
    // Sixteen spare bars past size, all -7, so a write past the intended end shows up as a bit
    // mismatch.
    Run r{std::vector<double>(size + 16, -7.0), 0};
    // Clearing before and after keeps one run's exception flags out of the next run and the next
    // comparison.
    ClearFloatingPointFlags();
    fill(r.out.data());
    r.faults = TestFloatingPointFlags(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    ClearFloatingPointFlags();
    return r;
}

// Compares bit patterns rather than values: == would fail on two equal NaNs and pass +0 against
// -0, and these checks must also match NaN payloads and the signs of zeros.
void ExpectSameBits(const Run& want, const Run& got, const std::string& what) {
    ASSERT_EQ(want.out.size(), got.out.size());
    for (std::size_t i = 0; i < want.out.size(); ++i) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(want.out[i]), std::bit_cast<std::uint64_t>(got.out[i]))
            << what << " bar " << i << ": " << want.out[i] << " vs " << got.out[i];
    }
    EXPECT_EQ(want.faults, got.faults) << what << ": faults raised";
}

// Negative and zero periods, values on either side of 8 and 16, and 700, longer than any history.
const std::vector<std::int32_t> kPeriods = {-3, 0, 1, 2, 3, 7, 8, 9, 14, 15, 16, 17, 33, 127, 700};

TEST(WindowLanes, SimpleAndWeightedAveragesMatchTheOneWindowLoops) {
    for (const Columns& c : Histories()) {
        const auto last = static_cast<std::int32_t>(c.close.size()) - 1;
        for (std::int32_t p : kPeriods) {
            // A last of 0, 3 or last - 5 leaves the later bars unwritten, so the sentinel tail is
            // checked as well.
            for (std::int32_t l : {last, last - 5, 0, 3}) {
                const std::string what = c.name + " period " + std::to_string(p) + " last " + std::to_string(l);
                ExpectSameBits(Capture(c.close.size(), [&](double* o) { PlainSimpleAverage(o, c.close.data(), p, l); }),
                               Capture(c.close.size(), [&](double* o) { SimpleAverage(o, c.close.data(), p, l); }),
                               "SimpleAverage " + what);
                ExpectSameBits(
                    Capture(c.close.size(), [&](double* o) { PlainWeightedAverage(o, c.close.data(), p, l); }),
                    Capture(c.close.size(), [&](double* o) { WeightedAverage(o, c.close.data(), p, l); }),
                    "WeightedAverage " + what);
            }
        }
    }
}

TEST(WindowLanes, EveryOtherResummedFamilyMatchesItsOneWindowLoop) {
    for (const Columns& c : Histories()) {
        const auto count = static_cast<std::int32_t>(c.close.size());
        const std::size_t size = c.close.size();
        const double* h = c.high.data();
        const double* l = c.low.data();
        const double* cl = c.close.data();
        // A last of 49 lies below bar 50, where most of these kernels start, so they write nothing
        // (or only zeros) and the untouched bars must match too.
        for (std::int32_t last : {count - 1, count - 4, 60, 49}) {
            const std::string at = c.name + " last " + std::to_string(last);
            ExpectSameBits(Capture(size, [&](double* o) { PlainMeanTrueRange(o, h, l, cl, last); }),
                           Capture(size, [&](double* o) { MeanTrueRange(o, h, l, cl, last); }), "MeanTrueRange " + at);
            for (std::int32_t n : {1, 2, 14, 29, 51}) {
                ExpectSameBits(Capture(size, [&](double* o) { PlainLinRegLineN(o, cl, last, n); }),
                               Capture(size, [&](double* o) { LinRegLineN(o, cl, last, n); }),
                               "LinRegLineN " + std::to_string(n) + " " + at);
            }
            ExpectSameBits(Capture(size, [&](double* o) { PlainLinRegAngle14(o, cl, last); }),
                           Capture(size, [&](double* o) { LinRegAngle14(o, cl, last); }), "LinRegAngle14 " + at);
            ExpectSameBits(Capture(size, [&](double* o) { PlainSmaMacd(o, cl, last); }),
                           Capture(size, [&](double* o) { SmaMacd(o, cl, last); }), "SmaMacd " + at);
            ExpectSameBits(Capture(size, [&](double* o) { PlainSmaMacdSignal(o, cl, last); }),
                           Capture(size, [&](double* o) { SmaMacdSignal(o, cl, last); }), "SmaMacdSignal " + at);
            for (std::int32_t p : {-2, 0, 1, 5, 14, 20, 127}) {
                const std::string what = " period " + std::to_string(p) + " " + at;
                ExpectSameBits(Capture(size, [&](double* o) { PlainTrendSlopeAngles(o, cl, p, last); }),
                               Capture(size, [&](double* o) { TrendSlopeAngles(o, cl, p, last); }),
                               "TrendSlopeAngles" + what);
                ExpectSameBits(Capture(size, [&](double* o) { PlainCentreOfGravity(o, h, l, p, last, false); }),
                               Capture(size, [&](double* o) { CenterOfGravity(o, h, l, p, last); }),
                               "CenterOfGravity" + what);
                ExpectSameBits(Capture(size, [&](double* o) { PlainCentreOfGravity(o, h, l, p, last, true); }),
                               Capture(size, [&](double* o) { CenterOfGravityOscillator(o, h, l, p, last); }),
                               "CenterOfGravityOscillator" + what);
            }
        }
        // L = 200 with count 45 starts past the end, so only the leading zeros are written.
        for (std::int32_t L : {-1, 0, 1, 7, 8, 30, 200}) {
            for (std::int32_t n : {count, count - 3, 45}) {
                ExpectSameBits(Capture(size, [&](double* o) { PlainPriceForecast(o, cl, L, n); }),
                               Capture(size, [&](double* o) { PriceForecast(o, cl, L, n); }),
                               c.name + " PriceForecast " + std::to_string(L) + " count " + std::to_string(n));
            }
        }
        // Counts of 50 and 51 hit the edge: 50 writes nothing, 51 writes bar 50 alone.
        for (std::int32_t n : {count, count - 5, 51, 50}) {
            ExpectSameBits(Capture(size, [&](double* o) { PlainAcceleratorOscillator(o, h, l, n); }),
                           Capture(size, [&](double* o) { AcceleratorOscillator(o, h, l, n); }),
                           c.name + " AcceleratorOscillator count " + std::to_string(n));
        }
    }
}

TEST(WindowLanes, AroonLinesSkipTheRescanOfWindowsWithNothingToTake) {
    for (const Columns& c : Histories()) {
        const auto last = static_cast<std::int32_t>(c.close.size()) - 1;
        const std::size_t size = c.close.size();
        std::vector<double> sunk = c.close;  // long runs below the sentinel
        // Bars in alternating runs of 40 (40 to 79, 120 to 159, ...) sink to -2e7, so windows of
        // 96 bars span whole runs on both levels.
        for (std::size_t j = 0; j < sunk.size(); ++j) {
            if ((j / 40) % 2 == 1) sunk[j] = -2e7;
        }
        const std::vector<double>* sunkSeries = &sunk;
        for (const std::vector<double>* series : {&c.close, sunkSeries}) {
            for (std::int32_t n : {1, 2, 14, 96}) {
                const std::string what = c.name + " n " + std::to_string(n);
                ExpectSameBits(Capture(size, [&](double* o) { PlainAroon(series->data(), last, n, o, true); }),
                               Capture(size, [&](double* o) { AroonUp(series->data(), last, n, o); }),
                               "AroonUp " + what);
                ExpectSameBits(Capture(size, [&](double* o) { PlainAroon(series->data(), last, n, o, false); }),
                               Capture(size, [&](double* o) { AroonDown(series->data(), last, n, o); }),
                               "AroonDown " + what);
            }
        }
    }
}

TEST(WindowLanes, MediansTakeTheQuicksortsMiddleValues) {
    for (const Columns& c : Histories()) {
        const auto last = static_cast<std::int32_t>(c.close.size()) - 1;
        const std::size_t size = c.close.size();
        // Zeros and repeated values: every history's closes, and the same
        // with many zeros of both signs among them.
        std::vector<double> zeros = c.close;
        // Every third bar becomes a zero, alternating +0.0 and -0.0, which sends every window onto
        // the sort-each path.
        for (std::size_t j = 0; j < zeros.size(); j += 3) zeros[j] = (j / 3) % 2 == 0 ? 0.0 : -0.0;
        const std::vector<double>* withZeros = &zeros;
        for (const std::vector<double>* series : {&c.close, withZeros}) {
            const double* src = series->data();
            for (std::int32_t n : {1, 2, 3, 4, 7, 8, 13, 31, 64, 65, 100, 127, 129}) {
                // Starts at bar 0, at 1, at the period itself (where windows first fill) and at
                // 200, past it.
                for (std::int32_t from : {0, 1, n, 200}) {
                    const std::string what = c.name + (series == withZeros ? " with zeros" : "") + " n " +
                                             std::to_string(n) + " from " + std::to_string(from);
                    ExpectSameBits(Capture(size, [&](double* o) { PlainSlidingWindowMedians(o, src, n, from, last); }),
                                   Capture(size, [&](double* o) { SlidingWindowMedians(o, src, n, from, last); }),
                                   "SlidingWindowMedians " + what);
                }
                // Single bars, including bar 0 with its empty window and the last bar.
                for (std::int32_t i : {0, 1, 2, 5, 99, 100, last}) {
                    const auto want = Capture(1, [&](double* o) { o[0] = PlainWindowMedian(src, n, i); });
                    const auto got = Capture(1, [&](double* o) { o[0] = WindowMedian(src, n, i); });
                    ExpectSameBits(want, got, "WindowMedian " + c.name + " bar " + std::to_string(i));
                }
            }
        }
    }
}

}  // namespace
}  // namespace zentrik
