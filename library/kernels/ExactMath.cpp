// The correct path: each function evaluated in quad precision (113-bit
// mantissa) and rounded once to extended.
#include "ExactMath.h"

#include <quadmath.h>

namespace zentrik::exact {
namespace {
inline Extended Round(__float128 value) { return static_cast<Extended>(value); }
inline __float128 Quad(Extended value) { return static_cast<__float128>(value); }
}  // namespace

Extended Sin(Extended x) { return Round(sinq(Quad(x))); }
Extended Cos(Extended x) { return Round(cosq(Quad(x))); }
Extended Atan(Extended x) { return Round(atanq(Quad(x))); }
Extended Ln(Extended x) { return Round(logq(Quad(x))); }
Extended Log2(Extended x) { return Round(log2q(Quad(x))); }
Extended Pow(Extended x, Extended y) { return Round(powq(Quad(x), Quad(y))); }

}  // namespace zentrik::exact
