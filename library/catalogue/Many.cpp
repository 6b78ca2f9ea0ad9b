// One indicator over many histories (IndikatorMany, EntryMany) and one named
// entry over many parameter sets of one history (EntryGrid).
//
// Every history (parameter set) is an item whose result and status are, bit
// for bit, those of its own single call. Items whose kernel has an
// interleaved form, whose parameters are accepted and whose history is long
// enough go in groups of up to kGroupLanes lanes through that form, reading
// the prices in place from the caller's bars; every other item runs its
// single call. Groups and single items are spread over the threads.
//
// The floating-point flags of a group are those of all its lanes together:
// a group that raised none gives every lane status 0, as each lane alone
// would. A group that raised one runs each of its lanes again as a single
// call, which writes the same bits and reports that lane's own status.
#include <algorithm>
#include <atomic>
#include <functional>
#include <numeric>
#include <vector>

#include "Catalogue.h"
#include "Workers.h"
#include "frame/Entries.h"
#include "frame/Frame.h"
#include "numeric/Scratch.h"
#include "registry/InterleavedTable.h"

namespace zentrik {
namespace {

constexpr std::int32_t kMostThreads = 64;
constexpr int kGroupLanes = 8;

// The items of one call and how each is computed.
struct ManyCall {
    std::int32_t k = 0;
    // Item i: its bars, count, result and parameters.
    std::function<const Bar*(std::int32_t)> bars;
    std::function<std::int32_t(std::int32_t)> count;
    std::function<double*(std::int32_t)> result;
    std::function<const std::int32_t*(std::int32_t)> parameters;
    // The single call of item i; returns its status.
    std::function<std::int32_t(std::int32_t)> single;
    // The interleaved form, or null; `accepts(i)` says whether item i may
    // take it (its own parameters and count).
    const InterleavedKernel* fast = nullptr;
    std::function<bool(std::int32_t)> accepts;
    // Moves shared by every item (one history), or null.
    const double* up = nullptr;
    const double* down = nullptr;
};

struct Unit {
    std::int32_t first = 0;  // into the order of items
    std::int32_t lanes = 0;  // 0: a single call of one item
};

// Runs one group through the interleaved form; false when it raised a
// floating-point flag (its lanes then need their single calls).
bool RunGroup(const ManyCall& call, const std::int32_t* items, int n) {
    platform::FloatingPointScope floatingPoint;
    Lane lanes[kMaxLanes];
    for (int j = 0; j < n; ++j) {
        const std::int32_t i = items[j];
        const Bar* bars = call.bars(i);
        const std::int32_t count = call.count(i);
        ApplyPointSizeRule(count, bars);
        Lane& lane = lanes[j];
        lane.open.base = &bars[0].open;
        lane.high.base = &bars[0].high;
        lane.low.base = &bars[0].low;
        lane.close.base = &bars[0].close;
        lane.out = call.result(i);
        lane.last = count - 1;
        const std::int32_t* p = call.parameters(i);
        lane.p[0] = p[0];
        lane.p[1] = p[1];
        lane.up = call.up;
        lane.down = call.down;
    }
    call.fast->run(lanes, n);
    return floatingPoint.RaisedStatus() == ZENTRIK_OK;
}

// Computes every item; returns 0 or the first failing item's status.
std::int32_t RunMany(const ManyCall& call, std::int32_t threads, std::int32_t* statuses) {
    std::vector<std::int32_t> status(static_cast<std::size_t>(call.k), ZENTRIK_OK);
    // Items for the interleaved form, longest first so that a group's lanes
    // end close together; then the others.
    std::vector<std::int32_t> order;
    order.reserve(static_cast<std::size_t>(call.k));
    std::vector<std::int32_t> singles;
    for (std::int32_t i = 0; i < call.k; ++i) {
        bool fast = false;
        if (call.fast != nullptr) {
            const Bar* bars = call.bars(i);
            const std::int32_t count = call.count(i);
            fast = bars != nullptr && call.result(i) != nullptr && count - 1 >= kLaneMinimumLast && call.accepts(i);
        }
        (fast ? order : singles).push_back(i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::int32_t a, std::int32_t b) { return call.count(a) > call.count(b); });
    std::vector<Unit> units;
    const auto grouped = static_cast<std::int32_t>(order.size());
    for (std::int32_t first = 0; first < grouped; first += kGroupLanes) {
        units.push_back({first, std::min(kGroupLanes, grouped - first)});
    }
    for (const std::int32_t i : singles) {
        units.push_back({static_cast<std::int32_t>(order.size()), 0});
        order.push_back(i);
    }

    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t u = next++; u < units.size(); u = next++) {
            const Unit& unit = units[u];
            const std::int32_t* items = order.data() + unit.first;
            bool done = false;
            if (unit.lanes > 0) {
                try {
                    done = RunGroup(call, items, unit.lanes);
                } catch (...) {
                    done = false;
                }
            }
            if (!done) {
                for (int j = 0; j < std::max(unit.lanes, 1); ++j) {
                    status[static_cast<std::size_t>(items[j])] = call.single(items[j]);
                }
            }
        }
    };
    catalogue::RunWorkers(catalogue::WorkerCount(threads, kMostThreads, units.size()), work);
    return catalogue::GatherStatuses(status, statuses);
}

// The calling frame of the three entries: what a failure outside the items
// (memory for the plan, threads) reports.
template <class Body>
std::int32_t Guarded(Body&& body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return ZENTRIK_EOutOfMemory;
    } catch (...) {
        return ZENTRIK_EOther;
    }
}

// The parameters of a named entry: the caller's, or each one's value.
void EntryParameters(const NamedEntry& entry, const std::int32_t* parameters, std::int32_t out[2]) {
    const KernelDescriptor& kernel = *entry.kernel;
    for (std::int32_t j = 0; j < 2; ++j) {
        out[j] = 0;
        if (j < kernel.parameterCount) out[j] = parameters != nullptr ? parameters[j] : kernel.parameters[j].value;
    }
}

const InterleavedKernel* EntryFastForm(const NamedEntry& entry) {
    return entry.second == SecondOutput::None ? FindInterleaved(entry.kernel) : nullptr;
}

}  // namespace
}  // namespace zentrik

using namespace zentrik;

extern "C" ZENTRIK_API int32_t ZENTRIK_CALL IndikatorMany(int32_t number, int32_t k, const Bar* const* bars,
                                                          const int32_t* counts, double* const* results,
                                                          int32_t threads, int32_t* statuses) {
    if (bars == nullptr || counts == nullptr || results == nullptr) return ZENTRIK_EAccessViolation;
    if (k < 1) return ZENTRIK_ERangeError;
    return Guarded([&] {
        RecordWorkingDirectory();
        const catalogue::Recipe* recipe = number >= 0 && number < catalogue::kNumbers
                                              ? &catalogue::RecipeTable()[static_cast<std::size_t>(number)]
                                              : nullptr;
        ManyCall call;
        call.k = k;
        call.bars = [&](std::int32_t i) { return bars[i]; };
        call.count = [&](std::int32_t i) { return counts[i]; };
        call.result = [&](std::int32_t i) { return results[i]; };
        call.parameters = [&](std::int32_t) -> const std::int32_t* { return recipe->params[0]; };
        call.single = [&](std::int32_t i) { return Indikator(number, results[i], counts[i], bars[i]); };
        call.accepts = [](std::int32_t) { return true; };
        // A recipe of one stage that writes the result from the closing
        // prices, with nothing after it.
        if (recipe != nullptr && recipe->row != nullptr) {
            const catalogue::Row& row = *recipe->row;
            const catalogue::Stage& stage = row.stages[0];
            if (row.stages[1].kernel == nullptr && row.post.form == catalogue::Form::Direct &&
                stage.kernel != nullptr && stage.into == catalogue::Slot::R && stage.second == catalogue::Slot::None &&
                stage.close == catalogue::Slot::C && stage.aux == catalogue::Slot::None) {
                call.fast = FindInterleaved(stage.kernel);
            }
        }
        return RunMany(call, threads, statuses);
    });
}

extern "C" ZENTRIK_API int32_t ZENTRIK_CALL EntryMany(int32_t index, const int32_t* parameters, int32_t k,
                                                      const Bar* const* bars, const int32_t* counts,
                                                      double* const* results, int32_t threads, int32_t* statuses) {
    if (bars == nullptr || counts == nullptr || results == nullptr) return ZENTRIK_EAccessViolation;
    if (k < 1 || index < 0 || index >= kNamedEntryCount) return ZENTRIK_ERangeError;
    const NamedEntry& entry = kNamedEntries[index];
    std::int32_t p[2];
    EntryParameters(entry, parameters, p);
    return Guarded([&] {
        RecordWorkingDirectory();
        ManyCall call;
        call.k = k;
        call.bars = [&](std::int32_t i) { return bars[i]; };
        call.count = [&](std::int32_t i) { return counts[i]; };
        call.result = [&](std::int32_t i) { return results[i]; };
        call.parameters = [&](std::int32_t) -> const std::int32_t* { return p; };
        call.single = [&](std::int32_t i) { return RunNamedEntry(entry, results[i], counts[i], bars[i], p[0], p[1]); };
        call.fast = EntryFastForm(entry);
        call.accepts = [&](std::int32_t i) { return entry.kernel->Accepts(p, counts[i]); };
        return RunMany(call, threads, statuses);
    });
}

extern "C" ZENTRIK_API int32_t ZENTRIK_CALL EntryGrid(int32_t index, int32_t k, const int32_t* parameters,
                                                      double* results, int32_t count, const Bar* bars, int32_t threads,
                                                      int32_t* statuses) {
    if (parameters == nullptr || results == nullptr || bars == nullptr) return ZENTRIK_EAccessViolation;
    if (k < 1 || count < 1 || index < 0 || index >= kNamedEntryCount) return ZENTRIK_ERangeError;
    const NamedEntry& entry = kNamedEntries[index];
    return Guarded([&] {
        RecordWorkingDirectory();
        ManyCall call;
        call.k = k;
        call.bars = [&](std::int32_t) { return bars; };
        call.count = [&](std::int32_t) { return count; };
        call.result = [&](std::int32_t i) { return results + std::int64_t{i} * count; };
        call.parameters = [&](std::int32_t i) { return parameters + std::int64_t{i} * 2; };
        call.single = [&](std::int32_t i) {
            const std::int32_t* p = parameters + std::int64_t{i} * 2;
            return RunNamedEntry(entry, results + std::int64_t{i} * count, count, bars, p[0], p[1]);
        };
        call.fast = EntryFastForm(entry);
        call.accepts = [&](std::int32_t i) { return entry.kernel->Accepts(parameters + std::int64_t{i} * 2, count); };
        // The moves that every parameter set of the relative strength reads,
        // formed once. Should forming them raise a flag, every set runs its
        // own single call, which reports it.
        Series up, down;
        if (call.fast != nullptr && call.fast->sharesMoves && k > 1 && count - 1 >= kLaneMinimumLast) {
            up = MakeSeries(count);
            down = MakeSeries(count);
            platform::FloatingPointScope floatingPoint;
            StrengthMovesOf(RecordSeries{&bars[0].close}, count - 1, up.data(), down.data());
            if (floatingPoint.RaisedStatus() == ZENTRIK_OK) {
                call.up = up.data();
                call.down = down.data();
            } else {
                call.fast = nullptr;
            }
        }
        return RunMany(call, threads, statuses);
    });
}
