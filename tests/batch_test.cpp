// IndikatorBatch gives every number exactly its Indikator result and status,
// whatever the thread count, order and repetition of the numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Histories.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using namespace testing;  // the histories

TEST(Batch, EveryNumberEqualsItsOwnCall) {
    const std::vector<std::vector<Bar>> histories = {MakeHistory(1001, kYenPair), MakeHistory(300, kEuroPair),
                                                     FlatHistory(120, 1.25)};
    std::vector<std::int32_t> numbers;
    // The loop runs from ZENTRIK_CATALOGUE_SIZE down to -2, so it gives CATALOGUE_SIZE + 3
    // numbers, and three of them (ZENTRIK_CATALOGUE_SIZE, -1 and -2) lie outside 0 ..
    // CATALOGUE_SIZE - 1.
    for (std::int32_t n = ZENTRIK_CATALOGUE_SIZE; n >= -2; --n) numbers.push_back(n);  // reversed, with unknowns
    numbers.push_back(200);  // repeated numbers and numbers sharing a kernel run
    numbers.push_back(425);
    numbers.push_back(0);
    const auto k = static_cast<std::int32_t>(numbers.size());
    for (const auto& bars : histories) {
        const auto count = static_cast<std::int32_t>(bars.size());
        // Number j owns the slot of bars.size() doubles at offset j * bars.size(), the same layout
        // the batch writes into results.
        std::vector<double> expected(numbers.size() * bars.size());
        std::vector<std::int32_t> expectedStatus(numbers.size());
        for (std::size_t j = 0; j < numbers.size(); ++j) {
            // Each number is run alone here, so an unknown number's status and whatever its call
            // leaves in its slot become what the batch must reproduce.
            expectedStatus[j] = Indikator(numbers[j], expected.data() + j * bars.size(), count, bars.data());
        }
        for (const std::int32_t threads : {1, 2, 5, 0}) {
            SCOPED_TRACE(threads);
            // expected starts as zeros and results as -1.0, so a slot the single call leaves
            // untouched still requires the batch to write zeros there, and a slot the batch skips
            // fails the comparison.
            std::vector<double> results(numbers.size() * bars.size(), -1.0);
            std::vector<std::int32_t> statuses(numbers.size(), -1);
            const std::int32_t status =
                IndikatorBatch(numbers.data(), k, results.data(), count, bars.data(), threads, statuses.data());
            // ASSERT stops this thread count on a status mismatch before the slower byte
            // comparisons run.
            ASSERT_EQ(statuses, expectedStatus);
            // The expected return is the first non-OK status in the order of the numbers, or
            // ZENTRIK_OK if every call succeeds: statuses {OK, E, OK, F} give E, because
            // assignment stops once firstFailure is no longer OK.
            std::int32_t firstFailure = ZENTRIK_OK;
            for (const std::int32_t s : expectedStatus) {
                if (firstFailure == ZENTRIK_OK) firstFailure = s;
            }
            EXPECT_EQ(status, firstFailure);
            for (std::size_t j = 0; j < numbers.size(); ++j) {
                // memcmp compares bits, so NaN payloads and signed zeros must match too, which ==
                // on doubles would not check.
                ASSERT_EQ(std::memcmp(results.data() + j * bars.size(), expected.data() + j * bars.size(),
                                      bars.size() * sizeof(double)),
                          0)
                    << "number " << numbers[j];
            }
        }
    }
}

// Histories a hostile feed could send: not-a-number prices (among them the
// close that the point size rule samples), infinities, subnormal prices,
// and a mixture with signed zeros and NaN of distinct payloads.
struct HostileHistory {
    std::string name;
    std::vector<Bar> bars;
    // The subnormal history sets this to false, so no failing number is demanded there.
    bool faults = true;  // some number reports a floating-point fault on it
};

// The mask keeps the payload within the fraction bits below the quiet bit, so the fixed bits are
// never overwritten and the value stays a quiet NaN even for payload 0; memcpy moves the bits into
// the double.
double NaNWithPayload(std::uint64_t payload) {
    std::uint64_t bits = 0x7FF8000000000000ull | (payload & 0x0007FFFFFFFFFFFFull);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::vector<HostileHistory> HostileHistories() {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    std::vector<HostileHistory> histories;

    std::vector<Bar> nanCloses = MakeHistory(300, kYenPair);
    for (const int i : {17, 100, 101, 250}) nanCloses[static_cast<std::size_t>(i)].close = kNaN;
    histories.push_back({"NaN closes, one sampled by the point size rule", nanCloses});

    std::vector<Bar> nanLate = MakeHistory(300, kEuroPair);
    // Every seventh close from bar 210 to bar 294 (13 bars) becomes NaN; bar 230 is not among
    // them, so its NaN open is that bar's only odd price.
    for (int i = 210; i < 300; i += 7) nanLate[static_cast<std::size_t>(i)].close = kNaN;
    nanLate[230].open = kNaN;
    histories.push_back({"NaN closes and an open late in the history", nanLate});

    // One infinity in each of the four price fields, with both signs.
    std::vector<Bar> infinite = MakeHistory(300, kYenPair);
    infinite[40].high = kInf;
    infinite[120].low = -kInf;
    infinite[205].close = kInf;
    infinite[260].open = -kInf;
    histories.push_back({"infinite prices", infinite});

    std::vector<Bar> subnormal = MakeHistory(300, kEuroPair);
    // 1e-310 is below the smallest normal double (about 2.2e-308), so the scaled prices are pushed
    // into or near the subnormal range.
    for (Bar& bar : subnormal) {
        bar.open *= 1e-310;
        bar.high *= 1e-310;
        bar.low *= 1e-310;
        bar.close *= 1e-310;
    }
    histories.push_back({"subnormal prices", subnormal, false});

    std::vector<Bar> mixture = MakeHistory(1001, kYenPair);
    for (std::size_t i = 0; i < mixture.size(); ++i) {
        Bar& bar = mixture[i];
        // i % 97 alters at most one field group per bar; over 1001 bars case 3 hits 11 bars (3,
        // 100, ..., 973) and case 53 hits 10, each NaN with a payload that depends on i.
        switch (i % 97) {
            case 3: bar.close = NaNWithPayload(i); break;
            case 11: bar.high = kInf; break;
            case 19: bar.low = -kInf; break;
            case 29:
                bar.open = -0.0;
                bar.close = 0.0;
                break;
            case 41:
                // 4.9e-324 is the smallest positive subnormal; the low takes its negative, so this
                // bar's low lies below zero.
                bar.close = 4.9e-324;
                bar.low = -4.9e-324;
                break;
            case 53:
                bar.high = NaNWithPayload(i * 31 + 1);
                bar.low = NaNWithPayload(i * 7 + 2);
                break;
            default: break;
        }
    }
    histories.push_back({"mixture of NaN payloads, infinities, signed zeros and subnormals", mixture});
    return histories;
}

// Every number's status and result in the batch equal its own call's on
// every hostile history, with 1, 2 and 8 threads: the flags raised by a
// kernel run that the batch copies travel with the copy, and the point size
// rule runs in each number's own status scope.
TEST(Batch, StatusesEqualSingleCallsOnHostileHistories) {
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = 0; n < ZENTRIK_CATALOGUE_SIZE; ++n) numbers.push_back(n);
    numbers.push_back(-1);
    numbers.push_back(ZENTRIK_CATALOGUE_SIZE);
    numbers.push_back(58);  // repeated numbers that copy a kept run
    numbers.push_back(54);
    const auto k = static_cast<std::int32_t>(numbers.size());
    for (const HostileHistory& history : HostileHistories()) {
        SCOPED_TRACE(history.name);
        const std::vector<Bar>& bars = history.bars;
        const auto count = static_cast<std::int32_t>(bars.size());
        std::vector<double> expected(numbers.size() * bars.size());
        std::vector<std::int32_t> expectedStatus(numbers.size());
        // failing counts the numbers whose own call returns a non-OK status on this history.
        std::size_t failing = 0;
        for (std::size_t j = 0; j < numbers.size(); ++j) {
            expectedStatus[j] = Indikator(numbers[j], expected.data() + j * bars.size(), count, bars.data());
            if (expectedStatus[j] != ZENTRIK_OK) ++failing;
        }
        // On a history meant to fault, at least one failing number is required, or the status
        // comparison below would only compare successes.
        if (history.faults) {
            EXPECT_GT(failing, 0u) << "the history raises no fault: it tests nothing";
        }
        for (const std::int32_t threads : {1, 2, 8}) {
            SCOPED_TRACE(threads);
            std::vector<double> results(numbers.size() * bars.size(), -1.0);
            std::vector<std::int32_t> statuses(numbers.size(), -1);
            // The return value is not checked here; only each number's status and slot are
            // compared.
            IndikatorBatch(numbers.data(), k, results.data(), count, bars.data(), threads, statuses.data());
            for (std::size_t j = 0; j < numbers.size(); ++j) {
                EXPECT_EQ(statuses[j], expectedStatus[j]) << "number " << numbers[j];
                EXPECT_EQ(std::memcmp(results.data() + j * bars.size(), expected.data() + j * bars.size(),
                                      bars.size() * sizeof(double)),
                          0)
                    << "number " << numbers[j];
            }
        }
    }
}

// Each bad call must return its error, and the check of results afterwards shows that none of the
// five wrote into it; statuses is null throughout, which the last call shows is accepted.
TEST(Batch, RefusesBadArgumentsBeforeTouchingAnything) {
    const std::vector<Bar> bars = MakeHistory(20, kYenPair);
    const std::int32_t number = 0;
    std::vector<double> results(20, 7.0);
    // A null numbers, results or bars pointer gives ZENTRIK_EAccessViolation.
    EXPECT_EQ(IndikatorBatch(nullptr, 1, results.data(), 20, bars.data(), 1, nullptr), ZENTRIK_EAccessViolation);
    EXPECT_EQ(IndikatorBatch(&number, 1, nullptr, 20, bars.data(), 1, nullptr), ZENTRIK_EAccessViolation);
    EXPECT_EQ(IndikatorBatch(&number, 1, results.data(), 20, nullptr, 1, nullptr), ZENTRIK_EAccessViolation);
    // A count of zero numbers or zero bars gives ZENTRIK_ERangeError.
    EXPECT_EQ(IndikatorBatch(&number, 0, results.data(), 20, bars.data(), 1, nullptr), ZENTRIK_ERangeError);
    EXPECT_EQ(IndikatorBatch(&number, 1, results.data(), 0, bars.data(), 1, nullptr), ZENTRIK_ERangeError);
    for (const double v : results) EXPECT_EQ(v, 7.0);
    // A negative thread count is not refused, and this call runs after results was checked, so its
    // writes do not matter.
    EXPECT_EQ(IndikatorBatch(&number, 1, results.data(), 20, bars.data(), -3, nullptr), ZENTRIK_OK);
}

}  // namespace
}  // namespace zentrik
