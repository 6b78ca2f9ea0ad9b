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
    size_ = std::int64_t{last} + 1;
    bool special = false;
    int largest = -1023;
    for (std::int64_t j = 0; j < size_; ++j) {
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
    if (!active_) return;

    const auto n = static_cast<std::size_t>(size_);
    nextNaN_.assign(n + 1, kNone);
    nextPlusInf_.assign(n + 1, kNone);
    nextMinusInf_.assign(n + 1, kNone);
    signallingBefore_.assign(n + 1, 0);
    rank_.assign(n, 0);
    for (std::int64_t j = size_ - 1; j >= 0; --j) {
        const auto k = static_cast<std::size_t>(j);
        const auto bits = std::bit_cast<std::uint64_t>(series[j]);
        nextNaN_[k] = IsNaN(bits) ? j : nextNaN_[k + 1];
        nextPlusInf_[k] = IsInfinite(bits) && (bits & kSignBit) == 0 ? j : nextPlusInf_[k + 1];
        nextMinusInf_[k] = IsInfinite(bits) && (bits & kSignBit) != 0 ? j : nextMinusInf_[k + 1];
        if (IsNaN(bits)) {
            // Added from memory, a signalling value never wins against the
            // quiet sum; multiplied first, it is made quiet and competes.
            if (!IsSignalling(bits)) {
                rank_[k] = Rank(bits);
            } else if (terms_ == Terms::Multiplied) {
                rank_[k] = Rank(bits | kQuietBit);
            }
        }
    }
    for (std::int64_t j = 0; j < size_; ++j) {
        const auto k = static_cast<std::size_t>(j);
        signallingBefore_[k + 1] =
            signallingBefore_[k] + (IsSignalling(std::bit_cast<std::uint64_t>(series[j])) ? 1 : 0);
    }
}

WindowSpecials::Result WindowSpecials::Window(std::int64_t first, std::int64_t end) {
    if (!active_ || first > end) return {false, 0.0, false};
    const auto a = static_cast<std::size_t>(first);
    const auto b = static_cast<std::size_t>(end);
    std::int64_t firstNaN = nextNaN_[a];
    if (firstNaN > end) firstNaN = kNone;
    // The bar where infinities of both signs have been summed.
    std::int64_t bothInfinities = std::max(nextPlusInf_[a], nextMinusInf_[a]);
    if (bothInfinities > end) bothInfinities = kNone;
    if (firstNaN == kNone && bothInfinities == kNone) return {false, 0.0, false};

    // The largest rank of the window.
    for (; added_ <= end; ++added_) {
        const std::uint64_t r = rank_[static_cast<std::size_t>(added_)];
        if (r == 0) continue;
        while (!window_.empty() && rank_[static_cast<std::size_t>(window_.back())] <= r) window_.pop_back();
        window_.push_back(added_);
    }
    while (!window_.empty() && window_.front() < first) window_.pop_front();
    const std::uint64_t largest = window_.empty() ? 0 : rank_[static_cast<std::size_t>(window_.front())];

    // The sum becomes a not-a-number at the earlier of the two events: the
    // default one where the infinities meet first, else the first
    // not-a-number itself, made quiet.
    const bool infinitiesFirst = bothInfinities < firstNaN;
    std::uint64_t start = Rank(kDefaultNaNBits);
    if (!infinitiesFirst) start = Rank(std::bit_cast<std::uint64_t>(series_[firstNaN]) | kQuietBit);
    const bool signalling = signallingBefore_[b + 1] - signallingBefore_[a] > 0;
    return {true, FromRank(std::max(start, largest)), signalling || infinitiesFirst};
}

void RaiseInvalidOperation() { std::feraiseexcept(FE_INVALID); }

}  // namespace zentrik
