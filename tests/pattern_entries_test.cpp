// The named entries Svecha, Trend and TrendMode.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "Histories.h"
#include "kernels/CandlePatterns.h"
#include "kernels/TrendLines.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using namespace testing;  // the histories

using Columns = testing::PriceColumnsOf;

TEST(PatternEntries, SvechaEqualsTheKernel) {
    const auto bars = MakeHistory(1001, kYenPair);
    const Columns c = testing::ColumnsOf(bars);
    // Besides valid patterns, the list has 0, 24 and INT_MIN outside 1..23, and the entry must
    // match the kernel for those too.
    for (const std::int32_t pattern : {1, 2, 3, 9, 13, 17, 19, 21, 22, 23, 0, 24, INT_MIN}) {
        std::vector<double> expected(bars.size());
        // The kernel runs to bar 1000, the last bar of the 1001-bar history, on a zero-filled
        // vector.
        CandlePattern(expected.data(), c.open.data(), c.high.data(), c.low.data(), c.close.data(), pattern, 1000);
        std::vector<double> result(bars.size(), 55.0);
        // result starts at 55, so equality shows the entry writes every bar, zeros included.
        ASSERT_EQ(Svecha(result.data(), 1001, bars.data(), pattern), ZENTRIK_OK);
        EXPECT_EQ(result, expected) << pattern;
    }
}

TEST(PatternEntries, SvechaOnTinyHistories) {
    for (const int count : {1, 2, 3, 15}) {
        const auto bars = MakeHistory(count, kEuroPair);
        for (std::int32_t pattern = 1; pattern <= 23; ++pattern) {
            std::vector<double> result(static_cast<std::size_t>(count), 9.0);
            ASSERT_EQ(Svecha(result.data(), count, bars.data(), pattern), ZENTRIK_OK);
            // Bars before each pattern's first defined bar must be 0; on histories shorter than
            // that, every slot is checked.
            for (int i = 0; i < count && i < CandlePatternFirstBar(pattern); ++i) {
                EXPECT_EQ(result[static_cast<std::size_t>(i)], 0.0);
            }
        }
    }
}

TEST(PatternEntries, TrendEqualsTheKernelPerBar) {
    const auto bars = MakeHistory(1001, kEuroPair);
    const auto close = Closes(bars);
    for (const std::int32_t period : {13, 55, 127}) {
        std::vector<double> result(bars.size(), 3.0);
        ASSERT_EQ(Trend(result.data(), 1001, bars.data(), period), ZENTRIK_OK);
        // Bars 0..14 are 0 for every period.
        for (int i = 0; i < 15; ++i) EXPECT_EQ(result[static_cast<std::size_t>(i)], 0.0);
        for (int i = 15; i < 1001; ++i) {
            // Each bar from 15 on is the slope angle of closes from i - period up to and including
            // bar i.
            ASSERT_EQ(result[static_cast<std::size_t>(i)], TrendSlopeAngle(close.data(), i - period, i + 1)) << i;
        }
    }
}

TEST(PatternEntries, TrendAcceptsEveryPeriod) {
    const auto bars = MakeHistory(300, kYenPair);
    const auto close = Closes(bars);
    // The extremes include INT_MIN and INT_MAX, where i - period does not fit in 32 bits, and the
    // entry must still return ZENTRIK_OK.
    for (const std::int32_t period : {INT_MIN, INT_MIN + 1, -300, -1, 0, 1, 299, 300, 5000, INT_MAX}) {
        std::vector<double> result(bars.size(), 3.0);
        ASSERT_EQ(Trend(result.data(), 300, bars.data(), period), ZENTRIK_OK) << period;
        for (int i = 0; i < 15; ++i) ASSERT_EQ(result[static_cast<std::size_t>(i)], 0.0) << period;
        for (int i = 15; i < 300; ++i) {
            // A period of 0 is a one-bar window, a negative one an empty
            // window; a period beyond the bar takes the closes from bar 0.
            const double expected =
                period <= 0 ? 0.0 : TrendSlopeAngle(close.data(), period >= i ? 0 : i - period, i + 1);
            ASSERT_EQ(result[static_cast<std::size_t>(i)], expected) << period << " bar " << i;
        }
    }
}

TEST(PatternEntries, TrendOnShortHistories) {
    for (const int count : {1, 15, 16}) {
        const auto bars = MakeHistory(count, kYenPair);
        std::vector<double> result(static_cast<std::size_t>(count), 3.0);
        ASSERT_EQ(Trend(result.data(), count, bars.data(), 13), ZENTRIK_OK);
        for (int i = 0; i < count && i < 15; ++i) EXPECT_EQ(result[static_cast<std::size_t>(i)], 0.0);
        // 16 bars is the shortest history with a defined bar, bar 15, which must hold a real
        // value.
        if (count == 16) {
            EXPECT_NE(result[15], 0.0);
        }
    }
}

TEST(PatternEntries, TrendModeEqualsTheKernel) {
    // Counts 1, 38 and 100 give all zeros; 101 is the first count that reaches bar 100.
    for (const int count : {1, 38, 100, 101, 1001}) {
        const auto bars = MakeHistory(count, kYenPair);
        const auto close = Closes(bars);
        std::vector<double> expected(static_cast<std::size_t>(count), 0.0);
        // The kernel's last bar is count - 1, so a one-bar history passes 0.
        HilbertTrendline(expected.data(), close.data(), count - 1);
        std::vector<double> result(static_cast<std::size_t>(count), 8.0);
        ASSERT_EQ(TrendMode(result.data(), count, bars.data()), ZENTRIK_OK);
        EXPECT_EQ(result, expected) << count;
        // Bars below 100 stay 0 whatever the count.
        for (int i = 0; i < count && i < 100; ++i) EXPECT_EQ(result[static_cast<std::size_t>(i)], 0.0);
    }
}

}  // namespace
}  // namespace zentrik
