// One bar of the kernels that follow the Hilbert pipeline, after its step:
// the MESA adaptive average and the Hilbert trend line. The single-series
// kernels and their interleaved forms both compute through these, so both
// give the same bits.
#pragma once

#include <algorithm>
#include <cstdint>

#include "HilbertPipeline.h"
#include "numeric/ExactMath.h"
#include "numeric/Extended.h"

namespace zentrik {

// ---- MESA adaptive average --------------------------------------------------

// The limits of the adaptive factor (doubles); the pipeline's base and
// warm-up (first bar 62); the first bar written.
inline constexpr double kMesaFastLimit = 0.5;
inline constexpr double kMesaSlowLimit = 0.05;
inline constexpr std::int32_t kMesaBase = 50;
inline constexpr std::int32_t kMesaWarmUp = 9;
inline constexpr std::int32_t kMesaFirstBar = kMesaBase + 3 + kMesaWarmUp;
inline constexpr std::int32_t kMesaFirstWritten = 100;

// Degrees per radian, 180 / pi (pi rounded to extended), a double.
inline double MesaDegreesPerRadian() { return ToDouble(180.0_ext / 3.14159265358979323846264338327950288_ext); }

// The average's state from bar to bar: the phase of the bar before and the
// average.
struct MesaState {
    double previousPhase = 0.0;
    double average = 0.0;

    // The phase of bar h.bar, from its in-phase and quadrature components.
    static double Phase(const HilbertState& h, double degreesPerRadian) {
        return h.inPhase == 0.0 ? 0.0 : ToDouble(exact::Atan(Extended(h.quadrature) / h.inPhase) * degreesPerRadian);
    }
    // The average after bar h.bar, whose price is `price` and phase `phase`.
    double Step(double phase, double price) {
        double delta = ToDouble(Extended(previousPhase) - phase);
        delta = std::max(delta, 1.0);
        double alpha = kMesaFastLimit;
        if (delta > 1.0) {
            const Extended ratio = Extended(kMesaFastLimit) / delta;
            alpha = ratio > kMesaSlowLimit ? ToDouble(ratio) : kMesaSlowLimit;
        }
        average = ToDouble(Extended(alpha) * price + (1.0_ext - alpha) * average);
        previousPhase = phase;
        return average;
    }
};

// ---- Hilbert trend line -----------------------------------------------------

// The pipeline's warm-up (first bar 37) and the first bar written.
inline constexpr std::int32_t kTrendlineWarmUp = 34;
inline constexpr std::int32_t kTrendlineFirstWritten = 100;

// Degrees per radian, 180 / (4 atan(1)), a double.
inline double TrendlineDegreesPerRadian() { return ToDouble(180.0_ext / (4.0_ext * exact::Atan(1.0_ext))); }

// The whole part of r = sp + 0.5 (extended) for r >= 0, as the truncation
// of r rounded to double: for r < 1 the whole part is 0; otherwise
// (sp >= 0.5, sp in [2^e, 2^(e+1)) with e >= -1) r is a multiple of the
// spacing of sp and below 2^(e+2); if it needs a 54th bit it lies in
// [2^(e+1), 2^(e+1) + 0.5), where no integer is approached from below, so
// rounding it to double never carries it across an integer and the
// truncation of the double is the truncation of r. (From 2^52 on, sp is an
// integer and r rounds back to it, its whole part.)
inline std::int64_t WholePart(Extended r) {
    if (r < 1.0_ext) return 0;
    return static_cast<std::int64_t>(static_cast<double>(r));
}

// The trend line's state from bar to bar: the smoothed cycle period and the
// trend of the three bars before (0 before bar 37).
struct TrendlineState {
    double sp = 0.0;
    double t1 = 0.0, t2 = 0.0, t3 = 0.0;

    // The line of bar i with the period of its pipeline step.
    template <class Series>
    double Step(const Series& series, std::int32_t i, double period) {
        sp = ToDouble(0.33_ext * period + 0.67_ext * sp);
        // A period that is not a number (from prices that are not), infinite
        // or beyond the integer range gives no window: converting it would be
        // undefined, and the processor's conversion yields a negative length
        // for it anyway. A negative period rounds to a length below 1.
        const Extended rounded = Extended(sp) + 0.5_ext;
        std::int64_t length = rounded >= 0.0_ext && rounded < 9.0e18_ext ? WholePart(rounded) : 0;
        // The period is limited to 50 and starts from 0, so the cycle length
        // never reaches back before bar 0; clipped all the same.
        length = std::min<std::int64_t>(length, std::int64_t{i} + 1);
        double trend = 0.0;
        if (length > 0) {
            // The mean of series[i], series[i - 1], ..., series[i - L + 1],
            // summed in a double in that order (newest price first).
            double sum = 0.0;
            for (std::int64_t j = i; j > i - length; --j) sum = ToDouble(Extended(sum) + series[j]);
            trend = ToDouble(Extended(sum) / static_cast<Extended>(length));
        }
        const double line = ToDouble((4.0_ext * trend + 3.0_ext * t1 + 2.0_ext * t2 + t3) * 0.1_ext);
        t3 = t2;
        t2 = t1;
        t1 = trend;
        return line;
    }
};

}  // namespace zentrik
