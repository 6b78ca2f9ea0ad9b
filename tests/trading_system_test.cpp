// Trading-system evaluation: KachestvoMTS and its pieces.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

#include "evaluation/TradingSystem.h"
#include "numeric/Extended.h"
#include "zentrik/zentrik.h"

namespace zentrik::evaluation {
namespace {

// Fill byte: any byte of TradeStats that still holds it after a call is treated as not written.
constexpr unsigned char kUntouched = 0xA5;

TradeStats UntouchedStats() {
    TradeStats stats;
    std::memset(&stats, kUntouched, sizeof stats);
    return stats;
}

// True when the bytes [from, to) of stats still hold the fill pattern.
bool BytesUntouched(const TradeStats& stats, std::size_t from, std::size_t to) {
    // The offsets passed in, such as [44, 48), are byte positions within TradeStats.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&stats);
    for (std::size_t i = from; i < to; ++i) {
        if (bytes[i] != kUntouched) return false;
    }
    return true;
}

// A buy whose result is exactly `result` (point 1, no spread), opened on day
// k and closed half a day later.
Trade TradeWithResult(double result, int k, bool buy = true) {
    Trade trade{};
    // Trade k opens on day 40000 + k and closes half a day later, so trades are ordered by k. The
    // span from the first open to the last close is n - 0.5 days.
    trade.openTime = 40000.0 + k;
    trade.closeTime = 40000.5 + k;
    trade.closed = 1;
    trade.direction = buy ? 1 : 0;
    trade.spread = 0;
    trade.point = 1.0;
    trade.openPrice = 100.0;
    // TradeResult is (price move / point - spread) * 10 for a buy. With point 1 and spread 0, a
    // move of result / 10 gives exactly result. For example, a buy with result -30 closes at 97.
    trade.closePrice = buy ? 100.0 + result / 10 : 100.0 - result / 10;
    return trade;
}

std::vector<Trade> TradesWithResults(const std::vector<double>& results) {
    std::vector<Trade> trades;
    for (std::size_t k = 0; k < results.size(); ++k) {
        // Even indices are buys and odd ones sells.
        trades.push_back(TradeWithResult(results[k], static_cast<int>(k), k % 2 == 0));
    }
    return trades;
}

TradeStats Evaluate(const std::vector<Trade>& trades) {
    TradeStats stats = UntouchedStats();
    KachestvoMTS(trades.data(), static_cast<int32_t>(trades.size()), &stats);
    return stats;
}

// What the worked examples state: the counts and sums exactly, the runs
// test and the pessimistic return to within their rounding.
struct Counts {
    // The designated initialisers in the tests must follow this field order.
    std::int32_t buyCount, buyWins, buyLosses, sellCount;
    double sellAverage, grossProfit, grossLoss, profitFactor;
    std::int32_t maxLossStreak;
    double runsZ, pessimisticReturn;
};

void ExpectCounts(const TradeStats& stats, const Counts& expected) {
    EXPECT_EQ(stats.buyCount, expected.buyCount);
    EXPECT_EQ(stats.buyWins, expected.buyWins);
    EXPECT_EQ(stats.buyLosses, expected.buyLosses);
    EXPECT_EQ(stats.sellCount, expected.sellCount);
    EXPECT_EQ(stats.sellAverage, expected.sellAverage);
    EXPECT_EQ(stats.grossProfit, expected.grossProfit);
    EXPECT_EQ(stats.grossLoss, expected.grossLoss);
    EXPECT_EQ(stats.profitFactor, expected.profitFactor);
    EXPECT_EQ(stats.maxLossStreak, expected.maxLossStreak);
    EXPECT_NEAR(stats.runsZ, expected.runsZ, 1e-14);
    EXPECT_NEAR(stats.pessimisticReturn, expected.pessimisticReturn, 1e-12);
}

// Reference drawdown in O(n²): the largest fall from any total to a later one. The subtraction is
// done in Extended and then rounded, so maxDrawdown can be compared for exact equality. The result
// is 0 when the totals never fall, or when there are fewer than two.
double PairwiseDrawdown(const std::vector<double>& totals) {
    double drawdown = 0.0;
    for (std::size_t j = 0; j < totals.size(); ++j) {
        for (std::size_t l = 0; l < j; ++l) {
            const double fall = ToDouble(Extended(totals[l]) - totals[j]);
            if (fall > drawdown) drawdown = fall;
        }
    }
    return drawdown;
}

TEST(TradingSystem, ResultOfABuyAndOfASell) {
    Trade trade{};
    trade.closed = 1;
    trade.openPrice = 90.00;
    trade.closePrice = 90.50;
    trade.point = 0.01;
    trade.spread = 3;
    trade.direction = 1;
    // A 0.50 move at point 0.01 is 50 points. A buy gives (50 - 3) * 10 = 470 and a sell gives
    // -(50 + 3) * 10 = -530.
    EXPECT_EQ(TradeResult(trade), 470.0);
    trade.direction = 0;
    EXPECT_EQ(TradeResult(trade), -530.0);
    trade.direction = -1;  // anything but 1 is a sell
    EXPECT_EQ(TradeResult(trade), -530.0);
}

TEST(TradingSystem, WorkedExampleOfSixTrades) {
    const std::vector<double> results = {10, -5, -5, 20, -30, 10};
    const TradeStats stats = Evaluate(TradesWithResults(results));
    EXPECT_EQ(stats.tradeCount, 6);
    // The largest fall is 30, from the running total 20 down to -10.
    EXPECT_EQ(stats.maxDrawdown, 30.0);  // running totals 10, 5, 0, 20, -10, 0
    // Trades 0, 2 and 4 are buys. W L L W L W: 5 runs, X = 18,
    // D = sqrt(18 * 12 / 5). Pessimistic return:
    // (3 - sqrt 3) * 40/3 - (3 + sqrt 3) * 40/3 - 20.
    ExpectCounts(stats, {.buyCount = 3,
                         .buyWins = 1,
                         .buyLosses = 2,
                         .sellCount = 3,
                         .sellAverage = 25.0 / 3,
                         .grossProfit = 40.0,
                         .grossLoss = -40.0,
                         .profitFactor = 1.0,
                         .maxLossStreak = 2,
                         .runsZ = (6 * 4.5 - 18) / std::sqrt(18.0 * 12.0 / 5.0),
                         .pessimisticReturn = -80.0 / std::sqrt(3.0) - 20.0});
    // The sells are -5, 20 and 10, so 2 wins and an average of 25/3. The buys 10, -5 and -30
    // average -25/3.
    EXPECT_EQ(stats.sellWins, 2);
    EXPECT_EQ(stats.sellLosses, 1);
    EXPECT_EQ(stats.buyAverage, -25.0 / 3);
    // The results sum to zero, so the average, the mean-to-deviation ratio and the t statistic are
    // all zero.
    EXPECT_EQ(stats.averageResult, 0.0);
    EXPECT_EQ(stats.meanToDeviation, 0.0);
    EXPECT_EQ(stats.tStatistic, 0.0);
    EXPECT_EQ(stats.tConfidence, 0.0);
    // The span runs from the first open on day 40000 to the last close on day 40005.5, so 5.5
    // days.
    EXPECT_DOUBLE_EQ(stats.yearFactor, 365.0 / 5.5);
    EXPECT_TRUE(BytesUntouched(stats, 44, 48));
    EXPECT_TRUE(BytesUntouched(stats, 84, 88));
}

TEST(TradingSystem, AResultOfZero) {
    // 0 is a loss for the direction counts and the gross loss, neither a win
    // nor a loss for the pessimistic return, and keeps a losing streak going.
    const std::vector<double> results = {-10, 0, -10, 20, 0, 10};
    std::vector<Trade> trades;
    // TradeWithResult defaults to a buy, so all six trades are buys.
    for (std::size_t k = 0; k < results.size(); ++k) trades.push_back(TradeWithResult(results[k], int(k)));
    const TradeStats stats = Evaluate(trades);
    // Classes N N N W N W: 4 runs, W' = 2, L' = 4, X = 16.
    ExpectCounts(stats, {.buyCount = 6,
                         .buyWins = 2,
                         .buyLosses = 4,
                         .sellCount = 0,
                         .sellAverage = 0.0,
                         .grossProfit = 30.0,
                         .grossLoss = -20.0,
                         .profitFactor = 1.5,
                         .maxLossStreak = 2,
                         .runsZ = (6 * 3.5 - 16) / std::sqrt(16.0 * 10.0 / 5.0),
                         .pessimisticReturn = (2 - std::sqrt(2.0)) * 15 - (2 + std::sqrt(2.0)) * 10 - 20});
}

// With fewer than six trades only tradeCount, at bytes [8, 12), is written. With six, the
// statistics before and after it are written as well.
TEST(TradingSystem, FiveTradesWriteOnlyTheCount) {
    const std::vector<double> results = {10, -5, -5, 20, -30};
    const TradeStats five = Evaluate(TradesWithResults(results));
    EXPECT_EQ(five.tradeCount, 5);
    EXPECT_TRUE(BytesUntouched(five, 0, 8));
    EXPECT_TRUE(BytesUntouched(five, 12, sizeof(TradeStats)));

    std::vector<double> six = results;
    six.push_back(10);
    const TradeStats full = Evaluate(TradesWithResults(six));
    EXPECT_EQ(full.tradeCount, 6);
    EXPECT_FALSE(BytesUntouched(full, 0, 8));
    EXPECT_FALSE(BytesUntouched(full, 136, 144));
    EXPECT_TRUE(BytesUntouched(full, 44, 48));
    EXPECT_TRUE(BytesUntouched(full, 84, 88));
}

TEST(TradingSystem, TradesThatAreNotClosedCountNowhere) {
    const std::vector<double> results = {10, -5, -5, 20, -30, 10};
    const TradeStats reference = Evaluate(TradesWithResults(results));
    std::vector<Trade> trades = TradesWithResults(results);
    Trade ignored = TradeWithResult(1e6, -500);
    ignored.closed = 0;
    // The times are far outside the others, and point 0 would divide by zero. Any use of this
    // trade would change the bytes compared below.
    ignored.openTime = -1e9;
    ignored.closeTime = 1e9;
    ignored.point = 0.0;  // would be a division by zero if it were read as a trade
    // Unclosed trades sit at the front, the middle and the end, and all of them must be skipped.
    trades.insert(trades.begin(), ignored);
    trades.insert(trades.begin() + 3, ignored);
    trades.push_back(ignored);
    const TradeStats stats = Evaluate(trades);
    EXPECT_EQ(std::memcmp(&stats, &reference, sizeof stats), 0);

    std::vector<Trade> five = TradesWithResults({1, 2, 3, 4, 5, 6});
    five[2].closed = 0;
    // Five closed trades out of six fall under the five-trade rule: only the count is written.
    EXPECT_EQ(Evaluate(five).tradeCount, 5);
    EXPECT_TRUE(BytesUntouched(Evaluate(five), 12, sizeof(TradeStats)));
}

// Trade lists of one sign: no profit factor; the drawdown, streak, t and
// pessimistic return as worked out by hand.
TEST(TradingSystem, ResultsOfOneSign) {
    struct Case {
        const char* what;
        std::vector<double> results;
        double maxDrawdown;
        std::int32_t maxLossStreak;
        double tStatistic;
        double pessimisticReturn;  // to within 1e-12
    };
    const Case cases[] = {
        // m = 35, s = sqrt(350), e = s / sqrt 6: t = 4.58 after rounding.
        {"all positive", {10, 20, 30, 40, 50, 60}, 0.0, 0, 4.58, (6 - std::sqrt(6.0)) * 35.0 - 60.0},
        {"all equal: no t statistic", {-10, -10, -10, -10, -10, -10}, 50.0, 6, 0.0, -(6 + std::sqrt(6.0)) * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TradeStats stats = Evaluate(TradesWithResults(c.results));
        // With no losses, or no profits, the profit factor stays 0 instead of dividing by a zero
        // gross.
        EXPECT_EQ(stats.profitFactor, 0.0);
        EXPECT_EQ(stats.maxDrawdown, c.maxDrawdown);
        EXPECT_EQ(stats.maxLossStreak, c.maxLossStreak);
        EXPECT_EQ(stats.tStatistic, c.tStatistic);
        EXPECT_NEAR(stats.pessimisticReturn, c.pessimisticReturn, 1e-12);
    }
}

TEST(TradingSystem, AllResultsPositive) {
    const TradeStats stats = Evaluate(TradesWithResults({10, 20, 30, 40, 50, 60}));
    // All wins means X = 0, and the runs Z is then 0.
    EXPECT_EQ(stats.runsZ, 0.0);
    EXPECT_EQ(stats.grossLoss, 0.0);
    EXPECT_EQ(stats.averageResult, 35.0);
    // The deviations from 35 are ±5, ±15 and ±25. Their squares sum to 1750, and 1750 / 5 gives a
    // variance of 350.
    EXPECT_NEAR(stats.meanToDeviation, 35.0 / std::sqrt(350.0), 1e-15);
}

TEST(TradingSystem, TheConfidenceComesFromTheUnroundedT) {
    const TradeStats stats = Evaluate(TradesWithResults({10, 20, 30, 40, 50, 60}));
    const double t = 35.0 / (std::sqrt(350.0) / std::sqrt(6.0));  // 4.5825...
    // Five degrees of freedom are the six trades minus one.
    EXPECT_NEAR(stats.tConfidence, StudentProbability(t, 5), 1e-15);
    // The rounded 4.58 gives a different probability, which shows the confidence is computed
    // before rounding.
    EXPECT_NE(stats.tConfidence, StudentProbability(stats.tStatistic, 5));
}

TEST(TradingSystem, EqualResultsHaveNoTStatistic) {
    // Equal results have zero deviation, so both the ratio and the confidence stay 0 rather than
    // dividing by zero.
    const TradeStats stats = Evaluate(TradesWithResults({-10, -10, -10, -10, -10, -10}));
    EXPECT_EQ(stats.tConfidence, 0.0);
    EXPECT_EQ(stats.meanToDeviation, 0.0);
}

TEST(TradingSystem, AZeroTimeSpanGivesNoYearFactor) {
    std::vector<Trade> trades = TradesWithResults({10, -5, -5, 20, -30, 10});
    // A zero span leaves the year factor at 0 rather than dividing 365 by zero.
    for (Trade& trade : trades) trade.openTime = trade.closeTime = 40000.0;
    EXPECT_EQ(Evaluate(trades).yearFactor, 0.0);
}

TEST(TradingSystem, UnusableCallsWriteNothing) {
    const std::vector<Trade> trades = TradesWithResults({10, -5, -5, 20, -30, 10});
    TradeStats stats = UntouchedStats();
    // A null trade pointer, a negative count or both, each with valid stats, must leave every byte
    // unchanged.
    KachestvoMTS(nullptr, 6, &stats);
    KachestvoMTS(trades.data(), -1, &stats);
    KachestvoMTS(nullptr, 0, &stats);
    EXPECT_TRUE(BytesUntouched(stats, 0, sizeof stats));
    KachestvoMTS(trades.data(), 6, nullptr);  // must not crash

    // A count of 0 with a valid pointer writes the count alone.
    KachestvoMTS(trades.data(), 0, &stats);
    EXPECT_EQ(stats.tradeCount, 0);
    EXPECT_TRUE(BytesUntouched(stats, 0, 8));
    EXPECT_TRUE(BytesUntouched(stats, 12, sizeof stats));
}

TEST(TradingSystem, OnePassDrawdownEqualsThePairwiseDefinition) {
    // A fixed seed makes every round repeatable.
    std::mt19937_64 random(20261211);
    std::uniform_real_distribution<double> price(0.5, 2.0);
    std::uniform_int_distribution<int> spread(0, 5);
    for (int round = 0; round < 200; ++round) {
        // n runs from 6 to 65, so every round produces the full statistics.
        const int n = 6 + static_cast<int>(random() % 60);
        std::vector<Trade> trades(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            Trade& trade = trades[static_cast<std::size_t>(k)];
            trade.closed = 1;
            trade.openTime = k;
            trade.closeTime = k + 0.25;
            trade.openPrice = price(random);
            // Close equals open every third round. Such a trade's result comes from the spread
            // alone and is zero when the spread is 0.
            trade.closePrice = round % 3 == 0 ? trade.openPrice : price(random);  // some zero results
            trade.point = round % 2 == 0 ? 0.0001 : 0.01;
            trade.spread = spread(random);
            trade.direction = static_cast<int32_t>(random() % 2);
        }
        std::vector<double> totals;
        double running = 0.0;
        for (const Trade& trade : trades) {
            // Totals are accumulated in Extended and rounded after each trade, the same way the
            // pairwise reference receives them.
            running = ToDouble(Extended(running) + TradeResult(trade));
            totals.push_back(running);
        }
        const TradeStats stats = Evaluate(trades);
        ASSERT_EQ(stats.maxDrawdown, PairwiseDrawdown(totals)) << "round " << round;
        ASSERT_EQ(MaxDrawdown(totals.data(), n), PairwiseDrawdown(totals));
    }
    // Ties, a flat start and a single total.
    const std::vector<double> flat = {0, 0, 0, -1, -1, 3, 3, -2};
    // The largest fall in flat is from 3 to -2, which is 5.
    EXPECT_EQ(MaxDrawdown(flat.data(), 8), PairwiseDrawdown(flat));
    EXPECT_EQ(MaxDrawdown(flat.data(), 1), 0.0);
    EXPECT_EQ(MaxDrawdown(flat.data(), 0), 0.0);
}

TEST(TradingSystem, KeepsTheCallersFloatingPointState) {
    std::mt19937_64 random(99);
    std::uniform_real_distribution<double> price(1.0, 1.5);
    std::vector<Trade> trades(40);
    for (std::size_t k = 0; k < trades.size(); ++k) {
        Trade& trade = trades[k];
        trade.closed = 1;
        trade.openTime = 40000.0 + k / 7.0;
        trade.closeTime = trade.openTime + 0.3;
        trade.openPrice = price(random);
        trade.closePrice = price(random);
        trade.point = 0.0001;
        trade.spread = 2;
        trade.direction = k % 3 == 0 ? 1 : 0;
    }
    const TradeStats reference = Evaluate(trades);
    const int previous = std::fegetround();
    // The assertion makes sure the upward rounding mode is actually in force before the
    // evaluation.
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
    const TradeStats upward = Evaluate(trades);
    const int during = std::fegetround();
    // The caller's mode is restored before the checks, so later tests run in it whatever the
    // outcome.
    std::fesetround(previous);
    EXPECT_EQ(during, FE_UPWARD);
    // Identical bytes under upward rounding show the result does not depend on the caller's mode.
    // during shows the mode is handed back unchanged.
    EXPECT_EQ(std::memcmp(&upward, &reference, sizeof reference), 0);
}

TEST(TradingSystem, RunsTestGuards) {
    const double two[] = {1, -1};
    EXPECT_EQ(RunsZ(two, 2), 0.0);
    const double wins[] = {1, 2, 3, 4};
    EXPECT_EQ(RunsZ(wins, 4), 0.0);  // X = 0, D = 0
    // Four alternating results give 4 runs and X = 2·2·2 = 8.
    const double alternating[] = {1, -1, 1, -1};
    // 4 runs, X = 8, D = sqrt(8 * 4 / 3).
    EXPECT_NEAR(RunsZ(alternating, 4), (4 * 3.5 - 8) / std::sqrt(32.0 / 3.0), 1e-14);
}

// Two-sided Student probability against critical values of the t table
// (two-sided 95 % and 99 %).
TEST(StudentProbability, MatchesTableValues) {
    struct Case {
        int nu;
        double t95;
        double t99;
    };
    const Case cases[] = {{1, 12.706, 63.657}, {2, 4.303, 9.925},  {3, 3.182, 5.841},
                          {4, 2.776, 4.604},   {10, 2.228, 3.169}, {30, 2.042, 2.750}};
    for (const Case& c : cases) {
        EXPECT_NEAR(StudentProbability(c.t95, c.nu), 0.95, 2e-4) << "nu " << c.nu;
        // Two-sided, so -t must give the same probability.
        EXPECT_NEAR(StudentProbability(-c.t95, c.nu), 0.95, 2e-4) << "nu " << c.nu;
        EXPECT_NEAR(StudentProbability(c.t99, c.nu), 0.99, 1e-4) << "nu " << c.nu;
    }
}

TEST(StudentProbability, ClosedFormsAndBounds) {
    for (double t : {0.1, 0.5, 1.0, 2.0, 7.5}) {
        // For one and two degrees of freedom the two-sided probability has a closed form.
        EXPECT_NEAR(StudentProbability(t, 1), 2.0 / std::numbers::pi * std::atan(t), 1e-15);
        EXPECT_NEAR(StudentProbability(t, 2), t / std::sqrt(t * t + 2), 1e-15);
    }
    // Degrees of freedom of zero or below give 0.
    for (int nu : {0, -3}) EXPECT_EQ(StudentProbability(2.0, nu), 0.0);
    for (int nu = 1; nu <= 40; ++nu) {
        EXPECT_EQ(StudentProbability(0.0, nu), 0.0);
        // For huge t the probability must stay within [1 - 1e-15, 1] for every degree of freedom
        // from 1 to 40.
        EXPECT_LE(StudentProbability(1e300, nu), 1.0) << "nu " << nu;
        EXPECT_GE(StudentProbability(1e300, nu), 1.0 - 1e-15) << "nu " << nu;
    }
    EXPECT_EQ(StudentProbability(1e300, 1), 1.0);
}

// The series against a numerical integral of the density, for even and odd
// degrees of freedom.
TEST(StudentProbability, MatchesTheIntegralOfTheDensity) {
    for (int nu : {3, 4, 5, 6, 7, 8, 15, 16}) {
        // The logarithm of the Student density's normalising constant, so the density is evaluated
        // in log form.
        const double logScale =
            std::lgamma((nu + 1) / 2.0) - std::lgamma(nu / 2.0) - 0.5 * std::log(nu * std::numbers::pi);
        auto density = [&](double x) { return std::exp(logScale - (nu + 1) / 2.0 * std::log1p(x * x / nu)); };
        for (double t : {0.3, 1.0, 2.5}) {
            // Simpson's rule needs an even step count. Interior points take weight 4 at odd
            // indices and 2 at even ones. Doubling the integral gives the two-sided probability
            // over [-t, t].
            const int steps = 2000;  // Simpson's rule over [0, t]
            const double h = t / steps;
            double sum = density(0) + density(t);
            for (int i = 1; i < steps; ++i) sum += density(i * h) * (i % 2 == 1 ? 4 : 2);
            EXPECT_NEAR(StudentProbability(t, nu), 2 * sum * h / 3, 1e-11) << "nu " << nu << " t " << t;
        }
    }
}

}  // namespace
}  // namespace zentrik::evaluation
