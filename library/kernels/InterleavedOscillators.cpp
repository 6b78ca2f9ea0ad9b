// Interleaved forms of the relative strength and the parabolic stop.
#include "InterleavedDriver.h"
#include "RecurrenceSteps.h"

namespace zentrik::interleaved {

// RelativeStrength: bar 0 reads 0. With Shared, the rises and falls come
// from the lane's shared moves instead of its own closes. Without, each lane
// forms the moves of a block of bars in a loop of their own (they hang on
// no chain), which leaves the interleaved loop the two averages and the
// value, all on the x87; while it steps through one block, it asks for the
// closes of the next, so that forming those does not wait for memory.
template <bool Shared>
struct StrengthLane {
    static constexpr int kLanes = 4;
    static constexpr std::int32_t kBlock = Shared ? 1 : 64;
    // n - 1 and n, integers of at most 32 bits: exact as doubles.
    double keep = 0.0, length = 0.0;
    double averageUp = 0.0, averageDown = 0.0;
    // The moves of bars first .. formedTo, at up[i - first], down[i - first].
    std::int32_t first = 0, formedTo = 0;
    double up[kBlock], down[kBlock];
    std::int32_t Start(const Lane& lane) {
        keep = static_cast<double>(std::int64_t{lane.p[0]} - 1);
        length = static_cast<double>(lane.p[0]);
        lane.out[0] = 0.0;
        return 1;
    }
    void Step(const Lane& lane, std::int32_t i) {
        double rise, fall;
        if constexpr (Shared) {
            rise = lane.up[i];
            fall = lane.down[i];
        } else {
            if (i > formedTo) {
                first = i;
                formedTo = lane.last - i < kBlock ? lane.last : i + kBlock - 1;
                for (std::int32_t k = i; k <= formedTo; ++k) StrengthMoves(lane.close, k, up[k - i], down[k - i]);
            }
            const std::int32_t ahead = lane.last - i < kBlock ? lane.last : i + kBlock;
            __builtin_prefetch(&lane.close.base[std::ptrdiff_t{ahead} * kRecordDoubles]);
            rise = up[i - first];
            fall = down[i - first];
        }
        Keep(averageUp, StrengthAverageStep(averageUp, rise, Fresh(keep), Fresh(length)));
        Keep(averageDown, StrengthAverageStep(averageDown, fall, Fresh(keep), Fresh(length)));
        lane.out[i] = StrengthValue(averageUp, averageDown);
    }
};

// ParabolicSar.
struct ParabolicLane {
    static constexpr int kLanes = 4;
    ParabolicState state;
    std::int32_t Start(const Lane& lane) {
        state.Start(lane.low);
        return 0;
    }
    void Step(const Lane& lane, std::int32_t k) { lane.out[k] = state.Step(lane.high, lane.low, k); }
};

void StrengthLanes(const Lane* lanes, int n) {
    if (lanes[0].up != nullptr) {
        RunLanes<StrengthLane<true>>(lanes, n);
    } else {
        RunLanes<StrengthLane<false>>(lanes, n);
    }
}
void ParabolicLanes(const Lane* lanes, int n) { RunLanes<ParabolicLane>(lanes, n); }

}  // namespace zentrik::interleaved

namespace zentrik {

void StrengthMovesOf(RecordSeries close, std::int32_t last, double* up, double* down) {
    for (std::int32_t i = 1; i <= last; ++i) StrengthMoves(close, i, up[i], down[i]);
}

}  // namespace zentrik
