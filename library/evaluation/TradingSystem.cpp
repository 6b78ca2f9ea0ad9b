/*
 * Turns a list of trades into a TradeStats summary through the exported KachestvoMTS, which holds
 * a FloatingPointScope while Evaluate runs. Evaluate makes two passes over the closed trades. The
 * first pass takes each result from TradeResult, along with the sums and the mean, deviation and
 * t-statistic, whose probability comes from StudentProbability. The second pass builds running
 * totals for MaxDrawdown, plus win and loss figures and the losing streak, and RunsZ reads the
 * same results. Every sum is added in Extended and rounded back to double after each step.
 */
#include "TradingSystem.h"

#include <cmath>
#include <new>
#include <vector>

#include "frame/Platform.h"
#include "numeric/ExactMath.h"
#include "numeric/Extended.h"

namespace zentrik::evaluation {

// The price move in the trade's favour in points, less the spread, times 10; direction 1 is a buy
// and any other value a sell. Example: a buy opened at 1.1000, closed at 1.1020, point 0.0001,
// spread 2 gives (20 − 2) × 10 = 180.
double TradeResult(const Trade& trade) {
    if (trade.direction == 1) {
        return ToDouble(((Extended(trade.closePrice) - trade.openPrice) / trade.point - trade.spread) * 10);
    }
    return ToDouble(((Extended(trade.openPrice) - trade.closePrice) / trade.point - trade.spread) * 10);
}

// The probability that |T| stays below |t| for nu degrees of freedom, summed as a finite series in
// θ = atan(|t|/√nu); nu ≤ 0 gives 0. Example: nu = 1, t = 1 gives θ = π/4 and 0.5; nu = 2 runs no
// loop and returns sin θ.
double StudentProbability(double t, std::int64_t nu) {
    if (nu <= 0) return 0.0;
    const double theta = ToDouble(exact::Atan(Extended(std::fabs(t)) / std::sqrt(Extended(nu))));
    const Extended cosTheta = exact::Cos(Extended(theta));
    const Extended sinTheta = exact::Sin(Extended(theta));
    const double c = ToDouble(cosTheta * cosTheta);
    if (nu % 2 == 0) {
        // sin θ × (1 + c·1/2 + c²·(1·3)/(2·4) + …), up to c^((ν−2)/2).
        double term = 1.0;
        double sum = 1.0;
        for (std::int64_t j = 1; j <= (nu - 2) / 2; ++j) {
            term = ToDouble(Extended(term) * (2 * j - 1) / (2 * j) * c);
            sum = ToDouble(Extended(sum) + term);
        }
        return ToDouble(sinTheta * sum);
    }
    if (nu == 1) return ToDouble(Extended(2) * theta / kPi);
    // 2θ/π + (2/π) sin θ cos θ × (1 + c·2/3 + c²·(2·4)/(3·5) + …), up to c^((ν−3)/2).
    double term = 1.0;
    double sum = 1.0;
    for (std::int64_t j = 1; j <= (nu - 3) / 2; ++j) {
        term = ToDouble(Extended(term) * (2 * j) / (2 * j + 1) * c);
        sum = ToDouble(Extended(sum) + term);
    }
    return ToDouble(Extended(2) * theta / kPi + Extended(2) / kPi * sinTheta * cosTheta * sum);
}

// Wins are results above zero; a run ends wherever win and non-win alternate. Example: +,−,+,−
// gives W = 2, L = 2, runs = 4, x = 8, d = √(8·4/3) ≈ 3.27, z = (4·3.5 − 8)/3.27 ≈ 1.84. All wins
// or all non-wins make x and d zero, which returns 0.
double RunsZ(const double* results, std::int64_t n) {
    if (n < 3) return 0.0;
    std::int64_t wins = 0;
    std::int64_t runs = 1;
    for (std::int64_t k = 0; k < n; ++k) {
        const bool win = results[k] > 0.0;
        if (win) ++wins;
        if (k > 0 && win != (results[k - 1] > 0.0)) ++runs;
    }
    const std::int64_t others = n - wins;
    // X = 2·W'·L' is exact in extended (it needs at most 62 bits) and rounded once.
    const double x = ToDouble(Extended(2) * wins * others);
    const double d = ToDouble(std::sqrt(Extended(x) * (Extended(x) - n) / (n - 1)));
    if (d == 0.0) return 0.0;
    return ToDouble((Extended(n) * (Extended(runs) - 0.5L) - x) / d);
}

double MaxDrawdown(const double* totals, std::int64_t n) {
    // The fall to totals[j] is largest from the highest earlier total, and
    // rounding the difference is monotonic, so this equals the largest of
    // all the pairwise differences.
    double drawdown = 0.0;
    // Starting below every total lets totals[0] become the first peak; n < 2 returns 0. Example:
    // totals 5, 8, 3, 6 give peak 8 and drawdown 5.
    double peak = -HUGE_VAL;
    for (std::int64_t j = 1; j < n; ++j) {
        if (totals[j - 1] > peak) peak = totals[j - 1];
        const double fall = ToDouble(Extended(peak) - totals[j]);
        if (fall > drawdown) drawdown = fall;
    }
    return drawdown;
}

namespace {

// Fills stats from the trades; returns false when the working arrays cannot
// be allocated (nothing has been written then).
bool Evaluate(const Trade* trades, std::int32_t count, TradeStats* stats) {
    std::int32_t n = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        if (trades[i].closed != 0) ++n;
    }
    // With five or fewer closed trades only tradeCount is written; every other field keeps what
    // the caller had there.
    if (n <= 5) {
        stats->tradeCount = n;
        return true;
    }

    std::vector<double> results;
    std::vector<double> totals;
    try {
        results.resize(static_cast<std::size_t>(n));
        totals.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        return false;
    }

    // First pass: results, total, gross profit and loss, counts and sums by direction.
    double total = 0.0;
    double grossProfit = 0.0;
    double grossLoss = 0.0;
    std::int32_t buyCount = 0, buyWins = 0, sellCount = 0, sellWins = 0;
    double buySum = 0.0;
    double sellSum = 0.0;
    double firstOpen = 0.0;
    double lastClose = 0.0;
    std::int32_t k = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const Trade& trade = trades[i];
        if (trade.closed == 0) continue;
        const double r = TradeResult(trade);
        results[static_cast<std::size_t>(k)] = r;
        total = ToDouble(Extended(total) + r);
        const bool buy = trade.direction == 1;
        // A zero result counts as a loss here, in grossLoss and in buyLosses/sellLosses, but in
        // the second pass as neither win nor loss.
        if (r > 0.0) {
            grossProfit = ToDouble(Extended(grossProfit) + r);
            if (buy) {
                ++buyWins;
            } else {
                ++sellWins;
            }
        } else {
            grossLoss = ToDouble(Extended(grossLoss) + r);
        }
        if (buy) {
            ++buyCount;
            buySum = ToDouble(Extended(buySum) + r);
        } else {
            ++sellCount;
            sellSum = ToDouble(Extended(sellSum) + r);
        }
        // The span runs from the open of the first closed trade to the close of the last, in array
        // order.
        if (k == 0) firstOpen = trade.openTime;
        lastClose = trade.closeTime;
        ++k;
    }
    stats->tradeCount = n;

    // A zero time span has no year factor: 0 instead of an infinity.
    const Extended span = Extended(lastClose) - firstOpen;
    stats->yearFactor = span == 0 ? 0.0 : ToDouble(365 / span);

    const double m = ToDouble(Extended(total) / n);
    stats->averageResult = m;
    double squares = 0.0;
    for (std::int32_t j = 0; j < n; ++j) {
        const Extended deviation = Extended(results[static_cast<std::size_t>(j)]) - m;
        squares = ToDouble(Extended(squares) + deviation * deviation);
    }
    // n exceeds 5 here, so n − 1 is never zero.
    const double s = ToDouble(std::sqrt(Extended(squares) / (n - 1)));
    const double e = ToDouble(Extended(s) / std::sqrt(Extended(n)));
    if (e > 0.0) {
        // The t-statistic is stored rounded to 2 decimals by Okrug, while StudentProbability gets
        // the unrounded value with n − 1 degrees of freedom.
        const double t = ToDouble(Extended(m) / e);
        stats->tStatistic = Okrug(t, 2);
        stats->tConfidence = StudentProbability(t, n - 1);
    } else {
        stats->tStatistic = 0.0;
        stats->tConfidence = 0.0;
    }

    // Second pass: running totals, wins and losses, the losing streak.
    double running = 0.0;
    std::int32_t winCount = 0, lossCount = 0;
    double winSum = 0.0;
    double lossSum = 0.0;
    double winMax = 0.0;
    // streak counts consecutive losses; a win resets it, and a zero result neither breaks nor
    // extends it.
    std::int32_t streak = 0, longestStreak = 0;
    for (std::int32_t j = 0; j < n; ++j) {
        const double r = results[static_cast<std::size_t>(j)];
        running = ToDouble(Extended(running) + r);
        totals[static_cast<std::size_t>(j)] = running;
        if (r > 0.0) {
            ++winCount;
            winSum = ToDouble(Extended(winSum) + r);
            if (r > winMax) winMax = r;
            streak = 0;
        } else if (r < 0.0) {
            ++lossCount;
            lossSum = ToDouble(Extended(lossSum) + std::fabs(r));
            ++streak;
            if (streak > longestStreak) longestStreak = streak;
        }
    }

    // A divisor of 1 avoids a division by zero when there are no wins or losses; the matching sum
    // is then 0, so that term is 0.
    const std::int32_t winDivisor = winCount == 0 ? 1 : winCount;
    const std::int32_t lossDivisor = lossCount == 0 ? 1 : lossCount;
    // Wins are shrunk by √wins and losses grown by √losses, each times its average, and the
    // largest win is taken off. Example: 9 wins summing 90 with a top win of 20, and 4 losses
    // summing 40, give (9 − 3)·10 − (4 + 2)·10 − 20 = −20.
    stats->pessimisticReturn =
        ToDouble((Extended(winCount) - std::sqrt(Extended(winCount))) * (Extended(winSum) / winDivisor) -
                 (Extended(lossCount) + std::sqrt(Extended(lossCount))) * (Extended(lossSum) / lossDivisor) -
                 winMax);

    stats->buyCount = buyCount;
    stats->buyWins = buyWins;
    stats->buyLosses = buyCount - buyWins;
    stats->sellCount = sellCount;
    stats->sellWins = sellWins;
    stats->sellLosses = sellCount - sellWins;
    stats->grossProfit = grossProfit;
    stats->grossLoss = grossLoss;
    // A set with no losing sum reports a profit factor of 0 rather than an infinity.
    stats->profitFactor = grossLoss != 0.0 ? ToDouble(std::fabs(Extended(grossProfit) / grossLoss)) : 0.0;
    stats->buyAverage = buyCount > 0 ? ToDouble(Extended(buySum) / buyCount) : 0.0;
    stats->sellAverage = sellCount > 0 ? ToDouble(Extended(sellSum) / sellCount) : 0.0;
    stats->meanToDeviation = s != 0.0 ? ToDouble(Extended(m) / s) : 0.0;
    stats->runsZ = RunsZ(results.data(), n);
    stats->maxLossStreak = longestStreak;
    stats->maxDrawdown = MaxDrawdown(totals.data(), n);
    return true;
}

}  // namespace
}  // namespace zentrik::evaluation

extern "C" ZENTRIK_API void ZENTRIK_CALL KachestvoMTS(const Trade* trades, int32_t count, TradeStats* stats) {
    // Null pointers or a negative count return without touching stats; a failed allocation leaves
    // only tradeCount, set to 0.
    if (trades == nullptr || stats == nullptr || count < 0) return;
    zentrik::platform::FloatingPointScope floatingPoint;
    if (!zentrik::evaluation::Evaluate(trades, count, stats)) stats->tradeCount = 0;
}
