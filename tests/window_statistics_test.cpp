// Window median, mean, SuperAverage, accelerator oscillator and the
// average-spread volatility.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "Histories.h"
#include "kernels/MovingAverages.h"
#include "kernels/WindowStatistics.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

TEST(WindowStatistics, MedianOfTheBarsBeforeTheCurrentOne) {
    struct Case {
        std::vector<double> source;
        std::int32_t n, i;
        double median;
    };
    const Case cases[] = {
        {{5, 1, 3, 100}, 3, 3, 3.0},      // odd window; bar 3 itself never enters
        {{4, 1, 3, 2, -50}, 4, 4, 2.5},   // even window: mean of the two middle values
        {{9, 4, 1, 3, 2, 7}, 4, 5, 2.5},  // a window that does not start at bar 0
        {{8, 2, 6, 1}, 1, 3, 6.0},        // one bar: the bar before i
        {{7, 3, 5, 0}, 5, 3, 5.0},        // clipped at bar 0: median of 7, 3, 5
        {{7, 3, 5, 9, 0}, 9, 2, 5.0},     // clipped to bars 0, 1: (7 + 3) / 2
        {{7, 3}, 3, 0, 0.0},              // no bar before bar 0
        {{7, 3}, 0, 1, 0.0},              // n below 1 reads nothing
        {{7, 3}, -4, 1, 0.0},
        {{2, 2, 2, 1, 1, 3, 3}, 7, 7, 2.0},  // duplicates sort stably enough
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowMedian(c.source.data(), c.n, c.i), c.median) << "n = " << c.n << ", i = " << c.i;
    }
}

// Why a window holding a not-a-number, or a zero in its middle, cannot take
// its median from a sorted copy: the not-a-number compares false with
// everything and zeros of both signs compare equal, so where the
// quicksort's partitions leave them, and so the median's bits, depend on
// where each value lies in the window. The same values in other orders give
// other medians.
TEST(WindowStatistics, MedianOfAWindowWithANaNOrZerosDependsOnTheOrderOfItsValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> window;
        double median;  // a NaN expected: any not-a-number
    };
    const Case cases[] = {
        {{1.0, nan, 2.0}, nan},  // the pivot is the NaN: the partition only reverses
        {{nan, 1.0, 2.0}, 2.0},
        {{1.0, 2.0, nan}, 1.0},
        {{-1.0, 0.0, -0.0, 0.0, 1.0}, -0.0},
        {{-1.0, 0.0, 0.0, -0.0, 1.0}, 0.0},
    };
    for (const Case& c : cases) {
        const auto n = static_cast<std::int32_t>(c.window.size());
        std::vector<double> source = c.window;
        source.push_back(0.0);
        const double got = WindowMedian(source.data(), n, n);
        if (c.median != c.median) {
            EXPECT_NE(got, got) << ::testing::PrintToString(c.window);
        } else {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.median))
                << ::testing::PrintToString(c.window) << " gave " << got;
        }
        std::vector<double> out(source.size(), -1.0);
        SlidingWindowMedians(out.data(), source.data(), n, n, n);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(out[static_cast<std::size_t>(n)]), std::bit_cast<std::uint64_t>(got));
    }
}

// The sorted window carried from bar to bar gives every bar the bits of a
// fresh WindowMedian: repeated prices, clipped windows, long and one-bar
// windows, infinities, and the zeros of both signs and not-a-numbers whose
// place in the quicksort's order decides a median's bits.
TEST(WindowStatistics, SlidingMediansHaveTheBitsOfFreshOnes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> prices;
    for (const Bar& bar : testing::MakeHistory(400, testing::kYenPair)) prices.push_back(bar.close);
    std::vector<double> repeated(300);
    for (std::size_t j = 0; j < repeated.size(); ++j) repeated[j] = static_cast<double>((j * 7919) % 13) - 6.5;
    std::vector<double> signedZeros = repeated;
    for (std::size_t j = 0; j < signedZeros.size(); j += 5) signedZeros[j] = (j % 10 == 0) ? 0.0 : -0.0;
    std::vector<double> withNan = prices;
    withNan[250] = nan;
    std::vector<double> withInf = prices;
    withInf[120] = inf;
    withInf[121] = -inf;
    struct Case {
        const char* name;
        const std::vector<double>* source;
        std::int32_t n, from;
    };
    const Case cases[] = {
        {"prices n=3", &prices, 3, 3},          {"prices n=127", &prices, 127, 200},
        {"prices n=4 from 0", &prices, 4, 0},   {"prices n=1", &prices, 1, 1},
        {"prices n > bars", &prices, 1000, 5},  {"repeated n=8", &repeated, 8, 8},
        {"repeated n=9", &repeated, 9, 2},      {"signed zeros n=6", &signedZeros, 6, 6},
        {"not-a-number n=5", &withNan, 5, 200}, {"infinities n=4", &withInf, 4, 100},
    };
    for (const Case& c : cases) {
        const auto last = static_cast<std::int32_t>(c.source->size()) - 1;
        std::vector<double> out(c.source->size(), -7.0);
        SlidingWindowMedians(out.data(), c.source->data(), c.n, c.from, last);
        for (std::int32_t i = 0; i <= last; ++i) {
            const double expected = i < c.from ? -7.0 : WindowMedian(c.source->data(), c.n, i);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(out[static_cast<std::size_t>(i)]),
                      std::bit_cast<std::uint64_t>(expected))
                << c.name << " bar " << i;
        }
    }
}

TEST(WindowStatistics, QuickSortSortsWithoutTouchingOutsideTheRange) {
    std::vector<double> values{9, 5, 8, 1, 7, 7, 2, 6, -3, 4, 0};
    QuickSortRange(values.data(), 1, 9);
    EXPECT_EQ(values, (std::vector<double>{9, -3, 1, 2, 4, 5, 6, 7, 7, 8, 0}));
    EXPECT_EQ(IsEven(4), 1);
    EXPECT_EQ(IsEven(-3), 0);
}

TEST(WindowStatistics, MeanNeedsTwoBars) {
    const std::vector<double> s{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(WindowMean(s.data(), 1, 4), 0.0);
    EXPECT_EQ(WindowMean(s.data(), 3, 4), 4.0);
    EXPECT_EQ(WindowMean(s.data(), 5, 1), 1.5);  // clipped at bar 0
    EXPECT_EQ(WindowMean(s.data(), 5, 0), 0.0);  // one bar summed
}

TEST(WindowStatistics, SuperAverage) {
    const std::vector<double> flat(60, 110.37);
    for (std::int32_t n : {4, 8, 32}) EXPECT_NEAR(SuperAverage(flat.data(), n, 2, 50), 110.37, 1e-12);
    // Lengths that are not multiples of 4 in 4 .. 100, and windows before bar
    // 0, read nothing.
    for (std::int32_t n : {6, 0, -4, 104}) EXPECT_EQ(SuperAverage(flat.data(), n, 2, 50), 0.0) << n;
    EXPECT_EQ(SuperAverage(flat.data(), 8, 2, 7), 0.0);
    // N = 4, alpha = 2/3: two passes (backwards, then forwards).
    const std::vector<double> s{0, 0, 3, 6, 9, 12};
    const double a = ToDouble(2.0L / 3.0L);
    double x[4];
    x[0] = 12;
    for (int k = 1; k < 4; ++k) x[k] = ToDouble(Extended(x[k - 1]) + (Extended(s[5 - k]) - x[k - 1]) * a);
    double y[4];
    for (int j = 0; j < 4; ++j) y[j] = x[3 - j];
    x[0] = y[0];
    for (int k = 1; k < 4; ++k) x[k] = ToDouble(Extended(x[k - 1]) + (Extended(y[k]) - x[k - 1]) * a);
    EXPECT_EQ(SuperAverage(s.data(), 4, 2, 6), x[3]);
}

TEST(WindowStatistics, AcceleratorOscillatorOfAConstantIsZeroFromBar50) {
    const std::vector<double> low(120, 109.5), high(120, 110.5);
    std::vector<double> result(120, -1.0);
    AcceleratorOscillator(result.data(), low.data(), high.data(), 120);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(result[i], -1.0) << i;
    for (int i = 50; i < 120; ++i) ASSERT_EQ(result[i], 0.0) << i;
}

TEST(WindowStatistics, AcceleratorOscillatorTakesAoBefore50AsZero) {
    // mp = j: ao = mean of the last 5 - mean of the last 34 = 14.5.
    std::vector<double> low, high;
    for (int j = 0; j < 60; ++j) {
        low.push_back(j - 1.0);
        high.push_back(j + 1.0);
    }
    std::vector<double> result(60, 0.0);
    AcceleratorOscillator(result.data(), low.data(), high.data(), 60);
    // Bar 50: ao of bars 46 .. 49 is 0, so the five-bar mean is 14.5 / 5.
    EXPECT_DOUBLE_EQ(result[50], 14.5 - 14.5 / 5);
    EXPECT_DOUBLE_EQ(result[54], 0.0);
}

// The volatility as written: one full simple-average series per period.
std::vector<double> ReferenceVolatility(const std::vector<double>& low, const std::vector<double>& high,
                                        const std::vector<std::int32_t>& periods) {
    const auto count = static_cast<std::int32_t>(low.size());
    std::vector<double> mp(low.size() + 5, 0.0);
    for (std::int32_t j = 0; j < count; ++j) mp[j] = ToDouble((Extended(low[j]) + high[j]) * 0.5L);
    std::vector<std::vector<double>> s;
    for (std::int32_t p : periods) {
        s.emplace_back(low.size() + 10, 0.0);
        SimpleAverage(s.back().data(), mp.data(), p, count);
    }
    const auto m = static_cast<std::int32_t>(periods.size());
    std::vector<double> result(low.size(), 0.0);
    for (std::int32_t i = 100; i < count; ++i) {
        double total = 0.0;
        for (const auto& series : s) total = ToDouble(Extended(total) + series[i]);
        const double mean = ToDouble(Extended(total) / m);
        double squares = 0.0;
        for (const auto& series : s) {
            const Extended d = Extended(mean) - series[i];
            squares = ToDouble(Extended(squares) + d * d);
        }
        result[i] = ToDouble(Extended(squares) / (m - 1));
    }
    return result;
}

std::vector<std::int32_t> Periods(int m) {
    std::vector<std::int32_t> periods;
    for (std::int32_t p = 2, group = 0; static_cast<int>(periods.size()) < m; ++group) {
        for (int k = 0; k < 5; ++k, p += 3 + group) periods.push_back(p);
    }
    return periods;
}

TEST(WindowStatistics, VolatilityMatchesFreshAveragesBitForBit) {
    EXPECT_EQ(Periods(15), (std::vector<std::int32_t>{2, 5, 8, 11, 14, 17, 21, 25, 29, 33, 37, 42, 47, 52, 57}));
    EXPECT_EQ(Periods(105).back(), 1344);
    // 1,400 bars: the longest averages are clipped at bar 0 up to bar 1,342,
    // then slide.
    const auto columns = testing::ColumnsOf(testing::MakeHistory(1400, testing::kEuroPair));
    struct Case {
        std::int32_t len, m;
    };
    for (const Case c : {Case{10, 15}, Case{100, 105}, Case{0, 5}, Case{4, 5}, Case{5, 10}}) {
        const std::vector<double> expected = ReferenceVolatility(columns.low, columns.high, Periods(c.m));
        std::vector<double> result(columns.low.size(), 7.0);
        AverageSpreadVolatility(result.data(), columns.low.data(), columns.high.data(), c.len, columns.count());
        ASSERT_EQ(result, expected) << "len = " << c.len;
    }
}

TEST(WindowStatistics, VolatilityOfAConstantAndBadLengths) {
    const std::vector<double> low(150, 109.5), high(150, 110.5);  // exact sums
    std::vector<double> result(150, 5.0);
    AverageSpreadVolatility(result.data(), low.data(), high.data(), 10, 150);
    for (double v : result) ASSERT_EQ(v, 0.0);
    for (std::int32_t len : {-1, 300, 1000}) {
        std::vector<double> untouched(150, 5.0);
        AverageSpreadVolatility(untouched.data(), low.data(), high.data(), len, 150);
        EXPECT_EQ(untouched, std::vector<double>(150, 5.0)) << len;
    }
}

}  // namespace
}  // namespace zentrik
