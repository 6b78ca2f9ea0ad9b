// IndikatorBatch: many catalogue numbers over one history. The price
// columns are filled once; numbers whose first kernel run is the same
// (kernel and parameters) go to the same worker, which runs it once and
// copies it for the others; workers take groups of numbers as they become
// free. Every number's result and status are those of its own Indikator
// call, bit for bit: each number runs in a floating-point scope of its own,
// which applies the point size rule as Indikator does, and a copied run
// raises the flags that its first run raised.
//
// Memory: besides the caller's arrays and the shared price columns, each
// worker holds three working series (count + 5 elements) and the working
// series of the one kernel it runs, and keeps its freed scratch blocks as
// any thread does (scratch::kRetainedLimit); the kept kernel outputs of all
// workers together stay within kCacheBudgetBytes, past which outputs are
// computed again instead of kept.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <new>
#include <vector>

#include "Catalogue.h"
#include "StageCache.h"
#include "Workers.h"
#include "frame/Frame.h"
#include "numeric/Scratch.h"

namespace zentrik::catalogue {
namespace {

constexpr std::int32_t kMostThreads = ZENTRIK_BATCH_MAX_THREADS;
// The kept kernel outputs of one call, all workers together.
constexpr std::size_t kCacheBudgetBytes = std::size_t{64} << 20;
// Numbers that share no kernel run are handed out this many at a time.
constexpr std::size_t kLooseGroupSize = 256;

// The first stage's identity, so that numbers sharing it meet in one group.
struct GroupKey {
    const KernelDescriptor* kernel = nullptr;
    std::int32_t p0 = 0, p1 = 0;
    bool operator==(const GroupKey&) const = default;
    bool operator<(const GroupKey& other) const {
        if (kernel != other.kernel) return std::less<const KernelDescriptor*>()(kernel, other.kernel);
        if (p0 != other.p0) return p0 < other.p0;
        return p1 < other.p1;
    }
};

GroupKey KeyOf(std::int32_t number) {
    if (number < 0 || number >= kNumbers) return {};
    const Recipe& recipe = RecipeTable()[static_cast<std::size_t>(number)];
    if (recipe.row == nullptr || recipe.row->stages[0].kernel == nullptr) return {};
    return {recipe.row->stages[0].kernel, recipe.params[0][0], recipe.params[0][1]};
}

class Worker {
public:
    Worker(const PriceColumns& columns, std::int32_t count, const Bar* bars, CacheBudget& budget, std::size_t share)
        : columns_(columns), count_(count), bars_(bars), cache_(budget, share) {}

    // Starts a group of numbers: outputs kept for earlier groups beyond this
    // worker's share of the budget are let go.
    void StartGroup() { cache_.Trim(); }

    // Computes one number into `result` (count doubles); returns its status.
    std::int32_t Run(std::int32_t number, double* result) {
        return ComputeWithStatus([&] {
            // The point size rule in this number's scope, as Indikator applies
            // it: a sample close that is not a number raises its flag here.
            const double pointSize = PointSizeOf(count_, bars_);
            std::fill(result, result + count_, 0.0);
            if (number < 0 || number >= kNumbers) return;
            const Recipe& recipe = RecipeTable()[static_cast<std::size_t>(number)];
            Prepare(FrameColumns(recipe));
            const Frame frame{result,     columns_.close, columns_.high,   columns_.low, columns_.open, columns_.time,
                              s1_.data(), s2_.data(),     signals_.data(), count_,       count_ - 1,    pointSize};
            RunRecipe(recipe, frame, &cache_);
        });
    }

private:
    // The scratch series that a recipe using `columns` (FrameColumns) reads
    // or writes, as a fresh call has them: zero-filled. The others are not
    // touched by that recipe and keep whatever they hold.
    void Prepare(unsigned columns) {
        const auto size = static_cast<std::size_t>(count_) + 5;
        if (s1_.size() != size) {
            s1_.assign(size, 0.0);
            s2_.assign(size, 0.0);
            signals_.assign(size, 0);
            return;
        }
        if (columns & kWorkColumn) std::fill(s1_.begin(), s1_.end(), 0.0);
        if (columns & kSecondWorkColumn) std::fill(s2_.begin(), s2_.end(), 0.0);
        if (columns & kSignalColumn) std::fill(signals_.begin(), signals_.end(), 0);
    }

    const PriceColumns& columns_;
    std::int32_t count_;
    const Bar* bars_;
    Series s1_, s2_;
    std::vector<std::int32_t, ScratchAllocator<std::int32_t>> signals_;
    StageCache cache_;
};

}  // namespace
}  // namespace zentrik::catalogue

using namespace zentrik;
using namespace zentrik::catalogue;

extern "C" ZENTRIK_API int32_t ZENTRIK_CALL IndikatorBatch(const int32_t* numbers, int32_t k, double* results,
                                                           int32_t count, const Bar* bars, int32_t threads,
                                                           int32_t* statuses) {
    if (numbers == nullptr || results == nullptr || bars == nullptr) return ZENTRIK_EAccessViolation;
    if (count < 1 || k < 1) return ZENTRIK_ERangeError;
    platform::FloatingPointScope floatingPoint;
    std::int32_t overall = ZENTRIK_OK;
    try {
        RecordWorkingDirectory();
        const double pointSize = ApplyPointSizeRule(count, bars);
        // The price and time columns that the numbers read, once for all of
        // them (no result row is cleared here: every worker clears its rows).
        unsigned priceColumns = 0u;
        for (std::int32_t j = 0; j < k; ++j) {
            if (numbers[j] >= 0 && numbers[j] < kNumbers) {
                priceColumns |= FrameColumns(RecipeTable()[static_cast<std::size_t>(numbers[j])]) & kPriceColumns;
            }
        }
        const ColumnSet set(count, bars, results, priceColumns, pointSize, 0);
        const PriceColumns& columns = set.columns();

        // Groups of numbers sharing their first kernel run: the positions
        // sorted by key (then position), cut where the key changes; numbers
        // without a first run form groups of kLooseGroupSize in call order.
        // Groups are handed out in the order of their first position.
        struct Keyed {
            GroupKey key;
            std::int32_t j;
        };
        std::vector<Keyed> keyed;
        std::vector<std::int32_t> order;  // the positions, group after group
        order.reserve(static_cast<std::size_t>(k));
        struct Group {
            std::int32_t first;      // its first position in the call
            std::size_t begin, end;  // its stretch of `order`
        };
        std::vector<Group> groups;
        for (std::int32_t j = 0; j < k; ++j) {
            const GroupKey key = KeyOf(numbers[j]);
            if (key.kernel != nullptr) keyed.push_back({key, j});
        }
        std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
            if (a.key == b.key) return a.j < b.j;
            return a.key < b.key;
        });
        for (std::size_t i = 0; i < keyed.size(); ++i) {
            if (i == 0 || !(keyed[i].key == keyed[i - 1].key))
                groups.push_back({keyed[i].j, order.size(), order.size()});
            order.push_back(keyed[i].j);
            groups.back().end = order.size();
        }
        for (std::int32_t j = 0; j < k; ++j) {
            if (KeyOf(numbers[j]).kernel != nullptr) continue;
            if (groups.empty() || groups.back().end - groups.back().begin == kLooseGroupSize ||
                order.size() == keyed.size()) {
                groups.push_back({j, order.size(), order.size()});
            }
            order.push_back(j);
            groups.back().end = order.size();
        }
        keyed = std::vector<Keyed>();
        std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.first < b.first; });

        std::vector<std::int32_t> status(static_cast<std::size_t>(k), ZENTRIK_OK);
        std::atomic<std::size_t> next{0};
        const std::size_t workers = WorkerCount(threads, kMostThreads, groups.size());
        CacheBudget budget(kCacheBudgetBytes);
        const std::size_t share = kCacheBudgetBytes / workers;
        auto work = [&] {
            Worker worker(columns, count, bars, budget, share);
            for (std::size_t g = next++; g < groups.size(); g = next++) {
                worker.StartGroup();
                for (std::size_t at = groups[g].begin; at < groups[g].end; ++at) {
                    const std::int32_t j = order[at];
                    double* result = results + std::int64_t{j} * count;
                    status[static_cast<std::size_t>(j)] = worker.Run(numbers[j], result);
                }
            }
        };
        RunWorkers(workers, work);
        overall = GatherStatuses(status, statuses);
    } catch (const std::bad_alloc&) {
        overall = ZENTRIK_EOutOfMemory;
    } catch (...) {
        overall = ZENTRIK_EOther;
    }
    return overall;
}
