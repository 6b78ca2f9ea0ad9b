// The calling frame shared by every indicator entry: argument checks, the
// floating-point scope, the recorded working directory, the point size, the
// price columns and the cleared result, and the mapping of failures to
// status codes.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <utility>

#include "Platform.h"
#include "WorkingDirectory.h"
#include "numeric/Scratch.h"
#include "zentrik/zentrik.h"

namespace zentrik {

// The price step of the instrument of the latest indicator call: 0.01 when
// the sample close is at least 30, else 0.0001. Zero before the first call.
// Kept for callers that read it after a call; the computation itself uses
// the point size of its own call (PriceColumns::pointSize), so that calls
// from several threads do not disturb each other. Written with relaxed
// order: the value of whichever call stored last.
extern std::atomic<double> PointSize;

// The point size rule: 0.01 when the close of bar count / 3 is at least 30,
// else 0.0001. count >= 1.
double PointSizeOf(std::int32_t count, const Bar* bars);

// Computes the point size of a call, stores it in PointSize and returns it.
double ApplyPointSizeRule(std::int32_t count, const Bar* bars);

// Which bar fields an entry copies into columns of count + 5 doubles: the
// bits of the fields a kernel's descriptor reads; and the zero-filled series
// it works in besides.
enum ColumnMask : unsigned {
    kOpenColumn = ZENTRIK_INPUT_OPEN,
    kHighColumn = ZENTRIK_INPUT_HIGH,
    kLowColumn = ZENTRIK_INPUT_LOW,
    kCloseColumn = ZENTRIK_INPUT_CLOSE,
    kTimeColumn = ZENTRIK_INPUT_TIME,
    kPriceColumns = kOpenColumn | kHighColumn | kLowColumn | kCloseColumn | kTimeColumn,
    kWorkColumn = 1u << 5,        // count + 5 doubles, zero-filled: a kernel's second output
    kSecondWorkColumn = 1u << 6,  // another such series
    kSignalColumn = 1u << 7,      // count + 5 int32 values, zero-filled
};

// The columns of one call; a column that was not asked for is null.
struct PriceColumns {
    double* open = nullptr;
    double* high = nullptr;
    double* low = nullptr;
    double* close = nullptr;
    double* time = nullptr;
    double* work = nullptr;
    double* work2 = nullptr;
    std::int32_t* signals = nullptr;
    std::int32_t count = 0;
    std::int32_t last = -1;
    double pointSize = 0.0;  // the point size of this call
};

// Owns the columns of one call: one block of scratch memory for all of them.
class ColumnSet {
public:
    // Takes the block, copies the asked-for bar fields and clears
    // result[0 .. clearEnd-1] in one pass, and sets every other element of
    // the columns (the five after each price column, the work series) to
    // zero. clearEnd is count unless the kernel writes every bar from
    // clearEnd on (it is clipped to 0 .. count).
    ColumnSet(std::int32_t count, const Bar* bars, double* result, unsigned mask, double pointSize);
    ColumnSet(std::int32_t count, const Bar* bars, double* result, unsigned mask, double pointSize,
              std::int32_t clearEnd);
    const PriceColumns& columns() const { return columns_; }

private:
    ScratchBlock block_;
    PriceColumns columns_;
};

// ZENTRIK_OK when the pointers and the count can be used, else the status
// that the entry returns without touching anything.
std::int32_t CheckIndicatorCall(const double* result, std::int32_t count, const Bar* bars);

// Runs `body` with the library's floating-point settings and turns what
// goes wrong into a status: an allocation failure, any other exception, or
// (when the body returned normally) a floating-point fault it raised.
template <class Body>
std::int32_t ComputeWithStatus(Body&& body) {
    platform::FloatingPointScope floatingPoint;
    std::int32_t status = ZENTRIK_OK;
    try {
        std::forward<Body>(body)();
    } catch (const std::bad_alloc&) {
        status = ZENTRIK_EOutOfMemory;
    } catch (...) {
        status = ZENTRIK_EOther;
    }
    if (status == ZENTRIK_OK) status = floatingPoint.RaisedStatus();
    return status;
}

// The frame of an indicator entry. `parametersValid` is the entry's own
// check of its parameters: false returns ZENTRIK_ERangeError before any
// memory is touched. `kernel` receives the PriceColumns and fills result.
// `clearEnd` below count says that the kernel writes every bar from there
// on, so only the bars before it are cleared first. Should the kernel fail
// by an exception, the rest is cleared then; the kernels so marked take
// their working series before they write a bar, so the result reads as if
// it had been cleared before.
template <class Kernel>
std::int32_t RunIndicatorEntry(double* result, std::int32_t count, const Bar* bars, unsigned mask, bool parametersValid,
                               Kernel&& kernel, std::int32_t clearEnd = INT32_MAX) {
    if (const std::int32_t status = CheckIndicatorCall(result, count, bars); status != ZENTRIK_OK) {
        return status;
    }
    if (!parametersValid) return ZENTRIK_ERangeError;
    clearEnd = clearEnd < 0 ? 0 : (clearEnd > count ? count : clearEnd);
    return ComputeWithStatus([&] {
        RecordWorkingDirectory();
        const double pointSize = ApplyPointSizeRule(count, bars);
        try {
            const ColumnSet set(count, bars, result, mask, pointSize, clearEnd);
            std::forward<Kernel>(kernel)(set.columns());
        } catch (...) {
            std::fill(result + clearEnd, result + count, 0.0);
            throw;
        }
    });
}

}  // namespace zentrik
