// The weighted close (A + B + 2C) / 4 and the oscillators run on it: a MACD
// of simple averages and its signal, a 14-bar RSI of plain sums, a
// Wilder-smoothed RSI and its stochastic; and Wilder's DX index.
//
// Every kernel writes only the bars named below and reads only bars
// 0 .. last of its inputs.
#pragma once

#include <cstdint>

namespace zentrik {

// result[i] = (A[i] + B[i] + 2 C[i]) * 0.25 for bars 0 .. last.
void WeightedClose(double* result, const double* a, const double* b, const double* c, std::int32_t last);

// Mean of the 12 bars ending at i minus the mean of the 26 bars ending at i
// (both sums taken from bar i backwards). Writes bars 50 .. last.
void SmaMacd(double* result, const double* source, std::int32_t last);

// SmaMacd's value at bar i: m12(i) - m26(i), both sums from bar i backwards in
// one pass, the first twelve terms entering both. SmaMacd takes the windows
// of adjacent bars side by side, to the same bits.
double MacdAt(const double* source, std::int32_t i);

// 1/9 times the sum of the nine SmaMacd values of bars i .. i - 8 (newest
// first). Writes bars 50 .. last.
void SmaMacdSignal(double* result, const double* source, std::int32_t last);

// 100 - 100 / (up / down + 1) from the 14 changes ending at bar i, each sum
// divided by 14; a zero down average is replaced by 0.0001. Writes bars
// 50 .. last.
void SimpleRsi14(double* result, const double* source, std::int32_t last);

// Wilder's RSI, avgUp / (avgUp + avgDown) * 100 (0 when both are 0), with
// averages starting at 0 on bar 50 (or seeded by the mean of bars 50 .. n - 1
// when n > 50). Writes bars max(n, 50) .. last. n >= 1 is expected: n < 1
// divides by zero (a floating-point fault the entries report).
void SmoothedRsi(double* result, const double* source, std::int32_t n, std::int32_t last);

// Stochastic over 14 bars of SmoothedRsi(14), 0 where the window is flat.
// The RSI entries of bars before 50 count as 0. Writes bars 50 .. last.
void StochasticRsi(double* result, const double* source, std::int32_t last);

// Wilder's DX over 14 bars: |minusDI - plusDI| / (minusDI + plusDI) * 100
// from running sums that lose a fourteenth per bar from bar 14 on; 0 where a
// divisor is 0. Writes bars 63 .. last (nothing with fewer than 64 bars).
void DirectionalIndexDx(double* result, const double* high, const double* low, const double* close, std::int32_t last);

}  // namespace zentrik
