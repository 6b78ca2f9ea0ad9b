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
// overflow), so that the entries' fault statuses keep their meaning. A NaN
// argument gives a NaN quietly; ordinary arguments raise at most inexact
// and underflow.
//
// The functions expect what every entry sets up: round to nearest and the
// x87 precision control at 64 bits.
#pragma once

#include "Extended.h"

namespace zentrik::exact {

// Which path decides a value: kFast, the fast paths below where their error
// bound decides the rounding and the quad-precision path elsewhere (the
// library's functions); kQuad, the quad-precision path alone (the reference
// that the fast paths are tested against, with the same special values and
// exceptions).
enum class Path { kFast, kQuad };

// The functions on one path. Pow is x raised to y, with the special cases of
// the C standard's pow.
template <Path path>
struct OnPath {
    static Extended Sin(Extended x);
    static Extended Cos(Extended x);
    static Extended Atan(Extended x);
    static Extended Ln(Extended x);
    static Extended Log2(Extended x);
    static Extended Pow(Extended x, Extended y);
};
extern template struct OnPath<Path::kFast>;
extern template struct OnPath<Path::kQuad>;

inline constexpr auto& Sin = OnPath<Path::kFast>::Sin;
inline constexpr auto& Cos = OnPath<Path::kFast>::Cos;
inline constexpr auto& Atan = OnPath<Path::kFast>::Atan;
inline constexpr auto& Ln = OnPath<Path::kFast>::Ln;
inline constexpr auto& Log2 = OnPath<Path::kFast>::Log2;
inline constexpr auto& Pow = OnPath<Path::kFast>::Pow;

// The same functions computed on the quad-precision path only.
using reference = OnPath<Path::kQuad>;

// The fast paths alone: true, with the correctly rounded result, where their
// error bound decides the rounding; false where the quad-precision path has
// to decide (and for special values). They raise no exception but inexact.
namespace fast {
bool Sin(Extended x, Extended& result);
bool Cos(Extended x, Extended& result);
bool Atan(Extended x, Extended& result);
bool Ln(Extended x, Extended& result);
bool Log2(Extended x, Extended& result);
bool Pow(Extended x, Extended y, Extended& result);

// The fast paths of sine, cosine and arctangent exist in two forms, which
// decide the same values: one in extended arithmetic, and one in
// double-double arithmetic with fused multiply-adds, which the functions
// above take where the processor has them (FusedAvailable). Each form
// alone, for the tests; the fused form returns false where the processor
// lacks them.
namespace extended {
bool Sin(Extended x, Extended& result);
bool Cos(Extended x, Extended& result);
bool Atan(Extended x, Extended& result);
}  // namespace extended
bool FusedAvailable();
namespace fused {
bool Sin(Extended x, Extended& result);
bool Cos(Extended x, Extended& result);
bool Atan(Extended x, Extended& result);
}  // namespace fused
}  // namespace fast

}  // namespace zentrik::exact
