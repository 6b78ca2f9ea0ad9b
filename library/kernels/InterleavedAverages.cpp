// Interleaved forms of the exponential average, the MACD line and Kaufman's
// adaptive average.
#include <algorithm>

#include "InterleavedDriver.h"
#include "MovingAverages.h"
#include "RecurrenceSteps.h"

namespace zentrik::interleaved {

// ExponentialAverage: bars 0 .. 50 carry the close and lead the average in.
struct ExponentialLane {
    double a = 0.0;
    double e = 0.0;
    std::int32_t Start(const Lane& lane) {
        a = SmoothingFactor(lane.p[0]);
        e = lane.close[0];
        for (std::int32_t k = 0; k <= 50; ++k) e = ExponentialStep(e, lane.close[k], a);
        for (std::int32_t k = 0; k <= 50; ++k) lane.out[k] = lane.close[k];
        return 51;
    }
    void Step(const Lane& lane, std::int32_t i) {
        e = ExponentialStep(e, lane.close[i], Fresh(a));
        lane.out[i] = e;
    }
};

// MacdLine: two exponential averages; bars 0 .. 50 read close - close.
struct MacdLane {
    double fastFactor = 0.0, slowFactor = 0.0;
    double fast = 0.0, slow = 0.0;
    std::int32_t Start(const Lane& lane) {
        fastFactor = SmoothingFactor(lane.p[0]);
        slowFactor = SmoothingFactor(lane.p[1]);
        fast = slow = lane.close[0];
        for (std::int32_t k = 0; k <= 50; ++k) {
            fast = ExponentialStep(fast, lane.close[k], fastFactor);
            slow = ExponentialStep(slow, lane.close[k], slowFactor);
        }
        for (std::int32_t k = 0; k <= 50; ++k) lane.out[k] = ToDouble(Extended(lane.close[k]) - lane.close[k]);
        return 51;
    }
    void Step(const Lane& lane, std::int32_t i) {
        const double x = lane.close[i];
        fast = ExponentialStep(fast, x, Fresh(fastFactor));
        slow = ExponentialStep(slow, x, Fresh(slowFactor));
        lane.out[i] = ToDouble(Extended(fast) - slow);
    }
};

// KaufmanAdaptiveAverage: written from bar 101, zero before.
struct KaufmanLane {
    KaufmanState state;
    std::int32_t Start(const Lane& lane) {
        state.Start(lane.close);
        std::fill(lane.out, lane.out + kKaufmanFirstWritten, 0.0);
        return kKaufmanWindow + 1;
    }
    void Step(const Lane& lane, std::int32_t b) {
        state.Step(lane.close, b);
        if (b >= kKaufmanFirstWritten) lane.out[b] = state.average;
    }
};

void ExponentialLanes(const Lane* lanes, int n) { RunLanes<ExponentialLane>(lanes, n); }
void MacdLanes(const Lane* lanes, int n) { RunLanes<MacdLane>(lanes, n); }
void KaufmanLanes(const Lane* lanes, int n) { RunLanes<KaufmanLane>(lanes, n); }

}  // namespace zentrik::interleaved
