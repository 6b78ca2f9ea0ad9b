// Normalising transforms: the Fisher transform of the position of the median
// price within its recent range, the true strength index (double-smoothed
// momentum over its double-smoothed absolute value) and the fractal
// dimension of the recent price path, centred on its own 101-bar mean.
//
// Series are indexed by bar, index 0 the oldest. The kernels write only bars
// 100 .. count - 1 and never change their inputs; with count <= 100 they
// write nothing.
#pragma once

#include <cstdint>

namespace zentrik {

// v = ((mid - lo) / (hi - lo) - 0.5) * 0.66 + 0.67 v, mid = (high + low) * 0.5,
// lo / hi the n-bar window low of `low` / high of `high`; while v < 1,
// f = 0.5 ln((1 + v) / (1 - v)) + 0.5 f. result[i] = f for bars
// 100 .. count - 1. A flat window (hi = lo) leaves v unchanged for that bar;
// f is still updated from it. Accepted: n >= 1; n < 1 writes nothing.
void FisherTransform(double* result, const double* high, const double* low, std::int32_t n, std::int32_t count);

// m = one-bar change of source (m[0] = 0), a = |m|; m2 / a2 after two
// exponential averages (periods r, then s; 51-bar lead-in) of each, 0 where
// a2 = 0. The ratio lies in -1 .. 1. Writes bars 100 .. count - 1. Any r and
// s are safe; r = -1 or s = -1 divides by zero in the smoothing factor.
void TrueStrengthIndex(double* result, const double* source, std::int32_t r, std::int32_t s, std::int32_t count);

// With h = n / 2: N3 = (n-bar high - n-bar low) / n, N1 = range of the newer
// half (bars i - h + 1 .. i) / h, N2 = range of the older half
// (bars i - 2h + 1 .. i - h, clipped at bar 0) / h; when all three are
// positive the dimension (ln(N1 + N2) - ln N3) / ln 2 is written to bar i,
// otherwise bar i keeps its value. Then result[i] -= the mean of
// result[i - 100 .. i] (bars below 100 as the caller left them). Writes bars
// 100 .. count - 1. Accepted: n >= 2; n < 2 writes nothing. A bar whose older
// half would start before bar 0 (i < h) is skipped like a flat bar.
void FractalDimension(double* result, const double* high, const double* low, std::int32_t n, std::int32_t count);

}  // namespace zentrik
