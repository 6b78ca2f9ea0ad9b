// Series that only catalogue recipes compute: the hour of a bar and the hour
// of the week, the mean range around the close, the median price, the
// crossing state of three displaced averages, and per-bar runs of the
// efficiency ratio. Each writes only the bars it names.
#pragma once

#include <cstdint>

namespace zentrik {

// The hour (0 .. 23) of every bar's time (days since 1899-12-30, the
// fraction the time of day). The time of day is the fraction in
// milliseconds, formed in extended and rounded to the nearest millisecond
// (ties to even), a full day carrying into the next day: 23:59:59.9996 is
// the next day's hour 0. A time that is not finite or lies beyond
// +-100 000 000 days gives 0. Writes bars 0 .. last.
void BarHour(double* result, const double* time, std::int32_t last);

// 24 * weekday + hour, weekday 1 = Sunday .. 7 = Saturday of the bar's day
// (after the same rounding; day 0 was a Saturday), so 24 .. 191. Days before
// day 0 count back through the same week cycle. Writes bars 0 .. last.
void BarWeekHour(double* result, const double* time, std::int32_t last);

// close + range - high (sign +1) or close - range + low (sign -1) for bars
// 15 .. last, with `range` a series such as the mean true range.
void CloseRangeAgainstHigh(double* result, const double* close, const double* range, const double* high,
                           std::int32_t last);
void CloseRangeWithLow(double* result, const double* close, const double* range, const double* low, std::int32_t last);

// (high + low) * 0.5 for bars 0 .. last.
void MedianPrice(double* result, const double* high, const double* low, std::int32_t last);

// The crossing state of the 5-, 8- and 13-bar simple averages of `series`
// displaced by 3, 5 and 8 bars: x = A5[i-3], y = A8[i-5], z = A13[i-8],
// result[i] = g(x, y) + 2 g(y, z) + 4 g(x, z) with g = IsGreater, for bars
// 15 .. last (0 .. 7).
void DisplacedAverageState(double* result, const double* series, std::int32_t last);

// EfficiencyRatio(series, n, i) for every bar i from 100 on (its second
// argument is not read and gets null).
void EfficiencyRatios(double* result, const double* series, std::int32_t n, std::int32_t last);

// series[i] minus WindowMedian(series, n, i) for every bar i from 200 on.
void CloseAgainstMedians(double* result, const double* series, std::int32_t n, std::int32_t last);

// series[i] minus SuperAverage(series, n, speed, i) for every bar i from 200
// on.
void CloseAgainstSuperAverages(double* result, const double* series, std::int32_t n, std::int32_t speed,
                               std::int32_t last);

}  // namespace zentrik
