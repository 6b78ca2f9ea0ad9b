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

// Raises the invalid operation, as summing a window that Window() reports
// invalid would have.
void RaiseInvalidOperation();

}  // namespace zentrik
