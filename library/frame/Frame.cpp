/*
 * Implements the shared frame pieces: the point-size rule and its recorded value, the call check,
 * and ColumnSet, which carves one scratch block into the columns a mask asks for. BlockBytes sizes
 * the block from the mask, the constructor hands out the columns in a fixed order, and a table of
 * FillColumns instantiations, picked by the price bits, copies bar fields and clears the result in
 * one pass. The padding after each price column, the work series and the signals are zeroed
 * afterwards.
 */
#include "Frame.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <thread>
#include <utility>

namespace zentrik {

std::atomic<double> PointSize{0.0};

// The sample bar is count / 3, so count must be at least 1; with count 10 it reads bars[3].close,
// and a close of 30.0 or more gives 0.01.
double PointSizeOf(std::int32_t count, const Bar* bars) { return bars[count / 3].close >= 30.0 ? 0.01 : 0.0001; }

double ApplyPointSizeRule(std::int32_t count, const Bar* bars) {
    const double pointSize = PointSizeOf(count, bars);
    PointSize.store(pointSize, std::memory_order_relaxed);
    return pointSize;
}

std::int32_t CheckIndicatorCall(const double* result, std::int32_t count, const Bar* bars) {
    if (result == nullptr || bars == nullptr) return ZENTRIK_EAccessViolation;
    if (count < 1) return ZENTRIK_ERangeError;
    return ZENTRIK_OK;
}

namespace {

constexpr unsigned kDoubleColumns = kPriceColumns | kWorkColumn | kSecondWorkColumn;

std::size_t ColumnCount(unsigned mask) {
    std::size_t columns = 0;
    // Clearing the lowest set bit each step counts the set bits; the signal bit lies outside
    // kDoubleColumns and is not counted, so high, low and work give 3.
    for (unsigned bits = mask & kDoubleColumns; bits != 0; bits &= bits - 1) ++columns;
    return columns;
}

// The bytes of the block: the double columns, then the signal series
// (rounded up to whole doubles). Throws std::bad_alloc when they cannot be
// addressed.
std::size_t BlockBytes(std::int32_t count, unsigned mask) {
    // Every column holds count + 5 elements, and a negative count is taken as 0 here.
    const std::uint64_t size = static_cast<std::uint64_t>(std::max<std::int32_t>(count, 0)) + 5;
    std::uint64_t bytes = ColumnCount(mask) * size * sizeof(double);
    if (mask & kSignalColumn)
        bytes += (size * sizeof(std::int32_t) + sizeof(double) - 1) / sizeof(double) * sizeof(double);
    // A size beyond PTRDIFF_MAX is reported as an allocation failure, which ComputeWithStatus
    // turns into ZENTRIK_EOutOfMemory.
    if (bytes > static_cast<std::uint64_t>(PTRDIFF_MAX)) throw std::bad_alloc();
    return static_cast<std::size_t>(bytes);
}

// The copy of the fields in `Mask` and the clearing of the result, in one
// pass over the bars; one instantiation per set of price columns.
template <unsigned Mask, bool Clear>
void FillRange(const PriceColumns& c, const Bar* bars, double* __restrict result, std::int32_t from, std::int32_t to) {
    double* __restrict open = c.open;
    double* __restrict high = c.high;
    double* __restrict low = c.low;
    double* __restrict close = c.close;
    double* __restrict time = c.time;
    for (std::int32_t i = from; i < to; ++i) {
        const Bar& bar = bars[i];
        if constexpr ((Mask & kOpenColumn) != 0) open[i] = bar.open;
        if constexpr ((Mask & kHighColumn) != 0) high[i] = bar.high;
        if constexpr ((Mask & kLowColumn) != 0) low[i] = bar.low;
        if constexpr ((Mask & kCloseColumn) != 0) close[i] = bar.close;
        if constexpr ((Mask & kTimeColumn) != 0) time[i] = bar.time;
        if constexpr (Clear) result[i] = 0.0;
    }
}

// Bars 0 .. clearEnd-1 with their result cleared, the others without.
template <unsigned Mask>
void FillColumns(const PriceColumns& c, const Bar* bars, double* result, std::int32_t clearEnd) {
    FillRange<Mask, true>(c, bars, result, 0, clearEnd);
    FillRange<Mask, false>(c, bars, result, clearEnd, c.count);
}

using FillFunction = void (*)(const PriceColumns&, const Bar*, double*, std::int32_t);

template <unsigned... Masks>
constexpr std::array<FillFunction, sizeof...(Masks)> FillTable(std::integer_sequence<unsigned, Masks...>) {
    return {&FillColumns<Masks>...};
}
// One entry per value from 0 to kPriceColumns, so mask & kPriceColumns always indexes the table.
constexpr auto kFill = FillTable(std::make_integer_sequence<unsigned, kPriceColumns + 1>{});

}  // namespace

ColumnSet::ColumnSet(std::int32_t count, const Bar* bars, double* result, unsigned mask, double pointSize)
    : ColumnSet(count, bars, result, mask, pointSize, count) {}

ColumnSet::ColumnSet(std::int32_t count, const Bar* bars, double* result, unsigned mask, double pointSize,
                     std::int32_t clearEnd)
    : block_(BlockBytes(count, mask)) {
    const auto size = static_cast<std::size_t>(count) + 5;
    double* next = static_cast<double*>(block_.data());
    // The order of the calls below fixes the layout: open, high, low, close, time, work, work2,
    // then the signals; an unasked column gets null and takes no space.
    auto take = [&](unsigned bit) -> double* {
        if ((mask & bit) == 0) return nullptr;
        double* column = next;
        next += size;
        return column;
    };
    columns_.open = take(kOpenColumn);
    columns_.high = take(kHighColumn);
    columns_.low = take(kLowColumn);
    columns_.close = take(kCloseColumn);
    columns_.time = take(kTimeColumn);
    columns_.work = take(kWorkColumn);
    columns_.work2 = take(kSecondWorkColumn);
    // The signals start right after the last double column, where BlockBytes reserved their
    // rounded-up bytes.
    if (mask & kSignalColumn) columns_.signals = reinterpret_cast<std::int32_t*>(next);
    columns_.count = count;
    columns_.last = count - 1;
    columns_.pointSize = pointSize;

    // With clearEnd 0 the fill copies the fields but leaves the whole result as the caller passed
    // it.
    clearEnd = clearEnd < 0 ? 0 : (clearEnd > count ? count : clearEnd);
    // Only the price bits choose the fill; the work and signal series are zeroed below instead.
    kFill[mask & kPriceColumns](columns_, bars, result, clearEnd);
    // The elements after the bars, and the work series, read 0.0.
    for (double* column : {columns_.open, columns_.high, columns_.low, columns_.close, columns_.time}) {
        if (column != nullptr) std::fill(column + count, column + size, 0.0);
    }
    for (double* column : {columns_.work, columns_.work2}) {
        if (column != nullptr) std::fill(column, column + size, 0.0);
    }
    if (columns_.signals != nullptr) std::fill(columns_.signals, columns_.signals + size, 0);
}

}  // namespace zentrik
