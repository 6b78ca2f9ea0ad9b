#include "RegressionForecast.h"

#include <cmath>

#include "WindowLanes.h"
#include "numeric/ExactMath.h"
#include "numeric/Extended.h"
#include "numeric/Scratch.h"

namespace zentrik {
namespace {

constexpr Extended kDegreesPerRadian = 57.29577951308232_ext;
constexpr std::int32_t kLongestLineWindow = 51;

// The constants of an n-bar least-squares window, computed once per call.
// Sx and Sxx are exact integers; D = Sx^2 - n Sxx.
struct LineWindow {
    std::int32_t n;
    double sx;
    double sxx;
    double d;

    explicit LineWindow(std::int32_t length) : n(length) {
        const std::int64_t len = length;
        const std::int64_t sumX = len * (len - 1) / 2;
        const std::int64_t sumXX = len * (len - 1) * (2 * len - 1) / 6;
        sx = static_cast<double>(sumX);
        sxx = static_cast<double>(sumXX);
        d = ToDouble(Extended(sx) * sx - Extended(n) * sxx);
    }
};

// The fitted line of the window ending at bar i: c is its value at the
// oldest bar of the window, m its slope per bar forward in time.
struct Line {
    double c;
    double m;
};

// The slope and the value at the oldest bar from the window's sums.
Line LineFromSums(const LineWindow& w, double sy, double sxy) {
    // D is 0 only for a one-bar window; its line is taken as flat.
    const double m = w.d == 0.0 ? 0.0 : ToDouble((Extended(w.n) * sxy - Extended(w.sx) * sy) / w.d);
    const double c = ToDouble((Extended(sy) - Extended(m) * w.sx) / w.n);
    return {c, m};
}

Line FitLine(const LineWindow& w, const double* y, std::int32_t i) {
    double sy = 0.0;
    double sxy = 0.0;
    for (std::int32_t k = w.n - 1; k >= 0; --k) {  // oldest bar first
        const double value = y[i - k];
        sy = ToDouble(Extended(sy) + value);
        sxy = ToDouble(Extended(sxy) + Extended(k) * value);
    }
    return LineFromSums(w, sy, sxy);
}

// Windows per block of the line fits (two sums per window).
constexpr int kLineLanes = kWindowLanes / 2;

// emit(i, FitLine(w, y, i)) for bars first .. last, the windows of adjacent
// bars fitted side by side.
template <class Emit>
void FitLines(const LineWindow& w, const double* y, std::int32_t first, std::int32_t last, Emit&& emit) {
    const bool signalling = first <= last && HoldsSignallingNaN(y, std::int64_t{first} - (w.n - 1), last);
    ForWindowBlocks<kLineLanes>(
        first, last,
        [&](std::int64_t i) {
            double sy[kLineLanes] = {};
            double sxy[kLineLanes] = {};
            const double* base = y + (i - (w.n - 1));  // the oldest bar of window i
            // The offset k of a bar from the newest, held as a double (an
            // exact integer) and widened where it multiplies.
            // The loop stays a loop: unrolled over a known length, the
            // compiler keeps the bars of every step in x87 registers and spills them.
            double x = w.n - 1;
#pragma GCC unroll 1
            for (std::int32_t k = w.n - 1; k >= 0; --k) {
                const double* values = StepRow(base + (w.n - 1 - k));
                ForEachLane<kLineLanes>([&](auto lane) {
                    sy[lane] = ToDouble(Extended(sy[lane]) + values[lane]);
                    sxy[lane] = ToDouble(Extended(sxy[lane]) + Extended(x) * values[lane]);
                });
                x = x - 1.0;
            }
            if (signalling && (AnyNotANumber(sy) || AnyNotANumber(sxy))) {
                for (std::int64_t lane = 0; lane < kLineLanes; ++lane) {
                    const auto bar = static_cast<std::int32_t>(i + lane);
                    emit(bar, FitLine(w, y, bar));
                }
                return;
            }
            ForEachLane<kLineLanes>(
                [&](auto lane) { emit(static_cast<std::int32_t>(i + lane), LineFromSums(w, sy[lane], sxy[lane])); });
        },
        [&](std::int64_t i) {
            const auto bar = static_cast<std::int32_t>(i);
            emit(bar, FitLine(w, y, bar));
        });
}

// result[i] = c + t * m for bars first .. last.
void WriteLineValue(double* result, const double* source, std::int32_t last, std::int32_t n, std::int32_t t,
                    std::int32_t first) {
    const LineWindow window(n);
    FitLines(window, source, first, last,
             [&](std::int32_t i, const Line& line) { result[i] = ToDouble(Extended(line.c) + Extended(t) * line.m); });
}

}  // namespace

void LinRegLine14(double* result, const double* source, std::int32_t last) {
    WriteLineValue(result, source, last, 14, 13, 50);
}

void LinRegLine14Late(double* result, const double* source, std::int32_t last) {
    WriteLineValue(result, source, last, 14, 13, 100);
}

void TimeSeriesForecast14(double* result, const double* source, std::int32_t last) {
    WriteLineValue(result, source, last, 14, 14, 100);
}

bool LinRegLineNWindowFits(std::int32_t n) { return n >= 1 && n <= kLongestLineWindow; }

void LinRegLineN(double* result, const double* source, std::int32_t last, std::int32_t n) {
    if (!LinRegLineNWindowFits(n)) return;
    WriteLineValue(result, source, last, n, n - 1, 50);
}

void LinRegAngle14(double* result, const double* source, std::int32_t last) {
    const LineWindow window(14);
    FitLines(window, source, 50, last,
             [&](std::int32_t i, const Line& line) { result[i] = ToDouble(Extended(line.m) * kDegreesPerRadian); });
}

void LogTrendAngle(double* result, const double* source, std::int32_t count) {
    if (count < 1) return;
    Series returns = MakeSeries(std::int64_t{count} + 10);  // zero-filled: bar 0 and skipped bars read 0
    for (std::int32_t j = 1; j < count; ++j) {
        // A zero or non-finite price gives no ratio inside the band; it is
        // skipped without dividing, so it raises no floating-point fault.
        if (source[j - 1] == 0.0 || !std::isfinite(source[j - 1]) || !std::isfinite(source[j])) continue;
        const double q = ToDouble(Extended(source[j]) / source[j - 1]);
        if (q >= 0.5 && q <= 2.0) returns[j] = ToDouble(exact::Ln(Extended(q)));
    }
    LinRegAngle14(result, returns.data(), count - 1);
}

namespace {

// Linearly weighted sum of `terms` bars ending at bar `end`, accumulated from
// bar `end` backwards with weights terms, terms - 1, ..., 1. The weight and
// the number of terms summed are doubles.
double WeightedSum(const double* source, std::int64_t end, std::int64_t terms, double& termCount) {
    double sum = 0.0;
    double weight = static_cast<double>(terms);
    termCount = 0.0;
    for (std::int64_t k = 0; k < terms; ++k) {
        sum = ToDouble(Extended(sum) + Extended(weight) * source[end - k]);
        weight = weight - 1.0;
        termCount = termCount + 1.0;
    }
    return sum;
}

// out[e] = WeightedSum(source, e, terms) for bars from .. last, the windows
// of adjacent bars summed side by side.
void WeightedSums(double* out, const double* source, std::int64_t terms, std::int64_t from, std::int64_t last) {
    const auto one = [&](std::int64_t e) {
        double unusedCount = 0.0;
        out[e] = WeightedSum(source, e, terms, unusedCount);
    };
    const bool signalling = from <= last && HoldsSignallingNaN(source, from - terms + 1, last);
    ForWindowBlocks<kWindowLanes>(
        from, last,
        [&](std::int64_t e) {
            double lanes[kWindowLanes] = {};
            double weight = static_cast<double>(terms);
            for (std::int64_t k = 0; k < terms; ++k) {
                const double* values = StepRow(source + (e - k));
                ForEachLane<kWindowLanes>([&](auto lane) {
                    lanes[lane] = ToDouble(Extended(lanes[lane]) + Extended(weight) * values[lane]);
                });
                weight = weight - 1.0;
            }
            if (signalling && AnyNotANumber(lanes)) {
                for (std::int64_t lane = 0; lane < kWindowLanes; ++lane) one(e + lane);
                return;
            }
            ForEachLane<kWindowLanes>([&](auto lane) { out[e + lane] = lanes[lane]; });
        },
        one);
}

}  // namespace

void PriceForecast(double* result, const double* source, std::int32_t L, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) result[i] = 0.0;
    if (L < 0) return;
    const std::int64_t terms = std::int64_t{L} + 1;
    const std::int64_t first = std::int64_t{L} + 10;
    if (first >= count) return;
    const Extended fullWeight = Extended(terms) * (Extended(terms) + 1.0_ext) / 2.0_ext;  // (L+1)(L+2)/2
    // Bar i needs the weighted mean of the windows ending at i and at i - 1,
    // and the weighted sum of the L bars ending at i. Each window's value
    // depends on its bars alone: the means of bars first - 1 .. count - 1
    // and the sums of bars first .. count - 1 are taken once, the windows of
    // adjacent bars side by side, and every bar reads its own.
    Series means = MakeSeries(count);
    Series sums = MakeSeries(count);
    const double c = static_cast<double>(terms);  // the number of terms of a mean, counted
    const Extended divisor = Extended(c) * (Extended(c) + 1.0_ext) / 2.0_ext;
    WeightedSums(means.data(), source, terms, first - 1, count - 1);
    for (std::int64_t i = first - 1; i < count; ++i) means[i] = ToDouble(Extended(means[i]) / divisor);
    WeightedSums(sums.data(), source, terms - 1, first, count - 1);
    for (std::int64_t i = first; i < count; ++i) {
        const double w1 = means[i];
        const double w2 = means[i - 1];
        const double d = ToDouble(2.0_ext * w1 - w2);
        const double s = sums[i];
        const double f = ToDouble((fullWeight * d - s) / Extended(terms));
        result[i] = ToDouble(Extended(f) - source[i]);
    }
}

}  // namespace zentrik
