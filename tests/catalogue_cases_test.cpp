// Catalogue numbers checked case by case, as one table: a number, a
// history, a bar, and what the value there must be (a constant, or the
// value of another number or entry at the same bar).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Histories.h"
#include "kernels/WindowStatistics.h"
#include "numeric/Extended.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using namespace testing;  // the histories

using Values = std::vector<double>;

// Runs Indikator over the whole history and requires ZENTRIK_OK, naming the number if it fails.
// The result starts at -1.0 rather than 0, so a bar that Indikator never writes shows up as -1
// instead of passing as a plausible zero.
Values Number(int number, const std::vector<Bar>& bars) {
    Values result(bars.size(), -1.0);
    EXPECT_EQ(Indikator(number, result.data(), static_cast<int32_t>(bars.size()), bars.data()), ZENTRIK_OK)
        << "number " << number;
    return result;
}

// Closes rising (step > 0), falling (< 0) or constant (0) by a fixed step.
std::vector<Bar> Steady(int count, double step) {
    // FlatHistory only supplies a vector of `count` bars; the loop then overwrites every bar. Bars
    // are one hour (1/24 day) apart from 39815.0. With step 0.01, bar 10 has price 100.1 and the
    // two neighbouring fields 99.6 and 100.6.
    std::vector<Bar> bars = FlatHistory(count, 100.0);
    for (int i = 0; i < count; ++i) {
        const double price = 100.0 + step * i;
        bars[static_cast<std::size_t>(i)] = Bar{39815.0 + i / 24.0, price, price - 0.5, price + 0.5, price, 100, 0};
    }
    return bars;
}

// One bar at `time`, after 20 ordinary bars.
std::vector<Bar> AtTime(double time) {
    // Only the last bar, index 20, gets the given time. This is why every time case checks bar 20
    // alone.
    std::vector<Bar> bars = FlatHistory(21, 110.0);
    bars.back().time = time;
    return bars;
}

// One row of the table. The number and `expected` both receive the same freshly built bars, and
// they must agree exactly at every bar from firstBar to lastBar inclusive.
struct Case {
    std::string what;
    int number;
    std::function<std::vector<Bar>()> history;
    int firstBar;  // bars checked: firstBar .. lastBar (-1: the last bar of the history)
    int lastBar;
    std::function<Values(const std::vector<Bar>&)> expected;  // one value per bar
};

// The values of another catalogue number.
auto SameAs(int other) {
    // The expected values come from running the other number through Indikator on the same bars.
    // The case therefore asserts that the two numbers agree at every checked bar.
    return [other](const std::vector<Bar>& bars) { return Number(other, bars); };
}
auto Constant(double value) {
    // Every bar gets the same value, so only the checked range matters.
    return [value](const std::vector<Bar>& bars) { return Values(bars.size(), value); };
}
// The close minus the median of the `window` closes ending at each bar,
// from bar 200 on.
auto CloseMinusMedian(std::int32_t window) {
    return [window](const std::vector<Bar>& bars) {
        const Values closes = testing::Closes(bars);
        Values out(bars.size());
        for (std::size_t k = 200; k < out.size(); ++k) {
            out[k] = ToDouble(Extended(closes[k]) - WindowMedian(closes.data(), window, static_cast<std::int32_t>(k)));
        }
        return out;
    };
}
// X - Y of two other numbers bar by bar, rounded once.
auto DifferenceOf(int x, int y) {
    // Each bar's difference is formed in Extended and rounded to double a single time. The
    // expected value is therefore the exactly rounded X - Y, not a difference of two already
    // rounded doubles.
    return [x, y](const std::vector<Bar>& bars) {
        const Values a = Number(x, bars), b = Number(y, bars);
        Values out(bars.size());
        for (std::size_t k = 0; k < out.size(); ++k) out[k] = ToDouble(Extended(a[k]) - b[k]);
        return out;
    };
}

// A function rather than a vector, so each case builds its own 1001-bar history.
const auto kYen = [] { return MakeHistory(1001, kYenPair); };
const auto kEuro = [] { return MakeHistory(1001, kEuroPair); };
constexpr double kMonday = 39818.0;  // 5 January 2009
// One day before kMonday, since times count in days (an hour is 1/24).
constexpr double kSunday = 39817.0;

// Built once, on the first call, as a function-local static. 86399999.6 / 86400000.0 of a day is
// 0.4 ms before midnight, and the cases expect it to count as the next day's hour 0. For the hour
// of the week, Sunday 00:00 gives 24, so Monday 14:00 gives 24 + 24 + 14 = 62.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"hour of a bar at 14:30", 220, [] { return AtTime(kMonday + 14.5 / 24.0); }, 20, 20, Constant(14.0)},
        {"hour at 23:59:59.9996 is the next day's 0", 220, [] { return AtTime(kMonday + (86399999.6 / 86400000.0)); },
         20, 20, Constant(0.0)},
        {"hour of the week, Monday 14:00", 221, [] { return AtTime(kMonday + 14.0 / 24.0); }, 20, 20, Constant(62.0)},
        {"hour of the week, Sunday 00:00", 221, [] { return AtTime(kSunday); }, 20, 20, Constant(24.0)},
        {"hour of the week, Saturday 23:59:59.9996 is Sunday 0", 221,
         [] { return AtTime(kSunday - 1.0 + (86399999.6 / 86400000.0)); }, 20, 20, Constant(24.0)},
        {"285 as 196", 285, kYen, 0, -1, SameAs(196)},
        {"288 as 201", 288, kEuro, 0, -1, SameAs(201)},
        {"200 as 425", 200, kYen, 0, -1, SameAs(425)},
        {"343 is the close minus 421's average from bar 15", 343, kYen, 15, -1,
         [](const std::vector<Bar>& bars) {
             // Number 421 is run on the same bars, and 343 must equal the close minus it. Bars
             // 0..14 are computed here but not checked.
             const Values average = Number(421, bars);
             Values out(bars.size());
             for (std::size_t k = 0; k < out.size(); ++k) out[k] = ToDouble(Extended(bars[k].close) - average[k]);
             return out;
         }},
        {"286 as 198", 286, kYen, 0, -1, SameAs(198)},
        {"287 as 199", 287, kEuro, 0, -1, SameAs(199)},
        {"crossing state, rising", 430, [] { return Steady(200, 0.01); }, 15, -1, Constant(7.0)},
        {"crossing state, falling", 430, [] { return Steady(200, -0.01); }, 15, -1, Constant(0.0)},
        {"crossing state, constant", 430, [] { return Steady(200, 0.0); }, 0, -1, Constant(0.0)},
        {"crossing state, warm-up", 430, kYen, 0, 14, Constant(0.0)},
        {"exponential differences still zero", 441, kYen, 15, 50, Constant(0.0)},
        {"exponential differences still zero", 450, kEuro, 15, 50, Constant(0.0)},
        {"445 is the 3-bar minus the 20-bar exponential average", 445, kYen, 15, -1,
         [](const std::vector<Bar>& bars) {
             // The averages come from SredneeX directly on the bars, with periods 3 and 20. The
             // 20-bar average is subtracted in Extended and the result rounded once.
             Values a(bars.size()), b(bars.size()), out(bars.size());
             const auto n = static_cast<int32_t>(bars.size());
             EXPECT_EQ(SredneeX(a.data(), n, bars.data(), 3), ZENTRIK_OK);
             EXPECT_EQ(SredneeX(b.data(), n, bars.data(), 20), ZENTRIK_OK);
             for (std::size_t k = 0; k < out.size(); ++k) out[k] = ToDouble(Extended(a[k]) - b[k]);
             return out;
         }},
        {"averages' differences leave the warm-up at 0", 460, kYen, 0, 14, Constant(0.0)},
        {"swing trend minus the close from bar 100", 202, kYen, 0, 99, Constant(0.0)},
        {"trend line minus the regression line from bar 100", 206, kYen, 0, 99, Constant(0.0)},
        {"efficiency ratio from bar 100", 236, kEuro, 0, 99, Constant(0.0)},
        {"233: close - range + low", 233, kYen, 15, -1,
         [](const std::vector<Bar>& bars) {
             // Evaluated left to right in Extended: (close - range) + low, rounded once at the
             // end.
             Values range(bars.size()), out(bars.size());
             EXPECT_EQ(Rasmax(range.data(), static_cast<int32_t>(bars.size()), bars.data()), ZENTRIK_OK);
             for (std::size_t k = 0; k < out.size(); ++k) {
                 out[k] = ToDouble(Extended(bars[k].close) - range[k] + bars[k].low);
             }
             return out;
         }},
        {"302 = 300 - 301", 302, kYen, 15, -1, DifferenceOf(300, 301)},
        {"305 = 303 - 304", 305, kYen, 15, -1, DifferenceOf(303, 304)},
        {"308 = 306 - 307", 308, kEuro, 15, -1, DifferenceOf(306, 307)},
        {"311 = 309 - 310", 311, kYen, 15, -1, DifferenceOf(309, 310)},
        {"314 = 312 - 313", 314, kEuro, 15, -1, DifferenceOf(312, 313)},
        {"differences start at bar 15", 302, kYen, 0, 14, Constant(0.0)},
        {"315 = 312 - high", 315, kYen, 15, -1,
         [](const std::vector<Bar>& bars) {
             // Number 312's line minus each bar's high, rounded once.
             Values line = Number(312, bars), out(bars.size());
             for (std::size_t k = 0; k < out.size(); ++k) out[k] = ToDouble(Extended(line[k]) - bars[k].high);
             return out;
         }},
        {"353: the close minus the median of 3 closes", 353, kYen, 200, -1, CloseMinusMedian(3)},
        {"361: the close minus the median of 127 closes", 361, kEuro, 200, -1, CloseMinusMedian(127)},
        {"median and super-average differences from bar 200", 353, kYen, 0, 199, Constant(0.0)},
        {"median and super-average differences from bar 200", 369, kEuro, 0, 199, Constant(0.0)},
        {"median-price forecast from bar 20 on a constant history", 317, [] { return Steady(300, 0.0); }, 20, -1,
         Constant(0.0)},
    };
    // Later calls return the same vector without rebuilding it.
    return cases;
}

// ASSERT_EQ inside the loop returns from the whole test. The first mismatching bar therefore stops
// all later cases too, and SCOPED_TRACE tells which case it was.
TEST(CatalogueCases, Table) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what + " (number " + std::to_string(c.number) + ")");
        const std::vector<Bar> bars = c.history();
        const Values values = Number(c.number, bars);
        const Values expected = c.expected(bars);
        // A lastBar of -1 means the final bar; for the 1001-bar histories, last = 1000.
        const int last = c.lastBar < 0 ? static_cast<int>(bars.size()) - 1 : c.lastBar;
        for (int bar = c.firstBar; bar <= last; ++bar) {
            const auto k = static_cast<std::size_t>(bar);
            // Compares with ==, so a NaN on either side always fails.
            ASSERT_EQ(values[k], expected[k]) << "bar " << bar;
        }
    }
}

}  // namespace
}  // namespace zentrik
