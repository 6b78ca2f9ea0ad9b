/*
 * Checks the stochastic, price-channel, Williams and triple-stochastic kernels against hand-traced
 * bars and against independent reference computations. Each kernel writes into a buffer prefilled
 * with a sentinel and sized three slots past the history, so a test sees which bars were written
 * and that nothing lands beyond the last bar. Comparisons are exact, so each reference repeats
 * every rounding step: which intermediates are rounded to double and which factors are extended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "Histories.h"
#include "kernels/RangeOscillators.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

// Prefill value that marks bars a kernel left alone; every check against it is exact.
constexpr double kUntouched = -7.0;

using Prices = testing::PriceColumnsOf;

Prices FromBars(const std::vector<Bar>& bars) { return testing::ColumnsOf(bars); }

Prices Flat(int count, double high, double low, double close) {
    Prices p;
    p.high.assign(static_cast<std::size_t>(count), high);
    p.low.assign(static_cast<std::size_t>(count), low);
    p.close.assign(static_cast<std::size_t>(count), close);
    return p;
}

using TwoLengthKernel = void (*)(double*, const double*, const double*, const double*, std::int32_t, std::int32_t,
                                 std::int32_t);

// Runs a kernel with window n and second length m. The kernel gets the index of the last bar, not
// the count, and the three extra sentinel slots reveal any write past it.
std::vector<double> RunKernel(TwoLengthKernel kernel, const Prices& p, int n, int m) {
    std::vector<double> out(p.close.size() + 3, kUntouched);
    kernel(out.data(), p.high.data(), p.low.data(), p.close.data(), n, m, p.last());
    return out;
}

// Same harness for kernels with fixed lengths, which take only the last bar index.
std::vector<double> RunKernel(void (*kernel)(double*, const double*, const double*, const double*, std::int32_t),
                              const Prices& p) {
    std::vector<double> out(p.close.size() + 3, kUntouched);
    kernel(out.data(), p.high.data(), p.low.data(), p.close.data(), p.last());
    return out;
}

// Four bars: window highs (n = 2) 10, 12, 12, 13; window lows 8, 8, 7, 7.
const Prices kFourBars{.open = {}, .high = {10, 12, 11, 13}, .low = {8, 9, 7, 10}, .close = {9, 11, 8, 12}};

// With m = 1, bars 0 and 1 return the averaged numerator A itself and later bars return A * 100 /
// B. With m = 2 the result is the 2-bar mean of those values, so slow[1] = (1 + 2) / 2.
TEST(RangeOscillators, SlowStochasticWorkedExample) {
    // num = 1, 3, 1, 5; den = 2, 4, 5, 6; their 3-bar averages
    // A = 1, 2, 5/3, 3 and B = 2, 3, 11/3, 5.
    const auto k = RunKernel(SlowStochastic, kFourBars, 2, 1);
    EXPECT_EQ(k[0], 1.0) << "bar 0 keeps the averaged numerator";
    EXPECT_EQ(k[1], 2.0) << "bar 1 keeps the averaged numerator";
    // The averaged numerator and denominator are each rounded to double before the extended
    // division, so the expected value rounds them in the same places.
    const double k2 = ToDouble(Extended(ToDouble(5.0L / 3.0L)) * 100.0L / ToDouble(11.0L / 3.0L));
    EXPECT_EQ(k[2], k2);
    EXPECT_EQ(k[3], 60.0);
    // Bar 4 is the first spare slot past the last bar.
    EXPECT_EQ(k[4], kUntouched);
    const auto slow = RunKernel(SlowStochastic, kFourBars, 2, 2);
    EXPECT_EQ(slow[0], 1.0);
    EXPECT_EQ(slow[1], 1.5);
    // Bar 3 averages bars 2 and 3 in extended precision and rounds once.
    EXPECT_EQ(slow[3], ToDouble((Extended(k2) + 60.0) / 2.0));
}

TEST(RangeOscillators, FastStochasticWithLengthOneIsTheRawLine) {
    // With m = 1 no smoothing is applied. Bars 0 and 1 carry the window high, and later bars are
    // (close - window low) * 100 / (window high - window low).
    const auto k = RunKernel(FastStochastic, kFourBars, 2, 1);
    EXPECT_EQ(k[0], 10.0) << "bar 0 carries the window high";
    EXPECT_EQ(k[1], 12.0) << "bar 1 carries the window high";
    EXPECT_EQ(k[2], 20.0);  // (8 - 7) * 100 / (12 - 7)
    // (12 - 7) * 100 / (13 - 7), computed in extended and rounded once.
    EXPECT_EQ(k[3], ToDouble(500.0L / 6.0L));
    EXPECT_EQ(k[4], kUntouched);
    // The 3-bar mean at bar 2 includes the window highs carried at bars 0 and 1, not only raw
    // values.
    const auto fast = RunKernel(FastStochastic, kFourBars, 2, 3);
    EXPECT_EQ(fast[2], 14.0);  // (10 + 12 + 20) / 3
}

TEST(RangeOscillators, StochasticsOnFlatBarsDivideByEpsilon) {
    const Prices flat = Flat(8, 1.5, 1.5, 1.5);
    // With every bar equal, the numerator is 0, so even after division by epsilon every bar gives
    // 0, including bars 0 and 1, whose kept numerator average is 0.
    const auto slow = RunKernel(SlowStochastic, flat, 3, 3);
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(slow[i], 0.0) << i;
    const auto fast = RunKernel(FastStochastic, flat, 3, 1);
    // Bars 0 and 1 carry the window high, here the flat price 1.5.
    EXPECT_EQ(fast[0], 1.5);
    EXPECT_EQ(fast[1], 1.5);
    for (int i = 2; i <= 7; ++i) EXPECT_EQ(fast[i], 0.0) << i;
    // A close away from a zero range: (close - low) * 100 / epsilon.
    const Prices gap = Flat(5, 1.0, 1.0, 1.5);
    // Numerator 0.5 times 100 over kEpsilon in extended: both kernels divide by epsilon for a zero
    // range instead of returning 0.
    const double huge = ToDouble(Extended(0.5) * 100.0L / kEpsilon);
    EXPECT_EQ(RunKernel(FastStochastic, gap, 3, 1)[4], huge);
    EXPECT_EQ(RunKernel(SlowStochastic, gap, 3, 1)[4], huge);
}

// Each close sits at its bar's high while highs rise by 1 and lows by 0.5 per bar.
TEST(RangeOscillators, CloseAtTheTopOfTheRange) {
    Prices rising;
    for (int i = 0; i < 30; ++i) {
        rising.high.push_back(100.0 + i);
        rising.low.push_back(99.0 + i * 0.5);
        rising.close.push_back(100.0 + i);
    }
    // Since close equals high, numerator and denominator coincide at every bar and each ratio is
    // 100. Bars 0 and 1 keep the averaged numerator instead, so only from bar 4 does the 3-bar
    // smoothing average ratios alone.
    const auto slow = RunKernel(SlowStochastic, rising, 3, 3);
    for (int i = 4; i <= rising.last(); ++i) EXPECT_EQ(slow[i], 100.0) << i;
    std::vector<double> pcr(33, kUntouched);
    // A close at the channel top gives high - close = 0, hence 0 from bar n = 5.
    PriceChannelRange(pcr.data(), rising.high.data(), rising.low.data(), rising.close.data(), 5, rising.last());
    for (int i = 5; i <= rising.last(); ++i) EXPECT_EQ(pcr[i], 0.0) << i;
}

TEST(RangeOscillators, PriceChannelRangeWritesFromBarN) {
    // Channel of bars 1 .. 3 at bar 3: high 14, low 4; close at the bottom.
    const Prices p{.open = {}, .high = {10, 12, 14, 9}, .low = {5, 6, 7, 4}, .close = {8, 9, 10, 4}};
    std::vector<double> out(7, kUntouched);
    // With n = 3 and last bar 3, only bar 3 is written: (14 - 4) * 100 / (14 - 4) = 100.
    PriceChannelRange(out.data(), p.high.data(), p.low.data(), p.close.data(), 3, 3);
    EXPECT_EQ(out[0], kUntouched);
    EXPECT_EQ(out[1], kUntouched);
    EXPECT_EQ(out[2], kUntouched);
    EXPECT_EQ(out[3], 100.0);
    EXPECT_EQ(out[4], kUntouched);
    // n = 2 at bar 2: high 14, low 6, close 10 -> (14 - 10) * 100 / 8 = 50.
    PriceChannelRange(out.data(), p.high.data(), p.low.data(), p.close.data(), 2, 3);
    // Bar 1 stays at the sentinel because writing starts at bar n = 2.
    EXPECT_EQ(out[1], kUntouched);
    EXPECT_EQ(out[2], 50.0);
    // Zero range and the empty channel of n = 0 give 0; n beyond the history writes nothing.
    const Prices flat = Flat(6, 2.0, 2.0, 2.0);
    std::vector<double> f(6, kUntouched);
    PriceChannelRange(f.data(), flat.high.data(), flat.low.data(), flat.close.data(), 2, 5);
    EXPECT_EQ(f[1], kUntouched);
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(f[i], 0.0);
    std::vector<double> z(4, kUntouched);
    // n = 0 writes every bar from 0 to the last bar.
    PriceChannelRange(z.data(), p.high.data(), p.low.data(), p.close.data(), 0, 3);
    for (double v : z) EXPECT_EQ(v, 0.0);
    std::vector<double> none(4, kUntouched);
    // An n at the int32 maximum, far past the history, writes no bar at all.
    PriceChannelRange(none.data(), p.high.data(), p.low.data(), p.close.data(), INT32_MAX, 3);
    for (double v : none) EXPECT_EQ(v, kUntouched);
}

// The Williams range of bar i from a plain scan of bars i - 13 .. i, with
// the factor -0.01 given as `factor`.
double WilliamsByScan(const Prices& p, int i, Extended factor) {
    // Starts the extremes at the window's first bar, so i must be at least 13.
    double hh = p.high[i - 13];
    double ll = p.low[i - 13];
    for (int k = i - 13; k <= i; ++k) {
        hh = std::max(hh, p.high[k]);
        ll = std::min(ll, p.low[k]);
    }
    // The scaled range is rounded to double before the division, and a zero range returns 0 rather
    // than dividing. With the negative factor, a close at the high gives 0 and a close at the low
    // about 100.
    const double s = ToDouble((Extended(hh) - ll) * factor);
    return s == 0.0 ? 0.0 : ToDouble((Extended(p.close[i]) - hh) / s);
}

TEST(RangeOscillators, WilliamsR14TracksTheWindowExtremes) {
    for (const auto& shape : {testing::kYenPair, testing::kEuroPair}) {
        Prices p = FromBars(testing::MakeHistory(600, shape));
        // Repeated extremes that leave the window one after the other.
        for (int k = 200; k < 230; k += 3) {
            p.low[k] = 90.0;
            p.high[k + 1] = 200.0;
        }
        const auto out = RunKernel(WilliamsR14, p);
        // Counts bars where a double -0.01 factor gives a different result from the extended one.
        int doubleFactorDiffers = 0;
        // Bars before 100 are never written.
        for (int i = 0; i < 100; ++i) ASSERT_EQ(out[i], kUntouched) << i;
        for (int i = 100; i <= p.last(); ++i) {
            ASSERT_EQ(out[i], WilliamsByScan(p, i, -0.01L)) << i;
            if (WilliamsByScan(p, i, -0.01) != out[i]) ++doubleFactorDiffers;
        }
        EXPECT_GT(doubleFactorDiffers, 0) << "the extended factor must be visible";
        EXPECT_EQ(out[p.last() + 1], kUntouched);
    }
}

// WilliamsR14 as defined: extremes carried from bar to bar, rescanned (the
// earliest of equal values) only when the carried bar leaves the window,
// otherwise replaced by a new value at or beyond them. Among zeros of both
// signs this fixes which one is kept; a not-a-number compares false.
std::vector<double> WilliamsByCarriedExtremes(const Prices& p) {
    std::vector<double> out(p.close.size() + 3, kUntouched);
    double lowest = 0.0, highest = 0.0;
    // A position of -1 forces a full rescan at the first bar 100, whose window starts at bar 87.
    int lowestAt = -1, highestAt = -1;
    for (int i = 100; i <= p.last(); ++i) {
        const int j = i - 13;
        // The carried low has left the window, so it is rescanned with strict <, which keeps the
        // earliest of equal values. A NaN at bar j stays as the start value because every
        // comparison with it is false.
        if (lowestAt < j) {
            lowest = p.low[j];
            lowestAt = j;
            for (int k = j + 1; k <= i; ++k) {
                if (p.low[k] < lowest) lowest = p.low[k], lowestAt = k;
            }
        } else if (p.low[i] <= lowest) {
            lowest = p.low[i], lowestAt = i;
        }
        // Same carry rules for the highs, with > on rescan and >= for a new bar.
        if (highestAt < j) {
            highest = p.high[j];
            highestAt = j;
            for (int k = j + 1; k <= i; ++k) {
                if (p.high[k] > highest) highest = p.high[k], highestAt = k;
            }
        } else if (p.high[i] >= highest) {
            highest = p.high[i], highestAt = i;
        }
        // Same rounding of the scaled range as WilliamsByScan.
        const double s = ToDouble((Extended(highest) - lowest) * -0.01L);
        out[i] = s == 0.0 ? 0.0 : ToDouble((Extended(p.close[i]) - highest) / s);
    }
    return out;
}

TEST(RangeOscillators, WilliamsR14KeepsTheCarriedZeroAndPassesOverNotANumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        Prices prices;
    };
    std::vector<Case> cases;
    {  // Window highs of zero of both signs over negative lows: with a close
        // of -0 the sign of the kept zero high is the sign of the result.
        Prices p = Flat(400, -1.0, -2.0, -0.0);
        for (int i = 0; i < 400; ++i) {
            // r runs through every residue 0 to 10 in turn, mixing highs of +0, -0 and -0.5, a few
            // lows of -3, and closes of both signs of zero.
            const int r = (i * 7919) % 11;
            p.high[i] = r < 3 ? 0.0 : r < 6 ? -0.0 : -0.5;
            p.low[i] = r == 4 ? -3.0 : -2.0;
            p.close[i] = r % 2 ? -0.0 : 0.0;
        }
        cases.push_back({"zero highs", p});
    }
    {  // A history without zeros until bar 350.
        Prices p = FromBars(testing::MakeHistory(500, testing::kYenPair));
        // A single bar with zero high and low at bar 350.
        p.high[350] = p.low[350] = 0.0;
        cases.push_back({"late zero", p});
    }
    for (const int at : {90, 100, 101, 137, 300}) {
        // A not-a-number low before, at and after the first window.
        Prices p = FromBars(testing::MakeHistory(400, testing::kEuroPair));
        p.low[at] = nan;
        // A NaN high 20 bars later, inside the written range in every case.
        p.high[at + 20] = nan;
        cases.push_back({"not-a-number", p});
    }
    for (const Case& c : cases) {
        const auto out = RunKernel(WilliamsR14, c.prices);
        const auto expected = WilliamsByCarriedExtremes(c.prices);
        ASSERT_EQ(out.size(), expected.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            // Bit patterns are compared, so -0 against +0, or two NaNs, are told apart, which ==
            // would not do.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(out[i]), std::bit_cast<std::uint64_t>(expected[i]))
                << c.name << " bar " << i << ": " << out[i] << " vs " << expected[i];
        }
    }
}

TEST(RangeOscillators, WilliamsR14ScaleAndShortHistories) {
    Prices p = Flat(120, 2.0, 1.0, 1.5);
    p.close[110] = 2.0;  // at the 14-bar high
    p.close[111] = 1.0;  // at the 14-bar low
    const auto out = RunKernel(WilliamsR14, p);
    EXPECT_EQ(out[110], 0.0);
    // Close at the low: (1 - 2) divided by the range times -0.01 rounded to double, which is near
    // 100 but need not equal it.
    EXPECT_EQ(out[111], ToDouble((Extended(1.0) - 2.0) / ToDouble(1.0L * -0.01L)));
    EXPECT_NEAR(out[111], 100.0, 1e-12);
    // A close of 1.5 in the middle of the range gives about 50.
    EXPECT_NEAR(out[105], 50.0, 1e-12);
    const auto flat = RunKernel(WilliamsR14, Flat(150, 3.0, 3.0, 3.0));
    // A zero range takes the 0 branch.
    for (int i = 100; i < 150; ++i) EXPECT_EQ(flat[i], 0.0);
    // 100 bars end at bar 99, before the first written bar 100.
    const auto shortHistory = RunKernel(WilliamsR14, Flat(100, 2.0, 1.0, 1.5));
    for (double v : shortHistory) EXPECT_EQ(v, kUntouched) << "fewer than 101 bars: nothing written";
}

TEST(RangeOscillators, TripleStochasticBlend) {
    const Prices p = FromBars(testing::MakeHistory(300, testing::kYenPair));
    const auto out = RunKernel(TripleStochastic, p);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(out[i], kUntouched) << i;
    // Reference raw stochastic over up to `length` bars ending at i, clipped at bar 0 so early
    // bars use shorter windows. A zero range gives 0; otherwise the ratio lies in 0 to 1.
    auto raw = [&](int length, int i) {
        const int start = std::max(0, i - length + 1);
        const double lo = *std::min_element(p.low.begin() + start, p.low.begin() + i + 1);
        const double hi = *std::max_element(p.high.begin() + start, p.high.begin() + i + 1);
        return lo == hi ? 0.0 : ToDouble((Extended(p.close[i]) - lo) / (Extended(hi) - lo));
    };
    int doubleFactorDiffers = 0;
    for (int i = 15; i <= p.last(); ++i) {
        // Weights 0.25, 0.5 and 1 are summed in extended, and each raw value is already rounded to
        // double.
        const Extended sum = Extended(raw(7, i)) * 0.25L + Extended(raw(14, i)) * 0.5L + raw(28, i);
        // The weights sum to 1.75 and 1.75 * 4/7 = 1, so the blend stays within 0 to 100 up to
        // rounding, as the bounds below check.
        ASSERT_EQ(out[i], ToDouble(sum * 100.0L * (4.0L / 7.0L))) << i;
        // Counts bars where a double 4/7 would give a different result.
        if (ToDouble(sum * 100.0L * (4.0 / 7.0)) != out[i]) ++doubleFactorDiffers;
        ASSERT_GE(out[i], 0.0);
        ASSERT_LE(out[i], 100.0 + 1e-9);
    }
    EXPECT_GT(doubleFactorDiffers, 0) << "4/7 is an extended factor, not a double one";
    EXPECT_EQ(out[p.last() + 1], kUntouched);
}

TEST(RangeOscillators, TripleStochasticFlatAndShort) {
    const auto flat = RunKernel(TripleStochastic, Flat(40, 5.0, 5.0, 5.0));
    // Every raw value of a flat history is 0, so each written bar is 0.
    for (int i = 15; i < 40; ++i) EXPECT_EQ(flat[i], 0.0);
    const auto shortHistory = RunKernel(TripleStochastic, Flat(15, 2.0, 1.0, 1.5));
    for (double v : shortHistory) EXPECT_EQ(v, kUntouched) << "fewer than 16 bars: nothing written";
    // Bar 15, the last, is the only one written. With the close at the high each raw value is 1,
    // so the sum is 1.75.
    const auto sixteen = RunKernel(TripleStochastic, Flat(16, 2.0, 1.0, 2.0));
    EXPECT_EQ(sixteen[14], kUntouched);
    EXPECT_EQ(sixteen[15], ToDouble(1.75L * 100.0L * (4.0L / 7.0L)));
}

TEST(RangeOscillators, TinyHistoriesStayInside) {
    // Histories far shorter than the 14-bar window.
    for (int count : {1, 2, 3}) {
        const Prices p = Flat(count, 2.0, 1.0, 1.5);
        const auto slow = RunKernel(SlowStochastic, p, 14, 3);
        const auto fast = RunKernel(FastStochastic, p, 14, 3);
        // Slots from count to count + 2 lie past the last bar and must stay untouched.
        for (int i = count; i < count + 3; ++i) {
            EXPECT_EQ(slow[i], kUntouched);
            EXPECT_EQ(fast[i], kUntouched);
        }
        // Slow bar 0 keeps the numerator, close minus low = 0.5, and fast bar 0 carries the high
        // 2.
        EXPECT_EQ(slow[0], 0.5);
        EXPECT_EQ(fast[0], 2.0);
    }
}

}  // namespace
}  // namespace zentrik
