// The support and resistance oscillator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Histories.h"
#include "kernels/SupportResistanceOscillator.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

// Prefill value for outputs. Any bar still holding it after a run was never written by the kernel.
constexpr double kUntouched = -7.0;

struct Lines {
    std::vector<double> resistance, support;
    // Stays -1 until Reference first writes a support value. The shared-array test uses it to
    // split the bars.
    std::int32_t firstSupportBar = -1;  // first bar holding six support levels
};

// The rules written plainly: levels kept as growing lists, the six newest used.
Lines Reference(const testing::PriceColumnsOf& c) {
    const std::int32_t last = c.last();
    Lines out{std::vector<double>(c.high.size(), 0.0), std::vector<double>(c.high.size(), 0.0)};
    std::vector<double> highs, lows;
    const auto at = [](const std::vector<double>& v, std::int32_t k) { return v[static_cast<std::size_t>(k)]; };
    // i runs from 5 to last - 4 so that the window i-5 .. i+4 of ten bars stays inside the data. A
    // bar is a swing high when no other bar in its window has a higher high; equal highs do not
    // disqualify it. Swing lows work the same way with lows.
    for (std::int32_t i = 5; i <= last - 4; ++i) {
        bool isHigh = true, isLow = true;
        for (std::int32_t j = i - 5; j <= i + 4; ++j) {
            if (j != i && at(c.high, i) < at(c.high, j)) isHigh = false;
            if (j != i && at(c.low, i) > at(c.low, j)) isLow = false;
        }
        if (isHigh) highs.push_back(at(c.high, i));
        if (isLow) lows.push_back(at(c.low, i));
        // A level found at bar i is only known once bar i+4 closes. So it is compared with that
        // bar's close and written there.
        const double close = at(c.close, i + 4);
        // Converts a count out of six into a percentage in extended precision. For example, 3
        // levels give 3 * 100 * (1/6), which is 50.
        const auto share = [](int n) { return ToDouble(Extended(n) * 100 * (1.0L / 6)); };
        // Resistance counts how many of the six newest swing highs the close is above. Support
        // counts how many of the six newest swing lows it is below. Bars before six levels exist
        // stay 0.
        if (highs.size() >= 6) {
            const auto above = std::count_if(highs.end() - 6, highs.end(), [&](double r) { return close > r; });
            out.resistance[static_cast<std::size_t>(i + 4)] = share(static_cast<int>(above));
        }
        if (lows.size() >= 6) {
            const auto below = std::count_if(lows.end() - 6, lows.end(), [&](double s) { return close < s; });
            out.support[static_cast<std::size_t>(i + 4)] = share(static_cast<int>(below));
            if (out.firstSupportBar < 0) out.firstSupportBar = i + 4;
        }
    }
    return out;
}

Lines RunOscillator(const testing::PriceColumnsOf& c) {
    // Both outputs start at kUntouched, so the tests also catch any bar the kernel skips.
    Lines out{c.Result(kUntouched), c.Result(kUntouched)};
    SupportResistanceOscillator(out.resistance.data(), out.support.data(), c.high.data(), c.low.data(), c.close.data(),
                                c.last());
    return out;
}

TEST(SupportResistanceOscillator, MatchesTheRulesOnHistories) {
    for (const auto& shape : {testing::kYenPair, testing::kEuroPair}) {
        const testing::PriceColumnsOf c = testing::ColumnsOf(testing::MakeHistory(1001, shape));
        const Lines expected = Reference(c);
        const Lines got = RunOscillator(c);
        EXPECT_EQ(got.resistance, expected.resistance);
        EXPECT_EQ(got.support, expected.support);
    }
}

// These histories are too short for six swing levels. The all-zero results show that the kernel
// writes 0 on every bar it does not score.
TEST(SupportResistanceOscillator, FewBarsGiveZeros) {
    for (int count : {1, 9, 13, 14}) {
        const testing::PriceColumnsOf c = testing::ColumnsOf(testing::MakeHistory(count, testing::kYenPair));
        const Lines got = RunOscillator(c);
        EXPECT_EQ(got.resistance, std::vector<double>(static_cast<std::size_t>(count), 0.0)) << count;
        EXPECT_EQ(got.support, std::vector<double>(static_cast<std::size_t>(count), 0.0)) << count;
    }
}

// Bars of a sawtooth: peaks of height 10 + k at bars 10k + 5, troughs at
// bars 10k, the close given per bar.
testing::PriceColumnsOf Sawtooth(int count, double closeAll) {
    testing::PriceColumnsOf c;
    for (int i = 0; i < count; ++i) {
        const int phase = i % 10;
        // phase 0 gives level 0 and phase 5 gives level 5. The integer i / 10 lifts each later
        // peak by one. For example, bar 55 has high 10 + 5 + 5 = 20. Lows have no such term, so
        // every trough is equal.
        const double level = 5.0 - std::abs(phase - 5);  // 0 at troughs, 5 at peaks
        c.high.push_back(10.0 + level + i / 10);
        c.low.push_back(8.0 + level);
        c.close.push_back(closeAll);
    }
    return c;
}

// A close of 25 lies above all six levels (15 to 20) and gives 100. A close of 17.5 lies above 15,
// 16 and 17, so 3 of 6 gives 50. A close of 14 lies above none and gives 0. Bar 58 only sees the
// five levels found up to bar 54.
TEST(SupportResistanceOscillator, SixLevelsSetTheSteps) {
    // Peaks at bars 5, 15, ... 55 are the resistance levels 15 .. 20; the
    // sixth is found at bar 55 and written at bar 59.
    struct Case {
        double close;
        double resistance;  // at bar 59
    };
    for (const Case& c : {Case{25.0, 100.0}, Case{17.5, ToDouble(3.0L * 100 * (1.0L / 6))}, Case{14.0, 0.0}}) {
        const Lines got = RunOscillator(Sawtooth(64, c.close));
        EXPECT_EQ(got.resistance[58], 0.0) << "five levels only";
        EXPECT_EQ(got.resistance[59], c.resistance) << c.close;
    }
}

TEST(SupportResistanceOscillator, PlateauBarsAreEachASwing) {
    // Six equal highs in a row: each is a swing high, so six levels appear at once.
    testing::PriceColumnsOf c;
    // Bars 10 to 15 tie at 20, and ties still count, so each of them is a swing high. Outside the
    // plateau the highs rise, so a higher bar always lies within four bars ahead or inside the
    // plateau. The close of 21 lies above all six levels.
    for (int i = 0; i < 30; ++i) {
        const bool plateau = i >= 10 && i <= 15;
        c.high.push_back(plateau ? 20.0 : 10.0 + 0.01 * i);  // rising: no other swing
        c.low.push_back(5.0);
        c.close.push_back(21.0);
    }
    const Lines got = RunOscillator(c);
    EXPECT_EQ(got.resistance[18], 0.0);
    EXPECT_EQ(got.resistance[19], 100.0);  // swing at bar 15, written at bar 19
}

// With one array for both outputs, bars from the first support bar on hold the support value.
// Earlier bars keep the resistance value.
TEST(SupportResistanceOscillator, SharedArrayKeepsTheSupportWhereItIsWritten) {
    const testing::PriceColumnsOf c = testing::ColumnsOf(testing::MakeHistory(600, testing::kYenPair));
    const Lines expected = Reference(c);
    // Requires at least one support bar, so that both parts of the split are actually checked.
    ASSERT_GT(expected.firstSupportBar, 0);
    std::vector<double> shared = c.Result(kUntouched);
    SupportResistanceOscillator(shared.data(), shared.data(), c.high.data(), c.low.data(), c.close.data(), c.last());
    for (std::size_t i = 0; i < shared.size(); ++i) {
        const bool supportWritten = static_cast<std::int32_t>(i) >= expected.firstSupportBar;
        EXPECT_EQ(shared[i], supportWritten ? expected.support[i] : expected.resistance[i]) << i;
    }
}

}  // namespace
}  // namespace zentrik
