#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "kernels/MovingAverages.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

// Sizes the output five slots past the source and fills it with -7.0, so any slot the kernel does
// not write keeps the sentinel and writes past last become visible.
std::vector<double> Apply(void (*kernel)(double*, const double*, std::int32_t, std::int32_t),
                          const std::vector<double>& src, std::int32_t period, std::int32_t last) {
    std::vector<double> out(src.size() + 5, -7.0);
    kernel(out.data(), src.data(), period, last);
    return out;
}

TEST(MovingAverages, WorkedExamplesOfTheShortWindows) {
    const std::vector<double> src = {1, 2, 3, 4};
    const auto sma = Apply(SimpleAverage, src, 3, 3);
    EXPECT_EQ(sma[0], 1.0);
    // At bar 1 the 3-bar window is clipped to bars 0..1, so the average is (1 + 2) / 2; from bar 2
    // on it is a full window, e.g. (2 + 3 + 4) / 3 = 3 at bar 3.
    EXPECT_EQ(sma[1], 1.5);
    EXPECT_EQ(sma[2], 2.0);
    EXPECT_EQ(sma[3], 3.0);
    const auto wma = Apply(WeightedAverage, src, 3, 3);
    EXPECT_EQ(wma[0], 1.0);
    // Weights rise toward the current bar: bar 1 is (1*1 + 2*2) / (1 + 2) = 5/3, bar 2 is (1 + 4 +
    // 9) / 6 and bar 3 is (2*1 + 3*2 + 4*3) / 6 = 20/6.
    EXPECT_EQ(wma[1], ToDouble(5.0L / 3.0L));
    EXPECT_EQ(wma[2], ToDouble(14.0L / 6.0L));
    EXPECT_EQ(wma[3], ToDouble(20.0L / 6.0L));
    EXPECT_EQ(wma[4], -7.0) << "nothing beyond last is written";
}

TEST(MovingAverages, ExponentialSmoothingForms) {
    const std::vector<double> src = {2, 4};
    const auto half = Apply(ExponentialSmoothing, src, 3, 1);
    EXPECT_EQ(half[0], 2.0);
    // With period 3 the factor is 0.5, so bar 1 is 2 + (4 - 2) * 0.5 = 3; bar 0 is seeded with the
    // source value.
    EXPECT_EQ(half[1], 3.0);
    const std::vector<double> ramp = {1.25, 7.5, -3.0, 11.0};
    // Period 1 gives a factor of 1, so each output copies its source bar and the padding past last
    // stays -7.
    EXPECT_EQ(Apply(ExponentialSmoothing, ramp, 1, 3),
              (std::vector<double>{1.25, 7.5, -3.0, 11.0, -7, -7, -7, -7, -7}));
    // last = -1 still writes out[0].
    const auto none = Apply(ExponentialSmoothing, ramp, 3, -1);
    EXPECT_EQ(none[0], 1.25);
    EXPECT_EQ(none[1], -7.0);
}

TEST(MovingAverages, ExponentialAverageLeadIn) {
    std::vector<double> src(60);
    for (int i = 0; i < 60; ++i) src[i] = 100.0 + (i % 7) * 0.37 - (i % 3) * 0.11;
    const auto out = Apply(ExponentialAverage, src, 8, 59);
    // Bars 0..50 are copied from the source unchanged, and the smoothed output starts only at bar
    // 51.
    for (int k = 0; k <= 50; ++k) EXPECT_EQ(out[k], src[k]) << k;
    const double a = ToDouble(2.0L / 9.0L);
    double e = src[0];
    // The reference state starts at src[0] and runs over bars 0..50, since bar 51 continues a
    // state that was accumulated during the copied lead-in; a = 2/9 comes from period 8.
    for (int k = 0; k <= 50; ++k) e = ToDouble(Extended(e) + (Extended(src[k]) - e) * a);
    EXPECT_EQ(out[51], ToDouble(Extended(e) + (Extended(src[51]) - e) * a));
    EXPECT_NE(out[59], -7.0);
    // last is 59, so the first padding slot must keep its sentinel.
    EXPECT_EQ(out[60], -7.0);
}

TEST(MovingAverages, ExponentialAverageOnShortHistoriesStaysInside) {
    const std::vector<double> src = {5, 6, 7, 8, 9};
    // The output holds exactly five slots, so this also checks that a history shorter than the
    // lead-in writes nothing past index 4.
    std::vector<double> out(5, -1.0);
    ExponentialAverage(out.data(), src.data(), 3, 4);
    EXPECT_EQ(out, src);
}

TEST(MovingAverages, EmptyAndClippedWindows) {
    const std::vector<double> src = {3, 1, 4, 1, 5};
    const auto zero = Apply(SimpleAverage, src, 0, 4);
    // Period 0 is an empty window, which averages to 0 on every bar.
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(zero[i], 0.0);
    const auto none = Apply(SimpleAverage, src, 3, -1);
    // Unlike ExponentialSmoothing, the simple and weighted averages write nothing at all when last
    // is -1.
    EXPECT_EQ(none[0], -7.0);
    const auto noneW = Apply(WeightedAverage, src, 3, -1);
    EXPECT_EQ(noneW[0], -7.0);
    // A huge period is a window clipped at bar 0, without overflow.
    const auto all = Apply(SimpleAverage, src, INT32_MAX, 4);
    // The window is clipped to bars 0..4, giving (3 + 1 + 4 + 1 + 5) / 5.
    EXPECT_EQ(all[4], 14.0 / 5.0);
    const auto allNegative = Apply(SimpleAverage, src, INT32_MIN, 4);
    // A negative period acts as an empty window, just as period 0 does.
    EXPECT_EQ(allNegative[4], 0.0);
}

TEST(MovingAverages, WindowExtremesAndSentinels) {
    struct Case {
        std::vector<double> values;
        std::int32_t period;
        std::int32_t index;
        double max, min;
    };
    const Case cases[] = {
        {{5, 7, 7}, 3, 2, 7, 5},
        {{-20000000, -20000000}, 2, 1, 0, -20000000},
        {{10000000, 12000000}, 2, 1, 12000000, 0},
        {{5, 7, 7}, 0, 2, 0, 0},
        {{5, 7, 7}, 3, -1, 0, 0},
        {{9, 2, 4, 3}, 2, 3, 4, 3},
        {{9, 2, 4, 3}, 100, 3, 9, 2},
    };
    // Period 0 and index -1 give 0 for both extremes; period 100 at bar 3 is clipped to bars 0..3,
    // giving 9 and 2.
    for (const Case& c : cases) {
        EXPECT_EQ(WindowMax(c.values.data(), c.period, c.index), c.max);
        EXPECT_EQ(WindowMin(c.values.data(), c.period, c.index), c.min);
    }
}

// Holding the running sums in extended precision and rounding once per
// stored value gives other last bits than double arithmetic throughout.
TEST(MovingAverages, IntermediatesAreExtendedNotDouble) {
    // a*x + (1-a)*prev: the double-only evaluation rounds each product.
    const std::vector<double> src = {0.13, 0.01};
    const auto out = Apply(ExponentialSmoothing, src, 2, 1);
    // Period 2 gives the smoothing factor 2 / (2 + 1).
    const double a = 2.0 / 3.0;
    const double doubleOnly = a * 0.01 + (1.0 - a) * 0.13;
    const double extended = ToDouble(Extended(a) * 0.01 + (1.0L - a) * 0.13);
    // This guards the test itself: if both evaluations rounded to the same double, the next check
    // could not tell them apart.
    ASSERT_NE(std::bit_cast<std::uint64_t>(doubleOnly), std::bit_cast<std::uint64_t>(extended));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(out[1]), std::bit_cast<std::uint64_t>(extended));
    // Pins the exact bits of the stored value as well as its equality with the extended reference.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(out[1]), 0x3FA999999999999Aull);
}

}  // namespace
}  // namespace zentrik
