// Support and resistance oscillator: the six latest swing highs are the
// resistance levels and the six latest swing lows the support levels; each
// bar reports, in percent, how many resistance levels the close is above and
// how many support levels it is below.
#pragma once

#include <cstdint>

namespace zentrik {

// Sets resistance[0 .. last] and support[0 .. last] to 0, then for every
// candidate bar i = 5 .. last - 4 (a swing high: high[i] >= the highs of bars
// i-5 .. i+4; a swing low: low[i] <= their lows) updates the levels and
// writes, at bar i + 4 with c = close[i + 4]:
//   resistance[i + 4] = (levels R with c > R) * 100 * 1/6, once six are held;
//   support[i + 4]    = (levels S with c < S) * 100 * 1/6, once six are held.
// The resistance value is written before the support value, so when both
// pointers name the same array the support value stays on bars where six
// support levels are held. Reads bars 0 .. last only; any last is accepted
// (fewer than 15 bars give only zeros).
void SupportResistanceOscillator(double* resistance, double* support, const double* high, const double* low,
                                 const double* close, std::int32_t last);

}  // namespace zentrik
