// Small comparison helpers, the true range, the typical price and the
// 51-bar mean true range.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zentrik {

// b if b > a, else a. Defined here so that the kernels inline it: a call
// per comparison costs more than the comparison.
inline double MaxOfTwo(double a, double b) { return b > a ? b : a; }
// b if b < a, else a.
inline double MinOfTwo(double a, double b) { return b < a ? b : a; }

// MaxOfTwo and MinOfTwo by the processor's select instructions, never by a
// branch, for data whose comparisons cannot be predicted. maxsd(x, y) and
// minsd(x, y) return x when x > y (x < y), else y, also for a not-a-number
// operand and for two zeros, and they signal a not-a-number operand as the
// comparison does: exactly MaxOfTwo(y, x) and MinOfTwo(y, x).
// Without SSE2 the compiler chooses the instructions for the same
// comparison (a conditional select where the processor has one).
#if defined(__SSE2__)
inline double SelectMaxOfTwo(double a, double b) { return _mm_cvtsd_f64(_mm_max_sd(_mm_set_sd(b), _mm_set_sd(a))); }
inline double SelectMinOfTwo(double a, double b) { return _mm_cvtsd_f64(_mm_min_sd(_mm_set_sd(b), _mm_set_sd(a))); }
#else
inline double SelectMaxOfTwo(double a, double b) { return MaxOfTwo(a, b); }
inline double SelectMinOfTwo(double a, double b) { return MinOfTwo(a, b); }
#endif
// The same selects for a running extreme carried from bar to bar, written as
// the instruction itself where the compiler takes GNU assembly: the
// intrinsics build each operand with a move that clears its upper half, one
// more step on the extreme's chain. (The kernels whose other values the
// compiler places better around the intrinsics keep those.)
#if defined(__SSE2__) && defined(__GNUC__)
inline double RunningMaxOfTwo(double a, double b) {
    __asm__("maxsd %1, %0" : "+x"(b) : "xm"(a));
    return b;
}
inline double RunningMinOfTwo(double a, double b) {
    __asm__("minsd %1, %0" : "+x"(b) : "xm"(a));
    return b;
}
#else
inline double RunningMaxOfTwo(double a, double b) { return SelectMaxOfTwo(a, b); }
inline double RunningMinOfTwo(double a, double b) { return SelectMinOfTwo(a, b); }
#endif
// x where keep is true, else +0, by a mask and never by a branch: for
// choices on data that the processor cannot predict.
inline double Masked(bool keep, double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    bits &= std::uint64_t{0} - static_cast<std::uint64_t>(keep);
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

// The greatest of the three; among equal greatest values the earlier one.
double MaxOfThree(double a, double b, double c);
// 1 if a > b, else 0.
std::int32_t IsGreater(double a, double b);

// True range of bar j >= 1:
// MaxOfThree(high[j] - low[j], |high[j] - close[j-1]|, |low[j] - close[j-1]|).
double TrueRange(const double* high, const double* low, const double* close, std::int32_t j);

// result[i] = (high + low + close) * 1/3 for bars 0 .. last.
void TypicalPrice(double* result, const double* high, const double* low, const double* close, std::int32_t last);

// result[0..49] = 0; from bar 50 the mean true range of bars max(1, i-51) .. i-1.
void MeanTrueRange(double* result, const double* high, const double* low, const double* close, std::int32_t last);

}  // namespace zentrik
