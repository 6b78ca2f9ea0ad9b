// The BrainTrend family and its weighted true range.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Histories.h"
#include "kernels/BrainTrend.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

constexpr double kStep = 0.01;  // the price step of a yen pair

// Bars whose close follows `closes`, high and low `half` either side.
testing::PriceColumnsOf Around(const std::vector<double>& closes, double half = 0.05) {
    testing::PriceColumnsOf c;
    for (double p : closes) {
        c.high.push_back(p + half);
        c.low.push_back(p - half);
        c.close.push_back(p);
    }
    return c;
}

// 100 + 0.25 i up to bar `turn`, falling by 0.25 per bar after it.
std::vector<double> RiseThenFall(int count, int turn) {
    std::vector<double> closes;
    for (int i = 0; i < count; ++i) closes.push_back(i <= turn ? 100.0 + 0.25 * i : 100.0 + 0.25 * (2 * turn - i));
    return closes;
}

TEST(BrainTrend, WeightedTrueRange) {
    const auto c = Around({10.0, 10.5, 10.25, 11.0}, 0.125);
    std::vector<double> tr(4, -1.0), weighted(4, -1.0);
    WeightedTrueRange(tr.data(), c.high.data(), c.low.data(), c.close.data(), 3, 1);
    EXPECT_EQ(tr[0], 10.0) << "bar 0 carries the first close";
    // |low - close'| = 0.375, |high - close'| = 0.625, |high - low'| = 0.75.
    EXPECT_EQ(tr[1], 0.75);
    WeightedTrueRange(weighted.data(), c.high.data(), c.low.data(), c.close.data(), 3, 2);
    // tr[0] = 0 enters bar 1 with weight 1: (1 * 0 + 2 * 0.75) / 3.
    EXPECT_EQ(weighted[1], 0.5);
    EXPECT_EQ(weighted[3], ToDouble((Extended(tr[2]) + Extended(2.0L) * tr[3]) / 3.0L));
    std::vector<double> untouched(4, -1.0);
    WeightedTrueRange(untouched.data(), c.high.data(), c.low.data(), c.close.data(), 3, 0);
    EXPECT_EQ(untouched, std::vector<double>(4, -1.0));
}

TEST(BrainTrend, StatesFlipWithTheMove) {
    // Rising to bar 229, falling after it. BrainTrend-1: the stochastic is
    // 100 while rising (state 2: line 1 = low, line 2 = high) and 0 while
    // falling (state 1: line 1 = high, line 2 = low). BrainTrend-2: the river
    // turns rising on bar 200 and falling a few bars after the top.
    const auto c = Around(RiseThenFall(260, 229));
    const std::int32_t count = c.count();
    std::vector<double> a1(count, 0.0), a2(count, 0.0), b1(count, 0.0), b2(count, 0.0);
    BrainTrend1Lines(a1.data(), a2.data(), c.high.data(), c.low.data(), c.close.data(), count);
    BrainTrend2Lines(b1.data(), b2.data(), c.high.data(), c.low.data(), c.close.data(), count, kStep);
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(a1[i] == 0.0 && a2[i] == 0.0 && b1[i] == 0.0 && b2[i] == 0.0);
    for (int i = 200; i <= 229; ++i) {
        EXPECT_EQ(a1[i], c.low[i]) << i;
        EXPECT_EQ(a2[i], c.high[i]) << i;
        EXPECT_EQ(b1[i], c.high[i]) << i;
        EXPECT_EQ(b2[i], c.low[i]) << i;
    }
    for (int i = 240; i < count; ++i) {
        EXPECT_EQ(a1[i], c.high[i]) << i;
        EXPECT_EQ(a2[i], c.low[i]) << i;
        EXPECT_EQ(b1[i], c.low[i]) << i;
        EXPECT_EQ(b2[i], c.high[i]) << i;
    }

    // BrainTrendSig-2 marks each turn once: on bar 200 (line 1) and on the
    // bar where the river falls (line 2); 0 on every other bar.
    std::vector<double> s1(count, 0.0), s2(count, 0.0);
    BrainTrendSig2Lines(s1.data(), s2.data(), c.high.data(), c.low.data(), c.close.data(), count, kStep);
    int marks1 = 0, marks2 = 0;
    for (int i = 200; i < count; ++i) {
        EXPECT_FALSE(s1[i] != 0.0 && s2[i] != 0.0) << i;
        marks1 += s1[i] != 0.0;
        marks2 += s2[i] != 0.0;
    }
    EXPECT_EQ(marks1, 1);
    EXPECT_EQ(marks2, 1);
    EXPECT_GT(s1[200], 0.0);
    EXPECT_LT(s1[200], c.low[200]);
}

TEST(BrainTrend, NeutralStochasticWritesZeros) {
    // A flat close with a range: the stochastic of a close in the middle of
    // its range is 50, neither below 47 nor above 53.
    const std::vector<double> closes(230, 110.0);
    const auto c = Around(closes);
    std::vector<double> l1(230, 3.0), l2(230, 3.0);
    BrainTrend1Lines(l1.data(), l2.data(), c.high.data(), c.low.data(), c.close.data(), 230);
    for (int i = 200; i < 230; ++i) ASSERT_TRUE(l1[i] == 0.0 && l2[i] == 0.0) << i;
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(l1[i] == 3.0 && l2[i] == 3.0) << i;
}

TEST(BrainTrend, StopsRatchetAndRestart) {
    const auto c = Around(RiseThenFall(280, 229));
    const std::int32_t count = c.count();
    std::vector<double> s1(count, 0.0), s2(count, 0.0);
    BrainTrendStop1Lines(s1.data(), s2.data(), c.high.data(), c.low.data(), c.close.data(), count);
    // Rising: the stop sits on line 2 below the lows and never falls;
    // falling: on line 1 above the highs and never rises.
    for (int i = 201; i <= 229; ++i) {
        EXPECT_EQ(s1[i], 0.0);
        EXPECT_GE(s2[i], s2[i - 1]) << i;
        EXPECT_LT(s2[i], c.low[i]) << i;
    }
    for (int i = 241; i < count; ++i) {
        EXPECT_EQ(s2[i], 0.0);
        EXPECT_LE(s1[i], s1[i - 1]) << i;
        EXPECT_GT(s1[i], c.high[i]) << i;
    }

    std::vector<double> t1(count, 0.0), t2(count, 0.0);
    BrainTrendStop2Lines(t1.data(), t2.data(), c.high.data(), c.low.data(), c.close.data(), count, kStep);
    // The river turns rising on bar 200: the stop starts from lo - c/3.
    EXPECT_EQ(t1[200], 0.0);
    EXPECT_LT(t2[200], c.low[200]);
    int restarts = 0;
    for (int i = 201; i < count; ++i) {
        if (t1[i] != 0.0 && t1[i - 1] == 0.0) {
            ++restarts;
            EXPECT_GT(t1[i], c.high[i]) << "restarted above the price at " << i;
        }
    }
    EXPECT_EQ(restarts, 1);
}

TEST(BrainTrend, FewerThan201BarsWriteNothing) {
    const auto c = Around(RiseThenFall(200, 150));
    using Kernel = void (*)(double*, double*, const double*, const double*, const double*, std::int32_t);
    using RiverKernel = void (*)(double*, double*, const double*, const double*, const double*, std::int32_t, double);
    const std::vector<Kernel> kernels = {
        BrainTrend1Lines, BrainTrendStop1Lines,
        [](double* a, double* b, const double* h, const double* l, const double* cl, std::int32_t n) {
            for (RiverKernel k : {BrainTrend2Lines, BrainTrendSig2Lines, BrainTrendStop2Lines})
                k(a, b, h, l, cl, n, kStep);
        }};
    for (Kernel kernel : kernels) {
        std::vector<double> l1(200, 2.0), l2(200, 2.0);
        kernel(l1.data(), l2.data(), c.high.data(), c.low.data(), c.close.data(), 200);
        EXPECT_EQ(l1, std::vector<double>(200, 2.0));
        EXPECT_EQ(l2, std::vector<double>(200, 2.0));
    }
}

}  // namespace
}  // namespace zentrik
