// Correctly rounded transcendental functions in the extended type.
//
// Every kernel and the evaluation take sin, cos, atan, ln, log2 and powers
// from here, never from the C library or the x87 instructions: the exact
// mathematical value at the extended argument, rounded once to the nearest
// extended value (ties to even). Such a value depends on no processor,
// operating system or C library, so every build gives the same bits.
//
// Special values and floating-point exceptions follow the C standard for
// these functions (ln 0 = -inf raising division by zero, ln of a negative
// value NaN raising invalid operation, an overflowing power +-inf raising
// overflow), so that the entries' fault statuses keep their meaning.
#pragma once

#include "Extended.h"

namespace zentrik::exact {

Extended Sin(Extended x);
Extended Cos(Extended x);
Extended Atan(Extended x);
Extended Ln(Extended x);
Extended Log2(Extended x);
// x raised to y, as the C library's powl specifies its special cases.
Extended Pow(Extended x, Extended y);

}  // namespace zentrik::exact
