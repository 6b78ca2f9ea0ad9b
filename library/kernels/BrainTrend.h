// The BrainTrend family: trend lines and stops drawn as two lines per bar,
// one for each direction, in the manner of a trailing stop.
//   BrainTrend-1     trend state from a 9-bar stochastic and a volatility filter
//   BrainTrend-2     a "river" state that flips when the price moves through a
//                    trailing extreme by more than 0.7 of the average range
//   BrainTrendSig-2  the bars on which the river turns, marked with a price
//   BrainTrendStop-1 a ratcheting stop driven by the BrainTrend-1 rules
//   BrainTrendStop-2 a ratcheting stop driven by the river
// The river kernels widen the high by w = 3 * pointSize, three price steps
// of the instrument (the calling frame passes its PointSize, 0.01 or 0.0001);
// the step is their last argument, after the arguments every line kernel
// shares, since a kernel sees no library-wide state.
//
// Series are indexed by bar, index 0 the oldest. Each line kernel writes its
// two lines at bars 200 .. count - 1 only (the signal kernel one line per
// bar) and reads close[198] and close[199] before its first bar; with
// count < 201 nothing is read or written. Inputs are never changed.
#pragma once

#include <cstdint>

namespace zentrik {

// Linearly weighted true range: tr[i] = MaxOfThree(|low[i] - close[i-1]|,
// |high[i] - close[i-1]|, |high[i] - low[i-1]|), tr[0] = 0;
// result[i] = sum w tr[j] / sum w over j = i - n + 1 .. i (bars before 0
// skipped), w = 1 for the oldest bar taken and rising by 1 per bar.
// result[0] = close[0]. Writes bars 0 .. last. Accepted: n >= 1; n < 1 (or
// last < 0) writes nothing.
void WeightedTrueRange(double* result, const double* high, const double* low, const double* close, std::int32_t last,
                       std::int32_t n);

void BrainTrend1Lines(double* line1, double* line2, const double* high, const double* low, const double* close,
                      std::int32_t count);
void BrainTrend2Lines(double* line1, double* line2, const double* high, const double* low, const double* close,
                      std::int32_t count, double pointSize);
void BrainTrendSig2Lines(double* line1, double* line2, const double* high, const double* low, const double* close,
                         std::int32_t count, double pointSize);
void BrainTrendStop1Lines(double* line1, double* line2, const double* high, const double* low, const double* close,
                          std::int32_t count);
void BrainTrendStop2Lines(double* line1, double* line2, const double* high, const double* low, const double* close,
                          std::int32_t count, double pointSize);

}  // namespace zentrik
