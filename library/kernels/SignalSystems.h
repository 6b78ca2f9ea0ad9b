// Signal systems: one code per bar, 0 for no signal and 1 or 2 for the two
// kinds of event each system recognises.
//
// Each system has an integer form (32-bit codes, the catalogue's scratch
// series) and a Real form (exactly 0.0, 1.0 or 2.0 in a double array); both
// run one implementation. Every kernel first sets entries 0 .. count - 1 of
// its output to 0, then writes codes; it reads only bars 0 .. count - 1 of
// its inputs. Every kernel takes the bar count, not the last index.
#pragma once

#include <cstdint>

namespace zentrik {

// Fractals centred two bars back: code 1 at bar i (5 .. count - 1) when
// low[i-2] is strictly below the lows of bars i-4, i-3, i-1 and i; code 2
// (overriding) when high[i-2] is strictly above their highs.
void FractalSignal(std::int32_t* codes, const double* high, const double* low, std::int32_t count);
void FractalSignalReal(double* codes, const double* high, const double* low, std::int32_t count);

// Trend-trigger factor f = (p - q) / ((p + q) * 0.5) * 100 of the 15-bar
// windows ending at bars t and t + 15 (t = 20 .. count - 16), smoothed by a
// six-stage T3 filter (factor 0.5, b = 0.7); T >= 100 gives code 1 and
// T <= -100 code 2 at bar t + 15. A step whose (p + q) * 0.5 is 0 is skipped
// altogether: no code, and no stage of the filter moves.
void TrendTriggerSignal(std::int32_t* codes, const double* high, const double* low, std::int32_t count);
void TrendTriggerSignalReal(double* codes, const double* high, const double* low, std::int32_t count);

// MTS-2, integer form only: code 1 at bar i (100 .. count - 1) when the close
// is below all three ChannelSwingTrend lines of lengths 1, 4 and 96, code 2
// when it is above all three.
void MtsTwoSignal(std::int32_t* codes, const double* high, const double* low, const double* close, std::int32_t count);

// Three chained levels of a step filter on the close (level j accepts a move
// of at least j * step); codes at bars 1 .. count - 1 from level 3: 2 for a
// rising pattern, 1 for a falling one. open, high and low are not read.
void MurashSignal(std::int32_t* codes, const double* open, const double* high, const double* low, const double* close,
                  double step, std::int32_t count);
void MurashSignalReal(double* codes, const double* open, const double* high, const double* low, const double* close,
                      double step, std::int32_t count);

// ASCTrend with risk r: value = 100 - |WilliamsRAt(period, i)| (period 4
// after a gap, else 3 + 2r) at bars 10 .. count - 1; code 2 when the value
// drops below 33 - r after last leaving the band [33 - r, 67 + r] above it,
// code 1 in the mirror case. Accepted: 0 <= risk <= 32; otherwise nothing is
// written (not even the cleared entries). open is not read.
void AscTrendSignal(std::int32_t* codes, const double* high, const double* low, const double* close, const double* open,
                    std::int32_t count, std::int32_t risk);
void AscTrendSignalReal(double* codes, const double* high, const double* low, const double* close, const double* open,
                        std::int32_t count, std::int32_t risk);

}  // namespace zentrik
