// Hilbert cycle kernels: trend mode, cycle period and phasor.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "Histories.h"
#include "kernels/HilbertCycles.h"
#include "kernels/HilbertPipeline.h"
#include "numeric/ExactMath.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

const double kPiDegrees = ToDouble(180.0L / (4.0L * exact::Atan(1.0L)));

std::vector<double> RunKernel(void (*kernel)(double*, const double*, std::int32_t), const std::vector<double>& source,
                              double fill) {
    std::vector<double> result(source.size(), fill);
    kernel(result.data(), source.data(), static_cast<std::int32_t>(source.size()) - 1);
    return result;
}

TEST(HilbertCycles, PeriodRisesTowardsSixWithoutAMeasurement) {
    // A zero price gives Re = Im = 0 on every bar: no measurement, so the
    // period climbs 1.2, 2.16, 2.928, ... (0.2 * 6 + 0.8 * previous).
    const std::vector<double> zero(160, 0.0);
    HilbertPipeline pipeline(zero.data(), 159, 0, 9, kPiDegrees);
    std::vector<double> periods;
    while (pipeline.Step()) periods.push_back(pipeline.State().period);
    ASSERT_GE(periods.size(), 3u);
    EXPECT_DOUBLE_EQ(periods[0], 1.2);
    EXPECT_DOUBLE_EQ(periods[1], 2.16);
    EXPECT_DOUBLE_EQ(periods[2], 2.928);
    // The published value smooths it once more: sp = 0.33 period + 0.67 sp.
    double sp = 0.0;
    std::vector<double> expected(160, -1.0);
    for (std::size_t k = 0; k < periods.size(); ++k) {
        sp = ToDouble(Extended(0.33L) * periods[k] + 0.67L * Extended(sp));
        if (12 + k >= 100) expected[12 + k] = sp;
    }
    EXPECT_EQ(RunKernel(HilbertCyclePeriod, zero, -1.0), expected);
    EXPECT_LT(expected[159], 6.0);
    EXPECT_GT(expected[159], 5.9);
}

TEST(HilbertCycles, PhasorIsTheDetrendedPriceThreeBarsBack) {
    const auto closes = testing::Closes(testing::MakeHistory(400, testing::kYenPair));
    HilbertPipeline pipeline(closes.data(), 399, 0, 9, kPiDegrees);
    std::vector<double> detrended(400, 0.0);
    while (pipeline.Step()) detrended[pipeline.State().bar] = pipeline.State().detrended;
    const std::vector<double> phasor = RunKernel(HilbertPhasor, closes, -1.0);
    for (int n = 0; n < 100; ++n) ASSERT_EQ(phasor[n], -1.0);
    for (int n = 100; n < 400; ++n) ASSERT_EQ(phasor[n], detrended[n - 3]) << n;
}

TEST(HilbertCycles, TrendModeWritesFlagsFromBar37) {
    const auto closes = testing::Closes(testing::MakeHistory(600, testing::kEuroPair));
    const std::vector<double> mode = RunKernel(HilbertTrendMode, closes, -1.0);
    for (int n = 0; n < 37; ++n) ASSERT_EQ(mode[n], -1.0) << n;
    int cycles = 0;
    for (int n = 37; n < 600; ++n) {
        ASSERT_TRUE(mode[n] == 0.0 || mode[n] == 1.0) << n;
        cycles += mode[n] == 0.0;
    }
    EXPECT_GT(cycles, 0);
    // Prices that are not finite still give flags (and stay inside the ring).
    std::vector<double> broken = closes;
    broken[200] = std::numeric_limits<double>::quiet_NaN();
    broken[300] = -std::numeric_limits<double>::infinity();
    const std::vector<double> brokenMode = RunKernel(HilbertTrendMode, broken, -1.0);
    for (int n = 37; n < 600; ++n) ASSERT_TRUE(brokenMode[n] == 0.0 || brokenMode[n] == 1.0) << n;
    // Too short: nothing read, nothing written.
    std::vector<double> shortSeries(37, 1.0);
    EXPECT_EQ(RunKernel(HilbertTrendMode, shortSeries, -1.0), std::vector<double>(37, -1.0));
    std::vector<double> hundred(100, 1.0);
    EXPECT_EQ(RunKernel(HilbertPhasor, hundred, -1.0), std::vector<double>(100, -1.0));
    EXPECT_EQ(RunKernel(HilbertCyclePeriod, hundred, -1.0), std::vector<double>(100, -1.0));
}

TEST(HilbertCycles, TrendModeForcedToOneWhenThePriceLeavesTheLine) {
    // A 20-bar sine cycle around 100, which the flag mostly reads as a cycle;
    // then a 3 % jump: the smoothed price leaves the trend line by more than
    // 1.5 % and the flag is 1 whatever the phase tests say.
    std::vector<double> source;
    const Extended turn = 8.0L * exact::Atan(1.0L);
    for (int i = 0; i < 300; ++i) source.push_back(ToDouble(100.0L + 0.5L * exact::Sin(turn * i / 20.0L)));
    for (int i = 0; i < 12; ++i) source.push_back(103.0);
    const std::vector<double> mode = RunKernel(HilbertTrendMode, source, -1.0);
    int cycles = 0;
    for (int n = 200; n < 300; ++n) cycles += mode[n] == 0.0;
    EXPECT_GT(cycles, 50);
    for (int n = 303; n < 310; ++n) EXPECT_EQ(mode[n], 1.0) << n;
}

}  // namespace
}  // namespace zentrik
