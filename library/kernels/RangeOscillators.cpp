#include "RangeOscillators.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "MovingAverages.h"
#include "PriceHelpers.h"
#include "numeric/Extended.h"
#include "numeric/Scratch.h"

namespace zentrik {
namespace {

// 4/7 rounded to extended precision (the blend's normalising factor).
constexpr Extended kFourSevenths = 4.0_ext / 7.0_ext;

// The factor -0.01 of the Williams range, an extended constant.
constexpr Extended kMinusOneHundredth = -0.01_ext;

// The raw stochastic of one length for TripleStochastic: (close - L) / (H - L)
// over the p-bar window ending at i, 0 when the window's low equals its high.
double RawStochastic(const double* high, const double* low, const double* close, std::int32_t p, std::int32_t i) {
    const double windowLow = WindowMin(low, p, i);
    const double windowHigh = WindowMax(high, p, i);
    if (windowLow == windowHigh) return 0.0;
    return ToDouble((Extended(close[i]) - windowLow) / (Extended(windowHigh) - windowLow));
}

// The 14-bar window of WilliamsR14, its first bar and the first bar of the
// first window.
constexpr std::int32_t kWilliamsSpan = 14;
constexpr std::int32_t kWilliamsFirstBar = 100;
constexpr std::int32_t kWilliamsBase = kWilliamsFirstBar - (kWilliamsSpan - 1);

// One extreme of the window: its value and its bar.
struct Pick {
    double value;
    std::int32_t at;
};

// The extremes WilliamsR14 carries from bar to bar. The lowest low is
// rescanned (the earliest of equal lowest values) only when its bar leaves the
// window; otherwise a new low at or below it replaces it, so among equal
// values (zeros of both signs) the one kept depends on this history.
struct WilliamsState {
    Pick lowest{0.0, -1};  // none known yet
    Pick highest{0.0, -1};
};

// The result of bar i from the window's extremes.
template <class Close>
void WilliamsResult(double* result, Close close, std::int32_t i, double highest, double lowest) {
    const double s = ToDouble((Extended(highest) - lowest) * kMinusOneHundredth);
    // As two stores, so that the quotient goes to the result straight from
    // the x87 register.
    if (s == 0.0) [[unlikely]] {
        result[i] = 0.0;
    } else {
        result[i] = ToDouble((Extended(close[i]) - highest) / s);
    }
}

// One bar as defined: the rescan of the window when the kept extreme has left
// it. Every comparison of these steps is made as written, also those with a
// not-a-number price.
template <class High, class Low, class Close>
void WilliamsRescanStep(double* result, High high, Low low, Close close, std::int32_t i, WilliamsState& state) {
    const std::int32_t j = i - (kWilliamsSpan - 1);
    Pick& lowest = state.lowest;
    Pick& highest = state.highest;
    if (lowest.at < j) {
        lowest = {low[j], j};
        for (std::int32_t k = j + 1; k <= i; ++k) {
            if (low[k] < lowest.value) lowest = {low[k], k};
        }
    } else if (low[i] <= lowest.value) {
        lowest = {low[i], i};
    }
    if (highest.at < j) {
        highest = {high[j], j};
        for (std::int32_t k = j + 1; k <= i; ++k) {
            if (high[k] > highest.value) highest = {high[k], k};
        }
    } else if (high[i] >= highest.value) {
        highest = {high[i], i};
    }
    WilliamsResult(result, close, i, highest.value, lowest.value);
}

// The same bars as WilliamsRescanStep without rescanning, for prices that
// are not a number. Then the carried extremes are always the window's lowest
// low and highest high, and any exact minimum and maximum give them, up to
// the sign of a zero: equal nonzero prices have equal bits. That sign changes
// no result but one, close - highest with a close of -0 and a zero highest
// (a zero lowest or highest meets a nonzero operand in H - L, and H - L = 0
// leaves the bar at 0). The
// bars from kWilliamsBase on are cut into blocks of 14; the lowest low of the
// window j .. i is the lower of the lowest of j .. end of j's block (computed
// backwards once per block) and the lowest of the start of i's block .. i
// (carried forwards), likewise the highest high; selects, not branches, take
// them. Returns false, before the bar is written, at a not-a-number price or
// a close of -0 under a zero highest high: the bars written up to there have
// the bits (and raise the flags) of the rescanning steps.
template <class High, class Low, class Close>
bool WilliamsBlocks(double* result, High high, Low low, Close close, std::int32_t last) {
    double lowSuffix[kWilliamsSpan];  // of the previous block
    double highSuffix[kWilliamsSpan];
    for (std::int32_t start = kWilliamsBase; start <= last; start += kWilliamsSpan) {
        const auto end =
            static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{start} + (kWilliamsSpan - 1), last));
        double lowPrefix = low[start];
        double highPrefix = high[start];
        for (std::int32_t i = start; i <= end; ++i) {
            const double lowValue = low[i];
            const double highValue = high[i];
            if (std::isnan(lowValue) || std::isnan(highValue)) return false;
            lowPrefix = RunningMinOfTwo(lowPrefix, lowValue);
            highPrefix = RunningMaxOfTwo(highPrefix, highValue);
            if (i < kWilliamsFirstBar) [[unlikely]]
                continue;
            // The window is the whole block at its last bar, else the
            // previous block from offset r + 1 and this block up to r.
            const std::int32_t r = i - start;
            double lowest = lowPrefix;
            double highest = highPrefix;
            if (r < kWilliamsSpan - 1) [[likely]] {
                lowest = RunningMinOfTwo(lowSuffix[r + 1], lowPrefix);
                highest = RunningMaxOfTwo(highSuffix[r + 1], highPrefix);
            }
            // Only here can the sign of a zero extreme change a result: a
            // close of -0 minus a zero highest is -0 or +0 by that zero's
            // sign (a close of +0 gives +0 either way).
            if (highest == 0.0 && close[i] == 0.0 && std::signbit(close[i])) [[unlikely]]
                return false;
            WilliamsResult(result, close, i, highest, lowest);
        }
        if (end == last) break;  // the last block, whole or partial
        lowSuffix[kWilliamsSpan - 1] = low[end];
        highSuffix[kWilliamsSpan - 1] = high[end];
        for (std::int32_t r = kWilliamsSpan - 2; r >= 0; --r) {
            lowSuffix[r] = RunningMinOfTwo(lowSuffix[r + 1], low[start + r]);
            highSuffix[r] = RunningMaxOfTwo(highSuffix[r + 1], high[start + r]);
        }
    }
    return true;
}

}  // namespace

void SlowStochastic(double* result, const double* high, const double* low, const double* close, std::int32_t n,
                    std::int32_t m, std::int32_t last) {
    if (last < 0) return;
    const std::int64_t size = std::int64_t{last} + 1;
    Series num = MakeSeries(size);
    Series den = MakeSeries(size);
    for (std::int32_t i = 0; i <= last; ++i) {
        const double windowHigh = WindowMax(high, n, i);
        const double windowLow = WindowMin(low, n, i);
        num[i] = ToDouble(Extended(close[i]) - windowLow);
        den[i] = ToDouble(Extended(windowHigh) - windowLow);
    }
    Series averageNum = MakeSeries(size);
    Series averageDen = MakeSeries(size);
    SimpleAverage(averageNum.data(), num.data(), 3, last);
    SimpleAverage(averageDen.data(), den.data(), 3, last);

    // The first two bars keep the averaged numerator in price units.
    Series k = MakeSeries(size);
    for (std::int32_t i = 0; i <= std::min<std::int32_t>(1, last); ++i) k[i] = averageNum[i];
    for (std::int32_t i = 2; i <= last; ++i) {
        if (averageDen[i] == 0.0) averageDen[i] = kEpsilon;
        k[i] = ToDouble(Extended(averageNum[i]) * 100.0_ext / averageDen[i]);
    }
    SimpleAverage(result, k.data(), m, last);
}

void FastStochastic(double* result, const double* high, const double* low, const double* close, std::int32_t n,
                    std::int32_t m, std::int32_t last) {
    if (last < 0) return;
    Series k = MakeSeries(std::int64_t{last} + 1);
    // The first two bars carry the window highs in price units.
    for (std::int32_t i = 0; i <= std::min<std::int32_t>(1, last); ++i) k[i] = WindowMax(high, n, i);
    for (std::int32_t i = 2; i <= last; ++i) {
        const double windowHigh = WindowMax(high, n, i);
        const double windowLow = WindowMin(low, n, i);
        double d = ToDouble(Extended(windowHigh) - windowLow);
        if (d == 0.0) d = kEpsilon;
        k[i] = ToDouble((Extended(close[i]) - windowLow) * 100.0_ext / d);
    }
    SimpleAverage(result, k.data(), m, last);
}

void PriceChannelRange(double* result, const double* high, const double* low, const double* close, std::int32_t n,
                       std::int32_t last) {
    // A negative length would start before bar 0; nothing exists there.
    for (std::int32_t i = std::max<std::int32_t>(n, 0); i <= last; ++i) {
        const double windowHigh = WindowMax(high, n, i);
        const double windowLow = WindowMin(low, n, i);
        const double r = ToDouble(Extended(windowHigh) - windowLow);
        result[i] = r == 0.0 ? 0.0 : ToDouble((Extended(windowHigh) - close[i]) * 100.0_ext / r);
    }
}

template <class High, class Low, class Close>
static void WilliamsR14Of(double* result, High high, Low low, Close close, std::int32_t last) {
    if (last < kWilliamsFirstBar) return;
    if (WilliamsBlocks(result, high, low, close, last)) return;
    // A not-a-number price or a close of -0 at a zero high: every bar again by
    // the rescanning steps, which pass over a not-a-number and fix the sign
    // of a zero extreme as defined. The bars already written get the same
    // bits.
    WilliamsState state;
    for (std::int32_t i = kWilliamsFirstBar; i <= last; ++i) WilliamsRescanStep(result, high, low, close, i, state);
}
void WilliamsR14(double* result, const double* high, const double* low, const double* close, std::int32_t last) {
    WilliamsR14Of(result, high, low, close, last);
}
void WilliamsR14(double* result, HighOfBars high, LowOfBars low, CloseOfBars close, std::int32_t last) {
    WilliamsR14Of(result, high, low, close, last);
}

void TripleStochastic(double* result, const double* high, const double* low, const double* close, std::int32_t last) {
    for (std::int32_t i = 15; i <= last; ++i) {
        const double k7 = RawStochastic(high, low, close, 7, i);
        const double k14 = RawStochastic(high, low, close, 14, i);
        const double k28 = RawStochastic(high, low, close, 28, i);
        result[i] = ToDouble((Extended(k7) * 0.25_ext + Extended(k14) * 0.5_ext + k28) * 100.0_ext * kFourSevenths);
    }
}

}  // namespace zentrik
