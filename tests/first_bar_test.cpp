// The first bar the metadata gives (IndikatorInfo / EntryInfo's firstBar)
// is where an indicator's values begin: every bar before it reads exactly
// the frame's cleared +0.0, and the bar itself is written by the kernel.
// Written is proved by a value other than +0.0 on at least one of several
// histories (a value of 0.0 there is often legitimate, so one history is not
// enough); the few indicators that cannot give one at their first bar on any
// of them are listed once, with the reason, and the list is checked too.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "EntryTable.h"
#include "Histories.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using namespace testing;

// A quiet NaN with a payload of its own: no arithmetic produces it.
double Sentinel() {
    const std::uint64_t bits = 0x7FF8DEADBEEF0001ull;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// `bars` with `step` added to every price of bar i, times i.
std::vector<Bar> Trending(std::vector<Bar> bars, double step) {
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double shift = step * static_cast<double>(i);
        Bar& bar = bars[i];
        bar.open += shift;
        bar.high += shift;
        bar.low += shift;
        bar.close += shift;
    }
    return bars;
}

// Bars drawn independently of each other (no walk): candles of every shape
// and order, so that short candle patterns complete somewhere.
std::vector<Bar> Scattered(int count, std::uint64_t seed) {
    std::vector<Bar> bars = MakeHistory(count, HistoryShape{100.0, 1.0, 1, seed});
    std::vector<Bar> steps = MakeHistory(count, HistoryShape{100.0, 3.0, 1, seed ^ 0x5DEECE66Dull});
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double shift = steps[i].close - bars[i].open;
        for (double* price : {&bars[i].open, &bars[i].high, &bars[i].low, &bars[i].close}) *price += shift;
    }
    return bars;
}

// `bars` with `days` added to every time.
std::vector<Bar> Shifted(std::vector<Bar> bars, double days) {
    for (Bar& bar : bars) bar.time += days;
    return bars;
}

// `bars` opening with the candles `first` (open, high, low, close each).
std::vector<Bar> Opening(std::vector<Bar> bars, std::initializer_list<std::array<double, 4>> first) {
    std::size_t i = 0;
    for (const auto& [open, high, low, close] : first) {
        Bar& bar = bars[i++];
        bar.open = open;
        bar.high = high;
        bar.low = low;
        bar.close = close;
    }
    return bars;
}

struct NamedHistory {
    const char* name;
    std::vector<Bar> bars;
};

const std::vector<NamedHistory>& Histories() {
    static const std::vector<NamedHistory> histories = {
        {"yen pair", MakeHistory(1001, kYenPair)},
        {"euro pair", MakeHistory(1001, kEuroPair)},
        {"large level", MakeHistory(1001, HistoryShape{5000.0, 4.0, 1, 0x2545F4914F6CDD1Dull})},
        {"rising", Trending(MakeHistory(1001, kYenPair), 0.05)},
        {"falling", Trending(MakeHistory(1001, kEuroPair), -0.0005)},
        {"scattered 1", Scattered(1001, 0x1234567887654321ull)},
        {"scattered 2", Scattered(1001, 0x0F1E2D3C4B5A6978ull)},
        // Five candles that complete patterns 12 and 13 (numbers 398, 399) at
        // bar 4, which the random histories do not reach.
        {"pattern 12 at bar 4", Opening(MakeHistory(1001, kYenPair), {{102, 110, 100, 108},
                                                                      {103, 109, 101, 108},
                                                                      {104, 108, 102, 107},
                                                                      {103, 104, 100, 101},
                                                                      {96, 106, 94, 105}})},
        {"pattern 13 at bar 4", Opening(MakeHistory(1001, kYenPair), {{102, 110, 100, 108},
                                                                      {105, 106, 102, 104},
                                                                      {110, 112, 96, 97},
                                                                      {99, 100, 90, 90.5},
                                                                      {94, 95, 85, 85.5}})},
        {"whole prices from 3:00",
         Shifted(MakeHistory(1001, HistoryShape{100.0, 1.0, 0, 0x9FB21C651E98DF25ull}), 0.125)},
    };
    return histories;
}

using Call = std::function<std::int32_t(double*, std::int32_t, const Bar*)>;
using Info = std::function<ZentrikIndicatorInfo(std::int32_t count)>;

// Runs one indicator on `bars`: no bar before its first one is written
// (each reads the frame's cleared +0.0); returns the first bar and the
// values.
std::int32_t Run(const Info& infoOf, const Call& call, const std::vector<Bar>& bars, std::vector<double>& result) {
    const auto count = static_cast<std::int32_t>(bars.size());
    const std::int32_t firstBar = infoOf(count).firstBar;
    EXPECT_GE(firstBar, 0);
    EXPECT_LT(firstBar, count) << "no value on a history of " << count << " bars";
    result.assign(bars.size(), Sentinel());
    EXPECT_EQ(call(result.data(), count, bars.data()), ZENTRIK_OK);
    for (std::int32_t i = 0; i < firstBar && i < count; ++i) {
        EXPECT_TRUE(SameBits(result[static_cast<std::size_t>(i)], 0.0))
            << "bar " << i << " before the first bar " << firstBar << " reads " << result[static_cast<std::size_t>(i)];
    }
    for (std::int32_t i = std::max(firstBar, 0); i < count; ++i) {
        EXPECT_FALSE(SameBits(result[static_cast<std::size_t>(i)], Sentinel())) << "bar " << i << " left as it was";
    }
    return firstBar;
}

// Runs one indicator on every history and returns whether its first bar
// read other than +0.0 on any of them. Where it reads 0.0, the history is
// also cut at the front so that the first bar of another value lands on the
// first bar (an indicator that looks back only a few bars, a candle pattern
// say, gives there what it gave at that bar).
bool FirstBarWrittenOnSome(const Info& infoOf, const Call& call) {
    std::vector<double> result;
    for (const NamedHistory& history : Histories()) {
        SCOPED_TRACE(history.name);
        const std::int32_t firstBar = Run(infoOf, call, history.bars, result);
        if (firstBar < 0 || firstBar >= static_cast<std::int32_t>(result.size())) continue;
        if (!SameBits(result[static_cast<std::size_t>(firstBar)], 0.0)) return true;
        const auto other =
            std::find_if(result.begin() + firstBar, result.end(), [](double v) { return !SameBits(v, 0.0); });
        if (other == result.end()) continue;
        const std::vector<Bar> cut(history.bars.begin() + ((other - result.begin()) - firstBar), history.bars.end());
        SCOPED_TRACE("cut at the front by " + std::to_string(history.bars.size() - cut.size()));
        const std::int32_t cutFirstBar = Run(infoOf, call, cut, result);
        if (cutFirstBar >= 0 && cutFirstBar < static_cast<std::int32_t>(result.size()) &&
            !SameBits(result[static_cast<std::size_t>(cutFirstBar)], 0.0)) {
            return true;
        }
    }
    return false;
}

// The indicators whose first bar reads 0.0 on every history, whatever the
// prices, and why. The test fails when one of them gives another value
// there, so that the list stays true.
struct Unprovable {
    std::vector<std::int32_t> numbers;
    std::vector<std::string> entries;
    const char* why;
};

std::vector<Unprovable> UnprovableFirstBars() {
    // The numbers first .. last of each pair.
    auto ranges = [](std::initializer_list<std::pair<std::int32_t, std::int32_t>> spans) {
        std::vector<std::int32_t> numbers;
        for (const auto& [first, last] : spans) {
            for (std::int32_t n = first; n <= last; ++n) numbers.push_back(n);
        }
        return numbers;
    };
    return {
        {ranges({{51, 53}}), {"RSI"}, "bar 0 has no earlier close: no rise or fall yet"},
        {ranges({{159, 167}}), {"AvgDirMov"}, "bar 0 has no earlier bar: no directional movement yet"},
        {{224}, {}, "both smoothings start at the close of bar 0, so their difference is 0 there"},
        {ranges({{112, 116}}), {}, "the candle share is 0 before bar `period`, so its average is 0 at bar 0"},
        {ranges({{60, 62}, {86, 92}, {148, 158}, {441, 450}}),
         {},
         "forms from bar 15 over exponential averages, which carry the source itself through bar 50: "
         "the differences are 0 up to there"},
        {ranges({{177, 178}}),
         {"Svecha"},
         "the nine-bar sequences need more than 12 counted bars from bar 3 on, so complete at bar 15 "
         "at the earliest, one after the first bar given"},
        {ranges({{403, 404}}), {}, "patterns 17 and 18 never complete (their conditions contradict each other)"},
        {{197}, {}, "the state is formed from bar 15, but its four flags are written from bar 100 on"},
        {ranges({{203, 204}}), {"WSO"}, "no value before six swing levels are held, which takes more bars"},
        {{205},
         {},
         "the first step compares the sine and its lead with their zero start and so always sees a "
         "crossing: cycle mode (0.0)"},
        {{289}, {"TrendTrigger"}, "codes begin at bar 35 (the first window pair ends there)"},
        {{290}, {}, "the form starts at bar 15, the MTS-2 codes at bar 100"},
        {ranges({{301, 302}, {304, 305}, {307, 308}, {310, 311}, {313, 314}}),
         {},
         "forms from bar 0 or 15 over the BrainTrend lines, which begin at bar 200"},
        {{}, {"Murash"}, "a code needs two accepted moves of the close, so bar 2 at the earliest"},
    };
}

template <class Key>
void ExpectUnprovedAreListed(const std::vector<Key>& unproved, const std::vector<Key>& listed) {
    for (const Key& key : unproved) {
        EXPECT_TRUE(std::find(listed.begin(), listed.end(), key) != listed.end())
            << key << ": its first bar read 0.0 on every history";
    }
    for (const Key& key : listed) {
        EXPECT_TRUE(std::find(unproved.begin(), unproved.end(), key) != unproved.end())
            << key << " is listed as reading 0.0 at its first bar, but gave another value there";
    }
}

TEST(FirstBar, EveryNumberWritesFromItsFirstBarOn) {
    std::vector<std::int32_t> unproved;
    for (std::int32_t number = 0; number < IndikatorCount(); ++number) {
        SCOPED_TRACE("number " + std::to_string(number));
        const bool written = FirstBarWrittenOnSome(
            [number](std::int32_t count) {
                ZentrikIndicatorInfo info{};
                EXPECT_EQ(IndikatorInfo(number, count, &info), ZENTRIK_OK);
                return info;
            },
            [number](double* result, std::int32_t count, const Bar* bars) {
                return Indikator(number, result, count, bars);
            });
        if (!written) unproved.push_back(number);
    }
    std::vector<std::int32_t> listed;
    for (const Unprovable& u : UnprovableFirstBars()) listed.insert(listed.end(), u.numbers.begin(), u.numbers.end());
    ExpectUnprovedAreListed(unproved, listed);
}

TEST(FirstBar, EveryNamedEntryWritesFromItsFirstBarOn) {
    ASSERT_EQ(static_cast<std::size_t>(EntryCount()), NamedEntries().size());
    std::vector<std::string> unproved;
    for (std::int32_t index = 0; index < EntryCount(); ++index) {
        const testing::NamedEntry& entry = NamedEntries()[static_cast<std::size_t>(index)];
        SCOPED_TRACE(entry.name);
        ZentrikIndicatorInfo defaults{};
        ASSERT_EQ(EntryInfo(index, 1001, nullptr, &defaults), ZENTRIK_OK);
        ASSERT_STREQ(defaults.name, entry.name);
        const std::int32_t first = defaults.parameters[0].value;
        const std::int32_t second = defaults.parameters[1].value;
        const bool written = FirstBarWrittenOnSome(
            [index](std::int32_t count) {
                ZentrikIndicatorInfo info{};
                EXPECT_EQ(EntryInfo(index, count, nullptr, &info), ZENTRIK_OK);
                return info;
            },
            [&entry, first, second](double* result, std::int32_t count, const Bar* bars) {
                return entry.call(result, count, bars, first, second);
            });
        if (!written) unproved.push_back(entry.name);
    }
    std::vector<std::string> listed;
    for (const Unprovable& u : UnprovableFirstBars()) listed.insert(listed.end(), u.entries.begin(), u.entries.end());
    ExpectUnprovedAreListed(unproved, listed);
}

}  // namespace
}  // namespace zentrik
