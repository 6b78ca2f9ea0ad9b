// Sums of windows that hold a not-a-number or infinities of both signs,
// stated without summing.
//
// A window sum runs s = ToDouble(Extended(s) + term) over its terms. Once a
// term is not a number, or infinities of both signs have met, s is not a
// number and stays one; each x87 operation on it costs a microcode assist,
// and the value it ends with follows the x87's rules:
//   - a signalling not-a-number read from memory raises the invalid
//     operation; loaded into a register (or multiplied by a number) it
//     becomes quiet (the quiet bit set, the payload kept);
//   - a quiet not-a-number in a register plus a number or an infinity is
//     that not-a-number, with no fault;
//   - of two quiet not-a-numbers, the result is the one with the larger
//     significand, and of two with equal significands the positive one;
//   - a quiet not-a-number in a register plus a signalling one from memory is
//     the quiet one (the signalling one only raises the fault);
//   - +inf plus -inf is the default not-a-number (negative, payload 0, the
//     smallest significand of all quiet ones) and raises the invalid
//     operation; an infinity plus a number is that infinity, with no fault.
// So when no partial sum of the window's numbers can overflow, the result
// of such a window follows from where its first not-a-number and its first
// infinity of each sign lie, and from the largest not-a-number it holds.
// WindowSpecials answers that for windows whose first and last bars never
// move backwards from one window to the next, in constant time per window
// (amortised): it keeps, for the current window, the positions of its
// not-a-numbers and infinities in queues, so a series with few of them costs
// little more than reading it.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace zentrik {

class WindowSpecials {
public:
    // How a window's terms meet the sum.
    enum class Terms {
        // Each term is a value of the series added from memory to the sum in
        // a register (s + x): a signalling value after the sum has become a
        // not-a-number leaves the sum as it is.
        AddedFromMemory,
        // Each term is a value of the series times a positive number (x * w),
        // added to the sum: every not-a-number is made quiet before it meets
        // the sum.
        Multiplied,
    };

    // Scans series[0 .. last]. `maxTerms` is the largest number of terms of
    // any window, `maxWeight` the largest factor (1 for plain sums).
    WindowSpecials(const double* series, std::int32_t last, Terms terms, double maxTerms, double maxWeight);

    // True when some window may hold a not-a-number or an infinity and the
    // rules apply (no partial sum of the series' numbers can overflow).
    // When false, nothing needs stating: either the series holds neither, or
    // its numbers are too large for the rules and every window must be
    // summed as defined.
    bool Active() const { return active_; }

    struct Result {
        bool stated;   // the window holds a not-a-number or infinities of both signs
        double value;  // its sum, when stated
        bool invalid;  // summing it raises the invalid operation
    };

    // The window series[first .. end]. first and end must not decrease from
    // one call to the next (first <= end + 1; an empty window states nothing).
    Result Window(std::int64_t first, std::int64_t end);

private:
    static constexpr std::int64_t kNone = INT64_MAX;

    // Positions of bars in ascending order; those before the current
    // window's first bar are dropped from the front.
    struct Positions {
        std::vector<std::int32_t> at;
        std::size_t head = 0;
        void Push(std::int32_t j) { at.push_back(j); }
        void DropBefore(std::int64_t first) {
            while (head < at.size() && at[head] < first) ++head;
        }
        std::int64_t Front() const { return head < at.size() ? at[head] : kNone; }
    };
    // A bar with a not-a-number that may be the largest of a window: its
    // rank (the significand, doubled, plus one when positive) and position.
    struct Candidate {
        std::uint64_t rank;
        std::int32_t at;
    };

    Terms terms_;
    bool active_ = false;
    const double* series_;
    std::int32_t added_ = 0;  // bars up to added_ - 1 have been read
    Positions nans_, plusInfinities_, minusInfinities_, signalling_;
    // Candidates for the largest not-a-number of the current window, from
    // candidateHead_ on: bars of decreasing rank.
    std::vector<Candidate> candidates_;
    std::size_t candidateHead_ = 0;
};

namespace nonfinite {

// Everything below reads the bits of the values, never compares them as
// floating-point numbers: a comparison with a signalling not-a-number would
// raise the invalid operation, a fault the caller sees.
constexpr std::uint64_t kExponentBits = 0x7FF0000000000000ull;
constexpr std::uint64_t kFractionBits = 0x000FFFFFFFFFFFFFull;
constexpr std::uint64_t kQuietBit = 0x0008000000000000ull;
constexpr std::uint64_t kSignBit = 0x8000000000000000ull;

inline bool IsNaN(std::uint64_t bits) { return (bits & kExponentBits) == kExponentBits && (bits & kFractionBits) != 0; }
inline bool IsInfinite(std::uint64_t bits) { return (bits & ~kSignBit) == kExponentBits; }
inline bool IsSignalling(std::uint64_t bits) { return IsNaN(bits) && (bits & kQuietBit) == 0; }

// The rank of a quiet not-a-number: larger significands rank higher, and of
// equal significands the positive one.
inline std::uint64_t Rank(std::uint64_t quietBits) {
    return ((quietBits & kFractionBits) << 1) | ((quietBits & kSignBit) == 0 ? 1u : 0u);
}
inline double FromRank(std::uint64_t rank) {
    const std::uint64_t sign = (rank & 1u) != 0 ? 0 : kSignBit;
    return std::bit_cast<double>(sign | kExponentBits | (rank >> 1));
}

// The default not-a-number (+inf plus -inf): negative, quiet, payload 0.
constexpr std::uint64_t kDefaultNaNBits = kSignBit | kExponentBits | kQuietBit;

}  // namespace nonfinite

// Inline: it runs once per window, and most calls end after a few reads.
inline WindowSpecials::Result WindowSpecials::Window(std::int64_t first, std::int64_t end) {
    if (!active_ || first > end) return {false, 0.0, false};
    // Bars read for the first time: only not-a-numbers and infinities are
    // kept.
    for (; added_ <= end; ++added_) {
        const auto bits = std::bit_cast<std::uint64_t>(series_[added_]);
        if ((bits & nonfinite::kExponentBits) != nonfinite::kExponentBits) continue;
        if (nonfinite::IsInfinite(bits)) {
            ((bits & nonfinite::kSignBit) == 0 ? plusInfinities_ : minusInfinities_).Push(added_);
            continue;
        }
        nans_.Push(added_);
        // Added from memory, a signalling value never wins against the quiet
        // sum; multiplied first, it is made quiet and competes.
        std::uint64_t rank = 0;
        if (nonfinite::IsSignalling(bits)) {
            signalling_.Push(added_);
            if (terms_ == Terms::Multiplied) rank = nonfinite::Rank(bits | nonfinite::kQuietBit);
        } else {
            rank = nonfinite::Rank(bits);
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
    std::uint64_t start = nonfinite::Rank(nonfinite::kDefaultNaNBits);
    if (!infinitiesFirst)
        start = nonfinite::Rank(std::bit_cast<std::uint64_t>(series_[firstNaN]) | nonfinite::kQuietBit);
    const bool signalling = signalling_.Front() != kNone;
    return {true, nonfinite::FromRank(std::max(start, largest)), signalling || infinitiesFirst};
}

// Raises the invalid operation, as summing a window that Window() reports
// invalid would have.
void RaiseInvalidOperation();

}  // namespace zentrik
