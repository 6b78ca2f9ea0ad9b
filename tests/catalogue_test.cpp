// Indikator and the recipe table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Histories.h"
#include "catalogue/Catalogue.h"
#include "kernels/MovingAverages.h"
#include "numeric/Extended.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using testing::kEuroPair;
using testing::kYenPair;
using testing::MakeHistory;

// Runs Indikator on a result array prefilled with -1.0, so any element the entry leaves unwritten
// stays visible in comparisons. A status other than ZENTRIK_OK fails the current test and names
// the number, but the array is still returned.
std::vector<double> Catalogue(int number, const std::vector<Bar>& bars) {
    std::vector<double> result(bars.size(), -1.0);
    EXPECT_EQ(Indikator(number, result.data(), static_cast<int32_t>(bars.size()), bars.data()), ZENTRIK_OK)
        << "number " << number;
    return result;
}

TEST(Catalogue, TableIsConsistent) {
    // The table checks itself; this test only requires its fault count to be zero.
    EXPECT_EQ(catalogue::CountTableFaults(), 0) << "a number claimed twice, or a period outside the table";
}

TEST(Catalogue, UnknownNumbersGiveZeros) {
    const auto bars = MakeHistory(120, kYenPair);
    // Numbers outside the catalogue, including both int32 extremes, must still return ZENTRIK_OK
    // (the helper expects it) and overwrite every -1.0 with 0.0.
    for (int number : {461, -1, 1000, INT32_MIN, INT32_MAX}) {
        for (double v : Catalogue(number, bars)) ASSERT_EQ(v, 0.0) << number;
    }
}

// Numbers 0 .. 26 are the three averages over the first nine periods.
TEST(Catalogue, AveragesOverThePeriodTable) {
    using Kernel = void (*)(double*, const double*, std::int32_t, std::int32_t);
    // Number n selects kernel n / 9 and period kPeriodTable[n % 9]. For example, 13 is the
    // exponential average (13 / 9 = 1) over the fifth period of the table (13 % 9 = 4).
    const Kernel kernels[] = {SimpleAverage, ExponentialAverage, WeightedAverage};
    for (const auto& shape : {kYenPair, kEuroPair}) {
        for (int count : {1001, 3000}) {
            const auto bars = MakeHistory(count, shape);
            const auto closes = testing::Closes(bars);
            for (int number = 0; number <= 26; ++number) {
                std::vector<double> expected(static_cast<std::size_t>(count));
                // The kernels take the index of the last bar, not the bar count.
                kernels[number / 9](expected.data(), closes.data(), catalogue::kPeriodTable[number % 9], count - 1);
                EXPECT_EQ(Catalogue(number, bars), expected) << "number " << number;
            }
        }
    }
}

TEST(Catalogue, WorkedExamplesOfTheFirstNumbers) {
    const auto bars = MakeHistory(1001, kYenPair);
    // Number 0 is the simple average; its first element is the first close, unchanged.
    EXPECT_EQ(Catalogue(0, bars)[0], bars[0].close);
    const auto ema = Catalogue(9, bars);
    // Number 9, the exponential average, copies the closes through its 51-bar lead-in (indices 0
    // to 50).
    for (int i = 0; i <= 50; ++i) EXPECT_EQ(ema[i], bars[i].close);
    // Number 18, the weighted average over period 3, at index 1 is (close0 + 2 * close1) / 3. Each
    // step runs in Extended precision and is rounded to double, as the library does.
    const double weighted = ToDouble(Extended(bars[0].close) + Extended(bars[1].close) * 2.0);
    EXPECT_EQ(Catalogue(18, bars)[1], ToDouble(Extended(weighted) / 3.0));
    // Consecutive calls do not see each other.
    const auto three = Catalogue(0, bars);
    // Number 1 is the simple average over period 5: at index 10 it is the sum of closes 6 to 10
    // divided by 5. Number 0, computed just before, must leave nothing behind that changes this.
    const auto five = Catalogue(1, bars);
    double sum = 0.0;
    for (int j = 6; j <= 10; ++j) sum = ToDouble(Extended(sum) + bars[j].close);
    EXPECT_EQ(five[10], ToDouble(Extended(sum) / 5.0L));
    EXPECT_NE(three[10], five[10]);
}

TEST(Catalogue, NamedAveragesEqualTheirNumbers) {
    for (const auto& shape : {kYenPair, kEuroPair}) {
        const auto bars = MakeHistory(1001, shape);
        std::vector<double> named(1001);
        // The named entries with parameter 3 must equal numbers 0, 9 and 18, which also shows that
        // kPeriodTable[0] is 3.
        ASSERT_EQ(Srednee(named.data(), 1001, bars.data(), 3), ZENTRIK_OK);
        EXPECT_EQ(named, Catalogue(0, bars));
        ASSERT_EQ(SredneeX(named.data(), 1001, bars.data(), 3), ZENTRIK_OK);
        EXPECT_EQ(named, Catalogue(9, bars));
        ASSERT_EQ(SredneeW(named.data(), 1001, bars.data(), 3), ZENTRIK_OK);
        EXPECT_EQ(named, Catalogue(18, bars));
    }
}

TEST(Catalogue, ShortHistoriesStayInsideTheArrays) {
    for (int count = 1; count <= 60; ++count) {
        const auto bars = MakeHistory(count, kYenPair);
        for (int number = 0; number < ZENTRIK_CATALOGUE_SIZE; ++number) {
            // The result has exactly count elements, so any write past the last bar leaves the
            // array. The status is only checked to be in range, not required to be OK.
            std::vector<double> result(static_cast<std::size_t>(count));
            const int32_t status = Indikator(number, result.data(), count, bars.data());
            EXPECT_GE(status, 0);
            EXPECT_LE(status, ZENTRIK_EOther);
        }
    }
}

}  // namespace
}  // namespace zentrik
