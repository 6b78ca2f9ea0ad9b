/*
 * Computes the BrainTrend line pairs from high, low and close arrays, writing into line1 and line2
 * from bar 200 on; earlier bars serve only as history. The 1 variants combine a 9-bar fast
 * stochastic with a weighted true range. The others use River, a trailing extreme that must be
 * stepped once per bar in ascending order. RiverBars pairs a River with a 10-bar weighted range
 * for the signal and stop variants. A count of 200 or less writes nothing.
 */
#include "BrainTrend.h"

#include <algorithm>
#include <cmath>

#include "PriceHelpers.h"
#include "RangeOscillators.h"
#include "numeric/Extended.h"
#include "numeric/Scratch.h"

namespace zentrik {

namespace {

constexpr std::int32_t kFirstBar = 200;
constexpr std::int32_t kRingSize = 7;

// Stochastic thresholds of the BrainTrend-1 rules.
constexpr double kFallingBelow = 47.0;
constexpr double kRisingAbove = 53.0;

// The river: a trailing extreme e and a direction (river = rising), flipped
// when the price moves through e by more than 0.7 of a 7-bar weighted range.
class River {
public:
    // Starts rising when the close at bar 198 exceeds the close at bar 199, with the extreme set
    // to the close at bar 199. w_ is 3 * pointSize, added to each high.
    River(const double* high, const double* low, const double* close, double pointSize)
        : high_(high),
          low_(low),
          close_(close),
          w_(ToDouble(3.0_ext * pointSize)),
          river_(close[kFirstBar - 2] > close[kFirstBar - 1]),
          e_(close[kFirstBar - 1]) {}

    double Widening() const { return w_; }

    // Advances the river over bar i (200, 201, ... in turn); returns the
    // river state after the bar.
    bool Step(std::int32_t i) {
        const double hi = high_[i];
        const double lo = low_[i];
        const double pc = close_[i - 1];
        // r is the bar's true range with the high raised by w_: the largest of hi - lo, |hi - pc|
        // and |lo - pc|.
        double r = ToDouble(Extended(w_) + hi - lo);
        const Extended up = Abs(Extended(w_) + hi - pc);
        if (up > r) r = ToDouble(up);
        const Extended down = Abs(Extended(lo) - pc);
        if (down > r) r = ToDouble(down);

        // Filling every slot with the first r makes the first average equal r instead of being
        // diluted by zeros. Seven equal values give a sum of 28r, and 2 * 28r / 56 = r.
        if (i == kFirstBar) {
            for (double& slot : ring_) slot = r;
        }
        ring_[p_] = r;
        double sum = 0.0;
        // Weight 7 goes to the newest slot ring_[p_], falling to 1 for the oldest; the modulo
        // walks backwards around the ring.
        for (int q = 0; q < kRingSize; ++q) {
            sum = ToDouble(Extended(sum) + Extended(kRingSize - q) * ring_[(p_ - q + kRingSize) % kRingSize]);
        }
        // 7 * 8 / 2 = 28 is the sum of the weights 1 .. 7.
        const double atr = ToDouble(2.0_ext * sum / (kRingSize * (kRingSize + 1)));
        // Advanced after the sum, so the next bar overwrites the oldest slot.
        p_ = (p_ + 1) % kRingSize;
        const double s = ToDouble(0.7_ext * atr);

        // A low more than s below the extreme turns the river falling, and the extreme restarts at
        // the widened high.
        if (river_ && Extended(e_) - s > lo) {
            e_ = ToDouble(Extended(w_) + hi);
            river_ = false;
        }
        if (!river_ && Extended(e_) + s < Extended(w_) + hi) {
            river_ = true;
            e_ = lo;
        }
        // The extreme trails: it rises with the lows while rising and falls with the widened highs
        // while falling.
        if (river_ && lo > e_) e_ = lo;
        if (!river_ && Extended(w_) + hi < e_) e_ = ToDouble(Extended(w_) + hi);
        return river_;
    }

private:
    const double* high_;
    const double* low_;
    const double* close_;
    double w_;
    bool river_;
    double e_;
    double ring_[kRingSize] = {};
    int p_ = 0;
};

Series WeightedRange(const double* high, const double* low, const double* close, std::int32_t count, std::int32_t n) {
    Series atr = MakeSeries(count);
    // last is count - 1, so the range covers every bar of the caller.
    WeightedTrueRange(atr.data(), high, low, close, count - 1, n);
    return atr;
}

Series NineBarStochastic(const double* high, const double* low, const double* close, std::int32_t count) {
    Series k = MakeSeries(count);
    FastStochastic(k.data(), high, low, close, 9, 1, count - 1);
    return k;
}

// Runs body(i, rising, range, w) over bars kFirstBar .. count - 1: the
// river's state after bar i, the 10-bar weighted range at bar i and the
// river's widening.
template <class Body>
void RiverBars(const double* high, const double* low, const double* close, std::int32_t count, double pointSize,
               Body body) {
    const Series atr10 = WeightedRange(high, low, close, count, 10);
    River river(high, low, close, pointSize);
    const double w = river.Widening();
    for (std::int32_t i = kFirstBar; i < count; ++i) {
        const bool rising = river.Step(i);
        body(i, rising, atr10[i], w);
    }
}

}  // namespace

void WeightedTrueRange(double* result, const double* high, const double* low, const double* close, std::int32_t last,
                       std::int32_t n) {
    if (n < 1 || last < 0) return;
    // tr is the largest of |low - previous close|, |high - previous close| and |high - previous
    // low|.
    Series tr = MakeSeries(std::int64_t{last} + 1);  // tr[0] = 0: no previous bar
    for (std::int32_t i = 1; i <= last; ++i) {
        tr[i] =
            MaxOfThree(ToDouble(Abs(Extended(low[i]) - close[i - 1])), ToDouble(Abs(Extended(high[i]) - close[i - 1])),
                       ToDouble(Abs(Extended(high[i]) - low[i - 1])));
    }
    result[0] = close[0];
    for (std::int32_t i = 1; i <= last; ++i) {
        double weighted = 0.0;
        double weights = 0.0;
        double w = 1.0;
        // Weights run from 1 at the oldest bar of the window to the window's length at bar i.
        // Example: with n = 3 and i = 5, the result is (tr[3] + 2 tr[4] + 3 tr[5]) / 6. Near the
        // start the window is shorter and includes tr[0] = 0.
        for (std::int64_t j = std::max<std::int64_t>(0, std::int64_t{i} - n + 1); j <= i; ++j) {
            weighted = ToDouble(Extended(weighted) + Extended(w) * tr[j]);
            weights = ToDouble(Extended(weights) + w);
            w = w + 1.0;
        }
        result[i] = ToDouble(Extended(weighted) / weights);
    }
}

void BrainTrend1Lines(double* line1, double* line2, const double* high, const double* low, const double* close,
                      std::int32_t count) {
    if (count <= kFirstBar) return;
    const Series atr = WeightedRange(high, low, close, count, 7);
    const Series k = NineBarStochastic(high, low, close, count);
    int state = 0;  // 0 none, 1 falling, 2 rising
    for (std::int32_t i = kFirstBar; i < count; ++i) {
        const double r = ToDouble(Extended(atr[i]) / 2.3_ext);
        const double m = ToDouble(Abs(Extended(close[i]) - close[i - 2]));
        // The state is updated before the lines, so the same bar's rules below already see it.
        if (k[i] < kFallingBelow && m > r) state = 1;
        if (k[i] > kRisingAbove && m > r) state = 2;
        double p = 0.0;
        double q = 0.0;
        if (k[i] < kFallingBelow && (state == 0 || state == 1) && m > r) {
            p = high[i];
            q = low[i];
        }
        // Unlike the falling rule, this one does not require m > r. A bar meeting neither rule
        // gets 0 in both lines.
        if (k[i] > kRisingAbove && (state == 0 || state == 2)) {
            p = low[i];
            q = high[i];
        }
        line1[i] = p;
        line2[i] = q;
    }
}

void BrainTrend2Lines(double* line1, double* line2, const double* high, const double* low, const double* close,
                      std::int32_t count, double pointSize) {
    if (count <= kFirstBar) return;
    River river(high, low, close, pointSize);
    for (std::int32_t i = kFirstBar; i < count; ++i) {
        const bool rising = river.Step(i);
        // A rising river puts the high in line1 and the low in line2; a falling one swaps them.
        line1[i] = rising ? high[i] : low[i];
        line2[i] = rising ? low[i] : high[i];
    }
}

void BrainTrendSig2Lines(double* line1, double* line2, const double* high, const double* low, const double* close,
                         std::int32_t count, double pointSize) {
    if (count <= kFirstBar) return;
    // A mark is drawn only on the first bar of a run. Later bars in the same direction write 0,
    // because v is -1 there.
    int mark = 0;  // 0 none, 1 after a rising mark, 2 after a falling mark
    RiverBars(high, low, close, count, pointSize, [&](std::int32_t i, bool rising, double atr10, double w) {
        if (rising) {
            // Example: with a low of 10 and atr10 = 0.6, the mark is 10 - 0.4 = 9.6. Values that
            // are not positive are written as 0.
            const double v = mark != 1 ? ToDouble(Extended(low[i]) - Extended(atr10) * 2.0_ext * kOneThird) : -1.0;
            line1[i] = v > 0.0 ? v : 0.0;
            mark = 1;
        } else {
            const double v = mark != 2 ? ToDouble(Extended(w) + high[i] + Extended(atr10) * 2.0_ext * kOneThird) : -1.0;
            line2[i] = v > 0.0 ? v : 0.0;
            mark = 2;
        }
    });
}

void BrainTrendStop1Lines(double* line1, double* line2, const double* high, const double* low, const double* close,
                          std::int32_t count) {
    if (count <= kFirstBar) return;
    const Series atr7 = WeightedRange(high, low, close, count, 7);
    const Series atr10 = WeightedRange(high, low, close, count, 10);
    const Series k = NineBarStochastic(high, low, close, count);
    int state = 0;
    // s holds the trailing stop of the current direction.
    double s = 0.0;
    for (std::int32_t i = kFirstBar; i < count; ++i) {
        const double r = ToDouble(Extended(atr7[i]) / 2.3_ext);
        const double t = ToDouble(Extended(atr10[i]) * 1.5_ext);
        const double m = ToDouble(Abs(Extended(close[i]) - close[i - 2]));
        double p = 0.0;
        double q = 0.0;
        // Entering a falling state puts the stop at high + t / 4, where t = 1.5 * atr10.
        if (k[i] < kFallingBelow && m > r && state != 1) {
            p = ToDouble(Extended(high[i]) + Extended(t) * 0.25_ext);
            state = 1;
            s = p;
            line1[i] = p;
            line2[i] = 0.0;
        }
        if (k[i] > kRisingAbove && m > r && state != 2) {
            q = ToDouble(Extended(low[i]) - Extended(t) * 0.25_ext);
            state = 2;
            s = q;
            line1[i] = 0.0;
            line2[i] = q;
        }
        // p and q both 0 means no entry on this bar. The falling stop then only moves down,
        // towards high + t.
        if (p == 0.0 && q == 0.0 && state == 1) {
            const Extended stop = Extended(high[i]) + t;
            if (stop < s) s = ToDouble(stop);
            line1[i] = s;
            line2[i] = 0.0;
        }
        // A rising stop only moves up, towards low - t. While state stays 0, neither line is
        // written.
        if (p == 0.0 && q == 0.0 && state == 2) {
            const Extended stop = Extended(low[i]) - t;
            if (stop > s) s = ToDouble(stop);
            line1[i] = 0.0;
            line2[i] = s;
        }
    }
}

void BrainTrendStop2Lines(double* line1, double* line2, const double* high, const double* low, const double* close,
                          std::int32_t count, double pointSize) {
    if (count <= kFirstBar) return;
    int state = 0;
    double e = 0.0;  // the previous bar's stop
    RiverBars(high, low, close, count, pointSize, [&](std::int32_t i, bool rising, double atr10, double w) {
        const double hi = high[i];
        const double lo = low[i];
        // Example: with pointSize 0.01 (so w = 0.03) and atr10 = 0.5, c = (0.003 + 0.5) * 2 =
        // 1.006, and a fresh rising stop is lo - 0.3353.
        const double c = ToDouble((0.1_ext * w + atr10) * 2.0_ext);
        double d;
        if (rising) {
            // The previous stop is kept while low - c lies below it. A stop of 0 counts as none.
            if (Extended(lo) - c < e && e != 0.0) {
                d = e;
            } else {
                d = ToDouble(Extended(lo) - Extended(c) * kOneThird);
            }
            // On a turn from falling, the stop always restarts from this bar's low.
            if (state == 2) d = ToDouble(Extended(lo) - Extended(c) * kOneThird);
            line2[i] = d;
            line1[i] = 0.0;
            state = 1;
        } else {
            if (Extended(w) + hi + c > e && e != 0.0) {
                d = e;
            } else {
                d = ToDouble(Extended(w) + hi + Extended(c) * kOneThird);
            }
            // On a turn from rising, the stop always restarts from this bar's widened high.
            if (state == 1) d = ToDouble(Extended(w) + hi + Extended(c) * kOneThird);
            line1[i] = d;
            line2[i] = 0.0;
            state = 2;
        }
        e = d;
    });
}

}  // namespace zentrik
