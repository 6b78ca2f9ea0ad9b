// One bar of the O(n) recurrences, as inline functions over any indexable
// series (a plain array, or prices read in place from the caller's records).
//
// The single-series kernels and their interleaved forms (several histories
// advanced bar by bar in one loop, so that their chains overlap in the
// processor) both compute through these, so both give the same bits.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "PriceHelpers.h"
#include "numeric/Extended.h"

namespace zentrik {

// A series read in place: element i is base[i * stride] (a field of an array
// of records, stride = record size in doubles).
struct StridedSeries {
    const double* base = nullptr;
    std::ptrdiff_t stride = 1;
    double operator[](std::ptrdiff_t i) const { return base[i * stride]; }
};

// ---- Exponential average --------------------------------------------------

// prev + (x - prev) * a, rounded to double.
inline double ExponentialStep(double previous, double x, double a) {
    return ToDouble(Extended(previous) + (Extended(x) - previous) * a);
}

// a * x + (1 - a) * prev, rounded to double (the form of ExponentialSmoothing).
inline double SmoothingStep(double previous, double x, double a) {
    return ToDouble(Extended(a) * x + (1.0_ext - a) * previous);
}

// ---- Directional movement -------------------------------------------------

// AverageDirectionalMovement in one pass: the directional ratios of bar i,
// their two smoothings, the spread of those and its smoothing, every value
// as the separate passes over whole series form it. Start gives bar 0 (both
// ratios 0), Step(i, a) bar i >= 1 with the smoothing factor a (the one
// given to Start; passed in so that a caller decides where it is held).
struct DirectionalAverageState {
    double a = 0.0;
    double smoothedPlus = 0.0, smoothedMinus = 0.0;
    double value = 0.0;

    static double Spread(double ep, double em) {
        return ToDouble(Abs((Extended(ep) - em) * 100.0_ext / (Extended(ep) + em + kEpsilon)));
    }
    double Start(double factor) {
        a = factor;
        smoothedPlus = 0.0;
        smoothedMinus = 0.0;
        value = Spread(smoothedPlus, smoothedMinus);
        return value;
    }
    template <class Series>
    double Step(const Series& high, const Series& low, const Series& close, std::ptrdiff_t i, double factor) {
        double u = high[i] > high[i - 1] ? ToDouble(Extended(high[i]) - high[i - 1]) : 0.0;
        double d = low[i] < low[i - 1] ? ToDouble(Extended(low[i - 1]) - low[i]) : 0.0;
        // Only the larger move counts; a tie counts for neither.
        if (u < d) {
            u = 0.0;
        } else if (d < u) {
            d = 0.0;
        } else {
            u = 0.0;
            d = 0.0;
        }
        const double previousClose = close[i - 1];
        // The third term reaches from the previous low to the current high.
        const double r =
            MaxOfThree(ToDouble(Abs(Extended(low[i]) - previousClose)),
                       ToDouble(Abs(Extended(high[i]) - previousClose)), ToDouble(Abs(Extended(high[i]) - low[i - 1])));
        double plus = 0.0, minus = 0.0;
        if (r != 0.0) {
            plus = ToDouble(Extended(u) / r);
            minus = ToDouble(Extended(d) / r);
        }
        smoothedPlus = SmoothingStep(smoothedPlus, plus, factor);
        smoothedMinus = SmoothingStep(smoothedMinus, minus, factor);
        value = SmoothingStep(value, Spread(smoothedPlus, smoothedMinus), factor);
        return value;
    }
};

// Wilder's running sum of one side of the movement, period n' = max(n, 2):
// the plus side adds the up move when it is positive and above the down
// move, the minus side the down move when it is positive and above the up
// move. Step(k, divisor) for k >= 1 returns the sum after bar k; divisor is
// n' as a double (exact), passed in so that a caller decides where it is
// held.
struct DirectionalSumState {
    std::int64_t period = 2;
    double divisor = 2.0;
    double s = 0.0;
    bool plusSide = true;

    void Start(std::int32_t n, bool plus) {
        period = n > 2 ? n : 2;
        divisor = static_cast<double>(period);
        s = 0.0;
        plusSide = plus;
    }
    template <class Series>
    double Step(const Series& high, const Series& low, std::int64_t k, double periodDivisor) {
        const double up = ToDouble(Extended(high[k]) - high[k - 1]);
        const double down = ToDouble(Extended(low[k - 1]) - low[k]);
        if (k >= period) s = ToDouble(Extended(s) - Extended(s) / Extended(periodDivisor));
        // The plus side adds up where up > 0 and up > down, the minus side
        // down where down > 0 and up < down; else the sum gains +0, which
        // leaves it as it is (it is never -0). By masks, not branches; the
        // second comparison runs on 0 in place of the other move where the
        // first failed, so it raises only what the first raised, as the
        // skipped comparison raised nothing.
        if (plusSide) {
            const bool positive = up > 0.0;
            const bool take = up > Masked(positive, down);
            s = ToDouble(Extended(s) + Masked(take, up));
        } else {
            const bool positive = down > 0.0;
            const bool take = Masked(positive, up) < down;
            s = ToDouble(Extended(s) + Masked(take, down));
        }
        return s;
    }
};

// ---- Relative strength ----------------------------------------------------

// (keep * average + move) / length, rounded to double.
inline double StrengthAverageStep(double average, double move, Extended keep, Extended length) {
    return ToDouble((keep * average + move) / length);
}

// The rise and the fall of bar i against bar i - 1 (each 0 or positive):
// d = x[i] - x[i-1] and fall = x[i-1] - x[i], each rounded to double, and
// their parts above 0. Rounding to nearest is symmetric, so fall is -d
// (negated after the rounding) wherever the maximum can tell them apart:
// the two differ only as zeros of the other sign or as not-a-numbers of the
// other sign, and the maximum with 0 turns both into +0 (signalling a
// not-a-number as the subtraction does).
template <class Series>
inline void StrengthMoves(const Series& series, std::ptrdiff_t i, double& up, double& down) {
    const double d = ToDouble(Extended(series[i]) - series[i - 1]);
    up = SelectMaxOfTwo(0.0, d);
    down = SelectMaxOfTwo(0.0, -d);
}

// 100 * AU / (AU + AD + epsilon), rounded to double.
inline double StrengthValue(double averageUp, double averageDown) {
    return ToDouble(100.0_ext * averageUp / (Extended(averageUp) + averageDown + kEpsilon));
}

// ---- Kaufman's adaptive average ------------------------------------------

// Kaufman constants: s = 2/31 and d = 2/3 - 2/31, both rounded to double.
inline constexpr double kKaufmanSlowConstant = 0.06451612903225806;
inline constexpr double kKaufmanFastMinusSlow = 0.6021505376344085;
inline constexpr std::int32_t kKaufmanWindow = 50;
inline constexpr std::int32_t kKaufmanFirstWritten = 101;

// |a - b| formed in extended precision.
inline Extended KaufmanMove(double a, double b) { return Abs(Extended(a) - b); }

// c = (E * d + s)^2, each step rounded to double.
inline double KaufmanFactor(double efficiency) {
    double c = ToDouble(Extended(efficiency) * kKaufmanFastMinusSlow + kKaufmanSlowConstant);
    c = ToDouble(Extended(c) * c);
    return c;
}

// E = |net / V|, 0 when the path is 0.
inline double KaufmanEfficiency(double net, double path) {
    return path == 0.0 ? 0.0 : ToDouble(Abs(Extended(net) / path));
}

// The running state of the average: the 50-bar path and the average.
struct KaufmanState {
    double path = 0.0;
    double average = 0.0;

    // The first window (bars 0 .. 50): the path of the 50 single-bar moves
    // and the first step of the average from series[49].
    template <class Series>
    void Start(const Series& series) {
        path = 0.0;
        for (std::int32_t k = 1; k <= kKaufmanWindow; ++k) {
            path = ToDouble(Extended(path) + KaufmanMove(series[k - 1], series[k]));
        }
        average = series[kKaufmanWindow - 1];
        const double net = ToDouble(Extended(series[kKaufmanWindow]) - series[0]);
        const double c = KaufmanFactor(KaufmanEfficiency(net, path));
        average = ToDouble(Extended(average) + Extended(c) * (Extended(series[kKaufmanWindow]) - average));
    }

    // Bar b >= 51: the oldest move leaves the path, the newest enters.
    template <class Series>
    void Step(const Series& series, std::ptrdiff_t b) {
        path = PathStep(series, b, path);
        average = AverageStep(series, b, path, average);
    }

    // The path after bar b >= 51, from the path before it.
    template <class Series>
    static double PathStep(const Series& series, std::ptrdiff_t b, double path) {
        return ToDouble(Extended(path) - KaufmanMove(series[b - 51], series[b - 50]) +
                        KaufmanMove(series[b], series[b - 1]));
    }
    // The average after bar b >= 51, from the path after it and the average
    // before it.
    template <class Series>
    static double AverageStep(const Series& series, std::ptrdiff_t b, double path, double average) {
        const double net = ToDouble(Extended(series[b]) - series[b - kKaufmanWindow]);
        const double c = KaufmanFactor(KaufmanEfficiency(net, path));
        return ToDouble(Extended(average) + Extended(c) * (Extended(series[b]) - average));
    }
};

// ---- Parabolic stop -------------------------------------------------------

// Acceleration step and ceiling of the parabolic stops (doubles).
inline constexpr double kParabolicStep = 0.02;
inline constexpr double kParabolicCap = 0.2;

// a + step, capped at the ceiling.
inline double ParabolicAccelerate(double a) {
    const double next = ToDouble(Extended(a) + kParabolicStep);
    return next > kParabolicCap ? kParabolicCap : next;
}

// One step of a stop towards its extreme point: s + a * (e - s).
inline double ParabolicApproach(double s, double a, double e) {
    return ToDouble(Extended(s) + Extended(a) * (Extended(e) - s));
}

// LowerOfPair(p, k) such that MinOfTwo(s, LowerOfPair(p, k)) is
// MinOfTwo(MinOfTwo(s, p), k) for every s, p, k: the pair is reduced apart
// from s, so that a stop that depends on s waits for one comparison only.
// Both forms keep the earliest of equal lowest values in the order s, p, k
// (the same bits for zeros of either sign), pass over a not-a-number p or k
// and keep a not-a-number s; both compare every operand, so they signal a
// not-a-number alike. HigherOfPair is the same for MaxOfTwo.
inline double LowerOfPair(double p, double k) {
    const double lower = MinOfTwo(p, k);  // p when k is not a number
    return std::isnan(p) ? k : lower;
}
inline double HigherOfPair(double p, double k) {
    const double higher = MaxOfTwo(p, k);
    return std::isnan(p) ? k : higher;
}

// The parabolic stop and reverse: short at the first low, so bar 0 turns
// long. Step(k) returns the value of bar k.
struct ParabolicState {
    bool isLong = false;
    double stop = 0.0;
    double extreme = 0.0;
    double a = kParabolicStep;

    template <class Series>
    void Start(const Series& low) {
        isLong = false;
        stop = low[0];
        extreme = low[0];
        a = kParabolicStep;
    }

    template <class High, class Low>
    double Step(const High& high, const Low& low, std::ptrdiff_t k) {
        const std::ptrdiff_t previous = k > 0 ? k - 1 : 0;
        return isLong ? SideStep<true>(high, low, k, previous) : SideStep<false>(low, high, k, previous);
    }

private:
    // The short side is the long side mirrored: every comparison turned and
    // the highs and lows swapped. `extremes` are the prices the extreme point
    // follows (the highs when long), `stops` the prices that meet the stop
    // (the lows when long).
    template <bool Long>
    static bool Beyond(double a, double b) {
        return Long ? a > b : a < b;
    }
    template <bool Long>
    static double Inner(double a, double b) {
        return Long ? MinOfTwo(a, b) : MaxOfTwo(a, b);
    }
    template <bool Long>
    static double Outer(double a, double b) {
        return Long ? MaxOfTwo(a, b) : MinOfTwo(a, b);
    }
    template <bool Long>
    static double InnerOfPair(double p, double k) {
        return Long ? LowerOfPair(p, k) : HigherOfPair(p, k);
    }

    template <bool Long, class Extremes, class Stops>
    double SideStep(const Extremes& extremes, const Stops& stops, std::ptrdiff_t k, std::ptrdiff_t previous) {
        double value;
        if (Beyond<Long>(stops[k], stop)) {
            value = stop;
            if (Beyond<Long>(extremes[k], extreme)) {
                extreme = extremes[k];
                a = ParabolicAccelerate(a);
            }
            stop = Inner<Long>(ParabolicApproach(stop, a, extreme), InnerOfPair<Long>(stops[previous], stops[k]));
        } else {
            // The stop is hit: the side turns, the stop starts at the extreme
            // point, kept beyond this bar and the previous one.
            isLong = !Long;
            stop = extreme;
            stop = Outer<Long>(stop, extremes[previous]);
            stop = Outer<Long>(stop, extremes[k]);
            value = stop;
            a = kParabolicStep;
            extreme = stops[k];
            stop = ParabolicApproach(stop, a, extreme);
            stop = Outer<Long>(stop, extremes[previous]);
            stop = Outer<Long>(stop, extremes[k]);
        }
        return value;
    }
};

}  // namespace zentrik
