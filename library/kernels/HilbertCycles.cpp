#include "HilbertCycles.h"

#include <algorithm>
#include <cmath>

#include "HilbertPipeline.h"
#include "numeric/ExactMath.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

constexpr std::int32_t kFirstWrittenBar = 100;
constexpr std::int32_t kShortWarmUp = 9;
constexpr std::int32_t kTrendModeWarmUp = 34;
constexpr std::int32_t kTrendModeFirstBar = 3 + kTrendModeWarmUp;
// The ring of smoothed prices of the trend mode; the cycle length, limited
// to 50 bars, never needs more.
constexpr int kRingSize = 50;

// 180 / (4 atan(1)), the degrees per radian of the period and phasor kernels.
double PiDegreesPerRadian() { return ToDouble(180.0_ext / (4.0_ext * exact::Atan(1.0_ext))); }

// The full turn 8 atan(1), a double.
double FullTurn() { return ToDouble(8.0_ext * exact::Atan(1.0_ext)); }

// The sines and cosines of the trend mode's phase sum: for a cycle length
// m = 1 .. 50 and c = 0 .. m - 1, the angle theta = c * fullTurn / m (the
// product and quotient extended, theta itself a double variable, rounded
// when assigned) and the correctly rounded sine and cosine of that double.
// 1,275 angles, the same in every call: computed once, on first use (a
// thread-safe static).
struct PhaseTable {
    // Entry of (m, c) at offset m (m - 1) / 2 + c.
    Extended sine[kRingSize * (kRingSize + 1) / 2];
    Extended cosine[kRingSize * (kRingSize + 1) / 2];

    PhaseTable() {
        const double fullTurn = FullTurn();
        int index = 0;
        for (int m = 1; m <= kRingSize; ++m) {
            for (int c = 0; c < m; ++c, ++index) {
                const double theta = ToDouble(Extended(c) * fullTurn / m);
                sine[index] = exact::Sin(theta);
                cosine[index] = exact::Cos(theta);
            }
        }
    }

    static int Offset(int m) { return m * (m - 1) / 2; }
};

// (integer)(sp + 0.5), the cycle length in bars, limited to 0 .. 50 (sp lies
// in 0 .. 50; a price that is not finite could make it anything).
int CycleLength(double sp) {
    if (!(sp >= 0.0)) return 0;
    return static_cast<int>(std::min<Extended>(Extended(sp) + 0.5_ext, kRingSize));
}

const PhaseTable& Phases() {
    static const PhaseTable table;
    return table;
}

}  // namespace

void HilbertPhasor(double* result, const double* source, std::int32_t last) {
    if (last < kFirstWrittenBar) return;
    HilbertPipeline pipeline(source, last, 0, kShortWarmUp, PiDegreesPerRadian());
    while (pipeline.Step()) {
        const HilbertState& h = pipeline.State();
        if (h.bar >= kFirstWrittenBar) result[h.bar] = h.inPhase;
    }
}

void HilbertCyclePeriod(double* result, const double* source, std::int32_t last) {
    if (last < kFirstWrittenBar) return;
    HilbertPipeline pipeline(source, last, 0, kShortWarmUp, PiDegreesPerRadian());
    double sp = 0.0;
    while (pipeline.Step()) {
        const HilbertState& h = pipeline.State();
        sp = ToDouble(0.33_ext * h.period + 0.67_ext * Extended(sp));
        if (h.bar >= kFirstWrittenBar) result[h.bar] = sp;
    }
}

void HilbertTrendMode(double* result, const double* source, std::int32_t last) {
    if (last < kTrendModeFirstBar) return;
    const double degreesPerRadian = ToDouble(45.0_ext / exact::Atan(1.0_ext));  // R
    const double radiansPerDegree = ToDouble(1.0_ext / degreesPerRadian);       // r
    const PhaseTable& phases = Phases();
    HilbertPipeline pipeline(source, last, 0, kTrendModeWarmUp, degreesPerRadian);

    double smoothedPrices[kRingSize] = {};  // SR
    int k = 0;
    double sp = 0.0;
    double phase = 0.0, previousPhase = 0.0;
    double sine = 0.0, lead = 0.0, previousSine = 0.0, previousLead = 0.0;
    double t1 = 0.0, t2 = 0.0, t3 = 0.0;
    double days = 0.0;
    while (pipeline.Step()) {
        const HilbertState& h = pipeline.State();
        const std::int32_t n = h.bar;
        smoothedPrices[k] = h.smoothed;
        sp = ToDouble(0.33_ext * h.period + 0.67_ext * Extended(sp));

        // Phase of the dominant cycle over the last m smoothed prices, the
        // newest at angle 0.
        previousPhase = phase;
        const int m = CycleLength(sp);
        double re = 0.0;
        double im = 0.0;
        const int offset = PhaseTable::Offset(m);
        for (int c = 0, j = k; c < m; ++c, j = (j == 0 ? kRingSize - 1 : j - 1)) {
            re = ToDouble(Extended(re) + phases.sine[offset + c] * smoothedPrices[j]);
            im = ToDouble(Extended(im) + phases.cosine[offset + c] * smoothedPrices[j]);
        }
        if (Abs(im) > 0.0) {
            phase = ToDouble(exact::Atan(Extended(re) / im) * degreesPerRadian);
        } else if (re < 0.0) {
            phase = ToDouble(Extended(phase) - 90.0_ext);
        } else if (re > 0.0) {
            phase = ToDouble(Extended(phase) + 90.0_ext);
        }
        phase = ToDouble(Extended(phase) + 90.0_ext);
        phase = ToDouble(Extended(phase) + 360.0_ext / sp);
        if (im < 0.0) phase = ToDouble(Extended(phase) + 180.0_ext);
        if (phase > 315.0) phase = ToDouble(Extended(phase) - 360.0_ext);

        previousSine = sine;
        previousLead = lead;
        sine = ToDouble(exact::Sin(Extended(phase) * radiansPerDegree));
        lead = ToDouble(exact::Sin((Extended(phase) + 45.0_ext) * radiansPerDegree));

        // Trend line: the mean of the last m prices, newest first, smoothed
        // 4-3-2-1 over the bars. The cycle length is at most 50 and the loop
        // starts at bar 37 with a small period, so the window never reaches
        // before bar 0; clipped all the same.
        const std::int64_t length = std::min<std::int64_t>(m, std::int64_t{n} + 1);
        double avg = 0.0;
        if (length >= 1) {
            double sum = 0.0;
            for (std::int64_t j = n; j > n - length; --j) sum = ToDouble(Extended(sum) + source[j]);
            avg = ToDouble(Extended(sum) / static_cast<Extended>(length));
        }
        const double line = ToDouble((4.0_ext * avg + 3.0_ext * Extended(t1) + 2.0_ext * Extended(t2) + t3) * 0.1_ext);
        t3 = t2;
        t2 = t1;
        t1 = avg;

        // Decision.
        double trend = 1.0;
        if ((sine > lead && previousSine <= previousLead) || (sine < lead && previousSine >= previousLead)) {
            days = 0.0;
            trend = 0.0;
        }
        days = ToDouble(Extended(days) + 1.0_ext);
        if (days < 0.5_ext * sp) trend = 0.0;
        const double phaseStep = ToDouble(Extended(phase) - previousPhase);
        if (sp != 0.0 && 241.2_ext / sp < phaseStep && phaseStep < 540.0_ext / sp) trend = 0.0;
        if (line != 0.0 && Abs((Extended(smoothedPrices[k]) - line) / line) >= 0.015_ext) trend = 1.0;

        result[n] = trend;
        k = (k + 1) % kRingSize;
    }
}

}  // namespace zentrik
