// The weighted close, its oscillators and the DX index.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Histories.h"
#include "kernels/WeightedCloseOscillators.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

// Sentinel written into every output before a kernel runs, so a test can tell the bars a kernel
// wrote from the bars it left alone.
constexpr double kUntouched = -7.0;

using SourceKernel = void (*)(double*, const double*, std::int32_t);

// Passes the index of the last bar (size - 1), not the count; any bar the kernel does not write
// comes back as kUntouched.
std::vector<double> RunSource(SourceKernel kernel, const std::vector<double>& source) {
    std::vector<double> r(source.size(), kUntouched);
    kernel(r.data(), source.data(), static_cast<std::int32_t>(source.size()) - 1);
    return r;
}

// Same as RunSource for SmoothedRsi, which takes its period before the last index.
std::vector<double> Smoothed(const std::vector<double>& source, std::int32_t n) {
    std::vector<double> r(source.size(), kUntouched);
    SmoothedRsi(r.data(), source.data(), n, static_cast<std::int32_t>(source.size()) - 1);
    return r;
}

using testing::Ramp;

// The expected values follow (a + b + 2c) / 4: bar 0 gives (2 + 1 + 3) / 4 = 1.5 exactly, and bar
// 1 is rebuilt in Extended and rounded once, so it matches the kernel bit for bit where a
// double-only sum might not.
TEST(WeightedClose, WeighsTheCloseTwice) {
    const std::vector<double> a{2.0, 1.1}, b{1.0, 1.0}, c{1.5, 1.05};
    std::vector<double> r(2, kUntouched);
    WeightedClose(r.data(), a.data(), b.data(), c.data(), 1);
    EXPECT_EQ(r[0], 1.5);
    EXPECT_EQ(r[1], ToDouble((Extended(1.1) + 1.0 + 2.0L * 1.05) * 0.25L));
}

TEST(WeightedCloseOscillators, FlatAndRisingSources) {
    // A flat source whose sums are exact.
    const std::vector<double> flat(120, 110.25);
    // On a flat source each of these four kernels writes 0 from bar 50 on and leaves bar 49
    // untouched.
    for (SourceKernel k : {SimpleRsi14, SmaMacd, SmaMacdSignal, StochasticRsi}) {
        const std::vector<double> r = RunSource(k, flat);
        EXPECT_EQ(r[49], kUntouched);
        for (int i = 50; i < 120; ++i) EXPECT_EQ(r[static_cast<std::size_t>(i)], 0.0) << i;
    }
    const std::vector<double> flatRsi = Smoothed(flat, 14);
    for (int i = 50; i < 120; ++i) EXPECT_EQ(flatRsi[static_cast<std::size_t>(i)], 0.0);

    // Rising by 1/128 (exact): every change is the same, down = 0 is replaced.
    const std::vector<double> rising = Ramp(120, 100.0, 0.0078125);
    // The mean gain rebuilt as the kernel forms it: fourteen equal moves summed, then divided by
    // 14, each step rounded to double.
    const double up = ToDouble(Extended(ToDouble(0.0078125L * 14)) / 14);
    // A zero mean loss is replaced by 0.0001, so the ratio stays finite and the simple RSI falls
    // just short of 100, which the next check confirms.
    const double expected = ToDouble(100.0L - 100.0L / (Extended(up) / ToDouble(0.0001L) + 1.0L));
    const std::vector<double> simple = RunSource(SimpleRsi14, rising);
    for (int i = 50; i < 120; ++i) EXPECT_EQ(simple[static_cast<std::size_t>(i)], expected) << i;
    EXPECT_LT(expected, 100.0);
    // The smoothed RSI has no such replacement and gives exactly 100 on a source that never falls.
    const std::vector<double> wilder = Smoothed(rising, 14);
    for (int i = 50; i < 120; ++i) EXPECT_EQ(wilder[static_cast<std::size_t>(i)], 100.0) << i;
}

TEST(SmoothedRsi, PeriodsAboveFiftySeedFromTheirOwnBar) {
    const std::vector<double> x = testing::Closes(testing::MakeHistory(200, testing::kYenPair));
    for (std::int32_t n : {14, 31, 50, 51, 80}) {
        const std::vector<double> r = Smoothed(x, n);
        // Output starts at bar max(n, 50): periods up to 50 start at bar 50, longer periods at bar
        // n (80 starts at bar 80).
        const std::size_t first = static_cast<std::size_t>(std::max(n, 50));
        EXPECT_EQ(r[first - 1], kUntouched) << n;
        EXPECT_NE(r[first], kUntouched) << n;
    }
    // n = 80: the seed is the mean of the moves of bars 50 .. 79.
    double sumUp = 0, sumDown = 0;
    // For n = 80 the seed sums only the 30 moves of bars 50 to 79 yet divides by 80; a zero move
    // counts as a gain of 0 (d >= 0).
    for (std::size_t i = 50; i < 80; ++i) {
        const double d = ToDouble(Extended(x[i]) - x[i - 1]);
        sumUp = ToDouble(Extended(sumUp) + (d >= 0 ? d : 0.0));
        sumDown = ToDouble(Extended(sumDown) + (d >= 0 ? 0.0 : -d));
    }
    const double avgUp = ToDouble(Extended(sumUp) / 80), avgDown = ToDouble(Extended(sumDown) / 80);
    // The RSI is written as avgUp / (avgUp + avgDown) * 100, with each intermediate rounded to
    // double as in the kernel.
    EXPECT_EQ(Smoothed(x, 80)[80], ToDouble(Extended(avgUp) / ToDouble(Extended(avgUp) + avgDown) * 100));
}

TEST(StochasticRsi, EarlyWindowsSeeZeroBeforeBar50) {
    // A rising source: the RSI is 100 from bar 50 on and 0 (unset) before,
    // so the windows of bars 50 .. 62 span 0 .. 100 and give 100; from bar
    // 63 on the window is flat at 100 and gives 0.
    const std::vector<double> r = RunSource(StochasticRsi, Ramp(100, 100.0, 0.25));
    // Bars 50 to 62 are the thirteen bars whose windows still reach the zeros before bar 50.
    for (int i = 50; i <= 62; ++i) EXPECT_EQ(r[static_cast<std::size_t>(i)], 100.0) << i;
    for (int i = 63; i < 100; ++i) EXPECT_EQ(r[static_cast<std::size_t>(i)], 0.0) << i;
}

TEST(SmaMacd, SignalIsTheMeanOfNineMacdValues) {
    const std::vector<double> x = testing::Closes(testing::MakeHistory(150, testing::kEuroPair));
    const std::vector<double> macd = RunSource(SmaMacd, x);
    const std::vector<double> signal = RunSource(SmaMacdSignal, x);
    // Bars 58 on: the nine MACD values are all written bars.
    for (std::size_t i = 58; i < 150; ++i) {
        double sum = 0;
        // Sums newest first, from bar i back to bar i - 8; from bar 58 on all nine lie at bar 50
        // or later, where MACD is written.
        for (std::size_t j = 0; j <= 8; ++j) sum = ToDouble(Extended(sum) + macd[i - j]);
        // The signal is (1/9) times the sum, a multiplication rather than a division, and the test
        // repeats that form to match the bits.
        EXPECT_EQ(signal[i], ToDouble((1.0L / 9) * sum)) << i;
    }
    // MACD at bar 100 rebuilt: the 12-bar and 26-bar simple means of closes ending at bar 100,
    // each rounded to double before the difference.
    double s12 = 0, s26 = 0;
    for (std::size_t k = 0; k <= 25; ++k) {  // newest bar first
        if (k < 12) s12 = ToDouble(Extended(s12) + x[100 - k]);
        s26 = ToDouble(Extended(s26) + x[100 - k]);
    }
    EXPECT_EQ(macd[100], ToDouble(Extended(ToDouble(Extended(s12) / 12)) - ToDouble(Extended(s26) / 26)));
}

// DX written plainly: the sums lose a fourteenth, then take the bar's move.
std::vector<double> ReferenceDx(const testing::PriceColumnsOf& c) {
    // Starts from a copy of the untouched result so bars before 63 keep the sentinel, as the
    // kernel leaves them.
    std::vector<double> r = c.Result(kUntouched);
    double sm = 0, sp = 0, st = 0;
    const auto at = [](const std::vector<double>& v, std::int32_t k) { return v[static_cast<std::size_t>(k)]; };
    for (std::int32_t i = 1; i <= c.last(); ++i) {
        const double up = ToDouble(Extended(at(c.high, i)) - at(c.high, i - 1));
        const double dn = ToDouble(Extended(at(c.low, i - 1)) - at(c.low, i));
        // The down move counts only when it is positive and larger than the up move, and the up
        // move only in the mirror case; equal moves count for neither.
        const double minus = dn > 0 && up < dn ? dn : 0.0;
        const double plus = up > 0 && up > dn ? up : 0.0;
        // True range: the largest of the bar's span and the distances of its high and low from the
        // previous close.
        const double tr = std::max({ToDouble(Extended(at(c.high, i)) - at(c.low, i)),
                                    ToDouble(std::fabs(Extended(at(c.high, i)) - at(c.close, i - 1))),
                                    ToDouble(std::fabs(Extended(at(c.low, i)) - at(c.close, i - 1)))});
        // From bar 14 each sum keeps 13/14 of itself before the new value is added; before that
        // the true ranges accumulate with no decay.
        if (i >= 14) {
            sm = ToDouble(Extended(sm) - Extended(sm) / 14);
            sp = ToDouble(Extended(sp) - Extended(sp) / 14);
            st = ToDouble(Extended(st) - Extended(st) / 14 + tr);
        } else {
            st = ToDouble(Extended(st) + tr);
        }
        sm = ToDouble(Extended(sm) + minus);
        sp = ToDouble(Extended(sp) + plus);
        // The sums are kept from bar 1, but DX is written only from bar 63.
        if (i < 63) continue;
        // A zero true-range sum gives indices of 0 instead of a division by zero.
        const double mdi = st == 0 ? 0.0 : ToDouble(Extended(sm) / st * 100);
        const double pdi = st == 0 ? 0.0 : ToDouble(Extended(sp) / st * 100);
        const Extended total = Extended(mdi) + pdi;
        // DX = |mdi - pdi| / (mdi + pdi) * 100, and 0 when both indices are 0.
        r[static_cast<std::size_t>(i)] = total == 0 ? 0.0 : ToDouble(std::fabs(Extended(mdi) - pdi) / total * 100);
    }
    return r;
}

std::vector<double> RunDx(const testing::PriceColumnsOf& c) {
    std::vector<double> r = c.Result(kUntouched);
    DirectionalIndexDx(r.data(), c.high.data(), c.low.data(), c.close.data(), c.last());
    return r;
}

TEST(DirectionalIndexDx, MatchesTheRulesAndStartsAtBar63) {
    for (const auto& shape : {testing::kYenPair, testing::kEuroPair}) {
        const testing::PriceColumnsOf c = testing::ColumnsOf(testing::MakeHistory(500, shape));
        // Compares whole vectors, so the sentinel bars before 63 must match as well.
        EXPECT_EQ(RunDx(c), ReferenceDx(c));
    }
    for (int count : {10, 63, 64, 65}) {
        const testing::PriceColumnsOf c = testing::ColumnsOf(testing::MakeHistory(count, testing::kYenPair));
        const std::vector<double> r = RunDx(c);
        // Exactly count - 63 bars are written: none for 10 or 63 bars, one for 64, two for 65.
        EXPECT_EQ(std::count_if(r.begin(), r.end(), [](double v) { return v != kUntouched; }), std::max(0, count - 63))
            << count;
    }
    const testing::PriceColumnsOf flat = testing::ColumnsOf(testing::FlatHistory(80, 110.0));
    const std::vector<double> r = RunDx(flat);
    // A flat history has zero true range and no movement, so every written bar is 0.
    for (int i = 63; i < 80; ++i) EXPECT_EQ(r[static_cast<std::size_t>(i)], 0.0);
}

TEST(DirectionalIndexDx, EqualMovesCountForNeitherSide) {
    // Every bar widens by one point on both sides: up = down, no movement,
    // only the true range grows; DX stays 0.
    testing::PriceColumnsOf c;
    // The high rises by 1 and the low falls by 1 on each bar: up = dn = 1, so neither side counts
    // and both indices stay 0.
    for (int i = 0; i < 70; ++i) {
        c.high.push_back(100.0 + i);
        c.low.push_back(100.0 - i);
        c.close.push_back(100.0);
    }
    const std::vector<double> r = RunDx(c);
    for (int i = 63; i < 70; ++i) EXPECT_EQ(r[static_cast<std::size_t>(i)], 0.0);
}

}  // namespace
}  // namespace zentrik
