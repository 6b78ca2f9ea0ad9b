// Fisher transform, true strength index and fractal dimension.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "Histories.h"
#include "kernels/NormalisingTransforms.h"

namespace zentrik {
namespace {

TEST(NormalisingTransforms, FisherKeepsVOnAFlatStretch) {
    // A rising stretch up to bar 119, then bars with high = low = 130: from
    // bar 122 the 3-bar window is flat, v stays at its value of bar 121 and f
    // follows
    // f = 0.5 ln((1 + v) / (1 - v)) + 0.5 f, so its steps halve each bar.
    const std::int32_t count = 140;
    std::vector<double> high, low;
    for (std::int32_t i = 0; i < count; ++i) {
        const double p = 100.0 + 0.25 * i;
        high.push_back(i < 120 ? p + 0.5 : 130.0);
        low.push_back(i < 120 ? p - 0.5 : 130.0);
    }
    std::vector<double> result(count, -7.0);
    FisherTransform(result.data(), high.data(), low.data(), 3, count);
    for (std::int32_t i = 0; i < 100; ++i) ASSERT_EQ(result[i], -7.0);
    for (std::int32_t i = 100; i < count; ++i) ASSERT_TRUE(std::isfinite(result[i])) << i;
    for (std::int32_t i = 122; i < count; ++i) {
        const double step = result[i] - result[i - 1];
        const double before = result[i - 1] - result[i - 2];
        EXPECT_NEAR(step, 0.5 * before, 1e-12) << i;
    }
    // The flat window changes nothing if nothing moved: all-flat bars give 0.
    const std::vector<double> flat(130, 110.0);
    std::vector<double> zero(130, 0.0);
    FisherTransform(zero.data(), flat.data(), flat.data(), 5, 130);
    for (double v : zero) ASSERT_EQ(v, 0.0);
}

TEST(NormalisingTransforms, FisherPeriodBelowOneWritesNothing) {
    const auto columns = testing::ColumnsOf(testing::MakeHistory(150, testing::kYenPair));
    for (std::int32_t n : {0, -3}) {
        std::vector<double> result = columns.Result(4.0);
        FisherTransform(result.data(), columns.high.data(), columns.low.data(), n, columns.count());
        EXPECT_EQ(result, columns.Result(4.0)) << n;
    }
}

TEST(NormalisingTransforms, TrueStrengthIndexFirstBarsAndLimits) {
    // m[0] = a[0] = 0: on a strictly falling series m = -a on every bar, so
    // the ratio is exactly -1; on a rising one exactly +1.
    struct Case {
        double step, expected;
    };
    for (const Case c : {Case{-0.25, -1.0}, Case{0.5, 1.0}}) {
        std::vector<double> source;
        for (int j = 0; j < 200; ++j) source.push_back(100.0 + c.step * j);
        std::vector<double> result(200, 9.0);
        TrueStrengthIndex(result.data(), source.data(), 24, 3, 200);
        for (int i = 0; i < 100; ++i) ASSERT_EQ(result[i], 9.0);
        for (int i = 100; i < 200; ++i) ASSERT_EQ(result[i], c.expected) << i;
    }
    // A constant series: a2 = 0 everywhere, the ratio is 0.
    const std::vector<double> flat(150, 1.1);
    std::vector<double> result(150, 9.0);
    TrueStrengthIndex(result.data(), flat.data(), 24, 3, 150);
    for (int i = 100; i < 150; ++i) ASSERT_EQ(result[i], 0.0);
}

TEST(NormalisingTransforms, FractalDimensionOfAStraightLine) {
    // high = low = 0.25 i: with n = 10, h = 5 every bar has N1 = N2 = 1/5 and
    // N3 = 2.25 / 10, so the dimension is log2(16 / 9) on every bar. Centred
    // on the 101-bar mean (bars below 100 counting as 0) that gives
    // d * 100 / 101 at bar 100 and 0 from bar 200 on.
    const std::int32_t count = 260;
    std::vector<double> line;
    for (std::int32_t i = 0; i < count; ++i) line.push_back(0.25 * i);
    std::vector<double> result(count, 0.0);
    FractalDimension(result.data(), line.data(), line.data(), 10, count);
    const double d = std::log2(16.0 / 9.0);
    EXPECT_NEAR(result[100], d * 100.0 / 101.0, 1e-14);
    EXPECT_NEAR(result[150], d * 50.0 / 101.0, 1e-14);
    for (std::int32_t i = 200; i < count; ++i) EXPECT_NEAR(result[i], 0.0, 1e-14) << i;
}

TEST(NormalisingTransforms, FractalDimensionOlderHalfClippedAtBarZero) {
    // n = 127, h = 63: at bar 100 the older half would start at bar -25; it
    // is clipped to bars 0 .. 37. On the line 0.25 i: N1 = 62 * 0.25 / 63,
    // N2 = 37 * 0.25 / 63, N3 = 25 / 127.
    std::vector<double> line;
    for (int i = 0; i < 101; ++i) line.push_back(0.25 * i);
    std::vector<double> result(101, 0.0);
    FractalDimension(result.data(), line.data(), line.data(), 127, 101);
    const double d = std::log2((99.0 * 0.25 / 63.0) / (25.0 / 127.0));
    EXPECT_NEAR(result[100], d * 100.0 / 101.0, 1e-14);
}

TEST(NormalisingTransforms, FractalDimensionSkipsFlatBarsAndShortPeriods) {
    const std::vector<double> flat(150, 1.2345);
    std::vector<double> result(150, 0.0);
    FractalDimension(result.data(), flat.data(), flat.data(), 8, 150);
    for (double v : result) ASSERT_EQ(v, 0.0);
    // n = 3: each half is a single bar.
    const auto columns = testing::ColumnsOf(testing::MakeHistory(150, testing::kYenPair));
    std::vector<double> three(150, 0.0);
    FractalDimension(three.data(), columns.high.data(), columns.low.data(), 3, 150);
    for (int i = 100; i < 150; ++i) ASSERT_TRUE(std::isfinite(three[i]));
    for (std::int32_t n : {1, 0, -5}) {
        std::vector<double> untouched(150, 3.0);
        FractalDimension(untouched.data(), columns.high.data(), columns.low.data(), n, 150);
        EXPECT_EQ(untouched, std::vector<double>(150, 3.0)) << n;
    }
}

}  // namespace
}  // namespace zentrik
