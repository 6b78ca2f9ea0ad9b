/*
 * Turns high, low and close series into per-bar signal codes, 0 for none and 1 or 2 for a signal,
 * for five systems: fractal turns, a smoothed range trigger, three cascaded step filters, a band
 * cross of 100 - |WilliamsRAt|, and agreement of three ChannelSwingTrend lines. The templated
 * systems clear the code array first, except AscTrend on a rejected risk, and write codes only at
 * bars their look-back covers. Each public entry passes an integer or a double code array to the
 * same template.
 */
#include "SignalSystems.h"

#include <cmath>

#include "AroonWilliamsKeltner.h"
#include "MovingAverages.h"
#include "StopLines.h"
#include "numeric/Extended.h"
#include "numeric/Scratch.h"

namespace zentrik {
namespace {

// Each system is written once over the code type: std::int32_t for the
// integer forms, double for the Real forms.
template <class Code>
void Clear(Code* codes, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) codes[i] = Code(0);
}

// Bar c = i - 2 is compared with two bars on each side, so a turn is reported at i, the first bar
// holding its right neighbours. Comparisons are strict, so any tie gives no code; when c is both
// lowest and highest, code 2 is written last and wins.
template <class Code>
void Fractal(Code* codes, const double* high, const double* low, std::int32_t count) {
    Clear(codes, count);
    for (std::int32_t i = 5; i < count; ++i) {
        const std::int32_t c = i - 2;
        const auto lowest = [&](std::int32_t j) { return low[c] < low[j]; };
        const auto highest = [&](std::int32_t j) { return high[c] > high[j]; };
        if (lowest(c - 2) && lowest(c - 1) && lowest(c + 1) && lowest(c + 2)) codes[i] = Code(1);
        if (highest(c - 2) && highest(c - 1) && highest(c + 1) && highest(c + 2)) codes[i] = Code(2);
    }
}

// Codes land at bar n = o + 15. The loop ends at t = count - 16, so n never passes count - 1. The
// six 0.5-alpha stages keep their state across bars, and a skipped flat bar leaves them unchanged.
template <class Code>
void TrendTrigger(Code* codes, const double* high, const double* low, std::int32_t count) {
    Clear(codes, count);
    // T3 constants, each a double.
    const double b = ToDouble(0.7L);
    const Extended b2 = Extended(b) * b;
    const Extended b3 = Extended(b) * b * b;
    const double c1 = ToDouble(-b3);
    const double c2 = ToDouble(3.0L * (b2 + b3));
    const double c3 = ToDouble(-3.0L * (2.0L * b2 + b + b3));
    const double c4 = ToDouble(1.0L + 3.0L * b + b3 + 3.0L * b2);
    // Period 5: w = 1 + 0.5 * (5 - 1) = 3, so each stage uses alpha = 2 / (w + 1) = 0.5.
    const double alpha = ToDouble(2.0L / (1.0L + 0.5L * (5 - 1) + 1.0L));
    const Extended keep = 1.0L - alpha;
    double e[7] = {};  // stages e1 .. e6
    for (double t = 20.0; t <= static_cast<double>(count) - 16.0; t += 1.0) {
        const auto o = static_cast<std::int32_t>(t);
        const std::int32_t n = o + 15;
        const double p = ToDouble(Extended(WindowMax(high, 15, o)) - WindowMin(low, 15, n));
        const double q = ToDouble(Extended(WindowMax(high, 15, n)) - WindowMin(low, 15, o));
        const Extended half = (Extended(p) + q) * 0.5L;
        if (half == 0.0L) continue;  // flat windows: no factor, the filter stands still
        double x = ToDouble((Extended(p) - q) / half * 100.0L);
        for (int k = 1; k <= 6; ++k) {
            e[k] = ToDouble(Extended(alpha) * x + keep * e[k]);
            x = e[k];
        }
        // The coefficients sum to 1 (-0.343 + 2.499 - 6.069 + 4.913), so equal stages e3 .. e6
        // give a trigger equal to their value; a code needs |trigger| of at least 100.
        const double trigger = ToDouble(Extended(c1) * e[6] + Extended(c2) * e[5] + Extended(c3) * e[4] +
                                        Extended(c4) * e[3]);
        if (trigger >= 100.0) codes[n] = Code(1);
        if (trigger <= -100.0) codes[n] = Code(2);
    }
}

// Level j filters the reference of level j - 1 as already updated on this bar. A move smaller than
// j * step is not recorded and flips that level's direction instead, so direction follows the
// parity of rejected moves.
template <class Code>
void Murash(Code* codes, const double* close, double step, std::int32_t count) {
    Clear(codes, count);
    // Level 0 stands for the close itself; levels 1 .. 3 are the filters.
    int direction[4] = {0, 1, 1, 1};
    double reference[4] = {};
    double b[4] = {}, c[4] = {}, d[4] = {};  // the last three accepted moves, newest first
    for (std::int32_t i = 1; i < count; ++i) {
        bool up = false;
        bool down = false;
        // The flags are reset for each level, so only those of level 3 reach the code.
        for (int j = 1; j <= 3; ++j) {
            up = false;
            down = false;
            const double move = j == 1 ? ToDouble(Extended(close[i]) - close[i - 1])
                                       : ToDouble(Extended(reference[j - 1]) - reference[j]);
            if (std::fabs(Extended(move)) < static_cast<Extended>(j) * step) {
                direction[j] = -direction[j];
            } else {
                d[j] = c[j];
                c[j] = b[j];
                b[j] = move;
                reference[j] = j == 1 ? close[i] : reference[j - 1];
            }
            // With direction 1, two recorded falls give down and three recorded rises give up;
            // otherwise two rises give up. Moves never recorded stay 0 and match neither sign.
            if (direction[j] == 1) {
                if (b[j] < 0.0 && c[j] < 0.0) {
                    down = true;
                } else if (b[j] > 0.0 && c[j] > 0.0 && d[j] > 0.0) {
                    up = true;
                }
            } else if (b[j] > 0.0 && c[j] > 0.0) {
                up = true;
            }
        }
        if (up) codes[i] = Code(2);
        if (down) codes[i] = Code(1);
    }
}

template <class Code>
void AscTrend(Code* codes, const double* high, const double* low, const double* close, std::int32_t count,
              std::int32_t risk) {
    // A risk outside 0 .. 32 returns before clearing, leaving codes untouched. Example, risk 3:
    // band [30, 70], default period 9.
    if (risk < 0 || risk > 32) return;
    Clear(codes, count);
    const std::int32_t x2 = 33 - risk;
    const std::int32_t x1 = 67 + risk;
    const std::int32_t defaultPeriod = 3 + 2 * risk;
    Series value = MakeSeries(count);
    // The first value outside [x2, x1] before bar i, or 0 (below x2) when the
    // look-back reaches bar 0 without leaving the band.
    const auto before = [&](std::int32_t i) {
        for (std::int32_t m = i - 1; m >= 0; --m) {
            if (value[m] < x2 || value[m] > x1) return value[m];
        }
        return 0.0;
    };
    // Starting at 10 keeps the range window i - 9 .. i and the look-back close[i - 8] at or after
    // bar 1.
    for (std::int32_t i = 10; i < count; ++i) {
        double sum = 0.0;
        for (std::int32_t t = i - 9; t <= i; ++t) sum = ToDouble(Extended(sum) + std::fabs(Extended(high[t]) - low[t]));
        const double range = ToDouble(Extended(sum) / 10.0L);
        std::int32_t period = defaultPeriod;
        // A three-bar close move of at least 4.6 times the mean range, in any of the last six
        // spans, shortens the period to 4.
        for (std::int32_t l = 0; l <= 5; ++l) {
            if (std::fabs(Extended(close[i - l - 3]) - close[i - l]) >= 4.6L * range) {
                period = 4;
                break;
            }
        }
        value[i] = ToDouble(100.0L - std::fabs(Extended(WilliamsRAt(high, low, close, period, i))));
        double e = 0.0;
        double g = 0.0;
        // A code needs a cross from the opposite side of the band since the last outside value; e
        // and g must also be positive, so bars with non-positive levels give none. Since x2 < x1,
        // the two cases exclude each other.
        if (value[i] < x2 && before(i) > x1) e = ToDouble(Extended(range) * 0.5L + high[i]);
        if (value[i] > x1 && before(i) < x2) g = ToDouble(Extended(low[i]) - Extended(range) * 0.5L);
        if (e > 0.0) codes[i] = Code(2);
        if (g > 0.0) codes[i] = Code(1);
    }
}

}  // namespace

void FractalSignal(std::int32_t* codes, const double* high, const double* low, std::int32_t count) {
    Fractal(codes, high, low, count);
}
void FractalSignalReal(double* codes, const double* high, const double* low, std::int32_t count) {
    Fractal(codes, high, low, count);
}

void TrendTriggerSignal(std::int32_t* codes, const double* high, const double* low, std::int32_t count) {
    TrendTrigger(codes, high, low, count);
}
void TrendTriggerSignalReal(double* codes, const double* high, const double* low, std::int32_t count) {
    TrendTrigger(codes, high, low, count);
}

// Only an integer form exists. The three lines with settings 1, 4 and 96 fill zero-filled series
// three entries longer than count; code 1 where all lie above the close, 2 where all lie below,
// from bar 100.
void MtsTwoSignal(std::int32_t* codes, const double* high, const double* low, const double* close,
                  std::int32_t count) {
    Clear(codes, count);
    if (count < 1) return;
    const std::int32_t last = count - 1;
    Series s1 = MakeSeries(std::int64_t{count} + 3);
    Series s4 = MakeSeries(std::int64_t{count} + 3);
    Series s96 = MakeSeries(std::int64_t{count} + 3);
    ChannelSwingTrend(s1.data(), high, low, close, last, 1);
    ChannelSwingTrend(s4.data(), high, low, close, last, 4);
    ChannelSwingTrend(s96.data(), high, low, close, last, 96);
    for (std::int32_t i = 100; i < count; ++i) {
        const Extended c = close[i];
        const Extended a = s1[i] - c, b = s4[i] - c, d = s96[i] - c;
        if (a > 0.0L && b > 0.0L && d > 0.0L) codes[i] = 1;
        if (a < 0.0L && b < 0.0L && d < 0.0L) codes[i] = 2;
    }
}

// The open, high and low arrays are accepted and not read.
void MurashSignal(std::int32_t* codes, const double* /*open*/, const double* /*high*/, const double* /*low*/,
                  const double* close, double step, std::int32_t count) {
    Murash(codes, close, step, count);
}
void MurashSignalReal(double* codes, const double* /*open*/, const double* /*high*/, const double* /*low*/,
                      const double* close, double step, std::int32_t count) {
    Murash(codes, close, step, count);
}

void AscTrendSignal(std::int32_t* codes, const double* high, const double* low, const double* close,
                    const double* /*open*/, std::int32_t count, std::int32_t risk) {
    AscTrend(codes, high, low, close, count, risk);
}
void AscTrendSignalReal(double* codes, const double* high, const double* low, const double* close,
                        const double* /*open*/, std::int32_t count, std::int32_t risk) {
    AscTrend(codes, high, low, close, count, risk);
}

}  // namespace zentrik
