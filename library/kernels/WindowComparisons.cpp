/*
 * Compares each bar from 15 on with the extremes of a window of its own series. For the movement
 * potentials, it multiplies that distance by the same distance in a second series, and each result
 * is rounded to double once from extended precision.
 */
#include "WindowComparisons.h"

#include "MovingAverages.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {
// First bar written; earlier bars are left alone.
constexpr std::int32_t kFirstComparedBar = 15;
}  // namespace

void HighAboveEarlierHighs(double* result, const double* high, std::int32_t period, std::int32_t last) {
    for (std::int32_t i = kFirstComparedBar; i <= last; ++i) {
        // The window ends at bar i - 1, so bar i is not part of its own comparison; e.g. a high of
        // 12 against an earlier maximum of 10 gives 2.
        result[i] = ToDouble(Extended(high[i]) - WindowMax(high, period, i - 1));
    }
}

void LowBelowEarlierLows(double* result, const double* low, std::int32_t period, std::int32_t last) {
    for (std::int32_t i = kFirstComparedBar; i <= last; ++i) {
        result[i] = ToDouble(Extended(low[i]) - WindowMin(low, period, i - 1));
    }
}

void HighMovementPotential(double* result, const double* high, const double* series, std::int32_t period,
                           std::int32_t last) {
    for (std::int32_t i = kFirstComparedBar; i <= last; ++i) {
        // Here both windows end at bar i and include it. E.g. a high of 10 under a window high of
        // 12, and a series value of 5 under 8, give 2 * 3 = 6.
        result[i] = ToDouble((Extended(WindowMax(high, period, i)) - high[i]) *
                             (Extended(WindowMax(series, period, i)) - series[i]));
    }
}

void LowMovementPotential(double* result, const double* low, const double* series, std::int32_t period,
                          std::int32_t last) {
    for (std::int32_t i = kFirstComparedBar; i <= last; ++i) {
        result[i] = ToDouble((Extended(WindowMin(low, period, i)) - low[i]) *
                             (Extended(WindowMin(series, period, i)) - series[i]));
    }
}

}  // namespace zentrik
