#include "Rounding.h"

#include <cmath>

#include "frame/Platform.h"
#include "numeric/Extended.h"
#include "zentrik/zentrik.h"

namespace zentrik {

namespace {

// 10^d and 10^-d for d = 0 .. 5; the inverses are extended constants, not
// the quotients 1 / 10^d.
constexpr Extended kFactor[] = {1.0_ext, 10.0_ext, 100.0_ext, 1000.0_ext, 10000.0_ext, 100000.0_ext};
constexpr Extended kInverse[] = {1.0_ext, 0.1_ext, 0.01_ext, 0.001_ext, 0.0001_ext, 0.00001_ext};

// floor(magnitude * f + 0.5) * (1 / f) for a positive magnitude.
double RoundMagnitude(double magnitude, std::int32_t digits) {
    if (digits == 0) return Floor(ToDouble(Extended(magnitude) + 0.5_ext));
    const double shifted = ToDouble(Extended(magnitude) * kFactor[digits] + 0.5_ext);
    return ToDouble(Extended(Floor(shifted)) * kInverse[digits]);
}

}  // namespace

double RoundPrice(double value, std::int32_t digits) {
    if (value == 0.0 || std::isnan(value) || value > 100000000.0 || value < -100000000.0) return 0.0;
    if (digits < 0 || digits > 5) return value;
    if (value > 0.0) return RoundMagnitude(value, digits);
    return -RoundMagnitude(-value, digits);
}

}  // namespace zentrik

extern "C" ZENTRIK_API double ZENTRIK_CALL Okrug(double value, int32_t digits) {
    zentrik::platform::FloatingPointScope floatingPoint;
    return zentrik::RoundPrice(value, digits);
}
