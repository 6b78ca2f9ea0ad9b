#include "WindowStatistics.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "NonFiniteWindows.h"
#include "WindowLanes.h"
#include "numeric/Extended.h"
#include "numeric/Scratch.h"

namespace zentrik {
namespace {

// The volatility's period table holds at most this many periods.
constexpr std::int32_t kMaxVolatilityPeriods = 300;
// First bar of the volatility and of the accelerator oscillator.
constexpr std::int32_t kFirstVolatilityBar = 100;
constexpr std::int32_t kFirstAcceleratorBar = 50;
// Longest SuperAverage window (its work arrays hold 100 values).
constexpr std::int32_t kMaxSuperAverageLength = 100;

// The periods of the volatility: starting at 2, five periods per step, the
// step 3 for the first five, 4 for the next five, and so on, in whole steps
// of five until the table holds more than len entries.
std::vector<std::int32_t> VolatilityPeriods(std::int32_t len) {
    const std::int32_t m = 5 * (len / 5 + 1);
    std::vector<std::int32_t> periods;
    periods.reserve(static_cast<std::size_t>(m));
    std::int32_t p = 2;
    for (std::int32_t group = 0; static_cast<std::int32_t>(periods.size()) < m; ++group) {
        for (int k = 0; k < 5; ++k) {
            periods.push_back(p);
            p += 3 + group;
        }
    }
    return periods;
}

}  // namespace

std::int32_t IsEven(std::int32_t a) { return a % 2 == 0 ? 1 : 0; }

// One partition of values[lo .. hi] around its middle value: on return
// lo .. j hold values not above the pivot and i .. hi values not below it.
static void Partition(double* values, std::int32_t lo, std::int32_t hi, std::int32_t& i, std::int32_t& j) {
    const double pivot = values[lo + (hi - lo) / 2];
    do {
        while (values[i] < pivot && i < hi) ++i;
        while (pivot < values[j] && j > lo) --j;
        if (i <= j) {
            std::swap(values[i], values[j]);
            ++i;
            --j;
        }
    } while (i <= j);
}

void QuickSortRange(double* values, std::int32_t lo, std::int32_t hi) {
    // Recursion on the smaller part, iteration on the larger, so the depth
    // stays logarithmic; the partitions are those of the plain recursion.
    while (lo < hi) {
        std::int32_t i = lo;
        std::int32_t j = hi;
        Partition(values, lo, hi, i, j);
        if (j - lo < hi - i) {
            if (lo < j) QuickSortRange(values, lo, j);
            lo = i;
        } else {
            if (i < hi) QuickSortRange(values, i, hi);
            hi = j;
        }
    }
}

void SortAscending(double* values, std::int32_t n) { QuickSortRange(values, 0, n - 1); }

namespace {

// Partition above, with the same swaps, for long ranges. Its scans stop at
// the values that are not below the pivot (from the left) and not above it
// (from the right); a not-a-number stops both, as an equal value does. Those
// stops are read first for the whole range into two bit sets, by one
// comparison of each kind per value, so the scans become bit searches
// instead of loops that branch on every value. The bit sets describe the
// values as they were; the part of the range the scans have not passed yet
// (i .. j) is untouched by the swaps, so they stay true there. Past j the
// left scan stops at j + 1 at the latest (the value there is above the
// pivot, or was swapped there because it is not below it), and the right
// scan at i - 1 (below the pivot, or swapped there because not above it);
// both scans stop at the ends of the range.
class StopSets {
public:
    void Partition(double* values, std::int32_t lo, std::int32_t hi, std::int32_t& i, std::int32_t& j) {
        const double pivot = values[lo + (hi - lo) / 2];
        const std::int32_t size = hi - lo + 1;
        const auto words = static_cast<std::size_t>((size + 63) / 64);
        left_.resize(words);
        right_.resize(words);
        for (std::size_t w = 0; w < words; ++w) {
            const double* v = values + lo + w * 64;
            const std::int32_t count = std::min<std::int32_t>(64, size - static_cast<std::int32_t>(w * 64));
            std::uint64_t left = 0;
            std::uint64_t right = 0;
            std::int32_t t = 0;
#if defined(__SSE2__)
            // Two values per step (the same comparisons, two at a time).
            const __m128d p = _mm_set1_pd(pivot);
            for (; t + 1 < count; t += 2) {
                const __m128d pair = _mm_loadu_pd(v + t);
                left |= std::uint64_t(_mm_movemask_pd(_mm_cmpnlt_pd(pair, p))) << t;
                right |= std::uint64_t(_mm_movemask_pd(_mm_cmpnlt_pd(p, pair))) << t;
            }
#endif
            for (; t < count; ++t) {
                left |= std::uint64_t{!(v[t] < pivot)} << t;
                right |= std::uint64_t{!(pivot < v[t])} << t;
            }
            left_[w] = left;
            right_[w] = right;
        }
        // The scans consume the stops in order: the left one takes the
        // lowest stop left in its set, the right one the highest left in
        // its own, and a swap clears both. A stop found past the other scan
        // (a value already swapped there) stands for the stop that the scan
        // meets there, j + 1 or i - 1.
        const auto lastWord = words - 1;
        std::size_t lw = 0;
        std::size_t rw = lastWord;
        std::uint64_t lowWord = left_[0];
        std::uint64_t highWord = right_[rw];
        const auto lowest = [&]() -> std::int32_t {
            while (lowWord == 0) {
                if (lw == lastWord) return size;
                lowWord = left_[++lw];
            }
            return static_cast<std::int32_t>(lw * 64) + std::countr_zero(lowWord);
        };
        const auto highest = [&]() -> std::int32_t {
            while (highWord == 0) {
                if (rw == 0) return -1;
                highWord = right_[--rw];
            }
            return static_cast<std::int32_t>(rw * 64) + 63 - std::countl_zero(highWord);
        };
        do {
            const std::int32_t l = lowest();
            i = l <= j - lo ? lo + l : std::min(j + 1, hi);
            const std::int32_t r = highest();
            j = r >= i - lo ? lo + r : std::max(i - 1, lo);
            if (i <= j) {
                std::swap(values[i], values[j]);
                if (i - lo == l) lowWord &= lowWord - 1;
                if (j - lo == r) highWord &= ~(std::uint64_t{1} << (r % 64));
                ++i;
                --j;
            }
        } while (i <= j);
    }

private:
    std::vector<std::uint64_t> left_, right_;
};

// Below this many values the plain partition is as fast.
constexpr std::int32_t kStopSetsFrom = 8;

// Puts into positions a and b (a <= b, both in lo .. hi) the values that
// QuickSortRange(values, lo, hi) leaves there, with the same partitions:
// after a partition the two parts are sorted independently and the values
// between them stay where they are, so only the parts that hold a or b are
// partitioned further. The comparisons are those of the sort's first
// partition and of its partitions along the way, so every value is compared
// at least once, as in the sort.
void SelectLikeQuickSort(double* values, std::int32_t lo, std::int32_t hi, std::int32_t a, std::int32_t b,
                         StopSets& stops) {
    while (lo < hi) {
        std::int32_t i = lo;
        std::int32_t j = hi;
        if (hi - lo + 1 >= kStopSetsFrom) {
            stops.Partition(values, lo, hi, i, j);
        } else {
            Partition(values, lo, hi, i, j);
        }
        const bool left = (a >= lo && a <= j) || (b >= lo && b <= j);
        const bool right = (a >= i && a <= hi) || (b >= i && b <= hi);
        if (left && right) {
            SelectLikeQuickSort(values, lo, j, a, b, stops);
            lo = i;
        } else if (left) {
            hi = j;
        } else if (right) {
            lo = i;
        } else {
            return;
        }
    }
}

// The median of values[0 .. size - 1] (size >= 1) as WindowMedian takes it
// from the sorted window; the values are reordered.
// The median of a window whose middle values are in place: the middle value,
// or the mean of the two (the first loaded, the second added from memory,
// which decides which of two not-a-numbers the sum keeps). One function for
// every caller, so the operands come in the same order everywhere.
[[gnu::noinline]] double MiddleOfSorted(const double* values, std::int32_t size) {
    if (IsEven(size) == 1) return ToDouble((Extended(values[size / 2 - 1]) + values[size / 2]) * 0.5_ext);
    return values[size / 2];
}

double MedianLikeQuickSort(double* values, std::int32_t size, StopSets& stops) {
    const std::int32_t a = IsEven(size) == 1 ? size / 2 - 1 : size / 2;
    SelectLikeQuickSort(values, 0, size - 1, a, size / 2, stops);
    return MiddleOfSorted(values, size);
}

// For a window of `size` values that never compare (every comparison
// false, as with not-a-numbers only): the positions in the window of the
// values that the quicksort leaves in the two middle places (the same one
// twice for an odd size). The window is stood for by not-a-numbers that
// carry their positions in their payloads.
std::pair<std::int32_t, std::int32_t> MiddleSourcesWhenNothingCompares(std::int32_t size, StopSets& stops) {
    std::vector<double> window(static_cast<std::size_t>(size));
    for (std::int32_t k = 0; k < size; ++k) {
        window[static_cast<std::size_t>(k)] =
            std::bit_cast<double>(0x7FF8000000000000ull | static_cast<std::uint64_t>(k));
    }
    const std::int32_t a = IsEven(size) == 1 ? size / 2 - 1 : size / 2;
    SelectLikeQuickSort(window.data(), 0, size - 1, a, size / 2, stops);
    const auto from = [&](std::int32_t k) {
        return static_cast<std::int32_t>(std::bit_cast<std::uint64_t>(window[static_cast<std::size_t>(k)]) &
                                         0xFFFFFFFFull);
    };
    return {from(a), from(size / 2)};
}

// Zeros and not-a-numbers, told from the bits (a comparison with a
// not-a-number would raise the invalid operation).
bool IsNotANumber(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    return (bits & 0x7FF0000000000000ull) == 0x7FF0000000000000ull && (bits & 0x000FFFFFFFFFFFFFull) != 0;
}
bool IsZero(double x) { return (std::bit_cast<std::uint64_t>(x) << 1) == 0; }

}  // namespace

double WindowMedian(const double* source, std::int32_t n, std::int32_t i) {
    if (n < 1 || i <= 0) return 0.0;
    const std::int32_t first = std::max<std::int32_t>(0, i - n);
    const std::int32_t size = i - first;
    std::vector<double> scratch(source + first, source + i);
    StopSets stops;
    return MedianLikeQuickSort(scratch.data(), size, stops);
}

void WindowMedians(double* result, const double* source, std::int32_t n, std::int32_t last) {
    if (n < 1) return;
    SlidingWindowMedians(result, source, n, n, last);
}

void SlidingWindowMedians(double* out, const double* source, std::int32_t n, std::int32_t from, std::int32_t last) {
    if (n < 1 || from > last) return;
    from = std::max<std::int32_t>(from, 0);
    // The quicksort orders equal values as its partitions fall, and a
    // not-a-number, which compares false with everything, wherever the
    // partitions leave it. Among nonzero numbers equal values have equal
    // bits, so a window of numbers whose middle values are not zero has the
    // median of any sorting of it, and the window is kept sorted from bar to
    // bar (a sorted insert and removal). A window holding a not-a-number, or
    // with a zero (of either sign) in the middle: the quicksort's own middle
    // values, by its partitions (SelectLikeQuickSort). No sorted copy can
    // stand in for those: the same values in another order give another
    // median (1, NaN, 2 gives NaN; NaN, 1, 2 gives 2; 1, 2, NaN gives 1;
    // -1, 0, -0, 0, 1 gives -0 and -1, 0, 0, -0, 1 gives +0), so each such
    // window's partitions are run, as bit searches (StopSets) to keep their
    // cost down.
    //
    // As defined, the bars read are first searched for a zero or a
    // not-a-number by comparing them with zero, which raises the invalid
    // operation when the first one found is a not-a-number; the comparisons
    // of the sorts raise it for every window of two bars or more that holds
    // one. Here the search reads bits, so that fault is raised by hand.
    const std::int32_t start = std::max<std::int32_t>(0, from - n);
    for (std::int32_t j = start; j < last; ++j) {
        if (IsNotANumber(source[j])) {
            RaiseInvalidOperation();
            break;
        }
        if (IsZero(source[j])) break;
    }
    // sorted holds the numbers of source[first .. i-1] in ascending order,
    // nanCount the not-a-numbers among them. While the window holds a
    // not-a-number, sorted is not kept (stale): it is sorted afresh once the
    // window holds none again.
    std::vector<double> sorted;
    bool stale = false;
    sorted.reserve(static_cast<std::size_t>(std::min<std::int64_t>(n, std::int64_t{last} + 1)));
    std::vector<double> scratch;
    StopSets stops;
    std::int32_t allNaNSize = 0;
    std::pair<std::int32_t, std::int32_t> allNaNFrom;
    std::vector<double> allNaNMiddle;  // the middle values of an all-NaN window, in place
    std::int32_t nanCount = 0;
    std::int32_t first = start;
    const auto add = [&](double value) {
        if (IsNotANumber(value)) {
            ++nanCount;
            stale = true;
        } else if (!stale) {
            sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), value), value);
        }
    };
    for (std::int32_t j = first; j < from; ++j) add(source[j]);
    for (std::int32_t i = from; i <= last; ++i) {
        if (i > from) {
            // The window gains bar i - 1 and, once full, loses its oldest bar.
            add(source[i - 1]);
            if (i - first > n) {
                const double removed = source[first];
                if (IsNotANumber(removed)) {
                    --nanCount;
                } else if (!stale) {
                    // Of equal values any one goes: they have equal bits,
                    // but for zeros, whose signs are never read from here.
                    sorted.erase(std::lower_bound(sorted.begin(), sorted.end(), removed));
                }
                ++first;
            }
        }
        if (stale && nanCount == 0) {
            sorted.assign(source + first, source + i);
            std::sort(sorted.begin(), sorted.end());
            stale = false;
        }
        const std::int32_t size = i - first;
        if (i <= 0 || size == 0) {
            out[i] = 0.0;
            continue;
        }
        if (nanCount == size) {
            // Only not-a-numbers: every comparison is false whatever they
            // hold, so the quicksort moves them the same way for every window
            // of this size; where it takes the middle values from is found
            // once, from a window of positions.
            if (allNaNSize != size) {
                allNaNSize = size;
                allNaNFrom = MiddleSourcesWhenNothingCompares(size, stops);
                allNaNMiddle.resize(static_cast<std::size_t>(size));
            }
            const std::int32_t lowAt = IsEven(size) == 1 ? size / 2 - 1 : size / 2;
            allNaNMiddle[static_cast<std::size_t>(lowAt)] = source[first + allNaNFrom.first];
            allNaNMiddle[static_cast<std::size_t>(size / 2)] = source[first + allNaNFrom.second];
            out[i] = MiddleOfSorted(allNaNMiddle.data(), size);
            continue;
        }
        const auto middle = static_cast<std::size_t>(size / 2);
        const bool even = IsEven(size) == 1;
        if (nanCount == 0 && !IsZero(sorted[middle]) && !(even && IsZero(sorted[middle - 1]))) {
            out[i] = even ? ToDouble((Extended(sorted[middle - 1]) + sorted[middle]) * 0.5_ext) : sorted[middle];
        } else {
            scratch.assign(source + first, source + i);
            out[i] = MedianLikeQuickSort(scratch.data(), size, stops);
        }
    }
}

double WindowMean(const double* source, std::int32_t n, std::int32_t i) {
    double sum = 0.0;
    std::int32_t summed = 0;
    for (std::int64_t j = std::max<std::int64_t>(0, std::int64_t{i} - n + 1); j <= i; ++j) {
        sum = ToDouble(Extended(sum) + source[j]);
        ++summed;
    }
    return summed >= 2 ? ToDouble(Extended(sum) / summed) : 0.0;
}

double SuperAverage(const double* source, std::int32_t N, std::int32_t b, std::int32_t i) {
    if (N < 4 || N > kMaxSuperAverageLength || N % 4 != 0 || i < N) return 0.0;
    const double alpha = ToDouble(2.0_ext / (Extended(b) + 1.0_ext));
    double x[kMaxSuperAverageLength] = {};
    double y[kMaxSuperAverageLength] = {};
    // First pass, backwards in time from bar i - 1 to bar i - N.
    x[0] = source[i - 1];
    for (std::int32_t k = 1; k < N; ++k) {
        x[k] = ToDouble(Extended(x[k - 1]) + (Extended(source[i - 1 - k]) - x[k - 1]) * alpha);
    }
    // Each further pass runs over the previous one reversed.
    for (std::int32_t pass = 1; pass < N / 2; ++pass) {
        for (std::int32_t j = 0; j < N; ++j) y[j] = x[N - 1 - j];
        x[0] = y[0];
        for (std::int32_t k = 1; k < N; ++k) {
            x[k] = ToDouble(Extended(x[k - 1]) + (Extended(y[k]) - x[k - 1]) * alpha);
        }
    }
    return x[N - 1];
}

void SuperAverages(double* result, const double* source, std::int32_t N, std::int32_t b, std::int32_t last) {
    if (N < 1 || N > kMaxSuperAverageLength) return;
    for (std::int32_t i = N; i <= last; ++i) result[i] = SuperAverage(source, N, b, i);
}

namespace {

// out[i] = WindowMean(source, n, i) for bars from .. last (n >= 2, from >=
// n - 1: whole windows), the windows of adjacent bars summed side by side.
void WholeWindowMeans(double* out, const double* source, std::int32_t n, std::int32_t from, std::int32_t last) {
    const auto one = [&](std::int64_t i) { out[i] = WindowMean(source, n, static_cast<std::int32_t>(i)); };
    const bool signalling = from <= last && HoldsSignallingNaN(source, std::int64_t{from} - n + 1, last);
    ForWindowBlocks<kWindowLanes>(
        from, last,
        [&](std::int64_t i) {
            const double* base = source + (i - n + 1);  // the oldest bar of window i
            double sums[kWindowLanes] = {};
            AddRowsSideBySide(sums, base, 1, n);
            if (signalling && AnyNotANumber(sums)) {
                for (std::int64_t k = 0; k < kWindowLanes; ++k) one(i + k);
                return;
            }
            ForEachLane<kWindowLanes>([&](auto k) { out[i + k] = ToDouble(Extended(sums[k]) / n); });
        },
        one);
}

}  // namespace

void AcceleratorOscillator(double* result, const double* priceA, const double* priceB, std::int32_t count) {
    if (count <= kFirstAcceleratorBar) return;
    Series mp = MakeSeries(count);
    for (std::int32_t j = 0; j < count; ++j) mp[j] = ToDouble((Extended(priceA[j]) + priceB[j]) * 0.5_ext);
    Series fast = MakeSeries(count);
    Series slow = MakeSeries(count);
    WholeWindowMeans(fast.data(), mp.data(), 5, kFirstAcceleratorBar, count - 1);
    WholeWindowMeans(slow.data(), mp.data(), 34, kFirstAcceleratorBar, count - 1);
    Series ao = MakeSeries(count);  // bars 0 .. 49 stay 0
    for (std::int32_t j = kFirstAcceleratorBar; j < count; ++j) ao[j] = ToDouble(Extended(fast[j]) - slow[j]);
    Series signal = MakeSeries(count);
    WholeWindowMeans(signal.data(), ao.data(), 5, kFirstAcceleratorBar, count - 1);
    for (std::int32_t j = kFirstAcceleratorBar; j < count; ++j) {
        result[j] = ToDouble(Extended(ao[j]) - signal[j]);
    }
}

std::int32_t VolatilityLongestPeriod(std::int32_t len) {
    if (len < 0 || len >= kMaxVolatilityPeriods) return 0;
    return VolatilityPeriods(len).back();
}

void AverageSpreadVolatility(double* result, const double* priceA, const double* priceB, std::int32_t len,
                             std::int32_t count) {
    if (len < 0 || len >= kMaxVolatilityPeriods || count < 1) return;
    for (std::int32_t i = 0; i < count; ++i) result[i] = 0.0;
    if (count <= kFirstVolatilityBar) return;

    const std::vector<std::int32_t> periods = VolatilityPeriods(len);
    const std::int32_t m = static_cast<std::int32_t>(periods.size());
    Series mp = MakeSeries(count);
    for (std::int32_t j = 0; j < count; ++j) mp[j] = ToDouble((Extended(priceA[j]) + priceB[j]) * 0.5_ext);

    // The simple average of period p at bar e is the sum of mp over the
    // window start .. e, start = max(0, e - p + 1), summed oldest first in a
    // double, divided by the number of bars. Every window that starts at the
    // same bar is a prefix of the longest one, and a window clipped at bar 0
    // is the previous clipped window plus one term: so one running sum per
    // start bar, extended by one price per bar in the same order as a fresh
    // summation, gives every average bit for bit. The sums of the last
    // `longest` start bars are kept in a ring indexed by start bar.
    const std::int32_t longest = periods.back();
    std::vector<double> sums(static_cast<std::size_t>(longest), 0.0);
    std::vector<double> averages(static_cast<std::size_t>(m), 0.0);
    for (std::int32_t e = 0; e < count; ++e) {
        sums[static_cast<std::size_t>(e % longest)] = 0.0;  // the window starting at bar e
        const double x = mp[e];
        const std::int32_t active = std::min(e + 1, longest);
        double* s = sums.data();
        for (std::int32_t k = 0; k < active; ++k) s[k] = ToDouble(Extended(s[k]) + x);
        if (e < kFirstVolatilityBar) continue;

        double total = 0.0;
        for (std::int32_t k = 0; k < m; ++k) {
            const std::int32_t start = std::max(0, e - periods[k] + 1);
            const double average =
                ToDouble(Extended(sums[static_cast<std::size_t>(start % longest)]) / (e - start + 1));
            averages[k] = average;
            total = ToDouble(Extended(total) + average);
        }
        const double mean = ToDouble(Extended(total) / m);
        double squares = 0.0;
        for (std::int32_t k = 0; k < m; ++k) {
            const Extended d = Extended(mean) - averages[k];
            squares = ToDouble(Extended(squares) + d * d);
        }
        result[e] = ToDouble(Extended(squares) / (m - 1));
    }
}

}  // namespace zentrik
