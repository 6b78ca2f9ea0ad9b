#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "kernels/PriceHelpers.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

// Ties with equal plain values cannot show which argument was returned; only the signed-zero
// checks below can.
TEST(PriceHelpers, MaxOfThreeReturnsTheEarliestOfEqualGreatest) {
    struct Case {
        double a, b, c, expected;
    };
    const Case cases[] = {
        {0, 5, 5, 5}, {5, 5, 1, 5}, {2, 1, 1, 2}, {1, 3, 2, 3}, {1, 2, 3, 3},
        {3, 2, 1, 3}, {4, 4, 4, 4}, {1, 5, 1, 5}, {5, 1, 5, 5}, {-3, -2, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MaxOfThree(c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;
    }
    // Signed zeros compare equal: the earlier argument is the one returned.
    EXPECT_TRUE(std::signbit(MaxOfThree(-0.0, 0.0, 0.0)));
    EXPECT_FALSE(std::signbit(MaxOfThree(0.0, -0.0, -0.0)));
    EXPECT_TRUE(std::signbit(MaxOfThree(-0.0, 0.0, -0.0)));
    // MaxOfTwo and MinOfTwo also return their first argument on a tie, -0.0 and 0.0 respectively.
    EXPECT_TRUE(std::signbit(MaxOfTwo(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(MinOfTwo(0.0, -0.0)));
}

TEST(PriceHelpers, TwoValueHelpers) {
    EXPECT_EQ(MaxOfTwo(1, 2), 2);
    EXPECT_EQ(MaxOfTwo(2, 1), 2);
    EXPECT_EQ(MinOfTwo(1, 2), 1);
    EXPECT_EQ(MinOfTwo(2, 1), 1);
    // The comparison is strict, so equal values give 0.
    EXPECT_EQ(IsGreater(1, 1), 0);
    EXPECT_EQ(IsGreater(1.5, 1), 1);
    EXPECT_EQ(IsGreater(1, 1.5), 0);
}

TEST(PriceHelpers, FlatBarTrueRangeIsTheGapToThePreviousClose) {
    const double high[] = {1.2350, 1.2345, 1.2348};
    const double low[] = {1.2330, 1.2345, 1.2348};
    const double close[] = {1.2342, 1.2345, 1.2348};
    // Bar 1 is flat; the previous close lies 3 points below it.
    EXPECT_EQ(TrueRange(high, low, close, 1), ToDouble(Extended(1.2345) - 1.2342));
    EXPECT_NEAR(TrueRange(high, low, close, 1), 0.0003, 1e-12);
    const double high2[] = {110.00, 109.97};
    const double low2[] = {109.90, 109.97};
    const double close2[] = {110.00, 109.97};
    // Here the previous close lies above the flat bar, so the gap is taken as an absolute value.
    EXPECT_EQ(TrueRange(high2, low2, close2, 1), ToDouble(Abs(Extended(109.97) - 110.00)));
}

TEST(PriceHelpers, TypicalPriceOfEveryBar) {
    const double high[] = {3, 12, 1.25};
    const double low[] = {3, 6, 0.5};
    const double close[] = {3, 9, 1};
    std::vector<double> result(4, -7.0);
    TypicalPrice(result.data(), high, low, close, 2);
    EXPECT_EQ(result[0], 3.0);
    EXPECT_EQ(result[1], 9.0);
    // Bar 2 sums 1.25 + 0.5 + 1 = 2.75 in extended precision and multiplies by kOneThird rather
    // than dividing by 3.
    EXPECT_EQ(result[2], ToDouble(2.75L * kOneThird));
    // last is 2, so slot 3 keeps its sentinel.
    EXPECT_EQ(result[3], -7.0);
}

// Bar j has a true range of exactly j (low 0, close 0, high j).
struct RampBars {
    std::vector<double> high, low, close;
    // With low and close 0 on every bar, the true range of bar j reduces to high[j] = j, bar 0
    // included.
    explicit RampBars(int count) : high(count), low(count, 0.0), close(count, 0.0) {
        for (int j = 0; j < count; ++j) high[j] = j;
    }
};

TEST(PriceHelpers, MeanTrueRangeWindowsAroundBarFifty) {
    RampBars bars(60);
    std::vector<double> result(60, -7.0);
    MeanTrueRange(result.data(), bars.high.data(), bars.low.data(), bars.close.data(), 59);
    // No bar below 50 gets an average; each is written as 0.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(result[i], 0.0) << i;
    // The window ends at the previous bar and starts at bar 1, growing until it holds 51 bars: bar
    // 50 averages 1..49, so 1225 / 49 = 25.
    EXPECT_EQ(result[50], 25.0);  // bars 1 .. 49
    EXPECT_EQ(result[51], 25.5);  // bars 1 .. 50
    EXPECT_EQ(result[52], 26.0);  // bars 1 .. 51
    // From bar 53 the 51-bar window slides: bars 2..52 sum to 1377, and 1377 / 51 = 27.
    EXPECT_EQ(result[53], 27.0);  // bars 2 .. 52
    EXPECT_EQ(result[59], 33.0);  // bars 8 .. 58
}

TEST(PriceHelpers, MeanTrueRangeExcludesTheCurrentBar) {
    RampBars bars(55);
    bars.high[50] = 1000.0;
    std::vector<double> result(55);
    MeanTrueRange(result.data(), bars.high.data(), bars.low.data(), bars.close.data(), 54);
    EXPECT_EQ(result[50], 25.0);
    // The spike at bar 50 first enters at bar 51: bars 1..49 sum to 1225, plus 1000, over 50 bars.
    EXPECT_EQ(result[51], (1225.0 + 1000.0) / 50.0);
}

TEST(PriceHelpers, MeanTrueRangeOnShortHistoriesWritesOnlyZeros) {
    for (int last : {0, 1, 20, 49}) {
        RampBars bars(last + 1);
        std::vector<double> result(last + 6, -7.0);
        MeanTrueRange(result.data(), bars.high.data(), bars.low.data(), bars.close.data(), last);
        // With last below 50, every slot up to last is written as 0 and the padding past it is
        // untouched.
        for (int i = 0; i <= last; ++i) EXPECT_EQ(result[i], 0.0);
        for (int i = last + 1; i < last + 6; ++i) EXPECT_EQ(result[i], -7.0);
    }
}

}  // namespace
}  // namespace zentrik
