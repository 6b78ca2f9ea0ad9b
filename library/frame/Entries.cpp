// The named indicator entries: the exported functions, one per row of the
// entry table, and the frame that runs any of them.
#include "Entries.h"

#include <algorithm>
#include <cstddef>

#include "Frame.h"
#include "numeric/BarField.h"

namespace zentrik {

// The kernels that read the bars in place know the record by its offsets.
static_assert(sizeof(Bar) == kBarBytes && offsetof(Bar, low) == kBarLowOffset &&
                  offsetof(Bar, high) == kBarHighOffset && offsetof(Bar, close) == kBarCloseOffset,
              "the bar record of the public header");

// Each entry's row, by name, for the exported functions.
namespace {
enum EntryIndex : std::int32_t {
#define ZENTRIK_ENTRY_INDEX(name, descriptor, second) k##name,
    ZENTRIK_NAMED_ENTRIES(ZENTRIK_ENTRY_INDEX, ZENTRIK_ENTRY_INDEX, ZENTRIK_ENTRY_INDEX)
#undef ZENTRIK_ENTRY_INDEX
};
}  // namespace

std::int32_t RunNamedEntry(const NamedEntry& entry, double* result, std::int32_t count, const Bar* bars,
                           std::int32_t p1, std::int32_t p2) {
    const KernelDescriptor& kernel = *entry.kernel;
    const std::int32_t parameters[2] = {p1, p2};
    unsigned mask = kernel.inputs;  // the column bits are the input bits
    if (entry.second == SecondOutput::Work || entry.second == SecondOutput::Swapped ||
        (entry.second == SecondOutput::None && (kernel.outputs & kUsesSecond))) {
        mask |= kWorkColumn;
    }
    // A kernel that reads the bars in place needs no price column.
    const bool inPlace = kernel.runOnBars != nullptr && entry.second == SecondOutput::None && (mask & kWorkColumn) == 0;
    if (inPlace) mask = 0;
    const bool accepted = kernel.Accepts(parameters, count);
    if (!accepted && (kernel.outputs & kClearsOnRefusal) && CheckIndicatorCall(result, count, bars) == ZENTRIK_OK) {
        std::fill(result, result + count, 0.0);
        return ZENTRIK_ERangeError;
    }
    // A kernel that writes every bar of the result from its first one on
    // needs only the bars before it cleared.
    std::int32_t clearEnd = count;
    if (accepted && entry.second == SecondOutput::None && (kernel.outputs & kWritesEveryBar) && count >= 1) {
        clearEnd = kernel.FirstDefinedBar(parameters, count);
    }
    return RunIndicatorEntry(
        result, count, bars, mask, accepted,
        [&](const PriceColumns& c) {
            KernelRun run;
            run.out = result;
            run.second = c.work;
            if (entry.second == SecondOutput::Result) run.second = result;
            if (entry.second == SecondOutput::Swapped) {
                run.out = c.work;
                run.second = result;
            }
            run.open = c.open;
            run.high = c.high;
            run.low = c.low;
            run.close = c.close;
            run.time = c.time;
            run.count = c.count;
            run.last = c.last;
            run.pointSize = c.pointSize;
            run.p[0] = p1;
            run.p[1] = p2;
            if (inPlace) {
                run.bars = bars;
                kernel.runOnBars(run);
                return;
            }
            kernel.run(run);
        },
        clearEnd);
}

}  // namespace zentrik

using namespace zentrik;

extern "C" {
#define ZENTRIK_ENTRY_0(name, descriptor, second)                                           \
    ZENTRIK_API int32_t ZENTRIK_CALL name(double* result, int32_t count, const Bar* bars) { \
        return RunNamedEntry(kNamedEntries[k##name], result, count, bars);                  \
    }
#define ZENTRIK_ENTRY_1(name, descriptor, second)                                                       \
    ZENTRIK_API int32_t ZENTRIK_CALL name(double* result, int32_t count, const Bar* bars, int32_t p1) { \
        return RunNamedEntry(kNamedEntries[k##name], result, count, bars, p1);                          \
    }
#define ZENTRIK_ENTRY_2(name, descriptor, second)                                                                   \
    ZENTRIK_API int32_t ZENTRIK_CALL name(double* result, int32_t count, const Bar* bars, int32_t p1, int32_t p2) { \
        return RunNamedEntry(kNamedEntries[k##name], result, count, bars, p1, p2);                                  \
    }
ZENTRIK_NAMED_ENTRIES(ZENTRIK_ENTRY_0, ZENTRIK_ENTRY_1, ZENTRIK_ENTRY_2)
#undef ZENTRIK_ENTRY_0
#undef ZENTRIK_ENTRY_1
#undef ZENTRIK_ENTRY_2
}  // extern "C"
