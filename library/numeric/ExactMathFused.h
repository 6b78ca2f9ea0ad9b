// Fast paths of the arctangent, sine and cosine in double-double arithmetic
// with fused multiply-adds, for x86 processors that have them.
//
// They decide the same correctly rounded values as the extended-arithmetic
// fast paths of ExactMath.cpp (a value is either the correctly rounded one or
// left undecided), in fewer and shorter steps: the x87 needs Dekker's
// splits for its exact products and rounds through memory, where a fused
// multiply-add gives a product's error in one instruction.
#pragma once

#include "Extended.h"

#if defined(ZENTRIK_HARDWARE_EXTENDED)
#define ZENTRIK_FUSED_PATHS 1
#endif

namespace zentrik::exact::fused_paths {

// True where these paths may run: the processor has fused multiply-adds and
// the operating system saves their registers. Elsewhere the functions below
// must not be called.
bool Available();

// A value known to lie in [hi + lowerTail, hi + upperTail].
struct Bracket {
    double hi;
    double upperTail;
    double lowerTail;
};

// atan x for x = xh + xl in [2^-33, 2^1000], xh = x rounded to double and
// xl = x - xh (both exact for an extended x). The caller rounds both ends
// of the bracket to extended: where they round alike, that is the
// correctly rounded value. Doubles in and out, so that no 80-bit value
// goes through memory on the way, which costs the x87 a slow round trip.
Bracket AtanPositive(double xh, double xl);

// sin(x + shift pi/256) for x = xh + xl with |x| in [2^-33, 2^10] (shift 0
// gives the sine, 128 the cosine), as a bracket like the arctangent's.
Bracket SinShifted(double xh, double xl, unsigned shift);

}  // namespace zentrik::exact::fused_paths
