/*
 * Computes the weighted close and the oscillators on it bar by bar. Every kernel starts writing at
 * bar 50, except DX, which starts at bar 63. Each partial result is rounded to double after an
 * extended-precision step. The two MACD kernels share MacdValues, which sums blocks of adjacent
 * windows side by side through the WindowLanes helpers and falls back on MacdAt for leftover bars
 * and for blocks where signalling not-a-numbers make the lane order matter. SmaMacdSignal builds a
 * full MACD series first; StochasticRsi builds a zero-filled RSI series with SmoothedRsi and then
 * takes 14-bar extremes over it.
 */
#include "WeightedCloseOscillators.h"

#include <cmath>

#include "PriceHelpers.h"
#include "WindowLanes.h"
#include "numeric/Extended.h"
#include "numeric/Scratch.h"

namespace zentrik {

// Precondition i >= 25: reads source[i - 25 .. i], newest first. The sums are rounded to double
// after every term, so this order is the reference the side-by-side lanes must reproduce.
double MacdAt(const double* source, std::int32_t i) {
    double sum12 = 0.0;
    double sum26 = 0.0;
    for (std::int32_t k = 0; k <= 25; ++k) {
        if (k < 12) sum12 = ToDouble(Extended(sum12) + source[i - k]);
        sum26 = ToDouble(Extended(sum26) + source[i - k]);
    }
    const double m12 = ToDouble(Extended(sum12) / 12.0_ext);
    const double m26 = ToDouble(Extended(sum26) / 26.0_ext);
    return ToDouble(Extended(m12) - m26);
}

namespace {

// First bar written by every kernel here except DirectionalIndexDx.
constexpr std::int32_t kFirstBar = 50;

// 1/9 rounded to extended precision (the signal line's factor).
constexpr Extended kOneNinth = 1.0_ext / 9.0_ext;

// out[i] = MacdAt(source, i) for bars from .. last, the windows of adjacent
// bars side by side.
void MacdValues(double* out, const double* source, std::int32_t from, std::int32_t last) {
    // Two sums per window, so half the lanes of a one-sum kernel.
    constexpr int kLanes = kWindowLanes / 2;
    // Scans every bar that any window of from .. last reads, source[from - 25 .. last]; skipped
    // when there is nothing to write.
    const bool signalling = from <= last && HoldsSignallingNaN(source, std::int64_t{from} - 25, last);
    ForWindowBlocks<kLanes>(
        from, last,
        [&](std::int64_t i) {
            double sum12[kLanes] = {};
            double sum26[kLanes] = {};
            for (std::int64_t k = 0; k <= 25; ++k) {
                // Lane l reads values[l] = source[i + l - k], the term k of window i + l, in the
                // same newest-first order as MacdAt.
                const double* values = StepRow(source + (i - k));
                if (k < 12) {
                    ForEachLane<kLanes>([&](auto lane) {
                        sum12[lane] = ToDouble(Extended(sum12[lane]) + values[lane]);
                        sum26[lane] = ToDouble(Extended(sum26[lane]) + values[lane]);
                    });
                } else {
                    ForEachLane<kLanes>(
                        [&](auto lane) { sum26[lane] = ToDouble(Extended(sum26[lane]) + values[lane]); });
                }
            }
            // A not-a-number in a block that read a signalling one is recomputed window by window,
            // so the not-a-number that survives follows MacdAt's operand order.
            if (signalling && (AnyNotANumber(sum12) || AnyNotANumber(sum26))) {
                for (std::int64_t lane = 0; lane < kLanes; ++lane) {
                    out[i + lane] = MacdAt(source, static_cast<std::int32_t>(i + lane));
                }
                return;
            }
            ForEachLane<kLanes>([&](auto lane) {
                const double m12 = ToDouble(Extended(sum12[lane]) / 12.0_ext);
                const double m26 = ToDouble(Extended(sum26[lane]) / 26.0_ext);
                out[i + lane] = ToDouble(Extended(m12) - m26);
            });
        },
        [&](std::int64_t i) { out[i] = MacdAt(source, static_cast<std::int32_t>(i)); });
}

}  // namespace

void WeightedClose(double* result, const double* a, const double* b, const double* c, std::int32_t last) {
    for (std::int32_t i = 0; i <= last; ++i) {
        // Summed in extended precision and rounded once; e.g. 10, 12 and 11 give (10 + 12 + 22) *
        // 0.25 = 11.
        result[i] = ToDouble((Extended(a[i]) + b[i] + 2.0_ext * c[i]) * 0.25_ext);
    }
}

void SmaMacd(double* result, const double* source, std::int32_t last) { MacdValues(result, source, kFirstBar, last); }

void SmaMacdSignal(double* result, const double* source, std::int32_t last) {
    if (last < kFirstBar) return;
    // Each bar's MACD value depends on that bar alone: computed once here,
    // it is the value every later bar's nine-term sum takes.
    Series macd = MakeSeries(std::int64_t{last} + 1);
    // Starts 8 bars early because bar 50's nine-term sum reaches back to bar 42; this in turn
    // reads source from bar 17.
    MacdValues(macd.data(), source, kFirstBar - 8, last);
    const auto one = [&](std::int64_t i) {
        double sum = 0.0;
        for (std::int64_t j = 0; j <= 8; ++j) sum = ToDouble(Extended(sum) + macd[i - j]);
        // Multiplies by the rounded 1/9 instead of dividing by 9; the two can differ in the last
        // bit.
        result[i] = ToDouble(kOneNinth * sum);
    };
    // Covers every MACD value that the signal windows of bars 50 .. last read.
    const bool signalling = HoldsSignallingNaN(macd.data(), kFirstBar - 8, last);
    ForWindowBlocks<kWindowLanes>(
        kFirstBar, last,
        [&](std::int64_t i) {
            double sums[kWindowLanes] = {};
            // Stride -1 makes row j equal to macd + i - j, so lane k sums macd[i + k], macd[i + k
            // - 1], ... newest first, as one() does.
            AddRowsSideBySide(sums, macd.data() + i, -1, 9);
            if (signalling && AnyNotANumber(sums)) {
                for (std::int64_t k = 0; k < kWindowLanes; ++k) one(i + k);
                return;
            }
            ForEachLane<kWindowLanes>([&](auto k) { result[i + k] = ToDouble(kOneNinth * sums[k]); });
        },
        one);
}

void SimpleRsi14(double* result, const double* source, std::int32_t last) {
    for (std::int32_t i = kFirstBar; i <= last; ++i) {
        double up = 0.0;
        double down = 0.0;
        double prev = source[i - 14];
        // Walks the 14 changes from oldest to newest, with source[i - 14] as the base; an
        // unchanged bar adds to neither sum.
        for (std::int32_t k = 13; k >= 0; --k) {
            const double cur = source[i - k];
            if (cur > prev) {
                up = ToDouble(Extended(up) + (Extended(cur) - prev));
            } else if (cur < prev) {
                down = ToDouble(Extended(down) + (Extended(prev) - cur));
            }
            prev = cur;
        }
        up = ToDouble(Extended(up) / 14.0_ext);
        down = ToDouble(Extended(down) / 14.0_ext);
        // In an all-rising window, e.g. an up average of 2 gives 100 - 100 / 20001 ≈ 99.995; a
        // flat window (up 0) gives 0.
        if (down == 0.0) down = ToDouble(0.0001_ext);
        // E.g. up 2 and down 1 give 100 - 100 / 3 ≈ 66.67.
        result[i] = ToDouble(100.0_ext - 100.0_ext / (Extended(up) / down + 1.0_ext));
    }
}

void SmoothedRsi(double* result, const double* source, std::int32_t n, std::int32_t last) {
    const Extended period = static_cast<Extended>(n);
    // n - 1 is formed in 64 bits, so the smallest int32 n cannot overflow here.
    const Extended keep = static_cast<Extended>(std::int64_t{n} - 1);
    double avgUp = 0.0, avgDown = 0.0, sumUp = 0.0, sumDown = 0.0;
    for (std::int32_t i = kFirstBar; i <= last; ++i) {
        const double d = ToDouble(Extended(source[i]) - source[i - 1]);
        const double up = d >= 0.0 ? d : 0.0;
        const double down = d >= 0.0 ? 0.0 : ToDouble(-Extended(d));
        // Only reached for n > 50: the changes of bars 50 .. n - 1 are summed and nothing is
        // written.
        if (i < n) {
            sumUp = ToDouble(Extended(sumUp) + up);
            sumDown = ToDouble(Extended(sumDown) + down);
            continue;
        }
        // The seed divides by n, not by the number of changes summed, and the change at bar n
        // itself is not added. For n < 50 this branch never runs, so both averages start from 0 at
        // bar 50 under the Wilder step; n = 50 seeds 0.
        if (i == n) {
            avgUp = ToDouble(Extended(sumUp) / period);
            avgDown = ToDouble(Extended(sumDown) / period);
        } else {
            // Wilder step: e.g. n = 14, avgUp 1 and up 3 give (13 + 3) / 14 ≈ 1.143.
            avgUp = ToDouble((keep * avgUp + up) / period);
            avgDown = ToDouble((keep * avgDown + down) / period);
        }
        const double t = ToDouble(Extended(avgUp) + avgDown);
        // Flat data (both averages 0) writes 0 instead of dividing by zero.
        result[i] = t != 0.0 ? ToDouble(Extended(avgUp) / t * 100.0_ext) : 0.0;
    }
}

void StochasticRsi(double* result, const double* source, std::int32_t last) {
    if (last < kFirstBar) return;
    // Zero-filled: the windows of bars 50 .. 62 see 0 for bars 37 .. 49.
    Series rsi = MakeSeries(std::int64_t{last} + 11);
    // n = 14 is below 50, so the RSI is written from bar 50 on, with both averages starting at 0.
    SmoothedRsi(rsi.data(), source, 14, last);
    for (std::int32_t i = kFirstBar; i <= last; ++i) {
        double hh = rsi[i];
        double ll = rsi[i];
        for (std::int32_t j = 1; j <= 13; ++j) {
            hh = MaxOfTwo(hh, rsi[i - j]);
            ll = MinOfTwo(ll, rsi[i - j]);
        }
        const Extended range = Extended(hh) - ll;
        // E.g. a window spanning 40 .. 80 with an RSI of 60 gives 50; a flat window gives 0.
        result[i] = range == 0.0_ext ? 0.0 : ToDouble((Extended(rsi[i]) - ll) / range * 100.0_ext);
    }
}

void DirectionalIndexDx(double* result, const double* high, const double* low, const double* close, std::int32_t last) {
    // At least bars 0 .. 63 are needed, since bar 63 is the first one written.
    if (last < 63) return;
    double sMinus = 0.0, sPlus = 0.0, sTr = 0.0;
    // Every bar from 1 on updates the running sums, though output starts at bar 63.
    for (std::int32_t i = 1; i <= last; ++i) {
        const double upMove = ToDouble(Extended(high[i]) - high[i - 1]);
        const double downMove = ToDouble(Extended(low[i - 1]) - low[i]);
        double minusMove = 0.0, plusMove = 0.0;
        bool hasMinus = false, hasPlus = false;
        // Equal moves count for neither side.
        if (downMove > 0.0 && upMove < downMove) {
            minusMove = downMove;
            hasMinus = true;
        } else if (upMove > 0.0 && upMove > downMove) {
            plusMove = upMove;
            hasPlus = true;
        }
        // True range: the largest of high - low and the distances of the high and the low from the
        // previous close.
        double tr = ToDouble(Extended(high[i]) - low[i]);
        const double toHigh = ToDouble(Abs(Extended(high[i]) - close[i - 1]));
        if (toHigh > tr) tr = toHigh;
        const double toLow = ToDouble(Abs(Extended(low[i]) - close[i - 1]));
        if (toLow > tr) tr = toLow;

        // Bars 1 .. 13 give plain sums of 13 moves and ranges, without decay.
        if (i < 14) {
            if (hasMinus) sMinus = ToDouble(Extended(sMinus) + minusMove);
            if (hasPlus) sPlus = ToDouble(Extended(sPlus) + plusMove);
            sTr = ToDouble(Extended(sTr) + tr);
            continue;
        }
        // From bar 14 each directional sum loses a fourteenth and is rounded before the new move
        // is added, a second rounding. The range sum is decayed and extended in one extended
        // expression instead.
        sMinus = ToDouble(Extended(sMinus) - Extended(sMinus) / 14.0_ext);
        sPlus = ToDouble(Extended(sPlus) - Extended(sPlus) / 14.0_ext);
        if (hasMinus) sMinus = ToDouble(Extended(sMinus) + minusMove);
        if (hasPlus) sPlus = ToDouble(Extended(sPlus) + plusMove);
        sTr = ToDouble(Extended(sTr) - Extended(sTr) / 14.0_ext + tr);
        // Bars 14 .. 62 only warm up the sums.
        if (i < 63) continue;
        const double minusDi = sTr == 0.0 ? 0.0 : ToDouble(Extended(sMinus) / sTr * 100.0_ext);
        const double plusDi = sTr == 0.0 ? 0.0 : ToDouble(Extended(sPlus) / sTr * 100.0_ext);
        const Extended total = Extended(minusDi) + plusDi;
        // E.g. sMinus 20, sPlus 10 and sTr 100 give DIs of 20 and 10 and a DX of 10 / 30 * 100 ≈
        // 33.3.
        result[i] = total == 0.0_ext ? 0.0 : ToDouble(Abs(Extended(minusDi) - plusDi) / total * 100.0_ext);
    }
}

}  // namespace zentrik
