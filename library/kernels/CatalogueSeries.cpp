/*
 * Per-bar helper series for catalogue recipes: the hour and week-hour of a day-count time, the
 * close shifted by a range against the high or low, the median price, a three-bit state of
 * displaced averages, and per-bar runs of the efficiency ratio, the window median and
 * SuperAverage. SplitTime is the shared step that turns a time into a whole day and an hour, so
 * both time kernels round the same way. The average-based kernels first build their inputs in
 * scratch series, then write the result bars in one loop.
 */
#include "CatalogueSeries.h"

#include <cmath>

#include "AdaptiveAverages.h"
#include "MovingAverages.h"
#include "PriceHelpers.h"
#include "WindowStatistics.h"
#include "numeric/Extended.h"
#include "numeric/Scratch.h"

namespace zentrik {
namespace {

constexpr std::int64_t kMillisecondsPerDay = 86400000;
constexpr std::int64_t kMillisecondsPerHour = 3600000;

struct DayAndHour {
    std::int64_t day;
    std::int64_t hour;
};

// The day and hour of a time; false when the time has none.
bool SplitTime(double time, DayAndHour& split) {
    // The bound keeps the day within int64 after floorl; outside it, and for NaN or infinity,
    // callers write 0.
    if (!std::isfinite(time) || std::fabs(time) > 1e8) return false;
    const Extended day = floorl(Extended(time));
    const Extended fraction = Extended(time) - day;  // exact: 0 <= fraction < 1
    // Rounding to the nearest millisecond can reach a full day: a fraction of 0.9999999999 gives
    // 86400000, which is carried into the next day below, so the hour stays within 0 .. 23.
    auto milliseconds = static_cast<std::int64_t>(nearbyintl(fraction * 86400000.0L));
    auto whole = static_cast<std::int64_t>(day);
    if (milliseconds >= kMillisecondsPerDay) {
        milliseconds -= kMillisecondsPerDay;
        whole += 1;
    }
    split = {whole, milliseconds / kMillisecondsPerHour};
    return true;
}

}  // namespace

void BarHour(double* result, const double* time, std::int32_t last) {
    for (std::int32_t i = 0; i <= last; ++i) {
        DayAndHour split{};
        result[i] = SplitTime(time[i], split) ? static_cast<double>(split.hour) : 0.0;
    }
}

void BarWeekHour(double* result, const double* time, std::int32_t last) {
    for (std::int32_t i = 0; i <= last; ++i) {
        DayAndHour split{};
        if (!SplitTime(time[i], split)) {
            result[i] = 0.0;
            continue;
        }
        // The double modulo keeps negative days within 0 .. 6. Day 0 gives 7, day 1 gives 1, and
        // day -1 gives (5 % 7 + 7) % 7 + 1 = 6.
        const std::int64_t weekday = ((split.day + 6) % 7 + 7) % 7 + 1;
        result[i] = static_cast<double>(24 * weekday + split.hour);
    }
}

void CloseRangeAgainstHigh(double* result, const double* close, const double* range, const double* high,
                           std::int32_t last) {
    for (std::int32_t i = 15; i <= last; ++i) result[i] = ToDouble(Extended(close[i]) + range[i] - high[i]);
}

void CloseRangeWithLow(double* result, const double* close, const double* range, const double* low,
                       std::int32_t last) {
    for (std::int32_t i = 15; i <= last; ++i) result[i] = ToDouble(Extended(close[i]) - range[i] + low[i]);
}

void MedianPrice(double* result, const double* high, const double* low, std::int32_t last) {
    for (std::int32_t i = 0; i <= last; ++i) result[i] = ToDouble((Extended(high[i]) + low[i]) * 0.5L);
}

void DisplacedAverageState(double* result, const double* series, std::int32_t last) {
    if (last < 0) return;
    const std::int64_t size = std::int64_t{last} + 6;
    Series a5 = MakeSeries(size), a8 = MakeSeries(size), a13 = MakeSeries(size);
    SimpleAverage(a5.data(), series, 5, last);
    SimpleAverage(a8.data(), series, 8, last);
    SimpleAverage(a13.data(), series, 13, last);
    // The loop starts at 15, so at the first bar the deepest displacement, A13 at i - 8, reads bar
    // 7. Example: if x > y and x > z but y <= z, the state is 1 + 0 + 4 = 5.
    for (std::int32_t i = 15; i <= last; ++i) {
        const double x = a5[static_cast<std::size_t>(i - 3)];
        const double y = a8[static_cast<std::size_t>(i - 5)];
        const double z = a13[static_cast<std::size_t>(i - 8)];
        result[i] = IsGreater(x, y) + 2 * IsGreater(y, z) + 4 * IsGreater(x, z);
    }
}

void EfficiencyRatios(double* result, const double* series, std::int32_t n, std::int32_t last) {
    for (std::int32_t i = 100; i <= last; ++i) result[i] = EfficiencyRatio(series, nullptr, n, i);
}

void CloseAgainstMedians(double* result, const double* series, std::int32_t n, std::int32_t last) {
    // With fewer than 201 bars nothing is written. Otherwise the medians for bars 200 .. last are
    // filled by one call into a scratch series, then subtracted in extended precision.
    if (last < 200) return;
    Series medians = MakeSeries(std::int64_t{last} + 1);
    SlidingWindowMedians(medians.data(), series, n, 200, last);
    for (std::int32_t i = 200; i <= last; ++i) {
        result[i] = ToDouble(Extended(series[i]) - medians[static_cast<std::size_t>(i)]);
    }
}

void CloseAgainstSuperAverages(double* result, const double* series, std::int32_t n, std::int32_t speed,
                               std::int32_t last) {
    for (std::int32_t i = 200; i <= last; ++i) {
        result[i] = ToDouble(Extended(series[i]) - SuperAverage(series, n, speed, i));
    }
}

}  // namespace zentrik
