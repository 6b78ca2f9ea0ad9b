// Where the price stands within a recent window: the Aroon lines (how many
// bars ago the window's extreme was), Williams' percent range, the ultimate
// oscillator of three nested windows and the Keltner centre line.
//
// Every kernel writes only the bars named below and reads only bars
// 0 .. last of its inputs. Index arithmetic is done in 64 bits.
#pragma once

#include <cstdint>

namespace zentrik {

// Index of the highest (lowest) value among bars i - n + 1 .. i (bars before
// 0 skipped); ties go to the later bar. Values beyond -/+10 000 000 are not
// seen; -1 when no bar qualifies (an empty window, n < 1, included).
std::int32_t WindowMaxIndex(const double* series, std::int32_t n, std::int32_t i);
std::int32_t WindowMinIndex(const double* series, std::int32_t n, std::int32_t i);

// result[i] = 100 * (n - (i - k)) / n with k the index of the window's
// highest (AroonUp) or lowest (AroonDown) value over n bars ending at i,
// 0 when there is none. Writes bars 0 .. last. Accepted: n >= 1; with n < 1
// nothing is written. The result pointer comes last.
void AroonUp(const double* series, std::int32_t last, std::int32_t n, double* result);
void AroonDown(const double* series, std::int32_t last, std::int32_t n, double* result);

// (HH - close) / (HH - LL) * 100 over the 96 bars ending at each bar, 0 for
// a zero range. Writes bars 100 .. last.
void WilliamsR96(double* result, const double* high, const double* low, const double* close, std::int32_t last);

// The same percent range at bar i over n bars (n replaced by i when i < n,
// so the window is bars i - n + 1 .. i). Reads bars max(i - n + 1, 1) .. i;
// n < 1 gives the range of bar i alone.
double WilliamsRAt(const double* high, const double* low, const double* close, std::int32_t n, std::int32_t i);

// Ultimate oscillator over 7, 14 and 28 bars:
// (4 * BP7/TR7 + 2 * BP14/TR14 + BP28/TR28) * 1/7 * 100; a bar on which a
// true-range sum is 0 repeats the previous value (0 at first). Writes bars
// 50 .. last.
void UltimateOscillator(double* result, const double* high, const double* low, const double* close, std::int32_t last);

// Exponential average (factor 2 / (n + 1)) of (A + B + C) * 1/3, seeded at
// bar 0 with the mean over the n newest bars, last - n + 1 .. last. Writes
// bars 0 .. last. Accepted: 1 <= n <= last + 1; otherwise nothing is written.
void KeltnerLine(double* result, const double* a, const double* b, const double* c, std::int32_t n, std::int32_t last);

}  // namespace zentrik
