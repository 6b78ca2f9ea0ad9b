// A bar's high or low against the extremes of a window of bars, alone or
// together with the same comparison of a second series (the movement
// potentials). Each writes result[15 .. last] only, one value per bar
// computed afresh from the window extremes WindowMax and WindowMin; windows
// are clipped at bar 0 and every period is accepted (an empty window has the
// extreme 0).
#pragma once

#include <cstdint>

namespace zentrik {

// high[i] minus the highest high of the `period` bars before bar i:
// positive at a new high.
void HighAboveEarlierHighs(double* result, const double* high, std::int32_t period, std::int32_t last);

// low[i] minus the lowest low of the `period` bars before bar i: negative
// at a new low.
void LowBelowEarlierLows(double* result, const double* low, std::int32_t period, std::int32_t last);

// (window high of `high` - high[i]) * (window high of `series` - series[i])
// over the `period` bars ending at bar i: the room of both below their
// highs, 0 at a new high of either.
void HighMovementPotential(double* result, const double* high, const double* series, std::int32_t period,
                           std::int32_t last);

// The same with the window lows: both factors are at most 0, the product at
// least 0.
void LowMovementPotential(double* result, const double* low, const double* series, std::int32_t period,
                          std::int32_t last);

}  // namespace zentrik
