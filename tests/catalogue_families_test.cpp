// Catalogue numbers 27 .. 199: each family runs the right kernel with the
// right period and post-processing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Histories.h"
#include "kernels/AdaptiveAverages.h"
#include "kernels/CandlePatterns.h"
#include "kernels/DirectionalMovement.h"
#include "kernels/MomentumOscillators.h"
#include "kernels/MovingAverages.h"
#include "kernels/PriceHelpers.h"
#include "kernels/RangeOscillators.h"
#include "kernels/RegressionForecast.h"
#include "kernels/StopLines.h"
#include "kernels/TrendLines.h"
#include "numeric/Extended.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using testing::kEuroPair;
using testing::kYenPair;
using testing::MakeHistory;

// The price columns with the five zeros after the last bar that the
// catalogue's own columns carry, and scratch series of the same length.
struct Columns : testing::PriceColumnsOf {
    // The columns carry five trailing zeros. For 1001 bars each column and each Series() vector
    // has 1006 entries, so kernels run on the same padded lengths as in the catalogue.
    explicit Columns(const std::vector<Bar>& bars) : PriceColumnsOf(testing::ColumnsOf(bars, 5)) {}
    std::vector<double> Series() const { return std::vector<double>(static_cast<std::size_t>(count()) + 5, 0.0); }
};

// Prefilled with -1.0 so unwritten bars cannot match the zeros the expected forms start with.
std::vector<double> Catalogue(int number, const std::vector<Bar>& bars) {
    std::vector<double> result(bars.size(), -1.0);
    EXPECT_EQ(Indikator(number, result.data(), static_cast<std::int32_t>(bars.size()), bars.data()), ZENTRIK_OK)
        << "number " << number;
    return result;
}

// Expected results built from the kernels directly.
std::vector<double> Change(const Columns& c, const std::vector<double>& x, int from) {
    // A first difference from bar `from` on; earlier bars stay 0, and `from` must be at least 1.
    // With from = 15, r[15] = x[15] - x[14]. The result has count() entries, dropping the padding.
    std::vector<double> r(static_cast<std::size_t>(c.count()), 0.0);
    for (int i = from; i < c.count(); ++i) r[i] = ToDouble(Extended(x[i]) - x[i - 1]);
    return r;
}
std::vector<double> Spread(const Columns& c, const std::vector<double>& x, const std::vector<double>& y, int from) {
    // x minus y at each bar from `from`, rounded once; earlier bars stay 0.
    std::vector<double> r(static_cast<std::size_t>(c.count()), 0.0);
    for (int i = from; i < c.count(); ++i) r[i] = ToDouble(Extended(x[i]) - y[i]);
    return r;
}
std::vector<double> Crossing(const Columns& c, const std::vector<double>& x, const std::vector<double>& y) {
    // Multiplies today's fast-minus-slow gap by yesterday's. The product is negative when the gap
    // changes sign between the two bars, 0 when either gap is 0, and positive otherwise. Bars
    // 0..14 stay 0.
    std::vector<double> r(static_cast<std::size_t>(c.count()), 0.0);
    for (int i = 15; i < c.count(); ++i) r[i] = ToDouble((Extended(x[i]) - y[i]) * (Extended(x[i - 1]) - y[i - 1]));
    return r;
}
std::vector<double> Direct(const Columns& c, const std::function<void(double*)>& kernel) {
    // The kernel writes into a padded series. The result is then cut to count() so it can be
    // compared with Catalogue's count-long output.
    std::vector<double> r = c.Series();
    kernel(r.data());
    r.resize(static_cast<std::size_t>(c.count()));
    return r;
}

// A kernel call that fills one series over the columns.
using Fill = std::function<void(double* out, const Columns& c)>;
using Expected = std::function<std::vector<double>(const Columns&)>;

// The family forms over one or two kernel series.
Expected DirectOf(Fill fill) {
    // The inner lambda captures `fill` and `c` by reference; both outlive the call to Direct that
    // uses it.
    return [fill](const Columns& c) { return Direct(c, [&](double* r) { fill(r, c); }); };
}
Expected ChangeOf(Fill fill) {
    // The kernel's series is differenced bar to bar from bar 15.
    return [fill](const Columns& c) {
        auto s = c.Series();
        fill(s.data(), c);
        return Change(c, s, 15);
    };
}
Expected CrossingOf(Fill fast, Fill slow) {
    // Both series are filled over the same padded columns before their crossing product is taken.
    return [fast, slow](const Columns& c) {
        auto a = c.Series(), b = c.Series();
        fast(a.data(), c);
        slow(b.data(), c);
        return Crossing(c, a, b);
    };
}
// Series minus a price column, or (`columnFirst`) the column minus the series.
Expected SpreadOf(Fill fill, std::vector<double> testing::PriceColumnsOf::*column, bool columnFirst, int from) {
    // `column` is a pointer to member, and `c.*column` picks that price column. The result is
    // series - column, or column - series when columnFirst is set.
    return [=](const Columns& c) {
        auto s = c.Series();
        fill(s.data(), c);
        return columnFirst ? Spread(c, c.*column, s, from) : Spread(c, s, c.*column, from);
    };
}
// The close's adaptive average minus the late 14-bar regression line.
Expected AdaptiveSpread(void (*average)(double*, const double*, std::int32_t)) {
    // The spread starts at bar 100, so bars 0..99 stay 0.
    return [average](const Columns& c) {
        auto a = c.Series(), b = c.Series();
        average(a.data(), c.close.data(), c.last());
        LinRegLine14Late(b.data(), c.close.data(), c.last());
        return Spread(c, a, b, 100);
    };
}
// A price column against the extreme of the `period` bars before each bar.
Expected AgainstEarlierExtreme(std::vector<double> testing::PriceColumnsOf::*column,
                               double (*extreme)(const double*, std::int32_t, std::int32_t), std::int32_t period) {
    // The extreme is taken over the window ending at bar i - 1, so bar i is left out of it. With
    // WindowMax, the value is positive only when bar i beats every earlier bar in the window, and
    // 0 when it ties.
    return [=](const Columns& c) {
        const std::vector<double>& x = c.*column;
        std::vector<double> r(c.count(), 0.0);
        for (int i = 15; i < c.count(); ++i) r[i] = ToDouble(Extended(x[i]) - extreme(x.data(), period, i - 1));
        return r;
    };
}

// The kernels with the parameters of a number.
Fill Adx(std::int32_t period) {
    // Argument order: high, low, close, c.last(), period, output.
    return [=](double* r, const Columns& c) {
        AverageDirectionalMovement(c.high.data(), c.low.data(), c.close.data(), c.last(), period, r);
    };
}
Fill Stochastic(void (*kernel)(double*, const double*, const double*, const double*, std::int32_t, std::int32_t,
                               std::int32_t),
                std::int32_t a, std::int32_t b) {
    // Both periods go between the columns and c.last(). For SlowStochastic(3, 8) that is a = 3, b
    // = 8.
    return [=](double* r, const Columns& c) { kernel(r, c.high.data(), c.low.data(), c.close.data(), a, b, c.last()); };
}
Fill OfClose(void (*kernel)(double*, const double*, std::int32_t, std::int32_t), std::int32_t period) {
    // For the close-only kernels with one period, such as the simple or exponential average.
    return [=](double* r, const Columns& c) { kernel(r, c.close.data(), period, c.last()); };
}
Fill Macd(std::int32_t fast, std::int32_t slow) {
    // The faster period is passed first, as in the numbers 60 (3, 8) and 85 (3, 127).
    return [=](double* r, const Columns& c) { MacdLine(r, c.close.data(), fast, slow, c.last()); };
}
Fill Parabolic(std::int32_t period) {
    return [=](double* r, const Columns& c) {
        // Passes high, low and close, then the period.
        RegressionParabolic(r, c.high.data(), c.low.data(), c.close.data(), period, c.last());
    };
}
Fill Cci(std::int32_t period, std::int32_t average) {
    return [=](double* r, const Columns& c) {
        // The close comes before the high and low here, unlike the other kernels.
        CommodityChannel(r, c.close.data(), c.high.data(), c.low.data(), period, average, c.last());
    };
}
// The overloads that read price columns (not the bars in place).
constexpr void (*kSimpleAverage)(double*, const double*, std::int32_t, std::int32_t) = SimpleAverage;
// The explicit pointer type is what picks this overload out of the overload set.
constexpr void (*kExponentialAverage)(double*, const double*, std::int32_t, std::int32_t) = ExponentialAverage;
constexpr void (*kMomentumPerMille)(double*, const double*, std::int32_t, std::int32_t) = MomentumPerMille;
constexpr void (*kRelativeStrength)(double*, const double*, std::int32_t, std::int32_t) = RelativeStrength;

// Pairs a catalogue number with the same computation rebuilt from the kernels.
struct FamilyCase {
    int number;
    Expected expected;
};

// Built during static initialisation, before any test runs. Neighbouring rows differ in their
// parameters; 27 and 36, for instance, are the change of the ADX with period 3 and with period
// 216.
const FamilyCase kCases[] = {
    {27, ChangeOf(Adx(3))},
    {36, ChangeOf(Adx(216))},
    {37, ChangeOf(Stochastic(SlowStochastic, 3, 8))},
    {43, ChangeOf(Stochastic(SlowStochastic, 3, 127))},
    {44, DirectOf(OfClose(kMomentumPerMille, 5))},
    {50, DirectOf(OfClose(kMomentumPerMille, 89))},
    {51, DirectOf(OfClose(kRelativeStrength, 8))},
    {53, DirectOf(OfClose(kRelativeStrength, 21))},
    {54, SpreadOf(Parabolic(8), &testing::PriceColumnsOf::high, false, 15)},
    {57, SpreadOf(Parabolic(5), &testing::PriceColumnsOf::low, true, 15)},
    {59, SpreadOf(Parabolic(13), &testing::PriceColumnsOf::low, true, 15)},
    {60, ChangeOf(Macd(3, 8))},
    {63, AdaptiveSpread(KaufmanAdaptiveAverage)},
    {64, AdaptiveSpread(MesaAdaptiveAverage)},
    {65, DirectOf(Stochastic(SlowStochastic, 3, 8))},
    {78, AgainstEarlierExtreme(&testing::PriceColumnsOf::high, WindowMax, 55)},
    {85, DirectOf(Macd(3, 127))},
    {100,
     [](const Columns& c) {
         std::vector<double> r(c.count(), 0.0);
         // For bar 15 the arguments are 2 and 16; bars 0..14 stay 0.
         for (int i = 15; i < c.count(); ++i) r[i] = TrendSlopeAngle(c.close.data(), i - 13, i + 1);
         return r;
     }},
    {111, AgainstEarlierExtreme(&testing::PriceColumnsOf::low, WindowMin, 34)},
    {117, DirectOf([](double* r, const Columns& c) {
         // Takes no period, unlike the other stochastic rows.
         TripleStochastic(r, c.high.data(), c.low.data(), c.close.data(), c.last());
     })},
    {118, ChangeOf(Stochastic(FastStochastic, 3, 5))},
    {124, DirectOf(Cci(3, 8))},
    {136, DirectOf(Cci(8, 127))},
    {137, CrossingOf(OfClose(kSimpleAverage, 8), OfClose(kSimpleAverage, 13))},
    {147, CrossingOf(OfClose(kSimpleAverage, 13), OfClose(kSimpleAverage, 127))},
    {148, CrossingOf(OfClose(kExponentialAverage, 8), OfClose(kExponentialAverage, 13))},
    {158, CrossingOf(OfClose(kExponentialAverage, 13), OfClose(kExponentialAverage, 127))},
    {167, DirectOf(Adx(127))},
    {168, DirectOf([](double* r, const Columns& c) {
         // The channel kernel with its period set to 3.
         PriceChannelRange(r, c.high.data(), c.low.data(), c.close.data(), 3, c.last());
     })},
    {181, DirectOf([](double* r, const Columns& c) {
         // Reads all four price columns, with the period set to 5.
         CandlePattern(r, c.open.data(), c.high.data(), c.low.data(), c.close.data(), 5, c.last());
     })},
    {194, DirectOf([](double* r, const Columns& c) {
         // Reads only the high and low, with period 127.
         DirectionalMovementIndex(r, c.high.data(), c.low.data(), 127, c.last());
     })},
    {195, DirectOf([](double* r, const Columns& c) { HilbertTrendline(r, c.close.data(), c.last()); })},
    {196, ChangeOf([](double* s, const Columns& c) {
         // The typical price's bar-to-bar change from bar 15.
         TypicalPrice(s, c.high.data(), c.low.data(), c.close.data(), c.last());
     })},
    {198, SpreadOf(
              [](double* s, const Columns& c) {
                  // The stop with period 21 and multiplier 3.0, minus the close from bar 100.
                  WatrTrailingStop(s, c.high.data(), c.low.data(), c.close.data(), c.last(), 21, 3.0);
              },
              &testing::PriceColumnsOf::close, false, 100)},
    {199, SpreadOf([](double* s, const Columns& c) { PercentTrailingStop(s, c.close.data(), 15.0, c.last()); },
                   &testing::PriceColumnsOf::close, false, 100)},
};

// Every row is checked on both shapes. The vectors are compared whole, so warm-up bars must match
// as well.
TEST(CatalogueFamilies, NumbersRunTheirKernelsWithTheTablePeriods) {
    for (const auto& shape : {kYenPair, kEuroPair}) {
        const auto bars = MakeHistory(1001, shape);
        const Columns columns(bars);
        for (const FamilyCase& c : kCases) {
            EXPECT_EQ(Catalogue(c.number, bars), c.expected(columns)) << "number " << c.number;
        }
    }
}

// An ASSERT inside the lambda returns only from the lambda, so the remaining numbers are still
// checked after a failure.
TEST(CatalogueFamilies, WarmUpBarsStayZero) {
    const auto bars = MakeHistory(1001, kYenPair);
    auto zeroUpTo = [&](int number, int lastZero) {
        const auto r = Catalogue(number, bars);
        for (int i = 0; i <= lastZero; ++i) ASSERT_EQ(r[i], 0.0) << "number " << number << " bar " << i;
    };
    // These numbers must stay 0 through bar 14; 63, 64, 198 and 199 through bar 99; and 148..158
    // through bar 51.
    for (int number : {27, 36, 37, 43, 54, 62, 72, 78, 86, 99, 100, 106, 118, 137, 196, 197}) zeroUpTo(number, 14);
    for (int number : {63, 64, 198, 199}) zeroUpTo(number, 99);
    for (int number = 148; number <= 158; ++number) zeroUpTo(number, 51);
    // With 15 bars the families that start at bar 15 write nothing.
    const auto shortBars = MakeHistory(15, kYenPair);
    // A 15-bar history has bars 0..14 only, so loops that start at bar 15 never run and every
    // value must stay 0.
    for (int number : {27, 60, 72, 86, 100, 137, 197}) {
        for (double v : Catalogue(number, shortBars)) EXPECT_EQ(v, 0.0) << number;
    }
}

// A flat history at 110, where only the marked highs are raised to 111.
TEST(CatalogueFamilies, HighAgainstEarlierHighs) {
    std::vector<Bar> bars = testing::FlatHistory(40, 110.0);
    bars[20].high = 111.0;  // a new high: positive
    bars[25].high = 111.0;  // equal to the highest of the three before: 0
    bars[24].high = 111.0;
    // Bar 20 is the first high above 110, so the value there is positive. Bars 24 and 25 are both
    // 111, so at bar 25 the high only ties an earlier one and gives 0.
    const auto r = Catalogue(72, bars);
    EXPECT_GT(r[20], 0.0);
    EXPECT_EQ(r[25], 0.0);
    // Raising a high at bar 20 must leave number 106 at 0 there.
    const auto low = Catalogue(106, bars);
    EXPECT_EQ(low[20], 0.0);
}

TEST(CatalogueFamilies, MovementPotentialsVanishAtNewExtremes) {
    const auto bars = MakeHistory(1001, kYenPair);
    for (int number = 86; number <= 92; ++number) {
        // Maps 86..92 to periods 8..127; for example, 88 uses 21.
        const int period = std::vector<int>{8, 13, 21, 34, 55, 89, 127}[number - 86];
        const auto r = Catalogue(number, bars);
        std::vector<double> highs;
        for (const Bar& b : bars) highs.push_back(b.high);
        for (int i = 15; i < 1001; ++i) {
            // When bar i's high is the highest of the `period` highs ending at i, the value there
            // must be exactly 0. Every value checked, from bar 15 on, must be non-negative.
            if (WindowMax(highs.data(), period, i) == highs[i]) {
                ASSERT_EQ(r[i], 0.0) << number << " " << i;
            }
            ASSERT_GE(r[i], 0.0);
        }
    }
    // Numbers 93..99 are only required to be non-negative at every bar.
    for (int number = 93; number <= 99; ++number) {
        for (double v : Catalogue(number, bars)) ASSERT_GE(v, 0.0);
    }
}

TEST(CatalogueFamilies, CandleColourRatio) {
    // Every bar gets close 110.5 and high 111.0 on a flat 110 history.
    std::vector<Bar> rising = testing::FlatHistory(200, 110.0);
    for (Bar& b : rising) {
        b.close = 110.5;
        b.high = 111.0;
    }
    const auto r = Catalogue(112, rising);  // P = 8: defined from bar 15
    for (int i = 15; i < 200; ++i) EXPECT_EQ(r[i], 100.0) << i;
    // Bars before 15 must stay below 100.
    for (int i = 0; i < 15; ++i) EXPECT_LT(r[i], 100.0) << "early bars average the zero-filled start";
    // On an unmodified flat history, number 116 must be 0 at every bar.
    const auto doji = Catalogue(116, testing::FlatHistory(200, 110.0));
    for (double v : doji) EXPECT_EQ(v, 0.0);
}

TEST(CatalogueFamilies, AlligatorStateIsAFourBitNumber) {
    for (const auto& shape : {kYenPair, kEuroPair}) {
        // Values must be whole numbers from 0 to 15, 0 on bars 0..14, and not all 0 in either
        // history.
        const auto r = Catalogue(197, MakeHistory(1001, shape));
        for (int i = 0; i < 15; ++i) EXPECT_EQ(r[i], 0.0);
        bool someNonZero = false;
        for (double v : r) {
            EXPECT_GE(v, 0.0);
            EXPECT_LE(v, 15.0);
            // Fails for any value with a fractional part.
            EXPECT_EQ(v, static_cast<int>(v));
            someNonZero = someNonZero || v != 0.0;
        }
        EXPECT_TRUE(someNonZero);
    }
}

}  // namespace
}  // namespace zentrik
