// The metadata's stableFrom, proved from the values: every catalogue number
// and every named entry (with its starting parameters and further sets) on
// long histories.
//
// Not too early: two histories that differ only before bar b agree from bar
// b + stableFrom on (a value there reads no bar more than stableFrom bars
// back), bit for bit, for b = stableFrom - 1 and for b far on; where the
// figure is flagged approximate, within kAgree of the series' scale. A
// history with bars in front (below) agrees from stableFrom on as well.
//
// Not too late: a history and the same history with bars in front (the long
// one's value is its own at every bar that the short one's stableFrom
// reaches) differ just before stableFrom: at bar stableFrom - 1 for an exact
// figure (over six lengths in front), and by more than kDiffer somewhere
// in the second half of 0 .. stableFrom for an approximate one (a recursion
// whose start had half as many bars to fade shows it). The numbers where no
// difference can be shown are listed once, with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "EntryTable.h"
#include "Histories.h"

namespace zentrik::testing {
namespace {

// Text of the pieces in order (streams rather than string sums, which
// GCC 12 misreads at -O3).
template <class... Pieces>
std::string Text(const Pieces&... pieces) {
    std::ostringstream out;
    (out << ... << pieces);
    return out.str();
}

constexpr int kBars = 3000;
// Agreement of an approximate figure, and the difference it must show
// before, relative to max(1, the largest magnitude of the series).
constexpr double kAgree = 1e-6;
constexpr double kDiffer = 1e-9;

// Cases whose values before stableFrom cannot differ from their own on these
// histories, and why.
struct Excused {
    const char* what;  // "N 179" or "E Svecha 3"
    const char* why;
};
constexpr const char* kPattern =
    "a candle pattern differs before its first bar only where it "
    "completes there on the longer history; on these histories it does not (most patterns never complete)";
constexpr const char* kExtreme =
    "the window's extreme lies in its newer part on these histories, so cli"
    "pping the window changes nothing at bar stableFrom - 1";
constexpr const char* kSignal =
    "signal codes are 0 on most bars: the bars before the first one show no code on either history";
const Excused kNoDifference[] = {
    {"N 179", kPattern},
    {"N 180", kPattern},
    {"N 181", kPattern},
    {"N 182", kPattern},
    {"N 183", kPattern},
    {"N 184", kPattern},
    {"N 185", kPattern},
    {"N 396", kPattern},
    {"N 397", kPattern},
    {"N 398", kPattern},
    {"N 399", kPattern},
    {"N 400", kPattern},
    {"N 401", kPattern},
    {"N 402", kPattern},
    {"N 403", kPattern},
    {"N 404", kPattern},
    {"N 405", kPattern},
    {"N 406", kPattern},
    {"N 407", kPattern},
    {"N 408", kPattern},
    {"N 409", kPattern},
    {"E Svecha 5", kPattern},
    {"E Svecha 12", kPattern},
    {"E Svecha 20", kPattern},
    {"N 111", kExtreme},
    {"N 209", kExtreme},
    {"N 210", kExtreme},
    {"E ARoondMin", kExtreme},
    {"E ARoondMin 30", kExtreme},
    {"E ARoondMax", kExtreme},
    {"E ARoondMax 30", kExtreme},
    {"N 283", kSignal},
    {"E Fractal", kSignal},
    {"E JMA 7,100", "a window shorter than the filter's settling phase (158 bars): the average is 0 on every bar"},
};

bool IsExcused(const std::string& what) {
    return std::any_of(std::begin(kNoDifference), std::end(kNoDifference),
                       [&](const Excused& e) { return what == e.what; });
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A history that equals `base` from bar b on and before it follows another
// path at another level (joined so that bar b's own prices stay as they are).
std::vector<Bar> DifferentBefore(const std::vector<Bar>& base, int b, std::uint64_t seed) {
    std::vector<Bar> bars = base;
    const auto other = MakeHistory(static_cast<int>(base.size()), HistoryShape{112.0, 0.1, 2, seed});
    const double shift = base[static_cast<std::size_t>(b)].open - other[static_cast<std::size_t>(b)].open + 0.37;
    for (int i = 0; i < b; ++i) {
        Bar& bar = bars[static_cast<std::size_t>(i)];
        const Bar& from = other[static_cast<std::size_t>(i)];
        bar.open = from.open + shift;
        bar.high = from.high + shift;
        bar.low = from.low + shift;
        bar.close = from.close + shift;
    }
    return bars;
}

struct Case {
    std::string what;
    UniformEntryFn call;
    std::int32_t first;
    std::int32_t second;
    // The metadata on `count` bars: stableFrom and its flag.
    std::function<void(std::int32_t count, std::int32_t& stable, bool& approximate)> info;
};

std::vector<double> Run(const Case& c, const Bar* bars, int count) {
    std::vector<double> out(static_cast<std::size_t>(count) + 5, 0.0);
    c.call(out.data(), count, bars, c.first, c.second);
    out.resize(static_cast<std::size_t>(count));
    return out;
}

double Scale(const std::vector<double>& values) {
    double scale = 1.0;
    for (const double v : values) {
        if (std::isfinite(v)) scale = std::max(scale, std::fabs(v));
    }
    return scale;
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (std::int32_t number = 0; number < ZENTRIK_CATALOGUE_SIZE; ++number) {
        cases.push_back({Text("N ", number), CallCatalogue, number, 0,
                         [number](std::int32_t count, std::int32_t& stable, bool& approximate) {
                             ZentrikIndicatorInfo2 info{};
                             ASSERT_EQ(IndikatorInfo2(number, count, &info, sizeof info), ZENTRIK_OK);
                             stable = info.stableFrom;
                             approximate = info.stableIsApproximate != 0;
                         }});
    }
    // Further parameter sets of the named entries with parameters.
    struct Extra {
        const char* name;
        std::int32_t first, second;
    };
    const Extra extras[] = {
        {"Srednee", 40, 0},   {"SredneeX", 5, 0},   {"SredneeX", 60, 0}, {"SredneeW", 30, 0}, {"StochOsc", 9, 5},
        {"StochOsc", 21, 1},  {"PCR", 30, 0},       {"Momentum", 40, 0}, {"MACD", 5, 35},     {"RSI", 50, 0},
        {"RSI", 5, 0},        {"CCI", 20, 10},      {"CCI", 5, 30},      {"CCI", 120, 5},     {"CG", 25, 0},
        {"CGO", 4, 0},        {"AvgDirMov", 6, 0},  {"DMI", 30, 0},      {"PlusDM", 5, 0},    {"MinusDM", 30, 0},
        {"Parabolic", 30, 0}, {"Parabolic", 5, 0},  {"Prognoz", 25, 0},  {"Trend", 30, 0},    {"Mediana", 12, 0},
        {"FishTrans", 25, 0}, {"TSI", 12, 5},       {"Volatil", 50, 0},  {"JMA", 7, 100},     {"JMA", 50, 400},
        {"ARoondMin", 30, 0}, {"ARoondMax", 30, 0}, {"Keltner", 30, 0},  {"ASCTrend", 8, 0},  {"ASCTrend", 0, 0},
        {"Svecha", 5, 0},     {"Svecha", 12, 0},    {"Svecha", 20, 0},   {"Svecha", 25, 0},
    };
    std::int32_t index = 0;
    for (const NamedEntry& entry : NamedEntries()) {
        auto add = [&](std::int32_t first, std::int32_t second, bool defaults) {
            std::string what = std::string("E ") + entry.name;
            if (!defaults) what = entry.parameters > 1 ? Text(what, " ", first, ",", second) : Text(what, " ", first);
            cases.push_back(
                {what, entry.call, first, second,
                 [index, first, second, defaults](std::int32_t count, std::int32_t& stable, bool& approximate) {
                     ZentrikIndicatorInfo2 info{};
                     const std::int32_t p[2] = {first, second};
                     ASSERT_EQ(EntryInfo2(index, count, defaults ? nullptr : p, &info, sizeof info), ZENTRIK_OK);
                     stable = info.stableFrom;
                     approximate = info.stableIsApproximate != 0;
                 }});
        };
        ZentrikIndicatorInfo info{};
        EntryInfo(index, kBars, nullptr, &info);
        add(info.parameters[0].value, info.parameters[1].value, true);
        for (const Extra& extra : extras) {
            if (std::strcmp(extra.name, entry.name) == 0) add(extra.first, extra.second, false);
        }
        ++index;
    }
    return cases;
}

struct Finding {
    std::string what;
    std::int32_t stable;
    bool approximate;
    std::int32_t lastDiffering;  // prepended histories: the last bar that differs (bit or kDiffer), -1 if none
    std::string fault;
};

Finding Check(const Case& c) {
    Finding f{c.what, 0, false, -1, {}};
    // Histories long enough for the figure: the short history is the long
    // one without its first `front` bars.
    std::int32_t stable = 0;
    bool approximate = false;
    c.info(kBars, stable, approximate);
    // A figure of `count` says no bar is the indicator's own.
    if (stable >= kBars) return f;
    const int count = std::max(kBars, 2 * stable + 1200);
    c.info(count, stable, approximate);
    f.stable = stable;
    f.approximate = approximate;
    const auto base = MakeHistory(count + 1500, kYenPair);

    // Not too late: the same history with 300 .. 1500 bars in front.
    for (const int front : {300, 550, 800, 1050, 1300, 1500}) {
        const auto shortRun = Run(c, base.data() + front, count);
        const auto longRun = Run(c, base.data(), count + front);
        const double scale = Scale(longRun);
        for (int i = 0; i < count; ++i) {
            const double a = shortRun[static_cast<std::size_t>(i)];
            const double b = longRun[static_cast<std::size_t>(i + front)];
            const bool differs = approximate ? !(std::fabs(a - b) <= kDiffer * scale) : !SameBits(a, b);
            if (differs && (approximate ? i < stable : true)) f.lastDiffering = std::max(f.lastDiffering, i);
            if (approximate && i >= stable && !(std::fabs(a - b) <= kAgree * scale) && f.fault.empty()) {
                f.fault = Text(front, " bars in front change bar ", i);
            }
        }
    }
    if (!f.fault.empty()) return f;
    // Not too early: differing only before bar b, for b just before the
    // figure (where a start that the kernel fixes at some bar still counts)
    // and for b far into the history.
    const std::vector<Bar> same(base.begin(), base.begin() + count);
    const auto reference = Run(c, same.data(), count);
    const double scale = Scale(reference);
    for (const int b : {std::max(1, stable - 1), std::max(1, std::min(1000, count - stable - 300))}) {
        for (const std::uint64_t seed : {0x51ull, 0x7777ull}) {
            const auto other = DifferentBefore(same, b, seed);
            const auto values = Run(c, other.data(), count);
            for (int i = b + stable; i < count; ++i) {
                const double x = values[static_cast<std::size_t>(i)];
                const double y = reference[static_cast<std::size_t>(i)];
                const bool agree = approximate ? std::fabs(x - y) <= kAgree * scale : SameBits(x, y);
                if (!agree) {
                    f.fault = Text("histories differing before bar ", b, " differ at bar ", i, " (b + ", i - b, ")");
                    return f;
                }
            }
        }
    }
    if (stable == 0) return f;
    if (approximate) {
        if (f.lastDiffering < stable / 2) f.fault = "no difference from bar stableFrom / 2 on";
    } else if (f.lastDiffering != stable - 1) {
        f.fault = Text("the last differing bar is ", f.lastDiffering);
    }
    return f;
}

TEST(StableFrom, EveryNumberAndEntryAgreesFromItsFigureAndDiffersBefore) {
    int faults = 0;
    for (const Case& c : AllCases()) {
        const Finding f = Check(c);
        const bool excused = IsExcused(c.what);
        if (!f.fault.empty() && !excused) {
            ++faults;
            ADD_FAILURE() << c.what << ": stableFrom " << f.stable << (f.approximate ? " (approximate)" : "") << ": "
                          << f.fault;
        }
        if (std::getenv("ZENTRIK_STABLE_REPORT") != nullptr) {
            std::printf("%s stable=%d%s last=%d %s%s\n", c.what.c_str(), f.stable, f.approximate ? "~" : "",
                        f.lastDiffering, f.fault.c_str(), excused ? " [excused]" : "");
        }
    }
    EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace zentrik::testing

namespace zentrik::testing {
namespace {

// On short histories the figure stays between the first written bar and the
// count; a caller whose structure ends before the appended fields gets them
// unwritten.
TEST(StableFrom, LiesBetweenFirstBarAndCountAndOlderCallersKeepTheirBytes) {
    for (const std::int32_t count : {1, 20, 60, 250}) {
        for (std::int32_t number = 0; number < ZENTRIK_CATALOGUE_SIZE; ++number) {
            ZentrikIndicatorInfo2 info{};
            ASSERT_EQ(IndikatorInfo2(number, count, &info, sizeof info), ZENTRIK_OK);
            EXPECT_LE(info.info.firstBar, info.stableFrom) << number << " on " << count;
            EXPECT_LE(info.stableFrom, count) << number;
        }
        for (std::int32_t index = 0; index < EntryCount(); ++index) {
            ZentrikIndicatorInfo2 info{};
            const std::int32_t status = EntryInfo2(index, count, nullptr, &info, sizeof info);
            if (status == ZENTRIK_ERangeError) {  // a window longer than the history
                EXPECT_EQ(info.stableFrom, count) << info.info.name;
                continue;
            }
            ASSERT_EQ(status, ZENTRIK_OK) << index;
            EXPECT_LE(info.info.firstBar, info.stableFrom) << info.info.name << " on " << count;
            EXPECT_LE(info.stableFrom, count) << info.info.name;
        }
    }
    // A refused parameter: no bar is the entry's own.
    ZentrikIndicatorInfo2 refused{};
    const std::int32_t zero[1] = {0};
    EXPECT_EQ(EntryInfo2(EntryIndex("Mediana"), 100, zero, &refused, sizeof refused), ZENTRIK_ERangeError);
    EXPECT_EQ(refused.stableFrom, 100);
    // The structure as it was before the two fields.
    ZentrikIndicatorInfo2 older;
    std::memset(&older, 0xAB, sizeof older);
    const auto size = static_cast<std::int32_t>(offsetof(ZentrikIndicatorInfo2, stableFrom));
    ASSERT_EQ(IndikatorInfo2(343, 1001, &older, size), ZENTRIK_OK);
    EXPECT_STREQ(older.title, "Close minus the Jurik-style average, 3 bars");
    std::int32_t untouched = 0;
    std::memset(&untouched, 0xAB, sizeof untouched);
    EXPECT_EQ(older.stableFrom, untouched);
    EXPECT_EQ(older.stableIsApproximate, untouched);
    ZentrikIndicatorInfo2 full{};
    ASSERT_EQ(IndikatorInfo2(343, 1001, &full, sizeof full), ZENTRIK_OK);
    EXPECT_EQ(full.stableFrom, 300);
    EXPECT_EQ(full.stableIsApproximate, 1);
}

}  // namespace
}  // namespace zentrik::testing
