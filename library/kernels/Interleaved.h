// Interleaved kernels: several histories (or several parameter sets over one
// history) of one recurrence advanced bar by bar in one loop. A single
// history's recurrence is a chain in which every bar waits for the rounding
// of the bar before; chains of different histories are independent, so the
// processor overlaps them. Every lane computes through the same steps as
// the kernel's single-series form (RecurrenceSteps.h) and writes every bar
// 0 .. last of its result, bit for bit what the single call writes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zentrik {

// Prices read in place from the caller's records of kRecordDoubles doubles
// (the 48-byte bar): element i is base[i * kRecordDoubles].
inline constexpr std::ptrdiff_t kRecordDoubles = 6;
struct RecordSeries {
    const double* base = nullptr;
    double operator[](std::ptrdiff_t i) const { return base[i * kRecordDoubles]; }
};

// One history of an interleaved run.
struct Lane {
    RecordSeries open, high, low, close;  // the fields the kernel reads
    double* out = nullptr;                // the result, last + 1 doubles
    std::int32_t last = -1;               // at least kLaneMinimumLast
    std::int32_t p[2] = {0, 0};           // the kernel's parameters
    // Moves shared by every lane over one history (a parameter sweep of the
    // relative strength): rises and falls of bars 1 .. last, or null.
    const double* up = nullptr;
    const double* down = nullptr;
};

// The most lanes one run takes, and the fewest bars a lane has: shorter
// histories take the single-series path (their lead-in is most of them).
inline constexpr int kMaxLanes = 8;
inline constexpr std::int32_t kLaneMinimumLast = 127;

// The interleaved forms: each runs lanes[0 .. n-1], 1 <= n <= kMaxLanes,
// each lane with its own last bar and parameters (accepted by the kernel's
// descriptor).
namespace interleaved {
void ExponentialLanes(const Lane* lanes, int n);         // ExponentialAverage
void MacdLanes(const Lane* lanes, int n);                // MacdLine
void KaufmanLanes(const Lane* lanes, int n);             // KaufmanAdaptiveAverage
void StrengthLanes(const Lane* lanes, int n);            // RelativeStrength; reads shared moves
void ParabolicLanes(const Lane* lanes, int n);           // ParabolicSar
void DirectionalAverageLanes(const Lane* lanes, int n);  // AverageDirectionalMovement
void PlusSumLanes(const Lane* lanes, int n);             // SmoothedPlusDm
void MinusSumLanes(const Lane* lanes, int n);            // SmoothedMinusDm
void MesaLanes(const Lane* lanes, int n);                // MesaAdaptiveAverage
void TrendlineLanes(const Lane* lanes, int n);           // HilbertTrendline
}  // namespace interleaved

// The rises and falls of close over bars 1 .. last into up and down (bar 0
// is not written), as the relative strength forms them.
void StrengthMovesOf(RecordSeries close, std::int32_t last, double* up, double* down);

}  // namespace zentrik
