#include "AroonWilliamsKeltner.h"

#include <algorithm>
#include <cmath>

#include "PriceHelpers.h"
#include "numeric/Extended.h"
#include "numeric/Scratch.h"

namespace zentrik {
namespace {

constexpr double kMaxSentinel = -10000000.0;
constexpr double kMinSentinel = 10000000.0;

// 1/7 rounded to extended precision (the ultimate oscillator's scale).
constexpr Extended kOneSeventh = 1.0L / 7.0L;

std::int64_t WindowStart(std::int32_t n, std::int32_t i) { return std::max<std::int64_t>(0, std::int64_t{i} - n + 1); }

// Aroon line: `extreme` gives the index of the window's extreme, `beats`
// says whether a value replaces the extreme found so far (>= for the
// highest, <= for the lowest, so ties go to the later bar). While the
// previous bar's extreme is still inside the window only the new bar can
// replace it; the window is scanned again when the extreme drops out.
// A window in which the scan takes no value (every value not a number, or
// beyond the sentinel) is followed by one whose only candidate is its new
// bar: the scan of it compares every older bar with the sentinel in vain
// again, so only the new bar is compared.
template <class ExtremeIndex, class Beats>
void Aroon(const double* series, std::int32_t last, std::int32_t n, double* result, ExtremeIndex extreme, Beats beats,
           double sentinel) {
    if (n < 1) return;
    std::int32_t k = -1;
    bool emptyBefore = false;  // the scan of the previous bar's window took no value
    for (std::int32_t i = 0; i <= last; ++i) {
        if (k >= 0 && k >= WindowStart(n, i)) {
            if (beats(series[i], series[k])) k = i;
        } else if (emptyBefore) {
            k = beats(series[i], sentinel) ? i : -1;
        } else {
            k = extreme(series, n, i);
        }
        emptyBefore = k == -1;
        result[i] =
            k == -1 ? 0.0
                    : ToDouble(100.0L * static_cast<Extended>(std::int64_t{n} - (i - k)) / static_cast<Extended>(n));
    }
}

// The percent range of bar i over the bars i - length + 1 .. i.
double PercentRange(const double* high, const double* low, const double* close, std::int32_t length, std::int32_t i) {
    double hh = high[i];
    double ll = low[i];
    for (std::int32_t j = 1; j <= length - 1; ++j) {
        hh = MaxOfTwo(hh, high[i - j]);
        ll = MinOfTwo(ll, low[i - j]);
    }
    if (hh == ll) return 0.0;
    return ToDouble((Extended(hh) - close[i]) / (Extended(hh) - ll) * 100.0L);
}

}  // namespace

std::int32_t WindowMaxIndex(const double* series, std::int32_t n, std::int32_t i) {
    double best = kMaxSentinel;
    std::int32_t at = -1;
    for (std::int64_t j = WindowStart(n, i); j <= i; ++j) {
        if (series[j] >= best) {
            best = series[j];
            at = static_cast<std::int32_t>(j);
        }
    }
    return at;
}

std::int32_t WindowMinIndex(const double* series, std::int32_t n, std::int32_t i) {
    double best = kMinSentinel;
    std::int32_t at = -1;
    for (std::int64_t j = WindowStart(n, i); j <= i; ++j) {
        if (series[j] <= best) {
            best = series[j];
            at = static_cast<std::int32_t>(j);
        }
    }
    return at;
}

void AroonUp(const double* series, std::int32_t last, std::int32_t n, double* result) {
    Aroon(
        series, last, n, result, WindowMaxIndex, [](double value, double best) { return value >= best; }, kMaxSentinel);
}

void AroonDown(const double* series, std::int32_t last, std::int32_t n, double* result) {
    Aroon(
        series, last, n, result, WindowMinIndex, [](double value, double best) { return value <= best; }, kMinSentinel);
}

void WilliamsR96(double* result, const double* high, const double* low, const double* close, std::int32_t last) {
    for (std::int32_t i = 100; i <= last; ++i) result[i] = PercentRange(high, low, close, 96, i);
}

double WilliamsRAt(const double* high, const double* low, const double* close, std::int32_t n, std::int32_t i) {
    return PercentRange(high, low, close, i < n ? i : n, i);
}

void UltimateOscillator(double* result, const double* high, const double* low, const double* close, std::int32_t last) {
    // The longest of the three windows sets the span of bars looked at.
    const auto span = static_cast<std::int32_t>(MaxOfThree(7.0, 14.0, 28.0));
    if (last < 50) return;
    // Buying pressure and true range of each bar, computed once; the window
    // sums below take them oldest first for every bar.
    const std::int32_t firstBar = 50 - span + 1;
    Series buying = MakeSeries(std::int64_t{last} + 1);
    Series range = MakeSeries(std::int64_t{last} + 1);
    for (std::int32_t t = firstBar; t <= last; ++t) {
        const double pc = close[t - 1];
        buying[t] = ToDouble(Extended(close[t]) - MinOfTwo(low[t], pc));
        range[t] = MaxOfTwo(MaxOfTwo(ToDouble(Extended(high[t]) - low[t]), ToDouble(Extended(high[t]) - pc)),
                            ToDouble(Extended(pc) - low[t]));
    }
    double v = 0.0;
    for (std::int32_t j = 50; j <= last; ++j) {
        double bp7 = 0.0, bp14 = 0.0, bp28 = 0.0;
        double tr7 = 0.0, tr14 = 0.0, tr28 = 0.0;
        for (std::int32_t t = j - span + 1; t <= j; ++t) {
            const double bp = buying[t];
            const double tr = range[t];
            bp28 = ToDouble(Extended(bp28) + bp);
            tr28 = ToDouble(Extended(tr28) + tr);
            if (t > j - 14) {
                bp14 = ToDouble(Extended(bp14) + bp);
                tr14 = ToDouble(Extended(tr14) + tr);
            }
            if (t > j - 7) {
                bp7 = ToDouble(Extended(bp7) + bp);
                tr7 = ToDouble(Extended(tr7) + tr);
            }
        }
        if (tr7 != 0.0 && tr14 != 0.0 && tr28 != 0.0) {
            v = ToDouble(4.0L * bp7 / tr7 + 2.0L * bp14 / tr14 + Extended(bp28) / tr28);
        }
        result[j] = ToDouble(Extended(v) * kOneSeventh * 100.0L);
    }
}

void KeltnerLine(double* result, const double* a, const double* b, const double* c, std::int32_t n, std::int32_t last) {
    if (n < 1 || std::int64_t{n} > std::int64_t{last} + 1) return;
    const auto typical = [&](std::int32_t i) { return ToDouble((Extended(a[i]) + b[i] + c[i]) * kOneThird); };
    const double alpha = ToDouble(2.0L / (static_cast<Extended>(n) + 1.0L));
    double sum = 0.0;
    for (std::int32_t k = last; k >= last - n + 1; --k) sum = ToDouble(Extended(sum) + typical(k));
    result[0] = ToDouble(Extended(sum) / static_cast<Extended>(n));
    for (std::int32_t i = 1; i <= last; ++i) {
        result[i] = ToDouble(Extended(result[i - 1]) + Extended(alpha) * (Extended(typical(i)) - result[i - 1]));
    }
}

}  // namespace zentrik
