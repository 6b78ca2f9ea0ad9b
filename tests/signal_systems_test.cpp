// Signal systems: fractals, trend trigger, MTS-2, Murash and ASCTrend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "Histories.h"
#include "kernels/SignalSystems.h"

namespace zentrik {
namespace {

// Sentinels written before each call: a bar still holding -7 afterwards was never written by the
// system.
constexpr std::int32_t kUntouchedCode = -7;
constexpr double kUntouched = -7.0;

using Prices = testing::PriceColumnsOf;

Prices FromHistory(int count, const testing::HistoryShape& shape) {
    return testing::ColumnsOf(testing::MakeHistory(count, shape));
}

// Bars given by their close, the high `above` it and the low `below` it.
Prices FromCloses(const std::vector<double>& closes, double above, double below) {
    // Open equals the close on every bar, so only the high and low differ from it.
    Prices p;
    for (double c : closes) {
        p.open.push_back(c);
        p.high.push_back(c + above);
        p.low.push_back(c - below);
        p.close.push_back(c);
    }
    return p;
}

// Worked: Line(80, 179, -1) runs from 179 down to 100.
std::vector<double> Line(int count, double start, double step) {
    std::vector<double> v;
    for (int i = 0; i < count; ++i) v.push_back(start + step * i);
    return v;
}

// The bars carrying a non-zero code, with their code.
template <class Code>
std::map<int, int> Signals(const std::vector<Code>& codes) {
    // Zero codes are left out, so an empty map means the system coded no bar; the map keeps bars
    // in order.
    std::map<int, int> s;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] != Code(0)) s[static_cast<int>(i)] = static_cast<int>(codes[i]);
    }
    return s;
}

// Both forms of one system on the same prices: codes as ints and as doubles.
struct Forms {
    std::vector<std::int32_t> integer;
    std::vector<double> real;
};

enum class System { kFractal, kTrendTrigger, kMurash, kAscTrend };

// parameter reaches only the ASCTrend calls and step only the Murash calls; both forms run on the
// same columns.
Forms RunBoth(System system, const Prices& p, std::int32_t parameter = 0, double step = 0.01) {
    const auto n = static_cast<std::size_t>(p.count());
    Forms f{std::vector<std::int32_t>(n, kUntouchedCode), std::vector<double>(n, kUntouched)};
    switch (system) {
        case System::kFractal:
            FractalSignal(f.integer.data(), p.high.data(), p.low.data(), p.count());
            FractalSignalReal(f.real.data(), p.high.data(), p.low.data(), p.count());
            break;
        case System::kTrendTrigger:
            TrendTriggerSignal(f.integer.data(), p.high.data(), p.low.data(), p.count());
            TrendTriggerSignalReal(f.real.data(), p.high.data(), p.low.data(), p.count());
            break;
        case System::kMurash:
            MurashSignal(f.integer.data(), p.open.data(), p.high.data(), p.low.data(), p.close.data(), step, p.count());
            MurashSignalReal(f.real.data(), p.open.data(), p.high.data(), p.low.data(), p.close.data(), step,
                             p.count());
            break;
        case System::kAscTrend:
            AscTrendSignal(f.integer.data(), p.high.data(), p.low.data(), p.close.data(), p.open.data(), p.count(),
                           parameter);
            AscTrendSignalReal(f.real.data(), p.high.data(), p.low.data(), p.close.data(), p.open.data(), p.count(),
                               parameter);
            break;
    }
    return f;
}

// Codes of the integer form, checked against the Real form on every bar.
std::map<int, int> Codes(System system, const Prices& p, std::int32_t parameter = 0, double step = 0.01) {
    // Compared exactly on every bar, sentinels included, so a bar written by one form and not the
    // other fails.
    const Forms f = RunBoth(system, p, parameter, step);
    for (std::size_t i = 0; i < f.integer.size(); ++i) {
        EXPECT_EQ(static_cast<double>(f.integer[i]), f.real[i]) << "bar " << i;
    }
    // The map is built from the integer form alone; the loop above makes the Real form equal to
    // it.
    return Signals(f.integer);
}

TEST(SignalSystems, BothFormsAgreeAndUseOnlyTheThreeCodes) {
    for (const auto& shape : {testing::kYenPair, testing::kEuroPair}) {
        const Prices p = FromHistory(1500, shape);
        for (System s : {System::kFractal, System::kTrendTrigger, System::kMurash, System::kAscTrend}) {
            // 3 is ASCTrend's risk; the step is 0.01 on the two-decimal history and 0.0001
            // otherwise.
            const std::map<int, int> codes = Codes(s, p, 3, shape.decimals == 2 ? 0.01 : 0.0001);
            bool one = false, two = false;
            for (const auto& [bar, code] : codes) {
                // Any non-zero code other than 1 or 2 fails, and each system must give both codes
                // somewhere in 1500 bars.
                EXPECT_TRUE(code == 1 || code == 2);
                one = one || code == 1;
                two = two || code == 2;
            }
            EXPECT_TRUE(one && two) << "system " << static_cast<int>(s);
        }
    }
}

TEST(FractalSignal, CodesTwoBarsAfterTheCentre) {
    struct Case {
        const char* what;
        std::vector<double> high, low;  // bars 8 .. 12, all other bars high 10, low 6
        std::map<int, int> expected;
    };
    // The unchanged column for a case: highs of 10 or lows of 6, the same as the surrounding bars.
    const std::vector<double> level(5, 10.0), floor(5, 6.0);
    // The centre is bar 10 and its code lands on bar 12; a tie for the lowest low gives no code,
    // and a peak with a trough expects only 2.
    for (const Case& c : {Case{"V-shaped low", level, {5, 4, 3, 4, 5}, {{12, 1}}},
                          Case{"equal lows at the centre", level, {5, 3, 3, 4, 5}, {}},
                          Case{"peak", {11, 12, 13, 12, 11}, floor, {{12, 2}}},
                          Case{"peak and trough", {11, 12, 13, 12, 11}, {5, 4, 3, 4, 5}, {{12, 2}}}}) {
        // 16 bars with close 8, high 10 and low 6; bars 8 to 12 are replaced below.
        Prices p = FromCloses(std::vector<double>(16, 8.0), 2.0, 2.0);
        for (int k = 0; k < 5; ++k) {
            p.high[static_cast<std::size_t>(8 + k)] = c.high[static_cast<std::size_t>(k)];
            p.low[static_cast<std::size_t>(8 + k)] = c.low[static_cast<std::size_t>(k)];
        }
        EXPECT_EQ(Codes(System::kFractal, p), c.expected) << c.what;
    }
}

TEST(TrendTriggerSignal, RisesGiveTwoFallsGiveOneAndFlatWindowsNothing) {
    // Thirty-five rising bars give no code at all.
    EXPECT_TRUE(Codes(System::kTrendTrigger, FromCloses(Line(35, 100, 1), 0.5, 0.5)).empty()) << "35 bars";
    // Flat closes with high equal to low: no range and no code.
    EXPECT_TRUE(Codes(System::kTrendTrigger, FromCloses(std::vector<double>(200, 5.0), 0.0, 0.0)).empty()) << "flat";
    // Up 80 bars, down 80 bars.
    std::vector<double> closes = Line(80, 100, 1);
    // Bars 80 to 159 run from 179 back down to 100, repeating the top value at bar 80.
    const std::vector<double> down = Line(80, 179, -1);
    closes.insert(closes.end(), down.begin(), down.end());
    const std::map<int, int> codes = Codes(System::kTrendTrigger, FromCloses(closes, 0.5, 0.5));
    ASSERT_FALSE(codes.empty());
    // Every code before bar 95 is 2 and every one from bar 95 on is 1.
    for (const auto& [bar, code] : codes) EXPECT_EQ(code, bar < 95 ? 2 : 1) << bar;
    // The last rising bar and the last bar of the history are both coded.
    EXPECT_EQ(codes.count(79), 1u);
    EXPECT_EQ(codes.count(159), 1u);

    // Steps over a flat stretch are skipped, so the filter still works after it.
    std::vector<double> flatThenUp(100, 100.0);
    const std::vector<double> up = Line(80, 100, 1);
    flatThenUp.insert(flatThenUp.end(), up.begin(), up.end());
    Prices p = FromCloses(flatThenUp, 0.5, 0.5);
    // Bars 0 to 99 get high = low = 100, a stretch with no range at all.
    for (int i = 0; i < 100; ++i) p.high[static_cast<std::size_t>(i)] = p.low[static_cast<std::size_t>(i)] = 100.0;
    const std::map<int, int> afterFlat = Codes(System::kTrendTrigger, p);
    // Bar 179, the last of the rise, is coded, and every code after the flat stretch is 2.
    EXPECT_EQ(afterFlat.count(179), 1u);
    for (const auto& [bar, code] : afterFlat) EXPECT_EQ(code, 2) << bar;
}

TEST(MtsTwoSignal, CloseBelowAllLinesGivesOneAboveGivesTwo) {
    struct Case {
        double step, above, below;
        std::int32_t code;
    };
    // Rising closes with highs 0.5 above are expected to give 1, falling closes with lows 0.5
    // below to give 2.
    for (const Case& c : {Case{1.0, 0.5, 0.0, 1}, Case{-1.0, 0.0, 0.5, 2}}) {
        const Prices p = FromCloses(Line(150, 500, c.step), c.above, c.below);
        // Sentinels show that all 150 bars are written, the first 100 with 0.
        std::vector<std::int32_t> codes(150, kUntouchedCode);
        MtsTwoSignal(codes.data(), p.high.data(), p.low.data(), p.close.data(), p.count());
        for (int i = 0; i < 150; ++i) EXPECT_EQ(codes[static_cast<std::size_t>(i)], i < 100 ? 0 : c.code) << i;
    }
}

TEST(MurashSignal, ThirdLevelPatterns) {
    struct Case {
        const char* what;
        double step;  // per-bar move of the close
        int firstCoded;
        int code;
    };
    // The reference prices start at 0, so the first accepted move of levels 2
    // and 3 is the whole price (positive): a fall shows from bar 3 as well.
    for (const Case& c :
         {Case{"rising", 10.0, 3, 2}, Case{"falling", -10.0, 3, 1}, Case{"below the step", 0.5, 0, 0}}) {
        // High and low equal the close, the parameter is 0 and the step 1.0: moves of 10 code from
        // bar 3, moves of 0.5 code nothing.
        const std::map<int, int> codes = Codes(System::kMurash, FromCloses(Line(12, 200, c.step), 0, 0), 0, 1.0);
        std::map<int, int> expected;
        // For the case with code 0 the loop does not run, so no bar may be coded.
        for (int i = c.firstCoded; c.code != 0 && i < 12; ++i) expected[i] = c.code;
        EXPECT_EQ(codes, expected) << c.what;
    }
}

TEST(AscTrendSignal, TurnsAfterLeavingTheBand) {
    // Risk 3: band [30, 70]. Bars 0 .. 39 rise with the close at the high
    // (value 100); bar 40 drops to a close at its low (value 0).
    Prices p;
    // Worked: bar 39 has high 139, low 138 and close 139; bar 40 has high 140, low 120 and close
    // 120.
    for (int i = 0; i < 45; ++i) {
        const bool drop = i >= 40;
        p.high.push_back(drop ? 140.0 - (i - 40) : 100.0 + i);
        p.low.push_back(drop ? 120.0 - (i - 40) : 99.0 + i);
        p.close.push_back(drop ? p.low.back() : p.high.back());
        p.open.push_back(p.close.back());
    }
    // Bar 10 leaves the band upwards after bar 9's 0: code 1; bar 40 leaves
    // it downwards after the 100s: code 2.
    EXPECT_EQ(Codes(System::kAscTrend, p, 3), (std::map<int, int>{{10, 1}, {40, 2}}));
}

TEST(AscTrendSignal, RiskOutsideZeroTo32WritesNothing) {
    const Prices p = FromHistory(300, testing::kYenPair);
    for (std::int32_t risk : {-1, 33, 100}) {
        // Risks -1, 33 and 100 must leave both buffers all sentinels.
        const Forms f = RunBoth(System::kAscTrend, p, risk);
        EXPECT_TRUE(
            std::all_of(f.integer.begin(), f.integer.end(), [](std::int32_t c) { return c == kUntouchedCode; }));
        EXPECT_TRUE(std::all_of(f.real.begin(), f.real.end(), [](double c) { return c == kUntouched; }));
    }
    for (std::int32_t risk : {0, 32}) {
        // Risks 0 and 32, the ends of the accepted range, must write every bar of the integer
        // form.
        const Forms f = RunBoth(System::kAscTrend, p, risk);
        EXPECT_TRUE(
            std::none_of(f.integer.begin(), f.integer.end(), [](std::int32_t c) { return c == kUntouchedCode; }));
    }
}

}  // namespace
}  // namespace zentrik
