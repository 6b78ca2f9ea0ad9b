/*
 * Three kernels that each write bars 100 .. count - 1 of result. FisherTransform carries v and f
 * from bar to bar, so every bar depends on all earlier bars from 100 on. TrueStrengthIndex builds
 * whole change series and smooths them twice before it divides bar by bar. FractalDimension makes
 * two passes: all dimensions first, then all centring means, then the shift.
 */
#include "NormalisingTransforms.h"

#include <algorithm>
#include <cmath>

#include "MovingAverages.h"
#include "numeric/ExactMath.h"
#include "numeric/Extended.h"
#include "numeric/Scratch.h"

namespace zentrik {
namespace {

constexpr std::int32_t kFirstBar = 100;
// The fractal dimension is centred on the mean of this many bars.
constexpr std::int32_t kCentringBars = 101;

}  // namespace

void FisherTransform(double* result, const double* high, const double* low, std::int32_t n,
                     std::int32_t count) {
    if (n < 1) return;
    double v = 0.0;
    double f = 0.0;
    for (std::int32_t i = kFirstBar; i < count; ++i) {
        const double mid = ToDouble((Extended(high[i]) + low[i]) * 0.5L);
        const double lo = WindowMin(low, n, i);
        const double hi = WindowMax(high, n, i);
        // A flat window has no position inside it: v carries over.
        if (hi != lo) {
            // Worked: mid at the window top with v = 0 gives (1 - 0.5) * 0.66 = 0.33.
            v = ToDouble(((Extended(mid) - lo) / (Extended(hi) - lo) - 0.5L) * 0.66L + 0.67L * Extended(v));
        }
        if (v < 1.0) {
            // From that v = 0.33 and f = 0, f = 0.5 ln(1.33 / 0.67) ≈ 0.343. While v >= 1, f keeps
            // its last value.
            f = ToDouble(0.5L * exact::Ln((1.0L + v) / (1.0L - v)) + 0.5L * Extended(f));
        }
        result[i] = f;
    }
}

void TrueStrengthIndex(double* result, const double* source, std::int32_t r, std::int32_t s,
                       std::int32_t count) {
    if (count <= kFirstBar) return;
    const std::int64_t size = std::int64_t{count} + 5;
    Series m = MakeSeries(size);  // m[0] = a[0] = 0: no change before the first bar
    Series a = MakeSeries(size);
    for (std::int32_t j = 1; j < count; ++j) {
        m[j] = ToDouble(Extended(source[j]) - source[j - 1]);
        a[j] = std::fabs(m[j]);
    }
    Series m1 = MakeSeries(size), a1 = MakeSeries(size), m2 = MakeSeries(size), a2 = MakeSeries(size);
    ExponentialAverage(m1.data(), m.data(), r, count - 1);
    ExponentialAverage(a1.data(), a.data(), r, count - 1);
    // The s-period passes read the r-period outputs, so these calls must run after the first two.
    ExponentialAverage(m2.data(), m1.data(), s, count - 1);
    ExponentialAverage(a2.data(), a1.data(), s, count - 1);
    for (std::int32_t i = kFirstBar; i < count; ++i) {
        // A zero a2 gives 0 instead of a division.
        result[i] = a2[i] != 0.0 ? ToDouble(Extended(m2[i]) / a2[i]) : 0.0;
    }
}

void FractalDimension(double* result, const double* high, const double* low, std::int32_t n,
                      std::int32_t count) {
    if (n < 2 || count <= kFirstBar) return;
    const std::int32_t h = n / 2;
    const Extended ln2 = exact::Ln(2.0L);
    for (std::int32_t i = kFirstBar; i < count; ++i) {
        if (i < h) continue;
        const double n3 = ToDouble((Extended(WindowMax(high, n, i)) - WindowMin(low, n, i)) / n);

        double hh = high[i];
        double ll = low[i];
        for (std::int32_t j = i - h + 1; j <= i; ++j) {
            if (high[j] > hh) hh = high[j];
            if (low[j] < ll) ll = low[j];
        }
        const double n1 = ToDouble((Extended(hh) - ll) / h);

        hh = high[i - h];
        ll = low[i - h];
        for (std::int32_t j = std::max(0, i - 2 * h + 1); j <= i - h; ++j) {
            if (high[j] > hh) hh = high[j];
            if (low[j] < ll) ll = low[j];
        }
        const double n2 = ToDouble((Extended(hh) - ll) / h);

        if (n1 > 0.0 && n2 > 0.0 && n3 > 0.0) {
            // Worked: n = 20, h = 10, a straight rise over range R gives N1 = N2 = R/20 and N3 =
            // R/20, so (ln(R/10) - ln(R/20)) / ln 2 = 1. A jagged path pushes the value towards 2.
            result[i] = ToDouble((exact::Ln(Extended(n1) + n2) - exact::Ln(Extended(n3))) / ln2);
        }
    }

    // Centre on the 101-bar mean; every mean is taken before any bar is
    // centred.
    Series avg = MakeSeries(count);
    for (std::int32_t i = kFirstBar; i < count; ++i) {
        double sum = 0.0;
        // For i = 100 this reads bars 0 .. 100, including the bars below 100 that the first pass
        // never writes.
        for (std::int32_t j = i - kCentringBars + 1; j <= i; ++j) sum = ToDouble(Extended(sum) + result[j]);
        avg[i] = ToDouble(Extended(sum) / kCentringBars);
    }
    for (std::int32_t i = kFirstBar; i < count; ++i) result[i] = ToDouble(Extended(result[i]) - avg[i]);
}

}  // namespace zentrik
