// The RSX oscillator: a smoothed relative-strength oscillator in the range
// 0 .. 100. The price change and its absolute value each pass through three
// cascaded pairs of exponential filters; the ratio of the two results is
// mapped onto the scale.
#pragma once

#include <cstdint>

namespace zentrik {

// Writes result[0 .. count - 1]. The filters use a = 3 / (length + 2); the
// warm-up limit is length - 1, at least 5; until the counter passes it (and
// while the price has not moved during the warm-up) the value is 50, as it
// is where the filtered absolute change is not above 1e-12. `spare` is
// accepted and not read. Any length is safe for memory; length = -2 divides
// by zero in the filter factor.
void RsxOscillator(double* result, const double* source, std::int32_t length, std::int32_t spare, std::int32_t count);

}  // namespace zentrik
