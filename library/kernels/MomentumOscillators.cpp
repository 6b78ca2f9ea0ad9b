#include "MomentumOscillators.h"

#include <algorithm>
#include <cmath>

#include "MovingAverages.h"
#include "PriceHelpers.h"
#include "RecurrenceSteps.h"
#include "WindowLanes.h"
#include "numeric/Extended.h"
#include "numeric/Scratch.h"

namespace zentrik {
namespace {

// The commodity channel scale, an extended constant.
constexpr Extended kChannelScale = 0.015_ext;

// First bar at which the commodity channel has a deviation.
constexpr std::int32_t kChannelFirstBar = 90;

// The centre of gravity of both weightings. `oldestFirst` selects the
// weights ((j + 1) - i) + n (1 on the oldest bar); otherwise (i + 1) - j
// (n + 1 on the oldest bar). The mid price (high + low) * 0.5 is never
// stored: each term is weight * (high + low) * 0.5 in extended precision.
// (high + low) in extended precision, the low price loaded and the high
// price added from memory. Where both prices are not a number, which one the
// sum carries depends on that order (a signalling high added to a quiet low
// leaves the low), so it is fixed here, the same for every window.
inline Extended HighPlusLow(const double& high, const double& low) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    Extended sum;
    __asm__("fldl %1\n\tfaddl %2" : "=t"(sum) : "m"(low), "m"(high));
    return sum;
#else
    // The software type takes a double operand as the x87 takes a memory
    // operand, with the same rule for a signalling high.
    return Extended(low) + high;
#endif
}

// The weight of the bar at offset t from the oldest of the window of n + 1
// bars.
std::int64_t CentreWeight(std::int32_t n, std::int64_t t, bool oldestFirst) {
    return oldestFirst ? t + 1 : std::int64_t{n} + 1 - t;
}

void CentreOfGravity(double* result, const double* high, const double* low, std::int32_t n, std::int32_t last,
                     bool oldestFirst) {
    for (std::int32_t i = 0; i <= last; ++i) result[i] = 0.0;
    const auto one = [&](std::int64_t i) {
        result[i] = CentreOfGravityAt(high, low, n, static_cast<std::int32_t>(i), oldestFirst);
    };
    // A negative length has an empty window: every bar stays 0. The windows
    // of n + 1 bars of adjacent bars run side by side, as many as for a
    // kernel of one sum (the registers hold both sums' terms). Each term
    // halves high + low once: weight * (high + low) * 0.5 is weight * ((high
    // + low) * 0.5) to the bit, halving being exact in extended precision for
    // any sum of two doubles (and the weight a whole number from 1 up).
    constexpr int kLanes = kWindowLanes;
    const bool signalling = last >= 0 && (HoldsSignallingNaN(high, 0, last) || HoldsSignallingNaN(low, 0, last));
    const Extended firstWeight = static_cast<Extended>(CentreWeight(n, 0, oldestFirst));
    const Extended weightStep = oldestFirst ? 1.0_ext : -1.0_ext;
    ForWindowBlocks<kLanes>(
        std::max<std::int32_t>(n, 0), last,
        [&](std::int64_t i) {
            double weighted[kLanes] = {};
            double sum[kLanes] = {};
            Extended weight = firstWeight;  // whole numbers, exact
            for (std::int64_t t = 0; t <= n; ++t) {
                const double* h = StepRow(high + (i - n + t));
                const double* l = StepRow(low + (i - n + t));
                ForEachLane<kLanes>([&](auto k) {
                    const Extended half = HighPlusLow(h[k], l[k]) * 0.5_ext;
                    weighted[k] = ToDouble(Extended(weighted[k]) + weight * half);
                    sum[k] = ToDouble(Extended(sum[k]) + half);
                });
                weight = weight + weightStep;
            }
            if (signalling && (AnyNotANumber(weighted) || AnyNotANumber(sum))) {
                for (std::int64_t k = 0; k < kLanes; ++k) one(i + k);
                return;
            }
            ForEachLane<kLanes>([&](auto k) {
                if (sum[k] != 0.0) result[i + k] = ToDouble(-Extended(weighted[k]) / sum[k]);
            });
        },
        one);
}

}  // namespace

double CentreOfGravityAt(const double* high, const double* low, std::int32_t n, std::int32_t i, bool oldestFirst) {
    double weighted = 0.0;  // N
    double sum = 0.0;       // Q
    for (std::int64_t t = 0; t <= n; ++t) {
        const std::int64_t j = std::int64_t{i} - n + t;
        const Extended highPlusLow = HighPlusLow(high[j], low[j]);
        weighted = ToDouble(Extended(weighted) +
                            static_cast<Extended>(CentreWeight(n, t, oldestFirst)) * highPlusLow * 0.5_ext);
        sum = ToDouble(Extended(sum) + highPlusLow * 0.5_ext);
    }
    return sum != 0.0 ? ToDouble(-Extended(weighted) / sum) : 0.0;
}

void MomentumPerMille(double* result, const double* series, std::int32_t n, std::int32_t last) {
    for (std::int32_t i = 0; i <= last; ++i) {
        const std::int64_t reference = std::int64_t{i} - n;
        // A reference bar outside 0 .. last (n < 0) does not exist either.
        if (reference < 0 || reference > last) {
            result[i] = 0.0;
            continue;
        }
        const double p = series[reference];
        result[i] = p > 0.0 ? ToDouble((Extended(series[i]) - p) * 1000.0_ext / p) : 0.0;
    }
}

template <class Source>
static void MacdLineOf(double* result, Source series, std::int32_t a, std::int32_t b, std::int32_t last) {
    if (last < 0) return;
    // The two ExponentialAverage runs in one pass: each average is the same
    // chain of operations as there, rounded to double at every bar, and the
    // two independent chains overlap in the processor. Bars 0 .. 50 of both
    // averages are the series itself.
    const double fastFactor = SmoothingFactor(a);
    const double slowFactor = SmoothingFactor(b);
    const std::int32_t leadEnd = std::min<std::int32_t>(50, last);
    double fast = series[0];
    double slow = series[0];
    for (std::int32_t k = 0; k <= leadEnd; ++k) {
        fast = ExponentialStep(fast, series[k], fastFactor);
        slow = ExponentialStep(slow, series[k], slowFactor);
    }
    for (std::int32_t k = 0; k <= leadEnd; ++k) result[k] = ToDouble(Extended(series[k]) - series[k]);
    for (std::int32_t i = 51; i <= last; ++i) {
        fast = ExponentialStep(fast, series[i], fastFactor);
        slow = ExponentialStep(slow, series[i], slowFactor);
        result[i] = ToDouble(Extended(fast) - slow);
    }
}
void MacdLine(double* result, const double* series, std::int32_t a, std::int32_t b, std::int32_t last) {
    MacdLineOf(result, series, a, b, last);
}
void MacdLine(double* result, CloseOfBars series, std::int32_t a, std::int32_t b, std::int32_t last) {
    MacdLineOf(result, series, a, b, last);
}

void MacdSignal(double* result, const double* series, std::int32_t last) {
    if (last < 0) return;  // ExponentialSmoothing writes bar 0 in any case
    const std::int64_t size = std::int64_t{last} + 1;
    Series e12 = MakeSeries(size);
    Series e26 = MakeSeries(size);
    ExponentialSmoothing(e12.data(), series, 12, last);
    ExponentialSmoothing(e26.data(), series, 26, last);
    Series macd = MakeSeries(size);
    for (std::int32_t i = 0; i <= last; ++i) macd[i] = ToDouble(Extended(e12[i]) - e26[i]);
    ExponentialSmoothing(result, macd.data(), 9, last);
}

template <class Source>
static void RelativeStrengthOf(double* result, Source series, std::int32_t n, std::int32_t last) {
    if (last < 0) return;
    // n - 1 and n as integers converted to extended; 64 bits so that no
    // length overflows. A length of 0 divides by zero, which the entry
    // reports as a floating-point fault.
    const Extended keep = static_cast<Extended>(std::int64_t{n} - 1);
    const Extended length = static_cast<Extended>(n);
    double averageUp = 0.0;    // AU
    double averageDown = 0.0;  // AD
    result[0] = 0.0;
    for (std::int32_t i = 1; i <= last; ++i) {
        // d > 0 ? d : 0 without a branch: a rise or a fall is a coin toss.
        double up, down;
        StrengthMoves(series, i, up, down);
        averageUp = StrengthAverageStep(averageUp, up, keep, length);
        averageDown = StrengthAverageStep(averageDown, down, keep, length);
        result[i] = StrengthValue(averageUp, averageDown);
    }
}
void RelativeStrength(double* result, const double* series, std::int32_t n, std::int32_t last) {
    RelativeStrengthOf(result, series, n, last);
}
void RelativeStrength(double* result, CloseOfBars series, std::int32_t n, std::int32_t last) {
    RelativeStrengthOf(result, series, n, last);
}

void CommodityChannel(double* result, const double* x1, const double* x2, const double* x3, std::int32_t a,
                      std::int32_t b, std::int32_t last) {
    if (last < 0) return;
    const std::int64_t size = std::int64_t{last} + 1;
    // T[0] and V[0 .. 89] are never computed; the working series are
    // zero-filled, so the averages that reach them count them as 0.
    Series typical = MakeSeries(size);
    for (std::int32_t i = 1; i <= last; ++i) {
        typical[i] = ToDouble((Extended(x1[i]) + x3[i] + x2[i]) * kOneThird);
        result[i] = 0.0;
    }
    Series average = MakeSeries(size);
    SimpleAverage(average.data(), typical.data(), a, last);
    Series deviation = MakeSeries(size);
    for (std::int32_t i = kChannelFirstBar; i <= last; ++i) {
        deviation[i] = ToDouble(Abs(Extended(typical[i]) - average[i]));
    }
    Series meanDeviation = MakeSeries(size);
    SimpleAverage(meanDeviation.data(), deviation.data(), b, last);
    for (std::int32_t i = kChannelFirstBar; i <= last; ++i) {
        result[i] = meanDeviation[i] == 0.0
                        ? 0.0
                        : ToDouble((Extended(typical[i]) - average[i]) / (kChannelScale * meanDeviation[i]));
    }
}

void CenterOfGravity(double* result, const double* high, const double* low, std::int32_t n, std::int32_t last) {
    CentreOfGravity(result, high, low, n, last, false);
}

void CenterOfGravityOscillator(double* result, const double* high, const double* low, std::int32_t n,
                               std::int32_t last) {
    CentreOfGravity(result, high, low, n, last, true);
}

}  // namespace zentrik
