// The entries Mediana, FishTrans, TSI, Volatil, IAC, BrainTrend1 and
// BrainTrend2 against their kernels.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Histories.h"
#include "kernels/BrainTrend.h"
#include "kernels/NormalisingTransforms.h"
#include "kernels/WindowStatistics.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using testing::ColumnsOf;
using testing::MakeHistory;

// Mediana's result is prefilled with 9.0, so the zeros expected at bars 0 to 4 prove that the
// entry writes those bars itself. From bar 5 on, each bar must equal WindowMedian over the close
// column with length 5 at that bar.
TEST(StatisticsEntries, MedianaIsTheMedianOfTheBarsBefore) {
    const std::vector<Bar> bars = MakeHistory(300, testing::kYenPair);
    const auto c = ColumnsOf(bars);
    std::vector<double> result(300, 9.0);
    ASSERT_EQ(Mediana(result.data(), 300, bars.data(), 5), ZENTRIK_OK);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(result[i], 0.0);
    // Bar 5 is checked on its own as the first bar that gets a real median; the loop below then
    // covers every later bar up to 299.
    EXPECT_EQ(result[5], WindowMedian(c.close.data(), 5, 5));
    for (int i = 5; i < 300; ++i) ASSERT_EQ(result[i], WindowMedian(c.close.data(), 5, i)) << i;
}

TEST(StatisticsEntries, EntriesRunTheirKernels) {
    const std::vector<Bar> bars = MakeHistory(400, testing::kEuroPair);
    const auto c = ColumnsOf(bars);
    const std::int32_t n = c.count();
    // run prefills its buffer with 5.0 and returns the status with the output. zeros runs the
    // kernel on a zero-filled buffer. Comparing the two shows that the entry matches the kernel
    // and writes 0 on any bar the kernel leaves unwritten.
    auto run = [&](auto entry) {
        std::vector<double> r(400, 5.0);
        const std::int32_t status = entry(r.data());
        return std::make_pair(status, r);
    };
    auto zeros = [&](auto kernel) {
        std::vector<double> r(400, 0.0);
        kernel(r.data());
        return r;
    };
    const auto fisher = run([&](double* r) { return FishTrans(r, n, bars.data(), 13); });
    EXPECT_EQ(fisher.first, ZENTRIK_OK);
    // FishTrans with length 13 must equal FisherTransform over the high and low columns, called
    // with the length before the bar count.
    EXPECT_EQ(fisher.second, zeros([&](double* r) { FisherTransform(r, c.high.data(), c.low.data(), 13, n); }));
    const auto tsi = run([&](double* r) { return TSI(r, n, bars.data(), 24, 3); });
    EXPECT_EQ(tsi.first, ZENTRIK_OK);
    EXPECT_EQ(tsi.second, zeros([&](double* r) { TrueStrengthIndex(r, c.close.data(), 24, 3, n); }));
    const auto volatility = run([&](double* r) { return Volatil(r, n, bars.data(), 10); });
    EXPECT_EQ(volatility.first, ZENTRIK_OK);
    // Volatil hands the low column before the high column to AverageSpreadVolatility; IAC below
    // does the same with AcceleratorOscillator.
    EXPECT_EQ(volatility.second,
              zeros([&](double* r) { AverageSpreadVolatility(r, c.low.data(), c.high.data(), 10, n); }));
    const auto accelerator = run([&](double* r) { return IAC(r, n, bars.data()); });
    EXPECT_EQ(accelerator.first, ZENTRIK_OK);
    EXPECT_EQ(accelerator.second, zeros([&](double* r) { AcceleratorOscillator(r, c.low.data(), c.high.data(), n); }));
}

TEST(StatisticsEntries, BrainTrendPairReturnsTheTwoLinesOfOneRun) {
    const std::vector<Bar> bars = MakeHistory(600, testing::kYenPair);
    const auto c = ColumnsOf(bars);
    // One BrainTrend1Lines run fills both reference lines. The entries write into buffers
    // prefilled with 3.0 and must reproduce them exactly, BrainTrend1 the first line and
    // BrainTrend2 the second.
    std::vector<double> line1(600, 0.0), line2(600, 0.0);
    BrainTrend1Lines(line1.data(), line2.data(), c.high.data(), c.low.data(), c.close.data(), 600);
    std::vector<double> first(600, 3.0), second(600, 3.0);
    ASSERT_EQ(BrainTrend1(first.data(), 600, bars.data()), ZENTRIK_OK);
    ASSERT_EQ(BrainTrend2(second.data(), 600, bars.data()), ZENTRIK_OK);
    EXPECT_EQ(first, line1);
    EXPECT_EQ(second, line2);
}

}  // namespace
}  // namespace zentrik
