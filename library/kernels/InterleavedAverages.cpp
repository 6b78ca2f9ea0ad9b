// Interleaved forms of the exponential average, the MACD line and Kaufman's
// adaptive average.
#include <algorithm>

#include "InterleavedDriver.h"
#include "MovingAverages.h"
#include "RecurrenceSteps.h"

namespace zentrik::interleaved {

// ExponentialAverage: bars 0 .. 50 carry the close and lead the average in.
// From bar 51 on, the result is the average, so each bar reads the average
// of the bar before from the result and rounds its own straight into it.
struct ExponentialLane {
    static constexpr int kLanes = 8;
    double a = 0.0;
    std::int32_t Start(const Lane& lane) {
        a = SmoothingFactor(lane.p[0]);
        double e = lane.close[0];
        for (std::int32_t k = 0; k <= 50; ++k) e = ExponentialStep(e, lane.close[k], a);
        for (std::int32_t k = 0; k <= 50; ++k) lane.out[k] = lane.close[k];
        lane.out[51] = ExponentialStep(e, lane.close[51], a);
        return 52;
    }
    void Step(const Lane& lane, std::int32_t i) {
        lane.out[i] = ExponentialStep(lane.out[i - 1], lane.close[i], Fresh(a));
    }
};

// MacdLine: two exponential averages; bars 0 .. 50 read close - close.
struct MacdLane {
    static constexpr int kLanes = 8;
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
        Keep(fast, ExponentialStep(fast, x, Fresh(fastFactor)));
        Keep(slow, ExponentialStep(slow, x, Fresh(slowFactor)));
        lane.out[i] = ToDouble(Extended(fast) - slow);
    }
};

// KaufmanAdaptiveAverage: written from bar 101, zero before. The lead-in
// runs on its own up to bar 101, so that every bar of the common loop writes
// its average. (Reading the average back from the result, as the
// exponential average does, measured slower here than keeping it in the
// lane: this step is long, and its result's store waits for all of it.)
struct KaufmanLane {
    static constexpr int kLanes = 8;
    double path = 0.0;
    double average = 0.0;
    std::int32_t Start(const Lane& lane) {
        KaufmanState state;
        state.Start(lane.close);
        for (std::int32_t b = kKaufmanWindow + 1; b <= kKaufmanFirstWritten; ++b) state.Step(lane.close, b);
        std::fill(lane.out, lane.out + kKaufmanFirstWritten, 0.0);
        lane.out[kKaufmanFirstWritten] = state.average;
        path = state.path;
        average = state.average;
        return kKaufmanFirstWritten + 1;
    }
    void Step(const Lane& lane, std::int32_t b) {
        path = KaufmanState::PathStep(lane.close, b, path);
        average = KaufmanState::AverageStep(lane.close, b, path, average);
        lane.out[b] = average;
    }
};

void ExponentialLanes(const Lane* lanes, int n) { RunLanes<ExponentialLane>(lanes, n); }
void MacdLanes(const Lane* lanes, int n) { RunLanes<MacdLane>(lanes, n); }
void KaufmanLanes(const Lane* lanes, int n) { RunLanes<KaufmanLane>(lanes, n); }

}  // namespace zentrik::interleaved
