// Hilbert-transform cycle kernels: the dominant market cycle of a price
// series measured by the shared Hilbert pipeline (HilbertPipeline.h), each
// kernel reporting one quantity:
//   HilbertTrendMode   1 while the market trends, 0 while it cycles
//   HilbertCyclePeriod the smoothed dominant cycle period, in bars
//   HilbertPhasor      the in-phase component of the transform
// They run the one pipeline that also serves the MESA adaptive average and
// the Hilbert trend line, from bar 0 with their own warm-ups.
//
// Series are indexed by bar, index 0 the oldest; the kernels take `last`,
// the index of the newest bar, write only the bars named below and never
// change the source. With last below the first written bar nothing is read
// or written.
#pragma once

#include <cstdint>

namespace zentrik {

// Trend (1.0) or cycle (0.0) for bars 37 .. last (34 warm-up steps). The
// phase of the dominant cycle is measured over the last (integer)(sp + 0.5)
// smoothed prices; the flag drops to 0 when the sine of the phase crosses its
// 45-degree lead, during the first half cycle after such a crossing and while
// the phase advances at a cycle's rate, and is forced to 1 whenever the
// smoothed price leaves the 4-3-2-1 smoothed cycle-length mean of the price
// by 1.5 % or more. Degrees per radian R = 45 / atan(1).
void HilbertTrendMode(double* result, const double* source, std::int32_t last);

// sp = 0.33 period + 0.67 sp over the pipeline's smoothed period (9 warm-up
// steps, first bar 12); result[100 .. last] = sp. R = 180 / (4 atan(1)).
void HilbertCyclePeriod(double* result, const double* source, std::int32_t last);

// result[100 .. last] = the in-phase component of the bar (the detrended
// price of bar n - 3, same parity set); 9 warm-up steps, first bar 12.
// R = 180 / (4 atan(1)).
void HilbertPhasor(double* result, const double* source, std::int32_t last);

}  // namespace zentrik
