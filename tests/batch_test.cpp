// IndikatorBatch gives every number exactly its Indikator result and status,
// whatever the thread count, order and repetition of the numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Histories.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using testing::FlatHistory;
using testing::kEuroPair;
using testing::kYenPair;
using testing::MakeHistory;

TEST(Batch, EveryNumberEqualsItsOwnCall) {
    const std::vector<std::vector<Bar>> histories = {MakeHistory(1001, kYenPair), MakeHistory(300, kEuroPair),
                                                     FlatHistory(120, 1.25)};
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = ZENTRIK_CATALOGUE_SIZE; n >= -2; --n) numbers.push_back(n);  // reversed, with unknowns
    numbers.push_back(200);  // repeated numbers and numbers sharing a kernel run
    numbers.push_back(425);
    numbers.push_back(0);
    const auto k = static_cast<std::int32_t>(numbers.size());
    for (const auto& bars : histories) {
        const auto count = static_cast<std::int32_t>(bars.size());
        std::vector<double> expected(numbers.size() * bars.size());
        std::vector<std::int32_t> expectedStatus(numbers.size());
        for (std::size_t j = 0; j < numbers.size(); ++j) {
            expectedStatus[j] = Indikator(numbers[j], expected.data() + j * bars.size(), count, bars.data());
        }
        for (const std::int32_t threads : {1, 2, 5, 0}) {
            SCOPED_TRACE(threads);
            std::vector<double> results(numbers.size() * bars.size(), -1.0);
            std::vector<std::int32_t> statuses(numbers.size(), -1);
            const std::int32_t status =
                IndikatorBatch(numbers.data(), k, results.data(), count, bars.data(), threads, statuses.data());
            ASSERT_EQ(statuses, expectedStatus);
            std::int32_t firstFailure = ZENTRIK_OK;
            for (const std::int32_t s : expectedStatus) {
                if (firstFailure == ZENTRIK_OK) firstFailure = s;
            }
            EXPECT_EQ(status, firstFailure);
            for (std::size_t j = 0; j < numbers.size(); ++j) {
                ASSERT_EQ(std::memcmp(results.data() + j * bars.size(), expected.data() + j * bars.size(),
                                      bars.size() * sizeof(double)),
                          0)
                    << "number " << numbers[j];
            }
        }
    }
}

TEST(Batch, RefusesBadArgumentsBeforeTouchingAnything) {
    const std::vector<Bar> bars = MakeHistory(20, kYenPair);
    const std::int32_t number = 0;
    std::vector<double> results(20, 7.0);
    EXPECT_EQ(IndikatorBatch(nullptr, 1, results.data(), 20, bars.data(), 1, nullptr), ZENTRIK_EAccessViolation);
    EXPECT_EQ(IndikatorBatch(&number, 1, nullptr, 20, bars.data(), 1, nullptr), ZENTRIK_EAccessViolation);
    EXPECT_EQ(IndikatorBatch(&number, 1, results.data(), 20, nullptr, 1, nullptr), ZENTRIK_EAccessViolation);
    EXPECT_EQ(IndikatorBatch(&number, 0, results.data(), 20, bars.data(), 1, nullptr), ZENTRIK_ERangeError);
    EXPECT_EQ(IndikatorBatch(&number, 1, results.data(), 0, bars.data(), 1, nullptr), ZENTRIK_ERangeError);
    for (const double v : results) EXPECT_EQ(v, 7.0);
    EXPECT_EQ(IndikatorBatch(&number, 1, results.data(), 20, bars.data(), -3, nullptr), ZENTRIK_OK);
}

}  // namespace
}  // namespace zentrik
