#include "NonFiniteWindows.h"

#include <algorithm>
#include <bit>
#include <cfenv>

namespace zentrik {
namespace {

// Everything below reads the bits of the values, never compares them as
// floating-point numbers: a comparison with a signalling not-a-number would
// raise the invalid operation, a fault the caller sees.
constexpr std::uint64_t kExponentBits = 0x7FF0000000000000ull;
constexpr std::uint64_t kFractionBits = 0x000FFFFFFFFFFFFFull;
constexpr std::uint64_t kQuietBit = 0x0008000000000000ull;
constexpr std::uint64_t kSignBit = 0x8000000000000000ull;

bool IsNaN(std::uint64_t bits) { return (bits & kExponentBits) == kExponentBits && (bits & kFractionBits) != 0; }
bool IsInfinite(std::uint64_t bits) { return (bits & ~kSignBit) == kExponentBits; }
bool IsSignalling(std::uint64_t bits) { return IsNaN(bits) && (bits & kQuietBit) == 0; }

// The rank of a quiet not-a-number: larger significands rank higher, and of
// equal significands the positive one.
std::uint64_t Rank(std::uint64_t quietBits) {
    return ((quietBits & kFractionBits) << 1) | ((quietBits & kSignBit) == 0 ? 1u : 0u);
}
double FromRank(std::uint64_t rank) {
    const std::uint64_t sign = (rank & 1u) != 0 ? 0 : kSignBit;
    return std::bit_cast<double>(sign | kExponentBits | (rank >> 1));
}

// The default not-a-number (+inf plus -inf): negative, quiet, payload 0.
constexpr std::uint64_t kDefaultNaNBits = kSignBit | kExponentBits | kQuietBit;

// The binary exponent e of a finite value with |x| < 2^(e + 1); subnormals
// and zeros give -1023.
int UpperExponent(std::uint64_t bits) { return static_cast<int>((bits & kExponentBits) >> 52) - 1023; }

}  // namespace

WindowSpecials::WindowSpecials(const double* series, std::int32_t last, Terms terms, double maxTerms, double maxWeight)
    : terms_(terms), series_(series) {
    if (last < 0) return;
    const std::int64_t size = std::int64_t{last} + 1;
    bool special = false;
    int largest = -1023;
    for (std::int64_t j = 0; j < size; ++j) {
        const auto bits = std::bit_cast<std::uint64_t>(series[j]);
        if ((bits & kExponentBits) == kExponentBits) {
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

WindowSpecials::Result WindowSpecials::Window(std::int64_t first, std::int64_t end) {
    if (!active_ || first > end) return {false, 0.0, false};
    // Bars read for the first time: only not-a-numbers and infinities are
    // kept.
    for (; added_ <= end; ++added_) {
        const auto bits = std::bit_cast<std::uint64_t>(series_[added_]);
        if ((bits & kExponentBits) != kExponentBits) continue;
        if (IsInfinite(bits)) {
            ((bits & kSignBit) == 0 ? plusInfinities_ : minusInfinities_).Push(added_);
            continue;
        }
        nans_.Push(added_);
        // Added from memory, a signalling value never wins against the quiet
        // sum; multiplied first, it is made quiet and competes.
        std::uint64_t rank = 0;
        if (IsSignalling(bits)) {
            signalling_.Push(added_);
            if (terms_ == Terms::Multiplied) rank = Rank(bits | kQuietBit);
        } else {
            rank = Rank(bits);
        }
        if (rank == 0) continue;
        while (candidates_.size() > candidateHead_ && candidates_.back().rank <= rank) candidates_.pop_back();
        candidates_.push_back({rank, added_});
    }
    nans_.DropBefore(first);
    plusInfinities_.DropBefore(first);
    minusInfinities_.DropBefore(first);

    const std::int64_t firstNaN = nans_.Front();
    // The bar where infinities of both signs have been summed.
    const std::int64_t bothInfinities = std::max(plusInfinities_.Front(), minusInfinities_.Front());
    if (firstNaN == kNone && bothInfinities == kNone) return {false, 0.0, false};

    signalling_.DropBefore(first);
    while (candidateHead_ < candidates_.size() && candidates_[candidateHead_].at < first) ++candidateHead_;
    const std::uint64_t largest = candidateHead_ < candidates_.size() ? candidates_[candidateHead_].rank : 0;

    // The sum becomes a not-a-number at the earlier of the two events: the
    // default one where the infinities meet first, else the first
    // not-a-number itself, made quiet.
    const bool infinitiesFirst = bothInfinities < firstNaN;
    std::uint64_t start = Rank(kDefaultNaNBits);
    if (!infinitiesFirst) start = Rank(std::bit_cast<std::uint64_t>(series_[firstNaN]) | kQuietBit);
    const bool signalling = signalling_.Front() != kNone;
    return {true, FromRank(std::max(start, largest)), signalling || infinitiesFirst};
}

void RaiseInvalidOperation() { std::feraiseexcept(FE_INVALID); }

}  // namespace zentrik
