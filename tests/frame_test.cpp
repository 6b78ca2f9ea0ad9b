// The calling frame shared by the indicator entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfenv>
#include <cstdint>
#include <limits>
#include <vector>

#include "EntryTable.h"
#include "Histories.h"
#include "frame/Frame.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using namespace testing;  // the histories

TEST(Frame, PointSizeSamplesBarCountOverThree) {
    struct Case {
        int count;
        int sample;
        double close;
        double pointSize;
    };
    const Case cases[] = {
        {1, 0, 110.0, 0.01},    {2, 0, 1.2, 0.0001},     {3, 1, 30.0, 0.01},
        {3, 1, 29.999, 0.0001}, {1001, 333, 30.0, 0.01}, {1001, 333, 1.3, 0.0001},
    };
    for (const Case& c : cases) {
        std::vector<Bar> bars = FlatHistory(c.count, c.close >= 30 ? 1.0 : 100.0);
        bars[static_cast<std::size_t>(c.sample)].close = c.close;
        std::vector<double> result(static_cast<std::size_t>(c.count));
        ASSERT_EQ(Srednee(result.data(), c.count, bars.data(), 3), ZENTRIK_OK);
        EXPECT_EQ(PointSize, c.pointSize) << "count " << c.count;
    }
}

TEST(Frame, LatestCallSetsThePointSize) {
    const auto yen = MakeHistory(200, kYenPair);
    const auto euro = MakeHistory(200, kEuroPair);
    std::vector<double> result(200);
    ASSERT_EQ(Indikator(0, result.data(), 200, yen.data()), ZENTRIK_OK);
    EXPECT_EQ(PointSize, 0.01);
    ASSERT_EQ(Indikator(0, result.data(), 200, euro.data()), ZENTRIK_OK);
    EXPECT_EQ(PointSize, 0.0001);
}

TEST(Frame, ClearsTheResultBeforeTheKernelRuns) {
    const auto bars = MakeHistory(300, kYenPair);
    std::vector<double> result(300, 123.0);
    ASSERT_EQ(Indikator(400, result.data(), 300, bars.data()), ZENTRIK_OK);  // no recipe yet or any
    for (double v : result) ASSERT_EQ(v, 0.0);
    result.assign(300, 123.0);
    ASSERT_EQ(Indikator(9, result.data(), 300, bars.data()), ZENTRIK_OK);
    EXPECT_EQ(result[0], bars[0].close);
}

TEST(Frame, RefusesUnusableCallsWithoutTouchingMemory) {
    const auto bars = MakeHistory(10, kYenPair);
    std::vector<double> result(10, 5.0);
    EXPECT_EQ(Indikator(0, nullptr, 10, bars.data()), ZENTRIK_EAccessViolation);
    EXPECT_EQ(Indikator(0, result.data(), 10, nullptr), ZENTRIK_EAccessViolation);
    EXPECT_EQ(Srednee(result.data(), 0, bars.data(), 3), ZENTRIK_ERangeError);
    EXPECT_EQ(SredneeX(result.data(), -5, bars.data(), 3), ZENTRIK_ERangeError);
    EXPECT_EQ(SredneeW(nullptr, 10, bars.data(), 3), ZENTRIK_EAccessViolation);
    for (double v : result) EXPECT_EQ(v, 5.0);
}

TEST(Frame, FloatingPointFaultsBecomeStatuses) {
    const auto bars = MakeHistory(80, kYenPair);
    std::vector<double> result(80);
    // 0 / 0 in the weighted average of an empty window.
    EXPECT_EQ(SredneeW(result.data(), 80, bars.data(), 0), ZENTRIK_EInvalidOp);
    // 2 / (period + 1) with period -1.
    EXPECT_EQ(SredneeX(result.data(), 80, bars.data(), -1), ZENTRIK_EZeroDivide);
    // Prices near the top of the double range overflow in the sums.
    std::vector<Bar> huge = FlatHistory(10, 1.5e308);
    EXPECT_EQ(Srednee(result.data(), 10, huge.data(), 3), ZENTRIK_EOverflow);
    // A clean call after a faulty one reports success.
    EXPECT_EQ(Srednee(result.data(), 80, bars.data(), 3), ZENTRIK_OK);
}

TEST(Frame, CallersFloatingPointStateIsRestored) {
    const auto bars = MakeHistory(80, kYenPair);
    std::vector<double> result(80);
    std::feclearexcept(FE_ALL_EXCEPT);
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
    EXPECT_EQ(SredneeW(result.data(), 80, bars.data(), 0), ZENTRIK_EInvalidOp);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT), 0) << "the library's flags stay inside";
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    // Results do not depend on the caller's rounding mode.
    std::vector<double> upward(80), nearest(80);
    ASSERT_EQ(Srednee(upward.data(), 80, bars.data(), 13), ZENTRIK_OK);
    std::fesetround(FE_TONEAREST);
    ASSERT_EQ(Srednee(nearest.data(), 80, bars.data(), 13), ZENTRIK_OK);
    EXPECT_EQ(upward, nearest);
    // A flag the caller had raised survives the call.
    std::feraiseexcept(FE_OVERFLOW);
    ASSERT_EQ(Srednee(nearest.data(), 80, bars.data(), 13), ZENTRIK_OK);
    EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0);
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(Frame, RecordsTheWorkingDirectory) {
    const auto bars = MakeHistory(20, kYenPair);
    std::vector<double> result(20);
    ASSERT_EQ(Srednee(result.data(), 20, bars.data(), 3), ZENTRIK_OK);
    EXPECT_EQ(RecordedDirectory(), platform::CurrentDirectory());
    EXPECT_FALSE(RecordedDirectory().empty());
}

// Whatever the result array held before, every named entry leaves the same
// bits and status in it: bars that a kernel does not write read 0.0, and an
// entry that clears only the bars before its first one does so because its
// kernel writes all the others. Counts on both sides of the kernels' first
// bars and minimum lengths; parameters at the ends of their ranges.
TEST(Frame, EveryEntryGivesTheSameResultWhateverTheArrayHeld) {
    std::vector<std::vector<Bar>> histories = {MakeHistory(420, kYenPair), MakeHistory(420, kEuroPair),
                                               FlatHistory(420, 1.25)};
    std::vector<Bar> spiky = MakeHistory(420, kEuroPair);
    for (std::size_t i = 7; i < spiky.size(); i += 53) spiky[i].high = spiky[i].close = 0.0;
    histories.push_back(spiky);
    const int counts[] = {1, 2, 3, 14, 15, 16, 50, 51, 52, 63, 100, 101, 102, 103, 200, 201, 420};
    const double garbage[] = {7.25, -1e300, std::numeric_limits<double>::quiet_NaN()};
    for (const testing::NamedEntry& entry : testing::NamedEntries()) {
        const std::int32_t index = EntryIndex(entry.name);
        ASSERT_GE(index, 0) << entry.name;
        ZentrikIndicatorInfo info{};
        ASSERT_EQ(EntryInfo(index, 420, nullptr, &info), ZENTRIK_OK) << entry.name;
        // The suggested values, and each parameter at 1, 2 and at the ends of
        // its range (clipped to what a history of 420 bars can use).
        std::vector<std::array<std::int32_t, 2>> parameterSets = {{info.parameters[0].value, info.parameters[1].value}};
        for (int k = 0; k < info.parameterCount; ++k) {
            const ZentrikParameterInfo& p = info.parameters[k];
            for (std::int32_t v : {1, 2, std::max(p.minimum, -3), std::min(p.maximum, 450)}) {
                std::array<std::int32_t, 2> set = parameterSets[0];
                set[static_cast<std::size_t>(k)] = v;
                parameterSets.push_back(set);
            }
        }
        for (const auto& bars : histories) {
            for (const int count : counts) {
                for (const auto& set : parameterSets) {
                    ZentrikIndicatorInfo accepted{};
                    if (EntryInfo(index, count, set.data(), &accepted) != ZENTRIK_OK) continue;
                    std::vector<double> cleared(static_cast<std::size_t>(count), 0.0);
                    const std::int32_t status = entry.call(cleared.data(), count, bars.data(), set[0], set[1]);
                    for (const double before : garbage) {
                        std::vector<double> dirty(static_cast<std::size_t>(count), before);
                        ASSERT_EQ(entry.call(dirty.data(), count, bars.data(), set[0], set[1]), status)
                            << entry.name << " count " << count;
                        for (int i = 0; i < count; ++i) {
                            ASSERT_EQ(std::bit_cast<std::uint64_t>(dirty[static_cast<std::size_t>(i)]),
                                      std::bit_cast<std::uint64_t>(cleared[static_cast<std::size_t>(i)]))
                                << entry.name << "(" << set[0] << ", " << set[1] << ") count " << count << " bar " << i;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace zentrik
