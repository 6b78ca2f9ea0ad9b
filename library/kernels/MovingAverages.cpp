#include "MovingAverages.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "NonFiniteWindows.h"
#include "RecurrenceSteps.h"
#include "WindowLanes.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

// First index of the window of `period` bars ending at `index`, clipped at 0.
// Computed in 64 bits so that no period value overflows.
std::int64_t WindowStart(std::int32_t period, std::int32_t index) {
    return std::max<std::int64_t>(0, std::int64_t{index} - period + 1);
}

constexpr double kMaxSentinel = -10000000.0;
constexpr double kMinSentinel = 10000000.0;

// Marks, in stated[i], the windows of bars 0 .. last that hold a
// not-a-number or infinities of both signs and writes their results (the
// sum, divided by a number, is that not-a-number); false when the series
// holds none (or the rules do not apply) and every window is summed.
bool StateSpecialWindows(double* out, const double* src, std::int32_t period, std::int32_t last,
                         WindowSpecials::Terms terms, double maxWeight, std::vector<std::uint8_t>& stated) {
    if (period < 1 || last < 0) return false;
    const double maxTerms = static_cast<double>(std::min<std::int64_t>(period, std::int64_t{last} + 1));
    WindowSpecials specials(src, last, terms, maxTerms, maxWeight);
    if (!specials.Active()) return false;
    stated.assign(static_cast<std::size_t>(last) + 1, 0);
    bool invalid = false;
    for (std::int32_t i = 0; i <= last; ++i) {
        const WindowSpecials::Result r = specials.Window(WindowStart(period, i), i);
        if (!r.stated) continue;
        out[i] = r.value;
        stated[static_cast<std::size_t>(i)] = 1;
        invalid = invalid || r.invalid;
    }
    if (invalid) RaiseInvalidOperation();
    return true;
}

// The whole windows of `period` bars ending at bars period - 1 .. last that
// are not stated, kWindowLanes at a time side by side wherever they lie,
// the rest one at a time (one(i)); each lane runs sum = term(sum, value,
// weight) over its window's bars from the oldest, the weight 1, 2, ..., and
// stores sum / divisor. Blocks of adjacent windows would also sum the
// stated ones, running x87 operations on not-a-numbers, each a slow
// microcode assist, for results already written.
template <class Term, class One>
void SumUnstatedWindows(double* out, const double* src, std::int32_t period, std::int64_t last,
                        const std::vector<std::uint8_t>& stated, double divisor, const Term& term, const One& one) {
    const std::int64_t firstFull = std::int64_t{period} - 1;
    const auto lanes = [&](const std::int64_t(&ends)[kWindowLanes]) {
        const double* rows[kWindowLanes];
        ForEachLane<kWindowLanes>([&](auto k) { rows[k] = src + (ends[k] - firstFull); });
        double sums[kWindowLanes] = {};
        double w = 1.0;
        for (std::int64_t j = 0; j < period; ++j) {
            ForEachLane<kWindowLanes>([&](auto k) { sums[k] = term(sums[k], rows[k][j], w); });
            w = w + 1.0;
        }
        ForEachLane<kWindowLanes>([&](auto k) { out[ends[k]] = ToDouble(Extended(sums[k]) / divisor); });
    };
    std::int64_t ends[kWindowLanes];
    int pending = 0;
    for (std::int64_t i = firstFull; i <= last; ++i) {
        if (stated[static_cast<std::size_t>(i)] != 0) continue;
        ends[pending++] = i;
        if (pending == kWindowLanes) {
            lanes(ends);
            pending = 0;
        }
    }
    for (int k = 0; k < pending; ++k) one(ends[k]);
}

// Stores the averages of the kWindowLanes windows from bar i on, each sum
// divided by `divisor`; a window whose sum is not a number is summed again
// on its own by `one`.
template <class One>
void StoreBlock(double* out, std::int64_t i, const double (&sums)[kWindowLanes], double divisor, const One& one) {
    if (!AnyNotANumber(sums)) {
        ForEachLane<kWindowLanes>([&](auto k) { out[i + k] = ToDouble(Extended(sums[k]) / divisor); });
        return;
    }
    for (std::int64_t k = 0; k < kWindowLanes; ++k) {
        if (sums[k] != sums[k]) {
            one(i + k);
        } else {
            out[i + k] = ToDouble(Extended(sums[k]) / divisor);
        }
    }
}

}  // namespace

double SmoothingFactor(std::int32_t period) {
    return ToDouble(2.0_ext / static_cast<Extended>(std::int64_t{period} + 1));
}

void SimpleAverage(double* out, const double* src, std::int32_t period, std::int32_t last) {
    // Windows that hold a not-a-number or infinities of both signs: stated.
    std::vector<std::uint8_t> stated;
    const bool anyStated =
        StateSpecialWindows(out, src, period, last, WindowSpecials::Terms::AddedFromMemory, 1.0, stated);
    const auto isStated = [&](std::int64_t i) { return anyStated && stated[static_cast<std::size_t>(i)] != 0; };
    // The windows clipped at bar 0 (every window when the period is below 1,
    // an empty one): one at a time, counting the bars summed.
    const std::int64_t firstFull = period >= 1 ? std::int64_t{period} - 1 : std::int64_t{last} + 1;
    const auto one = [&](std::int64_t i) {
        if (isStated(i)) return;
        double sum = 0.0;
        double n = 0.0;
        for (std::int64_t j = WindowStart(period, static_cast<std::int32_t>(i)); j <= i; ++j) {
            sum = ToDouble(Extended(sum) + src[j]);
            n = n + 1.0;
        }
        out[i] = n > 0.0 ? ToDouble(Extended(sum) / n) : 0.0;
    };
    const std::int64_t clippedEnd = std::min<std::int64_t>(firstFull - 1, last);
    for (std::int64_t i = 0; i <= clippedEnd; ++i) one(i);
    if (firstFull > last) return;
    // Whole windows of `period` bars, side by side; a whole window counts
    // exactly `period` bars.
    const double n = static_cast<double>(period);
    if (anyStated) {
        SumUnstatedWindows(
            out, src, period, last, stated, n,
            [](double sum, double value, double) { return ToDouble(Extended(sum) + value); }, one);
        return;
    }
    ForWindowBlocks<kWindowLanes>(
        firstFull, last,
        [&](std::int64_t i) {
            const double* base = src + (i - firstFull);  // the oldest bar of window i
            double sums[kWindowLanes] = {};
            AddRowsSideBySide(sums, base, 1, period);
            StoreBlock(out, i, sums, n, one);
        },
        one);
}

void ExponentialSmoothing(double* out, const double* src, std::int32_t period, std::int32_t last) {
    const double a = SmoothingFactor(period);
    out[0] = src[0];
    for (std::int32_t i = 1; i <= last; ++i) {
        out[i] = SmoothingStep(out[i - 1], src[i], a);
    }
}

namespace {
template <class Source>
void ExponentialAverageOf(double* out, Source src, std::int32_t period, std::int32_t last) {
    if (last < 0) return;
    const double a = SmoothingFactor(period);
    const std::int32_t leadEnd = std::min<std::int32_t>(50, last);
    double e = src[0];
    for (std::int32_t k = 0; k <= leadEnd; ++k) {
        e = ExponentialStep(e, src[k], a);
    }
    for (std::int32_t k = 0; k <= leadEnd; ++k) out[k] = src[k];
    for (std::int32_t i = 51; i <= last; ++i) {
        e = ExponentialStep(e, src[i], a);
        out[i] = e;
    }
}
}  // namespace

void ExponentialAverage(double* out, const double* src, std::int32_t period, std::int32_t last) {
    ExponentialAverageOf(out, src, period, last);
}
void ExponentialAverage(double* out, CloseOfBars src, std::int32_t period, std::int32_t last) {
    ExponentialAverageOf(out, src, period, last);
}

double WeightedAverageAt(const double* src, std::int32_t period, std::int32_t i) {
    double w = 1.0;
    Extended weight = 1.0_ext;  // w, a whole number: the same value, kept on the x87
    double s = 0.0;
    double ws = 0.0;
    for (std::int64_t j = WindowStart(period, i); j <= i; ++j) {
        s = ToDouble(Extended(s) + Extended(src[j]) * weight);
        ws = ws + w;
        w = w + 1.0;
        weight = weight + 1.0_ext;
    }
    // An empty window (period < 1) divides 0 by 0: an invalid operation that
    // the entry reports.
    return ToDouble(Extended(s) / ws);
}

void WeightedAverage(double* out, const double* src, std::int32_t period, std::int32_t last) {
    // Windows that hold a not-a-number or infinities of both signs: stated.
    // Every term is a price times its weight (at most the period).
    std::vector<std::uint8_t> stated;
    const bool anyStated = StateSpecialWindows(out, src, period, last, WindowSpecials::Terms::Multiplied,
                                               static_cast<double>(std::max(period, 1)), stated);
    const auto isStated = [&](std::int64_t i) { return anyStated && stated[static_cast<std::size_t>(i)] != 0; };
    const auto one = [&](std::int64_t i) {
        if (!isStated(i)) out[i] = WeightedAverageAt(src, period, static_cast<std::int32_t>(i));
    };
    const std::int64_t firstFull = period >= 1 ? std::int64_t{period} - 1 : std::int64_t{last} + 1;
    const std::int64_t clippedEnd = std::min<std::int64_t>(firstFull - 1, last);
    for (std::int64_t i = 0; i <= clippedEnd; ++i) one(i);
    if (firstFull > last) return;
    // Whole windows side by side. The weights and their sum run as in the
    // one-window loop; they are the same for every whole window.
    double ws = 0.0;
    double weight = 1.0;
    for (std::int64_t k = 0; k < period; ++k) {
        ws = ws + weight;
        weight = weight + 1.0;
    }
    if (anyStated) {
        SumUnstatedWindows(
            out, src, period, last, stated, ws,
            [](double sum, double value, double w) { return ToDouble(Extended(sum) + Extended(value) * w); }, one);
        return;
    }
    ForWindowBlocks<kWindowLanes>(
        firstFull, last,
        [&](std::int64_t i) {
            const double* base = src + (i - firstFull);
            double sums[kWindowLanes] = {};
            // The weight 1, 2, ... of the one-window loop, a whole number
            // below 2^32 and so the same value in extended precision, where
            // it stays on the x87 from one term to the next.
            Extended w = 1.0_ext;
            for (std::int64_t j = 0; j < period; ++j) {
                const double* row = StepRow(base + j);
                ForEachLane<kWindowLanes>(
                    [&](auto k) { sums[k] = ToDouble(Extended(sums[k]) + Extended(row[k]) * w); });
                w = w + 1.0_ext;
            }
            StoreBlock(out, i, sums, ws, one);
        },
        one);
}

double WindowMax(const double* src, std::int32_t period, std::int32_t index) {
    double best = kMaxSentinel;
    for (std::int64_t j = WindowStart(period, index); j <= index; ++j) {
        if (src[j] > best) best = src[j];
    }
    return best == kMaxSentinel ? 0.0 : best;
}

double WindowMin(const double* src, std::int32_t period, std::int32_t index) {
    double best = kMinSentinel;
    for (std::int64_t j = WindowStart(period, index); j <= index; ++j) {
        if (src[j] < best) best = src[j];
    }
    return best == kMinSentinel ? 0.0 : best;
}

}  // namespace zentrik
