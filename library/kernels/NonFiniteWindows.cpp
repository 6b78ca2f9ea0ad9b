#include "NonFiniteWindows.h"

#include <algorithm>
#include <bit>
#include <cfenv>

namespace zentrik {
namespace {

// The binary exponent e of a finite value with |x| < 2^(e + 1); subnormals
// and zeros give -1023.
int UpperExponent(std::uint64_t bits) { return static_cast<int>((bits & nonfinite::kExponentBits) >> 52) - 1023; }

}  // namespace

WindowSpecials::WindowSpecials(const double* series, std::int32_t last, Terms terms, double maxTerms, double maxWeight)
    : terms_(terms), series_(series) {
    if (last < 0) return;
    const std::int64_t size = std::int64_t{last} + 1;
    bool special = false;
    int largest = -1023;
    for (std::int64_t j = 0; j < size; ++j) {
        const auto bits = std::bit_cast<std::uint64_t>(series[j]);
        if ((bits & nonfinite::kExponentBits) == nonfinite::kExponentBits) {
            special = true;
        } else {
            largest = std::max(largest, UpperExponent(bits));
        }
    }
    // Every partial sum is below maxTerms * maxWeight * 2^(largest + 1) in
    // magnitude; far enough below the largest double, none overflows, and
    // the numbers of a window can neither make an infinity nor change one.
    const int bound = (largest + 1) + (UpperExponent(std::bit_cast<std::uint64_t>(maxTerms)) + 1) +
                      (UpperExponent(std::bit_cast<std::uint64_t>(maxWeight)) + 1);
    active_ = special && bound <= 1020;
}

void RaiseInvalidOperation() { std::feraiseexcept(FE_INVALID); }

}  // namespace zentrik
