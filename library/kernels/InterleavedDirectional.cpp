// Interleaved forms of the directional movement recurrences: the smoothed
// directional average and Wilder's running sums of either side.
#include "InterleavedDriver.h"
#include "MovingAverages.h"
#include "RecurrenceSteps.h"

namespace zentrik::interleaved {

// AverageDirectionalMovement.
struct DirectionalAverageLane {
    static constexpr int kLanes = 8;
    DirectionalAverageState state;
    std::int32_t Start(const Lane& lane) {
        lane.out[0] = state.Start(SmoothingFactor(lane.p[0]));
        return 1;
    }
    void Step(const Lane& lane, std::int32_t i) {
        lane.out[i] = state.Step(lane.high, lane.low, lane.close, i, Fresh(state.a));
    }
};

// SmoothedPlusDm and SmoothedMinusDm: 50 up to bar 99, the sum from bar
// n' + 49 on, 0 between.
template <bool Plus>
struct DirectionalSumLane {
    static constexpr int kLanes = 8;
    DirectionalSumState state;
    std::int32_t Start(const Lane& lane) {
        state.Start(lane.p[0], Plus);
        lane.out[0] = 50.0;
        return 1;
    }
    void Step(const Lane& lane, std::int32_t k) {
        const double s = state.Step(lane.high, lane.low, k, Fresh(state.divisor));
        lane.out[k] = k >= state.period + 49 ? s : (k <= 99 ? 50.0 : 0.0);
    }
};

void DirectionalAverageLanes(const Lane* lanes, int n) { RunLanes<DirectionalAverageLane>(lanes, n); }
void PlusSumLanes(const Lane* lanes, int n) { RunLanes<DirectionalSumLane<true>>(lanes, n); }
void MinusSumLanes(const Lane* lanes, int n) { RunLanes<DirectionalSumLane<false>>(lanes, n); }

}  // namespace zentrik::interleaved
