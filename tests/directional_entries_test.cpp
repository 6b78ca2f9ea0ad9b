// Named entries of the directional-movement lines and the parabolic stops.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "Histories.h"
#include "kernels/DirectionalMovement.h"
#include "kernels/StopLines.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using namespace testing;  // the histories

// Price columns of count + 5 doubles, as the frame prepares them.
using Columns = testing::PriceColumnsOf;

using Entry0 = std::int32_t (*)(double*, std::int32_t, const Bar*);
using Entry1 = std::int32_t (*)(double*, std::int32_t, const Bar*, std::int32_t);

// Pairs an entry that takes whole bars and a period with a lambda that calls the matching kernel
// on split price columns, so both can be run on the same history and compared.
struct WithPeriod {
    const char* name;
    Entry1 entry;
    // Each lambda adapts its kernel's own argument order: AverageDirectionalMovement takes the
    // result last, the others take it first, and the two DM kernels get c.count() where the rest
    // get c.last().
    std::function<void(double*, const Columns&, std::int32_t)> kernel;
};

const std::vector<WithPeriod>& EntriesWithPeriod() {
    // Built once on first use as a function-local static; every test walks the same list by
    // reference.
    static const std::vector<WithPeriod> entries = {
        {"AvgDirMov", AvgDirMov,
         [](double* r, const Columns& c, std::int32_t p) {
             AverageDirectionalMovement(c.high.data(), c.low.data(), c.close.data(), c.last(), p, r);
         }},
        {"DMI", DMI,
         [](double* r, const Columns& c, std::int32_t p) {
             DirectionalMovementIndex(r, c.high.data(), c.low.data(), p, c.last());
         }},
        {"PlusDM", PlusDM,
         [](double* r, const Columns& c, std::int32_t p) {
             SmoothedPlusDm(r, c.high.data(), c.low.data(), p, c.count());
         }},
        {"MinusDM", MinusDM,
         [](double* r, const Columns& c, std::int32_t p) {
             SmoothedMinusDm(r, c.high.data(), c.low.data(), p, c.count());
         }},
        {"Parabolic", Parabolic,
         [](double* r, const Columns& c, std::int32_t p) {
             RegressionParabolic(r, c.high.data(), c.low.data(), c.close.data(), p, c.last());
         }},
    };
    return entries;
}

// Same pairing for entries that take no period, with Entry0 taking only result, count and bars.
struct WithoutPeriod {
    const char* name;
    Entry0 entry;
    std::function<void(double*, const Columns&)> kernel;
};

const std::vector<WithoutPeriod>& EntriesWithoutPeriod() {
    static const std::vector<WithoutPeriod> entries = {
        {"ADX", ADX, [](double* r, const Columns& c) { DirectionalSpread(r, c.high.data(), c.low.data(), c.last()); }},
        {"SAR", SAR,
         [](double* r, const Columns& c) { ParabolicSar(r, c.high.data(), c.low.data(), c.close.data(), c.last()); }},
    };
    return entries;
}

// Bitwise comparison that also treats equal NaNs as equal.
void ExpectSameBits(const std::vector<double>& a, const std::vector<double>& b, const char* name) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // ASSERT stops at the first mismatching bar and reports the entry name and bar index.
        ASSERT_TRUE(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i]))) << name << " bar " << i;
    }
}

TEST(DirectionalEntries, EntriesEqualTheirKernelsOnYenAndEuroHistories) {
    for (const auto& shape : {kYenPair, kEuroPair}) {
        for (int count : {1001, 260}) {
            const std::vector<Bar> bars = MakeHistory(count, shape);
            // Columns are padded by 5 doubles past the bars, matching what the frame prepares
            // before calling a kernel.
            const Columns columns = testing::ColumnsOf(bars, 5);
            for (const WithPeriod& e : EntriesWithPeriod()) {
                for (std::int32_t period : {3, 14, 55}) {
                    // Prefilling with 99.0 while the expected array starts at 0.0 makes any bar
                    // the entry leaves unwritten show up as a mismatch, so entries must clear the
                    // bars they do not compute.
                    std::vector<double> result(bars.size(), 99.0);
                    ASSERT_EQ(e.entry(result.data(), count, bars.data(), period), ZENTRIK_OK) << e.name;
                    std::vector<double> expected(bars.size(), 0.0);
                    // The kernel writes into a buffer of bars.size(), the same length the entry
                    // was given.
                    e.kernel(expected.data(), columns, period);
                    ExpectSameBits(result, expected, e.name);
                }
            }
            for (const WithoutPeriod& e : EntriesWithoutPeriod()) {
                std::vector<double> result(bars.size(), 99.0);
                ASSERT_EQ(e.entry(result.data(), count, bars.data()), ZENTRIK_OK) << e.name;
                std::vector<double> expected(bars.size(), 0.0);
                e.kernel(expected.data(), columns);
                ExpectSameBits(result, expected, e.name);
            }
        }
    }
}

TEST(DirectionalEntries, ClearedBarsAndFirstValues) {
    const std::vector<Bar> bars = MakeHistory(300, kYenPair);
    std::vector<double> result(300, 99.0);
    ASSERT_EQ(ADX(result.data(), 300, bars.data()), ZENTRIK_OK);
    // With 99.0 in the buffer, a 0.0 here proves ADX clears bar 0 rather than skipping it.
    EXPECT_EQ(result[0], 0.0);  // DirectionalSpread starts at bar 1
    ASSERT_EQ(DMI(result.data(), 300, bars.data(), 8), ZENTRIK_OK);
    EXPECT_EQ(result[0], 0.0);
    ASSERT_EQ(SAR(result.data(), 300, bars.data()), ZENTRIK_OK);
    // Unlike the others, SAR seeds bar 0 with that bar's low.
    EXPECT_EQ(result[0], bars[0].low);
    ASSERT_EQ(PlusDM(result.data(), 300, bars.data(), 60), ZENTRIK_OK);
    // With period 60, bar 99 holds 50.0 and the nine bars 100 to 108 are cleared to 0.
    EXPECT_EQ(result[99], 50.0);
    for (int i = 100; i <= 108; ++i) EXPECT_EQ(result[i], 0.0);  // the gap of periods above 51
    ASSERT_EQ(Parabolic(result.data(), 200, bars.data(), 14), ZENTRIK_OK);
    // With only 200 bars (indices 0 to 199), the leg that starts at bar 200 is never reached, so
    // every bar keeps its close.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(result[i], bars[static_cast<std::size_t>(i)].close);
}

TEST(DirectionalEntries, EveryPeriodStaysInsideTheArrays) {
    // The result arrays are exactly `count` long; a sanitizer build reports
    // any access beyond them. No period is refused.
    const std::int32_t periods[] = {INT32_MIN, -100000, -2, 0, 1, 2, 51, 52, 100000, INT32_MAX};
    // Counts of 52, 53 and 201 sit next to the period boundary and the bar-200 leg seen in the
    // other tests.
    for (int count : {1, 2, 3, 52, 53, 201, 260}) {
        const std::vector<Bar> bars = MakeHistory(count, kEuroPair);
        for (const WithPeriod& e : EntriesWithPeriod()) {
            for (std::int32_t period : periods) {
                std::vector<double> result(static_cast<std::size_t>(count), 99.0);
                // EXPECT rather than ASSERT lets every period and count combination run even after
                // one fails.
                EXPECT_EQ(e.entry(result.data(), count, bars.data(), period), ZENTRIK_OK)
                    << e.name << " period " << period << " count " << count;
            }
        }
        for (const WithoutPeriod& e : EntriesWithoutPeriod()) {
            std::vector<double> result(static_cast<std::size_t>(count), 99.0);
            EXPECT_EQ(e.entry(result.data(), count, bars.data()), ZENTRIK_OK) << e.name << " count " << count;
        }
    }
}

TEST(DirectionalEntries, PeriodMinusOneDividesByZeroInTheSmoothing) {
    const std::vector<Bar> bars = MakeHistory(120, kYenPair);
    std::vector<double> result(120);
    // Only -1 among the tested periods returns ZENTRIK_EZeroDivide; the same buffer then gives
    // ZENTRIK_OK with 14.
    EXPECT_EQ(AvgDirMov(result.data(), 120, bars.data(), -1), ZENTRIK_EZeroDivide);
    EXPECT_EQ(AvgDirMov(result.data(), 120, bars.data(), 14), ZENTRIK_OK);
}

TEST(DirectionalEntries, PeriodsWithoutMeaning) {
    const std::vector<Bar> bars = MakeHistory(300, kYenPair);
    std::vector<double> low(300), two(300);
    // Running sums: periods below 2 are 2.
    ASSERT_EQ(PlusDM(low.data(), 300, bars.data(), -5), ZENTRIK_OK);
    ASSERT_EQ(PlusDM(two.data(), 300, bars.data(), 2), ZENTRIK_OK);
    // Element-wise vector equality, so -5 must reproduce period 2 exactly on all 300 bars.
    EXPECT_EQ(low, two);
    // DMI over empty windows is 0.
    ASSERT_EQ(DMI(low.data(), 300, bars.data(), 0), ZENTRIK_OK);
    // Every one of the 300 bars must be exactly 0.0 for period 0.
    for (double v : low) EXPECT_EQ(v, 0.0);
    // A regression without a window: only bar 200 starts a leg.
    ASSERT_EQ(Parabolic(low.data(), 300, bars.data(), 0), ZENTRIK_OK);
    // Every bar except 200 must equal its close, and bar 200 must lie strictly above its close.
    for (int i = 0; i < 300; ++i) {
        if (i != 200) {
            EXPECT_EQ(low[i], bars[static_cast<std::size_t>(i)].close) << i;
        }
    }
    EXPECT_GT(low[200], bars[200].close);
}

}  // namespace
}  // namespace zentrik
