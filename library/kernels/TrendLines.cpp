#include "TrendLines.h"

#include <algorithm>
#include <cmath>

#include "HilbertPipeline.h"
#include "HilbertSteps.h"
#include "MovingAverages.h"
#include "WindowLanes.h"
#include "numeric/ExactMath.h"
#include "numeric/Extended.h"
#include "numeric/Scratch.h"

namespace zentrik {
namespace {

// 1 / 3.1415926 in extended precision: the angle scale uses pi to seven
// decimals, not the full constant.
constexpr Extended kInverseShortPi = 1.0_ext / 3.1415926_ext;

// The first bar that the alligator flags write.
constexpr std::int32_t kFirstWrittenBar = 100;

// The three alligator lines of one call, each last + 5 doubles.
struct AlligatorLines {
    Series jaw, teeth, lips;
};

// J = SMA13, E = SMA8, P = SMA5 of the close over bars 0 .. last, then
// shifted forward 8, 5 and 3 bars for n = last down to 51, so every shifted
// value is an unshifted average. Needs last >= 51.
AlligatorLines MakeAlligatorLines(const double* close, std::int32_t last) {
    AlligatorLines lines{MakeSeries(std::int64_t{last} + 5), MakeSeries(std::int64_t{last} + 5),
                         MakeSeries(std::int64_t{last} + 5)};
    SimpleAverage(lines.jaw.data(), close, 13, last);
    SimpleAverage(lines.teeth.data(), close, 8, last);
    SimpleAverage(lines.lips.data(), close, 5, last);
    for (std::int32_t n = last; n >= 51; --n) {
        const auto i = static_cast<std::size_t>(n);
        lines.jaw[i] = lines.jaw[i - 8];
        lines.teeth[i] = lines.teeth[i - 5];
        lines.lips[i] = lines.lips[i - 3];
    }
    return lines;
}

// Runs one flag rule over bars 100 .. last.
template <class Rule>
void WriteAlligatorFlags(std::uint8_t* flags, const double* close, std::int32_t last, Rule rule) {
    if (last < kFirstWrittenBar) return;
    const AlligatorLines lines = MakeAlligatorLines(close, last);
    for (std::int32_t i = kFirstWrittenBar; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        flags[i] = rule(close[i], lines.jaw[k], lines.teeth[k], lines.lips[k]) ? 1 : 0;
    }
}

}  // namespace

namespace {

// The angle of the least-squares slope from the sums of a window of n bars.
double SlopeAngleFromSums(double sx, double sy, double sxx, double sxy, double n) {
    if (n == 0.0) return 0.0;
    const double d = ToDouble(Extended(sx) * sx - Extended(n) * sxx);
    const double numerator = ToDouble(Extended(sx) * sy - Extended(n) * sxy);
    const double m = d == 0.0 ? numerator : ToDouble(Extended(numerator) / d);
    return ToDouble(exact::Atan(10.0_ext * n * m) * 90.0_ext * kInverseShortPi);
}

}  // namespace

double TrendSlopeAngle(const double* series, std::int32_t start, std::int32_t end) {
    const std::int64_t first = std::max<std::int32_t>(start, 0);
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0, n = 0.0;
    for (std::int64_t j = first; j < end; ++j) {
        const std::int64_t x = j - first;
        sx = ToDouble(Extended(sx) + x);
        sy = ToDouble(Extended(sy) + series[j]);
        sxx = ToDouble(Extended(sxx) + x * x);  // x squared as an integer
        sxy = ToDouble(Extended(sxy) + Extended(x) * series[j]);
        n = n + 1.0;
    }
    return SlopeAngleFromSums(sx, sy, sxx, sxy, n);
}

void HilbertTrendline(double* result, const double* series, std::int32_t last) {
    if (last < kTrendlineFirstWritten) return;
    HilbertPipeline pipeline(series, last, 0, kTrendlineWarmUp, TrendlineDegreesPerRadian());  // first bar 37
    TrendlineState state;
    while (pipeline.Step()) {
        const HilbertState& h = pipeline.State();
        const double line = state.Step(series, h.bar, h.period);
        if (h.bar >= kTrendlineFirstWritten) result[h.bar] = line;
    }
}

void AlligatorRisingFlags(std::uint8_t* flags, const double* /*high*/, const double* /*low*/, const double* close,
                          std::int32_t last) {
    WriteAlligatorFlags(flags, close, last,
                        [](double, double jaw, double teeth, double lips) { return lips > teeth && teeth > jaw; });
}

void AlligatorFallingFlags(std::uint8_t* flags, const double* /*high*/, const double* /*low*/, const double* close,
                           std::int32_t last) {
    WriteAlligatorFlags(flags, close, last,
                        [](double, double jaw, double teeth, double lips) { return jaw > teeth && teeth > lips; });
}

void PriceAboveAlligatorFlags(std::uint8_t* flags, const double* /*high*/, const double* /*low*/, const double* close,
                              std::int32_t last) {
    WriteAlligatorFlags(flags, close, last, [](double c, double jaw, double teeth, double lips) {
        return c > lips && c > teeth && c > jaw;
    });
}

void PriceBelowAlligatorFlags(std::uint8_t* flags, const double* /*high*/, const double* /*low*/, const double* close,
                              std::int32_t last) {
    WriteAlligatorFlags(flags, close, last, [](double c, double jaw, double teeth, double lips) {
        return c < lips && c < teeth && c < jaw;
    });
}

void TrendSlopeAngles(double* result, const double* series, std::int32_t period, std::int32_t last) {
    constexpr std::int32_t kFirstAngleBar = 15;
    const auto one = [&](std::int64_t i) {
        // The window start i - period in 64 bits, brought into 0 .. i + 1:
        // a start below 0 reads from bar 0 as TrendSlopeAngle does itself,
        // a start past i + 1 is the same empty window as i + 1.
        const std::int64_t start = std::clamp<std::int64_t>(i - period, 0, i + 1);
        result[i] = TrendSlopeAngle(series, static_cast<std::int32_t>(start), static_cast<std::int32_t>(i + 1));
    };
    // Bars whose window is clipped at bar 0, and every bar of a negative
    // period (an empty window): one at a time.
    const std::int64_t firstWhole =
        period >= 0 ? std::max<std::int64_t>(kFirstAngleBar, period) : std::int64_t{last} + 1;
    for (std::int64_t i = kFirstAngleBar; i <= std::min<std::int64_t>(firstWhole - 1, last); ++i) one(i);
    if (firstWhole > last) return;
    // Whole windows of period + 1 bars side by side. The sums of the offsets
    // and of their squares, and the count, run as in the one-window loop and
    // are the same for every whole window.
    const std::int64_t terms = std::int64_t{period} + 1;
    double sx = 0.0, sxx = 0.0, n = 0.0;
    for (std::int64_t x = 0; x < terms; ++x) {
        sx = ToDouble(Extended(sx) + x);
        sxx = ToDouble(Extended(sxx) + x * x);
        n = n + 1.0;
    }
    constexpr int kLanes = kWindowLanes / 2;
    const bool signalling = HoldsSignallingNaN(series, firstWhole - period, last);
    ForWindowBlocks<kLanes>(
        firstWhole, last,
        [&](std::int64_t i) {
            const double* base = series + (i - period);  // the oldest bar of window i
            double sy[kLanes] = {};
            double sxy[kLanes] = {};
            // The offset x from the oldest bar, held as a double (an exact
            // integer) and widened where it multiplies.
            double offset = 0.0;
            for (std::int64_t x = 0; x < terms; ++x) {
                const double* values = StepRow(base + x);
                ForEachLane<kLanes>([&](auto k) {
                    sy[k] = ToDouble(Extended(sy[k]) + values[k]);
                    sxy[k] = ToDouble(Extended(sxy[k]) + Extended(offset) * values[k]);
                });
                offset = offset + 1.0;
            }
            if (signalling && (AnyNotANumber(sy) || AnyNotANumber(sxy))) {
                for (std::int64_t k = 0; k < kLanes; ++k) one(i + k);
                return;
            }
            ForEachLane<kLanes>([&](auto k) { result[i + k] = SlopeAngleFromSums(sx, sy[k], sxx, sxy[k], n); });
        },
        one);
}

void AlligatorState(double* result, const double* close, std::int32_t last) {
    constexpr std::int32_t kFirstStateBar = 15;
    if (last < 0) return;
    const std::size_t size = static_cast<std::size_t>(last) + 4;
    std::vector<std::uint8_t> rising(size, 0), falling(size, 0), above(size, 0), below(size, 0);
    AlligatorRisingFlags(rising.data(), nullptr, nullptr, close, last);
    AlligatorFallingFlags(falling.data(), nullptr, nullptr, close, last);
    PriceAboveAlligatorFlags(above.data(), nullptr, nullptr, close, last);
    PriceBelowAlligatorFlags(below.data(), nullptr, nullptr, close, last);
    for (std::int32_t i = kFirstStateBar; i <= last; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        result[i] = (rising[k] ? 1 : 0) + 2 * (falling[k] ? 1 : 0) + 4 * (above[k] ? 1 : 0) + 8 * (below[k] ? 1 : 0);
    }
}

}  // namespace zentrik
