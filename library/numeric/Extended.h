// Arithmetic conventions shared by every kernel.
//
// Intermediate results are held in the x87 extended type (64-bit mantissa)
// and rounded to double exactly where a value is stored: in a series, or in
// a named double variable of the algorithm. So a kernel
//   - keeps every named value (a sum, an average, a factor, a state) in a
//     `double` and assigns it with ToDouble(...) of an Extended expression;
//   - starts every arithmetic chain with an Extended operand, so that no
//     subexpression is evaluated (and rounded) in double: write
//     Extended(a) + b + c, never a + b + c with doubles a, b, c;
//   - writes decimal constants of a formula as extended literals (0.015_ext,
//     see operator""_ext below),
//     except the few that are doubles by definition (kEpsilon, and the
//     constants that a kernel's own comment names as doubles);
//   - sums series oldest bar first unless the kernel says otherwise.
// The build disables floating-point contraction, so no fused multiply-add
// changes a result. fabs, sqrt, floor and ceil are Abs, Sqrt, Floor and Ceil
// below.
#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__i386__) || defined(__x86_64__)
#define ZENTRIK_HARDWARE_EXTENDED 1
#else
#include "numeric/SoftExtended.h"
#endif

namespace zentrik {

// The one place that chooses the extended type: the x87's own long double
// where there is an x87, else the software type with the same arithmetic
// bit for bit (numeric/SoftExtended.h). Kernels use only Extended, the
// functions below and long double literals, which convert to Extended.
#if defined(ZENTRIK_HARDWARE_EXTENDED)
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the kernels need the x87 extended type with a 64-bit mantissa");

inline Extended Abs(Extended value) { return std::fabs(value); }
inline Extended Sqrt(Extended value) { return std::sqrt(value); }
inline Extended Floor(Extended value) { return std::floor(value); }
inline Extended Ceil(Extended value) { return std::ceil(value); }
inline Extended NearbyInt(Extended value) { return nearbyintl(value); }
inline bool IsNaN(Extended value) { return std::isnan(value); }
inline bool IsInf(Extended value) { return std::isinf(value); }
inline bool IsFinite(Extended value) { return std::isfinite(value); }
inline bool SignBit(Extended value) { return std::signbit(value); }
inline Extended CopySign(Extended magnitude, Extended sign) { return std::copysign(magnitude, sign); }
inline Extended ScaleB(Extended value, int exponent) { return std::ldexp(value, exponent); }
#else
using Extended = SoftExtended;
inline Extended ScaleB(Extended value, int exponent) { return SoftExtended::Scaled(value, exponent); }
#endif

// The invalid-operation, division-by-zero and overflow flags that extended
// arithmetic raised on this thread, as <cfenv> flags, for code that carries
// flags from one thread to another with fetestexcept and feraiseexcept. On
// x86 they are in the status word that fetestexcept reads already.
#if defined(ZENTRIK_HARDWARE_EXTENDED)
inline int ExtendedFlagsAsFenv() { return 0; }
#else
inline int ExtendedFlagsAsFenv() {
    const unsigned flags = SoftExtendedFlags();
    return ((flags & soft_flags::kInvalid) != 0 ? FE_INVALID : 0) |
           ((flags & soft_flags::kZeroDivide) != 0 ? FE_DIVBYZERO : 0) |
           ((flags & soft_flags::kOverflow) != 0 ? FE_OVERFLOW : 0);
}
#endif

// Clears every floating-point exception flag of this thread: those of
// <cfenv> and, off x86, those of the extended type.
inline void ClearFloatingPointFlags() {
    std::feclearexcept(FE_ALL_EXCEPT);
#if !defined(ZENTRIK_HARDWARE_EXTENDED)
    ClearSoftExtendedFlags();
#endif
}

// The <cfenv> flags of mask (invalid, division by zero, overflow) that
// double or extended arithmetic raised on this thread.
inline int TestFloatingPointFlags(int mask) { return std::fetestexcept(mask) | (ExtendedFlagsAsFenv() & mask); }

// The same names for doubles, so that a call means the same on every
// platform whichever type its argument has.
inline double Abs(double value) { return std::fabs(value); }
inline double Sqrt(double value) { return std::sqrt(value); }
inline double Floor(double value) { return std::floor(value); }
inline double Ceil(double value) { return std::ceil(value); }
inline bool IsNaN(double value) { return std::isnan(value); }
inline bool IsInf(double value) { return std::isinf(value); }
inline bool IsFinite(double value) { return std::isfinite(value); }
inline bool SignBit(double value) { return std::signbit(value); }
inline double CopySign(double magnitude, double sign) { return std::copysign(magnitude, sign); }

// A decimal constant of a formula as an extended value: 0.015_ext is 0.015
// rounded to extended, and an operation on it computes in extended whatever
// the other operand is. (Where long double is the IEEE quad type, 0.015L
// would be a quad value and make a quad operation of 0.015L * x for a double
// x; the compiler rounds the decimal to quad and the conversion rounds that
// to extended, which gives the x87's value for every constant of the library,
// as a test checks.)
#if defined(ZENTRIK_HARDWARE_EXTENDED)
constexpr Extended operator""_ext(long double value) { return value; }
#else
constexpr Extended operator""_ext(long double value) { return Extended(value); }
#endif

// Rounds an extended value to the double that stores it.
inline double ToDouble(Extended value) { return static_cast<double>(value); }

// The small guard value of the divisions that must not divide by zero.
inline constexpr double kEpsilon = 1e-20;

// 1/3 rounded to extended precision (the typical-price factor).
inline constexpr Extended kOneThird = 1.0_ext / 3.0_ext;

}  // namespace zentrik
