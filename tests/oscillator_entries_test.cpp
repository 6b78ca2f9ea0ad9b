// The named entries of the price helpers and the range and momentum
// oscillators: each equals its kernel on the bar columns, refuses the
// parameters that would reach outside the arrays and computes every other.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Histories.h"
#include "frame/Frame.h"
#include "kernels/MomentumOscillators.h"
#include "kernels/PriceHelpers.h"
#include "kernels/RangeOscillators.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using namespace testing;  // the histories

using Columns = testing::PriceColumnsOf;

using EntryCall = std::function<std::int32_t(double*, std::int32_t, const Bar*)>;
using KernelCall = std::function<void(double*, const Columns&)>;

// Pairs a public entry, called with (result, count, bars), with a lambda that runs the matching
// kernel on the split columns; name labels failure messages.
struct EntryCase {
    std::string name;
    EntryCall entry;
    KernelCall kernel;
};

// Entries with extra parameters are wrapped with fixed values that match their kernel call. Those
// without extras, namely TypPrice, Rasmax, WILL and Osnovn, are passed directly. Each kernel gets
// c.last() as its last bar.
std::vector<EntryCase> EntryCases() {
    return {
        {"TypPrice", TypPrice,
         [](double* r, const Columns& c) { TypicalPrice(r, c.high.data(), c.low.data(), c.close.data(), c.last()); }},
        {"Rasmax", Rasmax,
         [](double* r, const Columns& c) { MeanTrueRange(r, c.high.data(), c.low.data(), c.close.data(), c.last()); }},
        {"StochOsc", [](double* r, std::int32_t n, const Bar* b) { return StochOsc(r, n, b, 5, 3); },
         [](double* r, const Columns& c) {
             // The kernel takes the same 5 and 3 as the entry wrapper, in the same order.
             SlowStochastic(r, c.high.data(), c.low.data(), c.close.data(), 5, 3, c.last());
         }},
        {"PCR", [](double* r, std::int32_t n, const Bar* b) { return PCR(r, n, b, 14); },
         [](double* r, const Columns& c) {
             // The PCR entry's 14 is passed to the kernel as its period.
             PriceChannelRange(r, c.high.data(), c.low.data(), c.close.data(), 14, c.last());
         }},
        {"WILL", WILL,
         [](double* r, const Columns& c) { WilliamsR14(r, c.high.data(), c.low.data(), c.close.data(), c.last()); }},
        {"Osnovn", Osnovn,
         [](double* r, const Columns& c) {
             // Osnovn takes no parameters, so the kernel runs with whatever it fixes internally.
             TripleStochastic(r, c.high.data(), c.low.data(), c.close.data(), c.last());
         }},
        {"Momentum", [](double* r, std::int32_t n, const Bar* b) { return Momentum(r, n, b, 10); },
         [](double* r, const Columns& c) { MomentumPerMille(r, c.close.data(), 10, c.last()); }},
        {"MACD", [](double* r, std::int32_t n, const Bar* b) { return MACD(r, n, b, 12, 26); },
         [](double* r, const Columns& c) { MacdLine(r, c.close.data(), 12, 26, c.last()); }},
        {"RSI", [](double* r, std::int32_t n, const Bar* b) { return RSI(r, n, b, 14); },
         [](double* r, const Columns& c) { RelativeStrength(r, c.close.data(), 14, c.last()); }},
        {"CCI", [](double* r, std::int32_t n, const Bar* b) { return CCI(r, n, b, 14, 20); },
         [](double* r, const Columns& c) {
             // This kernel takes close before high and low, unlike the other range kernels.
             CommodityChannel(r, c.close.data(), c.high.data(), c.low.data(), 14, 20, c.last());
         }},
        {"CG", [](double* r, std::int32_t n, const Bar* b) { return CG(r, n, b, 10); },
         [](double* r, const Columns& c) { CenterOfGravity(r, c.high.data(), c.low.data(), 10, c.last()); }},
        {"CGO", [](double* r, std::int32_t n, const Bar* b) { return CGO(r, n, b, 10); },
         [](double* r, const Columns& c) { CenterOfGravityOscillator(r, c.high.data(), c.low.data(), 10, c.last()); }},
    };
}

TEST(OscillatorEntries, EqualTheirKernelsOnYenAndEuroHistories) {
    for (const auto& shape : {kYenPair, kEuroPair}) {
        const auto bars = MakeHistory(1001, shape);
        const Columns columns = testing::ColumnsOf(bars);
        for (const EntryCase& c : EntryCases()) {
            std::vector<double> result(1001, 123.0);
            // result starts at 123 while expected starts at 0. Equality therefore also proves that
            // the entry writes 0 on every bar its kernel leaves untouched.
            ASSERT_EQ(c.entry(result.data(), 1001, bars.data()), ZENTRIK_OK) << c.name;
            // After each entry, PointSize matches the history's decimals: 0.01 for the two-decimal
            // yen shape and 0.0001 otherwise.
            EXPECT_EQ(PointSize, shape.decimals == 2 ? 0.01 : 0.0001);
            std::vector<double> expected(1001, 0.0);
            c.kernel(expected.data(), columns);
            for (int i = 0; i < 1001; ++i) ASSERT_EQ(result[i], expected[i]) << c.name << " bar " << i;
        }
    }
}

TEST(OscillatorEntries, TinyHistoriesSucceed) {
    // The counts include histories shorter than any warm-up, where the kernel writes only part of
    // the array or none of it.
    for (int count : {1, 2, 3, 16, 51, 91, 101}) {
        const auto bars = MakeHistory(count, kEuroPair);
        const Columns columns = testing::ColumnsOf(bars);
        for (const EntryCase& c : EntryCases()) {
            std::vector<double> result(static_cast<std::size_t>(count), 123.0);
            ASSERT_EQ(c.entry(result.data(), count, bars.data()), ZENTRIK_OK) << c.name << " " << count;
            std::vector<double> expected(static_cast<std::size_t>(count), 0.0);
            c.kernel(expected.data(), columns);
            EXPECT_EQ(result, expected) << c.name << " " << count;
        }
    }
}

TEST(OscillatorEntries, FlatBars) {
    const auto bars = FlatHistory(300, 1.25);
    struct Case {
        EntryCall entry;
        double value;  // from the first bar that the indicator defines
        int from;
    };
    const Case cases[] = {
        {Rasmax, 0.0, 0},
        {[](double* r, std::int32_t n, const Bar* b) { return StochOsc(r, n, b, 3, 8); }, 0.0, 0},
        {[](double* r, std::int32_t n, const Bar* b) { return PCR(r, n, b, 13); }, 0.0, 0},
        {WILL, 0.0, 0},
        {Osnovn, 0.0, 0},
        {[](double* r, std::int32_t n, const Bar* b) { return Momentum(r, n, b, 5); }, 0.0, 0},
        {[](double* r, std::int32_t n, const Bar* b) { return MACD(r, n, b, 12, 26); }, 0.0, 0},
        {[](double* r, std::int32_t n, const Bar* b) { return RSI(r, n, b, 14); }, 0.0, 0},
        {[](double* r, std::int32_t n, const Bar* b) { return CCI(r, n, b, 14, 14); }, 0.0, 0},
        {[](double* r, std::int32_t n, const Bar* b) { return CG(r, n, b, 3); }, -2.5, 3},
        {[](double* r, std::int32_t n, const Bar* b) { return CGO(r, n, b, 3); }, -2.5, 3},
    };
    for (const Case& c : cases) {
        std::vector<double> result(300, 9.0);
        ASSERT_EQ(c.entry(result.data(), 300, bars.data()), ZENTRIK_OK);
        // Bars before from must be 0, which here matters only for CG and CGO, which define values
        // from bar 3.
        for (int i = 0; i < c.from; ++i) EXPECT_EQ(result[i], 0.0) << i;
        // On flat bars every other indicator is exactly 0 on every bar, while CG and CGO settle at
        // -2.5.
        for (int i = c.from; i < 300; ++i) ASSERT_EQ(result[i], c.value) << i;
    }
}

TEST(OscillatorEntries, WillWritesNothingBelowBarOneHundred) {
    const auto bars = MakeHistory(400, kYenPair);
    std::vector<double> result(400, 9.0);
    ASSERT_EQ(WILL(result.data(), 400, bars.data()), ZENTRIK_OK);
    // Bars below 100 are written as 0, overwriting the 9.0 fill.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(result[i], 0.0) << i;
    int inside = 0;
    for (int i = 100; i < 400; ++i) {
        // Values are checked against 0..100 with a small upper slack; requiring more than 200 of
        // the 300 bars strictly inside means output stuck at a bound would fail.
        if (result[i] > 0.0 && result[i] < 100.0) ++inside;
        ASSERT_GE(result[i], 0.0);
        ASSERT_LE(result[i], 100.0 + 1e-9);
    }
    EXPECT_GT(inside, 200);
    std::vector<double> shortResult(100, 9.0);
    // A 100-bar history ends at bar 99, so every slot is 0.
    ASSERT_EQ(WILL(shortResult.data(), 100, bars.data()), ZENTRIK_OK);
    for (double v : shortResult) EXPECT_EQ(v, 0.0);
}

TEST(OscillatorEntries, LengthsThatNeverIndexAreAllAccepted) {
    const auto bars = MakeHistory(150, kEuroPair);
    // None of these lengths may make the entries read outside the bar array, and every pair must
    // return ZENTRIK_OK.
    const std::int32_t extremes[] = {INT32_MIN, -2, 0, 1, 1000, INT32_MAX};
    for (std::int32_t a : extremes) {
        for (std::int32_t b : extremes) {
            std::vector<double> result(150);
            EXPECT_EQ(StochOsc(result.data(), 150, bars.data(), a, b), ZENTRIK_OK) << a << " " << b;
            EXPECT_EQ(CCI(result.data(), 150, bars.data(), a, b), ZENTRIK_OK) << a << " " << b;
            if (a != -1 && b != -1) {
                EXPECT_EQ(MACD(result.data(), 150, bars.data(), a, b), ZENTRIK_OK) << a << " " << b;
            }
        }
        std::vector<double> result(150);
        // RSI with period 0 is left out because it reports a fault, as the next test checks.
        if (a != 0) {
            EXPECT_EQ(RSI(result.data(), 150, bars.data(), a), ZENTRIK_OK) << a;
        }
    }
}

TEST(OscillatorEntries, DivisionsByZeroReportTheFault) {
    const auto bars = MakeHistory(150, kYenPair);
    std::vector<double> result(150);
    // A period of -1 in either MACD slot is reported as ZENTRIK_EZeroDivide instead of producing
    // values.
    EXPECT_EQ(MACD(result.data(), 150, bars.data(), -1, 26), ZENTRIK_EZeroDivide);
    EXPECT_EQ(MACD(result.data(), 150, bars.data(), 12, -1), ZENTRIK_EZeroDivide);
    // On a moving history, period 0 is a nonzero quantity over zero; on flat bars the same period
    // gives 0 / 0, which is reported as EInvalidOp.
    EXPECT_EQ(RSI(result.data(), 150, bars.data(), 0), ZENTRIK_EZeroDivide);
    const auto flat = FlatHistory(150, 1.1);
    EXPECT_EQ(RSI(result.data(), 150, flat.data(), 0), ZENTRIK_EInvalidOp) << "0 / 0 without any move";
}

}  // namespace
}  // namespace zentrik
