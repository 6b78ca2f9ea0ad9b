// Aroon lines, Williams' percent range, the ultimate oscillator and the
// Keltner line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Histories.h"
#include "kernels/AroonWilliamsKeltner.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

// Preset for result arrays: a bar still holding it was not written.
constexpr double kUntouched = -7.0;

using AroonKernel = void (*)(const double*, std::int32_t, std::int32_t, double*);

// Aroon kernels take the series, the last-bar index and the period, with the result array last.
std::vector<double> Aroon(AroonKernel kernel, const std::vector<double>& series, std::int32_t n) {
    std::vector<double> result(series.size(), kUntouched);
    kernel(series.data(), static_cast<std::int32_t>(series.size()) - 1, n, result.data());
    return result;
}

// Expected Aroon value for an extreme barsSince bars back: 100 (n - barsSince) / n, rounded to
// double once. For n = 96 and barsSince = 95 this gives 100 / 96 = 1.0416666…
double AroonValue(std::int32_t n, std::int32_t barsSince) {
    return ToDouble(100.0L * Extended(n - barsSince) / Extended(n));
}

using testing::Ramp;

// A kernel over high, low and close up to the last bar, on a result preset
// to kUntouched.
std::vector<double> RunOnHighLowClose(void (*kernel)(double*, const double*, const double*, const double*,
                                                     std::int32_t),
                                      const testing::PriceColumnsOf& c) {
    std::vector<double> r = c.Result(kUntouched);
    kernel(r.data(), c.high.data(), c.low.data(), c.close.data(), c.last());
    return r;
}

TEST(Aroon, RampsGiveTheDocumentedLines) {
    const std::vector<double> rising = Ramp(300, 100.0, 0.5);
    const std::vector<double> up = Aroon(AroonUp, rising, 96);
    const std::vector<double> down = Aroon(AroonDown, rising, 96);
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(up[static_cast<std::size_t>(i)], 100.0) << i;
        // On a rising ramp the newest bar is always the high, so Up is 100. The low is the oldest
        // window bar, max(0, i - 95), which is 95 bars back from bar 95 on.
        EXPECT_EQ(down[static_cast<std::size_t>(i)], AroonValue(96, i - std::max(0, i - 95))) << i;
    }
    EXPECT_NEAR(down[299], 1.0416666666666667, 1e-15);
}

TEST(Aroon, WindowHoldsNBarsAndTiesGoToTheLaterBar) {
    // A peak k bars back: seen while k <= n - 1 (value 100 (n - k) / n), gone at k = n.
    struct Case {
        int barsBack;
        double expected;
    };
    const std::int32_t n = 10;
    // At k = n the falling series' oldest window bar is the highest again: 10.
    for (const Case& c : {Case{0, 100.0}, Case{3, 70.0}, Case{9, 10.0}, Case{10, 10.0}, Case{11, 10.0}}) {
        std::vector<double> s(40, 50.0);
        for (int i = 0; i < 40; ++i)
            s[static_cast<std::size_t>(i)] = 50.0 - 0.01 * i;  // falling: bar i - 9 is the window max
        s[static_cast<std::size_t>(39 - c.barsBack)] = 60.0;
        EXPECT_EQ(Aroon(AroonUp, s, n)[39], c.expected) << c.barsBack;
    }
    std::vector<double> ties(20, 1.0);
    ties[5] = ties[8] = 3.0;
    // Bars 5 and 8 tie inside the 10-bar window 3 .. 12, and the later index, 8, is returned.
    EXPECT_EQ(WindowMaxIndex(ties.data(), 10, 12), 8);
    ties[5] = ties[8] = -3.0;
    EXPECT_EQ(WindowMinIndex(ties.data(), 10, 12), 8);
    EXPECT_EQ(WindowMaxIndex(ties.data(), 0, 12), -1);
    std::vector<double> beyond(5, -2.0e7);
    // When WindowMaxIndex returns -1, AroonUp writes 0.0 for that bar.
    EXPECT_EQ(WindowMaxIndex(beyond.data(), 5, 4), -1);
    EXPECT_EQ(Aroon(AroonUp, beyond, 5)[4], 0.0);
}

TEST(Aroon, EveryBarIsItsWindowsExtreme) {
    // Two-decimal prices repeat often: ties and extremes dropping out of the window.
    const std::vector<double> x = testing::Closes(testing::MakeHistory(2000, testing::kYenPair));
    // Period 3000 exceeds the 2000 bars, so every window is clipped at bar 0.
    for (std::int32_t n : {1, 2, 5, 96, 3000}) {
        const std::vector<double> up = Aroon(AroonUp, x, n), down = Aroon(AroonDown, x, n);
        for (std::int32_t i = 0; i < 2000; ++i) {
            const std::int32_t high = WindowMaxIndex(x.data(), n, i), low = WindowMinIndex(x.data(), n, i);
            // i - high is the number of bars since the extreme. This ties each kernel value to the
            // index helpers bar by bar.
            ASSERT_EQ(up[static_cast<std::size_t>(i)], AroonValue(n, i - high)) << n << " " << i;
            ASSERT_EQ(down[static_cast<std::size_t>(i)], AroonValue(n, i - low)) << n << " " << i;
        }
    }
}

TEST(Aroon, PeriodBelowOneWritesNothing) {
    // Zero and negative periods must leave the whole preset in place.
    for (std::int32_t n : {0, -1, -96}) {
        for (AroonKernel kernel : {AroonUp, AroonDown}) {
            const std::vector<double> r = Aroon(kernel, Ramp(50, 100.0, 1.0), n);
            EXPECT_TRUE(std::all_of(r.begin(), r.end(), [](double v) { return v == kUntouched; })) << n;
        }
    }
}

TEST(WilliamsRange, FlatWindowsGiveZeroAndTheBarWindowIsClipped) {
    const testing::PriceColumnsOf flat = testing::ColumnsOf(testing::FlatHistory(150, 110.0));
    // WilliamsR96 writes from bar 100. A flat window has no spread, and the result there is 0.
    const std::vector<double> r = RunOnHighLowClose(WilliamsR96, flat);
    EXPECT_EQ(r[99], kUntouched);
    for (int i = 100; i < 150; ++i) EXPECT_EQ(r[static_cast<std::size_t>(i)], 0.0);
    EXPECT_EQ(WilliamsRAt(flat.high.data(), flat.low.data(), flat.close.data(), 14, 120), 0.0);

    // At bar 3 with n = 14 only bars 1 .. 3 are scanned: bar 0's extremes are not seen.
    const std::vector<double> high{50.0, 12.0, 11.0, 10.0}, low{1.0, 9.0, 8.0, 7.0}, close{0, 0, 0, 9.5};
    // (12 - 9.5) / (12 - 7) * 100 = 2.5 / 5 * 100 = 50. If bar 0's high of 50 and low of 1 were in
    // the window, the value would differ.
    EXPECT_EQ(WilliamsRAt(high.data(), low.data(), close.data(), 14, 3),
              ToDouble((Extended(12.0) - 9.5) / (Extended(12.0) - 7.0) * 100));
}

TEST(WilliamsRange, MatchesTheWindowRuleOnAHistory) {
    const testing::PriceColumnsOf c = testing::ColumnsOf(testing::MakeHistory(400, testing::kEuroPair));
    const std::vector<double> r = RunOnHighLowClose(WilliamsR96, c);
    for (int i = 100; i < 400; ++i) {
        // Exact equality with WilliamsRAt for n = 96 on every written bar of a generated history.
        EXPECT_EQ(r[static_cast<std::size_t>(i)], WilliamsRAt(c.high.data(), c.low.data(), c.close.data(), 96, i));
    }
}

TEST(UltimateOscillator, FlatBarsGiveZeroAndAHistoryStaysInRange) {
    const testing::PriceColumnsOf flat = testing::ColumnsOf(testing::FlatHistory(80, 1.1));
    // The oscillator writes from bar 50. Flat bars give 0 there.
    std::vector<double> r = RunOnHighLowClose(UltimateOscillator, flat);
    EXPECT_EQ(r[49], kUntouched);
    for (int i = 50; i < 80; ++i) EXPECT_EQ(r[static_cast<std::size_t>(i)], 0.0);

    const testing::PriceColumnsOf c = testing::ColumnsOf(testing::MakeHistory(300, testing::kYenPair));
    r = RunOnHighLowClose(UltimateOscillator, c);
    for (int i = 50; i < 300; ++i) {
        EXPECT_GE(r[static_cast<std::size_t>(i)], 0.0);
        EXPECT_LE(r[static_cast<std::size_t>(i)], 100.0);
    }
}

TEST(UltimateOscillator, ZeroRangeBarsRepeatThePreviousValue) {
    testing::PriceColumnsOf c = testing::ColumnsOf(testing::MakeHistory(120, testing::kYenPair));
    // Bars 80 .. 90 flat at the close of bar 79: the 7-bar true-range sum is 0 at bars 86 .. 90.
    for (int i = 80; i <= 90; ++i)
        c.high[static_cast<std::size_t>(i)] = c.low[static_cast<std::size_t>(i)] =
            c.close[static_cast<std::size_t>(i)] = c.close[79];
    std::vector<double> r = c.Result(kUntouched);
    UltimateOscillator(r.data(), c.high.data(), c.low.data(), c.close.data(), c.last());
    // A nonzero r[85] keeps the repeat check from passing trivially on zeros.
    EXPECT_NE(r[85], 0.0);
    for (int i = 86; i <= 90; ++i) EXPECT_EQ(r[static_cast<std::size_t>(i)], r[85]) << i;
}

TEST(KeltnerLine, SeedsFromTheNewestBarsAndSmoothsByTwoOverNPlusOne) {
    const testing::PriceColumnsOf c = testing::ColumnsOf(testing::MakeHistory(200, testing::kYenPair));
    const std::int32_t n = 14;
    std::vector<double> r = c.Result(kUntouched);
    KeltnerLine(r.data(), c.high.data(), c.low.data(), c.close.data(), n, c.last());
    // Typical price (high + low + close) / 3, in extended precision.
    const auto tp = [&](int i) {
        const auto k = static_cast<std::size_t>(i);
        return ToDouble((Extended(c.high[k]) + c.low[k] + c.close[k]) * (1.0L / 3));
    };
    double sum = 0;
    // The seed is the mean typical price of the newest 14 bars, summed from bar 199 down to 186,
    // but it is written at bar 0.
    for (int k = 199; k >= 186; --k) sum = ToDouble(Extended(sum) + tp(k));
    EXPECT_EQ(r[0], ToDouble(Extended(sum) / 14));
    // Smoothing factor 2 / (n + 1) = 2 / 15 for n = 14.
    const double alpha = ToDouble(2.0L / 15);
    for (int i = 1; i < 200; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Each later bar moves from the previous value toward the bar's typical price by alpha of
        // the gap.
        EXPECT_EQ(r[k], ToDouble(Extended(r[k - 1]) + Extended(alpha) * (Extended(tp(i)) - r[k - 1]))) << i;
    }
}

TEST(KeltnerLine, UnusablePeriodsWriteNothing) {
    const testing::PriceColumnsOf c = testing::ColumnsOf(testing::MakeHistory(30, testing::kYenPair));
    // Zero, negative, and longer than the 30 bars are all refused. A period of exactly 30 is
    // accepted.
    for (std::int32_t n : {0, -3, 31, 1000}) {
        std::vector<double> r = c.Result(kUntouched);
        KeltnerLine(r.data(), c.high.data(), c.low.data(), c.close.data(), n, c.last());
        EXPECT_TRUE(std::all_of(r.begin(), r.end(), [](double v) { return v == kUntouched; })) << n;
    }
    std::vector<double> r = c.Result(kUntouched);
    KeltnerLine(r.data(), c.high.data(), c.low.data(), c.close.data(), 30, c.last());  // the whole series
    EXPECT_NE(r[29], kUntouched);
}

}  // namespace
}  // namespace zentrik
