// A low-lag adaptive average in the manner of the Jurik moving average.
//
// Every output bar t is computed afresh from the window of `window` bars
// before it (bars max(0, t - window) .. t - 1): a volatility band sets a speed
// factor over the window's first 127 samples, then a three-stage filter (an
// exponential average, a detrended phase correction and a second-order
// velocity filter) runs to the window's end; result[t] is the filter value
// after bar t - 1. No state passes from one output bar to the next.
//
// The decimal constants of this kernel (0.5, 0.9, 1e-10, 1.0000000002, the
// phase factors) are doubles; every named value is a double.
#pragma once

#include <cstdint>

namespace zentrik {

// Writes bars 200 .. count - 1 of result from series[0 .. count - 2];
// nothing when count <= 200.
//
// Accepted parameters: length >= 1 and window >= 1; any phase (phase < -100
// and phase > 100 are clipped to the extreme phase factors). With length < 1
// or window < 1 nothing is written. A window too short for the filter to
// start (158 bars, or 187 when its first 30 prices are equal) gives the last
// price of the settling phase, or 0 before that phase.
//
// The work is (count - 200) x window bar steps; outputs whose windows all
// start at bar 0 share one run, and large jobs are spread over threads, with
// results identical to a single-threaded run.
void JurikAverage(double* result, const double* series, std::int32_t length, std::int32_t phase, std::int32_t window,
                  std::int32_t count);

}  // namespace zentrik
