// The RSX oscillator.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Histories.h"
#include "kernels/RsxOscillator.h"

namespace zentrik {
namespace {

using testing::Ramp;

std::vector<double> Rsx(const std::vector<double>& source, std::int32_t length, std::int32_t spare = 100) {
    std::vector<double> result(source.size(), -1.0);
    RsxOscillator(result.data(), source.data(), length, spare, static_cast<std::int32_t>(source.size()));
    return result;
}

TEST(RsxOscillator, ConstantSeriesGivesFiftyEverywhere) {
    for (double v : Rsx(std::vector<double>(300, 110.25), 21)) ASSERT_EQ(v, 50.0);
}

TEST(RsxOscillator, PublicationStartsAfterTheWarmUp) {
    struct Case {
        std::int32_t length;
        double step;
        int firstPublished;  // L: c passes L on bar L
        double published;
    };
    const Case cases[] = {
        {21, 0.01, 20, 100.0},  // L = 20
        {21, -0.01, 20, 0.0},
        {3, 0.01, 5, 100.0},  // length - 1 below 5: L = 5
        {3, -0.01, 5, 0.0},
    };
    for (const Case& c : cases) {
        const std::vector<double> result = Rsx(Ramp(200, 110.0, c.step), c.length);
        for (int i = 0; i < c.firstPublished; ++i) ASSERT_EQ(result[i], 50.0) << c.length << " bar " << i;
        EXPECT_NE(result[c.firstPublished], 50.0) << c.length;
        for (int i = c.firstPublished + 30; i < 200; ++i) {
            ASSERT_NEAR(result[i], c.published, 1e-9) << c.length << " bar " << i;
        }
    }
}

TEST(RsxOscillator, AFlatWarmUpRestarts) {
    // Flat for 50 bars, then rising: every warm-up that saw no move restarts
    // at the bar after c reaches L, so publication follows the first move.
    std::vector<double> source(50, 110.0);
    for (int i = 0; i < 100; ++i) source.push_back(110.0 + 0.01 * (i + 1));
    const std::vector<double> result = Rsx(source, 21);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(result[i], 50.0) << i;
    EXPECT_GT(result[149], 99.0);
}

TEST(RsxOscillator, SpareArgumentHasNoEffect) {
    const auto closes = testing::Closes(testing::MakeHistory(400, testing::kYenPair));
    EXPECT_EQ(Rsx(closes, 21, 100), Rsx(closes, 21, -7));
    const std::vector<double> result = Rsx(closes, 21);
    for (double v : result) ASSERT_TRUE(v >= 0.0 && v <= 100.0);
}

}  // namespace
}  // namespace zentrik
