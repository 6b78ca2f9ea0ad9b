/*
 * Scalar price helpers and MeanTrueRange. MeanTrueRange takes each bar's true range once, then
 * averages the windows of bars 50 and 51 one bar at a time and the rest in lane blocks.
 */
#include "PriceHelpers.h"

#include <algorithm>
#include <cmath>

#include "WindowLanes.h"
#include "numeric/Extended.h"
#include "numeric/Scratch.h"

namespace zentrik {

double MaxOfThree(double a, double b, double c) {
    double best = a;
    if (b > a && b > c) best = b;
    if (c > a && c > b) best = c;
    // Worked: (1, 3, 3) fails both strict tests, and this line picks b. If a is not a number,
    // every comparison fails and a is returned.
    if (b == c && b > a) best = b;
    return best;
}

std::int32_t IsGreater(double a, double b) { return a > b ? 1 : 0; }

double TrueRange(const double* high, const double* low, const double* close, std::int32_t j) {
    const double previousClose = close[j - 1];
    return MaxOfThree(ToDouble(Extended(high[j]) - low[j]), ToDouble(std::fabs(Extended(high[j]) - previousClose)),
                      ToDouble(std::fabs(Extended(low[j]) - previousClose)));
}

void TypicalPrice(double* result, const double* high, const double* low, const double* close, std::int32_t last) {
    for (std::int32_t i = 0; i <= last; ++i) {
        result[i] = ToDouble((Extended(high[i]) + low[i] + close[i]) * kOneThird);
    }
}

void MeanTrueRange(double* result, const double* high, const double* low, const double* close, std::int32_t last) {
    for (std::int32_t i = 0; i <= std::min<std::int32_t>(49, last); ++i) result[i] = 0.0;
    if (last < 50) return;
    // Every bar's true range is a function of that bar alone: taken once per
    // bar here, it is the value every window that holds the bar adds.
    Series range = MakeSeries(last);
    // Index 0 is never written here, and no window reads it, since every window starts at bar 1.
    for (std::int32_t j = 1; j <= last - 1; ++j) range[static_cast<std::size_t>(j)] = TrueRange(high, low, close, j);
    const double* r = range.data();
    // The window of bar i is bars max(1, i - 51) .. i - 1: clipped at bar 1
    // up to bar 52, 51 bars from there on.
    constexpr std::int64_t kSpan = 51;
    const auto one = [&](std::int64_t i) {
        double sum = 0.0;
        double count = 0.0;
        // Worked: bar 50 averages bars 1 .. 49 (49 ranges), bar 51 averages 50 ranges, and bar 52
        // on averages 51.
        for (std::int64_t j = std::max<std::int64_t>(1, i - kSpan); j <= i - 1; ++j) {
            sum = ToDouble(Extended(sum) + r[j]);
            count = count + 1.0;
        }
        result[i] = ToDouble(Extended(sum) / count);
    };
    for (std::int64_t i = 50; i <= std::min<std::int64_t>(kSpan, last); ++i) one(i);
    const bool signalling = HoldsSignallingNaN(r, 1, last - 1);
    ForWindowBlocks<kWindowLanes>(
        kSpan + 1, last,
        [&](std::int64_t i) {
            // sums[k] becomes result[i + k], so it holds the window of bar i + k.
            const double* base = r + (i - kSpan);
            double sums[kWindowLanes] = {};
            AddRowsSideBySide(sums, base, 1, kSpan);
            // If the ranges contain a signalling not-a-number and a lane sum is not a number, the
            // whole block is redone bar by bar with one.
            if (signalling && AnyNotANumber(sums)) {
                for (std::int64_t k = 0; k < kWindowLanes; ++k) one(i + k);
                return;
            }
            ForEachLane<kWindowLanes>(
                [&](auto k) { result[i + k] = ToDouble(Extended(sums[k]) / static_cast<double>(kSpan)); });
        },
        one);
}

}  // namespace zentrik
