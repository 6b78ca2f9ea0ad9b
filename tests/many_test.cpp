// IndikatorMany, EntryMany and EntryGrid give every history (parameter set)
// exactly the result and status of its own single call: every catalogue
// number and every named entry, on histories of mixed lengths (shorter and
// longer than the interleaved runs take), with not-a-number prices, flat
// prices, refused parameters and bad histories (null pointers, no bars).
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "EntryTable.h"
#include "Histories.h"
#include "kernels/RecurrenceSteps.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using namespace testing;  // the histories

// Every result buffer is filled with this value before a call. The byte comparisons therefore also
// show that bars a call leaves unwritten hold the same value in the single run and the many run.
// -7.25 is exactly representable, so the fill is bit-exact.
constexpr double kPoison = -7.25;  // what a result holds before the call

// The histories of every case: lengths around the interleaved minimum,
// prices that raise floating-point flags, and three bad histories.
struct Histories {
    // Storage of each good history. The pointers in bars are taken only at the end of the
    // constructor, once no further history is added.
    std::vector<std::vector<Bar>> owned;
    // One entry per history, parallel to counts and nullResult: sixteen good histories, then three
    // bad ones, so k() is 19.
    std::vector<const Bar*> bars;
    std::vector<std::int32_t> counts;
    // True only for the history whose result pointer is passed as null. Both the single call and
    // the many call then get no buffer for it.
    std::vector<bool> nullResult;

    Histories() {
        // Pushes a null placeholder for the pointer and the history's own size as its count. The
        // real pointer is set once all histories are in.
        auto add = [&](std::vector<Bar> history) {
            owned.push_back(std::move(history));
            bars.push_back(nullptr);
            counts.push_back(static_cast<std::int32_t>(owned.back().size()));
            nullResult.push_back(false);
        };
        add(MakeHistory(700, kYenPair));
        // Together with the 128 and 127 below, these lengths differ from one another by one, next
        // to far longer (700, 611) and far shorter (40, 1) histories.
        add(MakeHistory(129, kEuroPair));
        add(MakeHistory(611, kEuroPair));
        add(MakeHistory(128, kYenPair));
        add(MakeHistory(127, kYenPair));
        add(MakeHistory(40, kEuroPair));
        add(MakeHistory(1, kYenPair));
        std::vector<Bar> gap = MakeHistory(400, kYenPair);
        // A not-a-number close at bar 250 and a not-a-number high at bar 251 raise floating-point
        // flags in the middle of an otherwise ordinary history.
        gap[250].close = std::numeric_limits<double>::quiet_NaN();
        gap[251].high = std::numeric_limits<double>::quiet_NaN();
        add(std::move(gap));
        // Every price is 1.25, so every move between bars is zero.
        add(FlatHistory(300, 1.25));
        add(MakeHistory(520, kEuroPair));
        add(MakeHistory(300, kYenPair));
        // Enough histories for two groups of lanes (longest first): the
        // history with a gap, whose flags send its group to single calls,
        // lands in the first, and the second, of five clean histories of
        // different lengths, runs interleaved, so that its lanes are checked.
        add(MakeHistory(1000, kYenPair));
        add(MakeHistory(260, kEuroPair));
        add(MakeHistory(200, kYenPair));
        add(MakeHistory(160, kEuroPair));
        add(MakeHistory(140, kYenPair));
        // Only now are the pointers taken. owned no longer grows below, and the bad histories
        // reuse owned[0] directly.
        for (std::size_t h = 0; h < owned.size(); ++h) bars[h] = owned[h].data();
        // Bad histories: no bars, no result, a count of 0.
        bars.push_back(nullptr);
        // A null bars pointer with a count of 200.
        counts.push_back(200);
        nullResult.push_back(false);
        // Valid bars, but nullResult makes the result pointer null.
        bars.push_back(owned[0].data());
        counts.push_back(200);
        nullResult.push_back(true);
        bars.push_back(owned[0].data());
        // A count of 0 on valid bars; the helper still gives this history a one-element buffer.
        counts.push_back(0);
        nullResult.push_back(false);
    }
    std::int32_t k() const { return static_cast<std::int32_t>(bars.size()); }
};

// Returns the first non-OK status in history order, or ZENTRIK_OK when all are OK. A many call's
// own return value must match it: statuses {OK, X, Y} give X.
std::int32_t FirstFailure(const std::vector<std::int32_t>& statuses) {
    for (const std::int32_t s : statuses) {
        if (s != ZENTRIK_OK) return s;
    }
    return ZENTRIK_OK;
}

// Runs `many` and compares with `single` for every history.
template <class Single, class Many>
void ExpectManyEqualsSingles(const Histories& histories, Single&& single, Many&& many, const std::string& what) {
    const std::int32_t k = histories.k();
    std::vector<std::vector<double>> expected(static_cast<std::size_t>(k)), actual(static_cast<std::size_t>(k));
    std::vector<std::int32_t> expectedStatus(static_cast<std::size_t>(k));
    for (std::int32_t h = 0; h < k; ++h) {
        // At least one element, so the count-0 history still has a buffer whose single poisoned
        // value must survive both calls.
        const auto size = static_cast<std::size_t>(std::max(histories.counts[h], 1));
        expected[h].assign(size, kPoison);
        double* result = histories.nullResult[h] ? nullptr : expected[h].data();
        // The expected results and statuses come from one single call per history. They are made
        // once and reused for both thread counts.
        expectedStatus[h] = single(result, histories.counts[h], histories.bars[h]);
    }
    // One thread and two threads must each give exactly the single-call bits and statuses.
    for (const std::int32_t threads : {1, 2}) {
        std::vector<double*> results(static_cast<std::size_t>(k));
        for (std::int32_t h = 0; h < k; ++h) {
            // Re-poisoned before each run, so the two-thread run cannot pass on values left by the
            // one-thread run.
            actual[h].assign(expected[h].size(), kPoison);
            results[h] = histories.nullResult[h] ? nullptr : actual[h].data();
        }
        // Every status starts at -1, so the comparison also checks that the call wrote each
        // history's status.
        std::vector<std::int32_t> statuses(static_cast<std::size_t>(k), -1);
        const std::int32_t status = many(results.data(), threads, statuses.data());
        // ASSERT returns from this helper at the first mismatch, so the byte comparisons below run
        // only when the statuses match.
        ASSERT_EQ(statuses, expectedStatus) << what << ", threads " << threads;
        EXPECT_EQ(status, FirstFailure(expectedStatus)) << what;
        for (std::int32_t h = 0; h < k; ++h) {
            // memcmp compares bits, so not-a-number results and the sign of zero must match too.
            // For the null-result history neither buffer is passed, and both must still hold
            // kPoison.
            ASSERT_EQ(std::memcmp(actual[h].data(), expected[h].data(), expected[h].size() * sizeof(double)), 0)
                << what << ", history " << h << ", threads " << threads;
        }
    }
}

TEST(Many, EveryCatalogueNumberEqualsItsOwnCalls) {
    const Histories histories;
    // The loop includes -1 and ZENTRIK_CATALOGUE_SIZE itself, so the statuses for those two
    // numbers are compared as well.
    for (std::int32_t number = -1; number <= ZENTRIK_CATALOGUE_SIZE; ++number) {
        ExpectManyEqualsSingles(
            histories,
            [&](double* result, std::int32_t count, const Bar* bars) { return Indikator(number, result, count, bars); },
            [&](double* const* results, std::int32_t threads, std::int32_t* statuses) {
                return IndikatorMany(number, histories.k(), histories.bars.data(), histories.counts.data(), results,
                                     threads, statuses);
            },
            "number " + std::to_string(number));
    }
}

// The single call of named entry `name`.
const testing::NamedEntry& Entry(const char* name) {
    // Linear search by name through the test's own table of single calls.
    for (const testing::NamedEntry& entry : testing::NamedEntries()) {
        if (std::strcmp(entry.name, name) == 0) return entry;
    }
    // ADD_FAILURE is non-fatal, and the function must still return a reference. An unknown name
    // therefore falls back to the first entry after the failure is recorded.
    ADD_FAILURE() << name;
    return testing::NamedEntries()[0];
}

TEST(Many, EveryNamedEntryEqualsItsOwnCalls) {
    const Histories histories;
    // Each EntryInfo index must name one of the test's entries, so the two lists must be the same
    // size.
    ASSERT_EQ(EntryCount(), static_cast<std::int32_t>(testing::NamedEntries().size()));
    for (std::int32_t index = 0; index < EntryCount(); ++index) {
        ZentrikIndicatorInfo info{};
        // With a count of 100 and null values, EntryInfo reports each parameter's starting value.
        // These values form the first set and are what the null set must mean.
        ASSERT_EQ(EntryInfo(index, 100, nullptr, &info), ZENTRIK_OK);
        const testing::NamedEntry& entry = Entry(info.name);
        // Each parameter's own value, small and large ones, and refused ones.
        std::vector<std::vector<std::int32_t>> sets = {
            {info.parameters[0].value, info.parameters[1].value}, {2, 3}, {9, 30}, {40, 5}, {-3, 0}, {0, 0}};
        // An empty set gives the many call a null parameter pointer, while the single call gets
        // the starting values, so null must mean those values.
        sets.push_back({});  // NULL: each parameter's value
        for (const auto& set : sets) {
            // An entry with one parameter still receives p1; the single call and the many call get
            // the same pair either way.
            const std::int32_t p0 = set.empty() ? info.parameters[0].value : set[0];
            const std::int32_t p1 = set.empty() ? info.parameters[1].value : set[1];
            ExpectManyEqualsSingles(
                histories,
                [&](double* result, std::int32_t count, const Bar* bars) {
                    return entry.call(result, count, bars, p0, p1);
                },
                [&](double* const* results, std::int32_t threads, std::int32_t* statuses) {
                    // index selects the entry, and set.data() gives its two parameters, the same
                    // for all 19 histories.
                    return EntryMany(index, set.empty() ? nullptr : set.data(), histories.k(), histories.bars.data(),
                                     histories.counts.data(), results, threads, statuses);
                },
                std::string(info.name) + " " + std::to_string(p0) + "," + std::to_string(p1));
        }
    }
}

// EntryGrid runs one history with many parameter pairs. Each pair's row must equal that pair's
// single call.
TEST(Many, EveryNamedEntryGridEqualsItsOwnCalls) {
    // Four frames: 900 bars, 90 bars, 500 bars with a not-a-number close at bar 300, and 200 flat
    // bars at 100.0.
    std::vector<std::vector<Bar>> frames = {MakeHistory(900, kYenPair), MakeHistory(90, kEuroPair)};
    frames.push_back(MakeHistory(500, kEuroPair));
    frames.back()[300].close = std::numeric_limits<double>::quiet_NaN();
    frames.push_back(FlatHistory(200, 100.0));
    for (std::int32_t index = 0; index < EntryCount(); ++index) {
        ZentrikIndicatorInfo info{};
        ASSERT_EQ(EntryInfo(index, 100, nullptr, &info), ZENTRIK_OK);
        const testing::NamedEntry& entry = Entry(info.name);
        // Periods 1 .. 23 with a varying second parameter, then refused and
        // faulting values, then each parameter's own value twice.
        std::vector<std::int32_t> parameters;
        // Pairs are (p, p % 5 + 2p): p = 7 gives (7, 16), and p = 23 gives (23, 49).
        for (std::int32_t p = 1; p <= 23; ++p) {
            parameters.push_back(p);
            parameters.push_back(p % 5 + 2 * p);
        }
        // Periods 0, -4 and 400 with a second value of 3, then 7 with -1.
        for (const std::int32_t p : {0, -4, 400, 7}) {
            parameters.push_back(p);
            parameters.push_back(p == 7 ? -1 : 3);
        }
        // The starting pair appears twice, so duplicate pairs in one grid must give equal rows.
        for (int twice = 0; twice < 2; ++twice) {
            parameters.push_back(info.parameters[0].value);
            parameters.push_back(info.parameters[1].value);
        }
        // parameters holds the pairs flat, so k = 23 + 4 + 2 = 29 rows.
        const auto k = static_cast<std::int32_t>(parameters.size() / 2);
        for (const auto& bars : frames) {
            const auto count = static_cast<std::int32_t>(bars.size());
            // Row j starts at j * bars.size(), the same layout EntryGrid is given for its results.
            std::vector<double> expected(static_cast<std::size_t>(k) * bars.size(), kPoison);
            std::vector<std::int32_t> expectedStatus(static_cast<std::size_t>(k));
            for (std::int32_t j = 0; j < k; ++j) {
                // Each pair's single call writes its own row of the poisoned buffer and returns
                // its status.
                expectedStatus[j] = entry.call(expected.data() + std::size_t(j) * bars.size(), count, bars.data(),
                                               parameters[2 * j], parameters[2 * j + 1]);
            }
            for (const std::int32_t threads : {1, 2}) {
                std::vector<double> results(expected.size(), kPoison);
                std::vector<std::int32_t> statuses(static_cast<std::size_t>(k), -1);
                // Called with the whole poisoned matrix, the pairs as one flat array, and the one
                // frame shared by all rows.
                const std::int32_t status = EntryGrid(index, k, parameters.data(), results.data(), count, bars.data(),
                                                      threads, statuses.data());
                ASSERT_EQ(statuses, expectedStatus) << info.name << ", " << count << " bars";
                EXPECT_EQ(status, FirstFailure(expectedStatus));
                for (std::int32_t j = 0; j < k; ++j) {
                    // Rows are compared bit for bit, including those from the flat frame and the
                    // not-a-number frame.
                    ASSERT_EQ(std::memcmp(results.data() + std::size_t(j) * bars.size(),
                                          expected.data() + std::size_t(j) * bars.size(), bars.size() * sizeof(double)),
                              0)
                        << info.name << " set " << j << ", " << count << " bars, threads " << threads;
                }
            }
        }
    }
}

// Each malformed call must return its error without writing any status or result.
TEST(Many, RefusesBadArgumentsBeforeTouchingAnything) {
    const std::vector<Bar> history = MakeHistory(200, kYenPair);
    const Bar* bars[] = {history.data()};
    const std::int32_t counts[] = {200};
    std::vector<double> result(200, kPoison);
    double* results[] = {result.data()};
    std::int32_t statuses[] = {-1};
    const std::int32_t rsi = EntryIndex("RSI");
    // The pair passed to every EntryMany and EntryGrid call below.
    const std::int32_t period[] = {14, 0};
    // A null bars, counts or results array is an access violation.
    EXPECT_EQ(IndikatorMany(0, 1, nullptr, counts, results, 1, statuses), ZENTRIK_EAccessViolation);
    EXPECT_EQ(IndikatorMany(0, 1, bars, nullptr, results, 1, statuses), ZENTRIK_EAccessViolation);
    EXPECT_EQ(IndikatorMany(0, 1, bars, counts, nullptr, 1, statuses), ZENTRIK_EAccessViolation);
    // Zero histories is a range error, as are a negative history count and entry indexes -1 and
    // EntryCount().
    EXPECT_EQ(IndikatorMany(0, 0, bars, counts, results, 1, statuses), ZENTRIK_ERangeError);
    EXPECT_EQ(EntryMany(rsi, period, 1, nullptr, counts, results, 1, statuses), ZENTRIK_EAccessViolation);
    EXPECT_EQ(EntryMany(rsi, period, -1, bars, counts, results, 1, statuses), ZENTRIK_ERangeError);
    EXPECT_EQ(EntryMany(EntryCount(), period, 1, bars, counts, results, 1, statuses), ZENTRIK_ERangeError);
    EXPECT_EQ(EntryMany(-1, period, 1, bars, counts, results, 1, statuses), ZENTRIK_ERangeError);
    // For EntryGrid, a null parameters, results or bars pointer is an access violation. Zero
    // pairs, zero bars or an index past the entries is a range error.
    EXPECT_EQ(EntryGrid(rsi, 1, nullptr, result.data(), 200, history.data(), 1, statuses), ZENTRIK_EAccessViolation);
    EXPECT_EQ(EntryGrid(rsi, 1, period, nullptr, 200, history.data(), 1, statuses), ZENTRIK_EAccessViolation);
    EXPECT_EQ(EntryGrid(rsi, 1, period, result.data(), 200, nullptr, 1, statuses), ZENTRIK_EAccessViolation);
    EXPECT_EQ(EntryGrid(rsi, 0, period, result.data(), 200, history.data(), 1, statuses), ZENTRIK_ERangeError);
    EXPECT_EQ(EntryGrid(rsi, 1, period, result.data(), 0, history.data(), 1, statuses), ZENTRIK_ERangeError);
    EXPECT_EQ(EntryGrid(EntryCount(), 1, period, result.data(), 200, history.data(), 1, statuses), ZENTRIK_ERangeError);
    // No refused call wrote the status or any result.
    EXPECT_EQ(statuses[0], -1);
    for (const double value : result) ASSERT_EQ(value, kPoison);
    // Statuses may be null.
    EXPECT_EQ(EntryMany(rsi, period, 1, bars, counts, results, 1, nullptr), ZENTRIK_OK);
}

}  // namespace
}  // namespace zentrik

namespace zentrik {
namespace {

// The relative strength's fall is the negated rise: against the two
// subtractions it replaces, the same bits of both moves and the same
// floating-point flags for every pair of special and ordinary prices.
TEST(Many, StrengthFallIsTheNegatedRise) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Signed zeros, neighbouring prices, values near the double limits whose differences overflow,
    // subnormals, a value one ulp above 1, infinities, not-a-numbers of both signs and small
    // numbers together produce every kind of move.
    const double values[] = {0.0,    -0.0,     1.0,       -1.0,     110.25,        110.26,  1e308,
                             -1e308, 4.9e-324, -4.9e-324, 2.2e-308, 1.0 + 0x1p-52, 0x1p-54, inf,
                             -inf,   nan,      -nan,      1.1e-16,  3.0,           1e-300};
    for (const double a : values) {
        for (const double b : values) {
            // Expected up is max(0, a - b), so StrengthMoves reads this pair as the earlier price
            // b and the later price a.
            double series[2] = {b, a};
            // Flags are cleared so that only the reference's own operations raise them.
            std::feclearexcept(FE_ALL_EXCEPT);
            // The reference computes both moves by separate subtractions in extended precision,
            // each rounded to double, then keeps the larger of zero and the move.
            const double d = ToDouble(Extended(a) - b);
            const double fall = ToDouble(Extended(b) - a);
            const double upExpected = SelectMaxOfTwo(0.0, d);
            const double downExpected = SelectMaxOfTwo(0.0, fall);
            // The moves are in memory before the flags are read.
            asm volatile("" : : "m"(upExpected), "m"(downExpected) : "memory");
            // Only invalid, division-by-zero and overflow are compared; inexact and underflow are
            // left out.
            const int flagsExpected = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
            std::feclearexcept(FE_ALL_EXCEPT);
            double up = -1.0, down = -1.0;
            // Read afresh, so that nothing computed above is reused.
            asm volatile("" : "+m"(series) : : "memory");
            StrengthMoves(series, 1, up, down);
            asm volatile("" : : "m"(up), "m"(down) : "memory");
            const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
            std::feclearexcept(FE_ALL_EXCEPT);
            // Bits are compared, so zero signs and not-a-number bits must match the two
            // subtractions exactly.
            EXPECT_EQ(std::memcmp(&up, &upExpected, sizeof up), 0) << a << " " << b;
            EXPECT_EQ(std::memcmp(&down, &downExpected, sizeof down), 0) << a << " " << b;
            EXPECT_EQ(flags, flagsExpected) << a << " " << b;
        }
    }
}

}  // namespace
}  // namespace zentrik
