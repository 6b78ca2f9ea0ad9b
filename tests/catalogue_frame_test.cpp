// Indikator makes only the frame series that the number's recipe uses: every
// number gives, bit for bit, what its recipe gives on a frame with every
// series, and a number without a recipe only clears the result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "Histories.h"
#include "catalogue/Catalogue.h"
#include "frame/Frame.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

// memcmp compares raw bytes, so +0.0 and -0.0 differ, and a NaN matches only an identical NaN.
// Since Indikator's result starts as NaN while this one starts at 0, equal bits also mean every
// bar was written.
bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// The recipe of `number` on a frame that has every series.
std::vector<double> OnWholeFrame(std::int32_t number, const std::vector<Bar>& bars) {
    // Every column gets five trailing zeros, as in the catalogue's own frame. s1 and s2 are the
    // scratch series.
    const auto count = static_cast<std::int32_t>(bars.size());
    const auto size = bars.size() + 5;
    std::vector<double> open(size, 0.0), high(size, 0.0), low(size, 0.0), close(size, 0.0), time(size, 0.0);
    std::vector<double> s1(size, 0.0), s2(size, 0.0);
    std::vector<std::int32_t> signals(size, 0);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        open[i] = bars[i].open;
        high[i] = bars[i].high;
        low[i] = bars[i].low;
        close[i] = bars[i].close;
        time[i] = bars[i].time;
    }
    std::vector<double> result(bars.size(), 0.0);
    const catalogue::Frame frame{result.data(),  close.data(), high.data(), low.data(),
                                 open.data(),    time.data(),  s1.data(),   s2.data(),
                                 signals.data(), count,        count - 1,   PointSizeOf(count, bars.data())};
    // The status is dropped. RecipeTable is indexed directly by number, so this is only called for
    // 0 .. kNumbers - 1.
    ComputeWithStatus([&] { catalogue::RunRecipe(catalogue::RecipeTable()[static_cast<std::size_t>(number)], frame); });
    return result;
}

// Each number runs on 3, 240 and 1001 bars. Any of the four statuses is accepted, but the result
// must still match the whole-frame recipe bit for bit.
TEST(CatalogueFrame, EveryNumberMatchesItsRecipeOnTheWholeFrame) {
    for (const std::int32_t count : {3, 240, 1001}) {
        const std::vector<Bar> bars = testing::MakeHistory(count, testing::kEuroPair);
        std::vector<double> result(static_cast<std::size_t>(count));
        for (std::int32_t number = 0; number < catalogue::kNumbers; ++number) {
            SCOPED_TRACE(::testing::Message() << "number " << number << " count " << count);
            // A NaN fill makes any bar Indikator skips differ from the zero-started whole-frame
            // result.
            for (double& value : result) value = std::numeric_limits<double>::quiet_NaN();
            const std::int32_t status = Indikator(number, result.data(), count, bars.data());
            ASSERT_TRUE(status == ZENTRIK_OK || status == ZENTRIK_EZeroDivide || status == ZENTRIK_EInvalidOp ||
                        status == ZENTRIK_EOverflow)
                << status;
            ASSERT_TRUE(SameBits(result, OnWholeFrame(number, bars)));
        }
    }
}

TEST(CatalogueFrame, RecipesThatReadPricesAskForThem) {
    // The close-only moving averages ask for the close alone; a number
    // without a row asks for nothing.
    for (std::int32_t number = 0; number < catalogue::kNumbers; ++number) {
        const catalogue::Recipe& recipe = catalogue::RecipeTable()[static_cast<std::size_t>(number)];
        // The mask of columns the frame builds for this recipe; a recipe without a row must ask
        // for none.
        const unsigned columns = catalogue::FrameColumns(recipe);
        if (recipe.row == nullptr) {
            EXPECT_EQ(columns, 0u) << number;
            continue;
        }
        for (const catalogue::Stage& stage : recipe.row->stages) {
            if (stage.kernel == nullptr) continue;
            unsigned inputs = stage.kernel->inputs;
            // A stage whose close slot is not C reads no close column, so its kernel's close input
            // is not required.
            if (stage.close != catalogue::Slot::C) inputs &= ~static_cast<unsigned>(kInputClose);
            EXPECT_EQ(columns & inputs, inputs) << number;
            // Any stage whose kernel writes signals needs the signal column in the mask.
            if (stage.kernel->outputs & kWritesSignals) {
                EXPECT_NE(columns & kSignalColumn, 0u) << number;
            }
        }
    }
    // A default-constructed Recipe must also ask for no columns.
    catalogue::Recipe none;
    EXPECT_EQ(catalogue::FrameColumns(none), 0u);
}

TEST(CatalogueFrame, UnknownNumberOnlyClearsTheResult) {
    const std::vector<Bar> bars = testing::MakeHistory(50, testing::kYenPair);
    // Includes the extremes of int32 and the first number past the table.
    for (const std::int32_t number : {-1, catalogue::kNumbers, INT32_MIN, INT32_MAX}) {
        std::vector<double> result(bars.size(), 7.0);
        // The status must be ZENTRIK_OK, and every bar must be set to 0 from its prefilled 7.0.
        EXPECT_EQ(Indikator(number, result.data(), 50, bars.data()), ZENTRIK_OK);
        for (const double value : result) ASSERT_EQ(value, 0.0);
        // After the call, PointSize must read 0.01.
        EXPECT_EQ(PointSize.load(), 0.01);
    }
}

}  // namespace
}  // namespace zentrik
