// Window statistics: the median of the bars before the current one, the mean
// of a short window, the accelerator oscillator built from two such means,
// the SuperAverage (a window smoothed by exponential passes run alternately
// backwards and forwards in time) and a volatility measure, the spread of
// many simple averages of different lengths.
//
// Series are indexed by bar, index 0 the oldest. The kernels write only the
// bars they name and never change their inputs (the median sorts a copy).
#pragma once

#include <cstdint>

namespace zentrik {

// 1 when a is even, else 0.
std::int32_t IsEven(std::int32_t a);

// Sorts values[lo .. hi] ascending in place: recursive quicksort with the
// middle entry (lo + hi) / 2 as pivot. Nothing happens when hi <= lo.
void QuickSortRange(double* values, std::int32_t lo, std::int32_t hi);

// QuickSortRange(values, 0, n - 1).
void SortAscending(double* values, std::int32_t n);

// Median of the n bars before bar i (source[i - n .. i - 1]; bar i itself is
// not included): the middle value of an odd window, the mean of the two
// middle values (times 0.5) of an even one. A window that reaches before bar
// 0 is clipped there (the median of source[0 .. i - 1], odd or even by the
// number of bars it holds). Accepted: n >= 1, i >= 0; n < 1, i <= 0 or an
// empty window read nothing and return 0.
double WindowMedian(const double* source, std::int32_t n, std::int32_t i);

// result[i] = WindowMedian(source, n, i) for bars n .. last (the per-bar
// form of the median entry). Accepted: n >= 1; n < 1 writes nothing.
void WindowMedians(double* result, const double* source, std::int32_t n, std::int32_t last);

// out[i] = WindowMedian(source, n, i) for bars from .. last, with the same
// bits: the window is kept sorted from one bar to the next (a sorted insert
// and removal per bar) instead of being sorted afresh. A window holding a
// not-a-number, or a zero in its middle, is partitioned as WindowMedian's
// quicksort partitions it, since its median depends on where each value
// lies in the window; a window of not-a-numbers only takes its median from
// the places the quicksort moves them to, found once per window size.
// n < 1 writes nothing.
void SlidingWindowMedians(double* out, const double* source, std::int32_t n, std::int32_t from, std::int32_t last);

// Mean of source[i - n + 1 .. i], bars before 0 skipped, when at least two
// bars were summed; otherwise 0 (a one-bar window gives 0, not the bar).
double WindowMean(const double* source, std::int32_t n, std::int32_t i);

// SuperAverage of the N bars before bar i (source[i - N .. i - 1]): a first
// exponential pass backwards in time from bar i - 1, then N/2 - 1 further
// passes, each over the previous pass reversed, alpha = 2 / (b + 1); returns
// the last value of the last (forward) pass, the smoothed value at bar i - 1.
// Accepted: N a multiple of 4 in 4 .. 100 and i >= N; anything else reads
// nothing and returns 0. b + 1 = 0 divides by zero.
double SuperAverage(const double* source, std::int32_t N, std::int32_t b, std::int32_t i);

// result[i] = SuperAverage(source, N, b, i) for bars N .. last (0 where N is
// not a multiple of 4). Accepted: N in 1 .. 100; anything else writes
// nothing.
void SuperAverages(double* result, const double* source, std::int32_t N, std::int32_t b, std::int32_t last);

// Accelerator oscillator of the median price mp = (A + B) * 0.5:
// ao = WindowMean(mp, 5) - WindowMean(mp, 34) for bars 50 .. count - 1 (ao of
// bars 0 .. 49 is 0), result = ao - WindowMean(ao, 5). Writes bars
// 50 .. count - 1; with count <= 50 nothing is read or written.
void AcceleratorOscillator(double* result, const double* priceA, const double* priceB, std::int32_t count);

// The longest of the periods that AverageSpreadVolatility averages for
// `len` (0 .. 299).
std::int32_t VolatilityLongestPeriod(std::int32_t len);

// Volatility as the spread of m simple averages of the median price
// (A + B) * 0.5: periods 2, 5, 8, 11, 14, 17, 21, ... (five per step, the
// step growing by 1 after each five), m = 5 * (len / 5 + 1) of them (15 for
// len 10, up to 57; 105 for len 100, up to 1344). result[0 .. 99] = 0 and,
// for bars 100 .. count - 1, the sample variance of the m averages:
// mean = (sum of the averages) / m, var = (sum of (mean - average)^2) / (m - 1).
// Accepted: len 0 .. 299 (the period table has room for 300 periods);
// outside that, or with count < 1, nothing is read or written.
void AverageSpreadVolatility(double* result, const double* priceA, const double* priceB, std::int32_t len,
                             std::int32_t count);

}  // namespace zentrik
