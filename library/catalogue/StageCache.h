// Kernel outputs kept for reuse between the numbers of one batch call.
//
// Every kept output counts against one budget shared by all the workers of
// the call (CacheBudget); what does not fit is not kept, and the numbers
// that would have copied it compute it again, with the same bits. A kept
// output carries the floating-point flags its run raised, so that a number
// that copies it reports the status its own run would have.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

#include "Catalogue.h"

namespace zentrik::catalogue {

// The bytes that the stage caches of one batch call may hold together.
class CacheBudget {
public:
    explicit CacheBudget(std::size_t limitBytes) : limit_(limitBytes) {}

    // Takes `bytes` of the budget; false (nothing taken) when they do not fit.
    bool Take(std::size_t bytes) {
        std::size_t used = used_.load(std::memory_order_relaxed);
        do {
            if (bytes > limit_ || used > limit_ - bytes) return false;
        } while (!used_.compare_exchange_weak(used, used + bytes, std::memory_order_relaxed));
        return true;
    }
    void Give(std::size_t bytes) { used_.fetch_sub(bytes, std::memory_order_relaxed); }
    std::size_t Limit() const { return limit_; }

private:
    std::size_t limit_;
    std::atomic<std::size_t> used_{0};
};

// The kept outputs of one worker, oldest first.
class StageCache {
public:
    // Draws on `budget`; Trim keeps the worker's own holding at `share`
    // bytes, so that no worker starves the others.
    StageCache(CacheBudget& budget, std::size_t share) : budget_(budget), share_(share) {}
    ~StageCache() { budget_.Give(used_); }
    StageCache(const StageCache&) = delete;
    StageCache& operator=(const StageCache&) = delete;

    // Copies the kept output of this run into out[0 .. count-1] and sets
    // `flags` to the floating-point flags its run raised; false when none is
    // kept.
    bool CopyInto(const KernelDescriptor* kernel, const std::int32_t* params, double* out, std::int32_t count,
                  unsigned& flags) const {
        for (const Entry& entry : entries_) {
            if (entry.kernel == kernel && entry.p0 == params[0] && entry.p1 == params[1]) {
                std::memcpy(out, entry.values.data(), sizeof(double) * static_cast<std::size_t>(count));
                flags = entry.flags;
                return true;
            }
        }
        return false;
    }

    // Keeps out[0 .. count-1] as the output of this run, which raised
    // `flags`, making room by dropping this worker's oldest outputs; keeps
    // nothing when the shared budget has no room even then.
    void Keep(const KernelDescriptor* kernel, const std::int32_t* params, const double* out, std::int32_t count,
              unsigned flags) {
        const std::size_t bytes = sizeof(double) * static_cast<std::size_t>(count);
        while (!budget_.Take(bytes)) {
            if (entries_.empty()) return;
            DropOldest();
        }
        try {
            entries_.push_back(Entry{kernel, params[0], params[1], flags, std::vector<double>(out, out + count)});
        } catch (...) {
            budget_.Give(bytes);
            return;  // not kept; the output is computed again where needed
        }
        used_ += bytes;
    }

    // Drops the oldest outputs until this worker holds at most its share.
    void Trim() {
        while (used_ > share_ && !entries_.empty()) DropOldest();
    }

    std::size_t Bytes() const { return used_; }

private:
    struct Entry {
        const KernelDescriptor* kernel;
        std::int32_t p0, p1;
        unsigned flags;
        std::vector<double> values;
    };

    void DropOldest() {
        const std::size_t bytes = sizeof(double) * entries_.front().values.size();
        entries_.pop_front();
        used_ -= bytes;
        budget_.Give(bytes);
    }

    CacheBudget& budget_;
    std::size_t share_;
    std::deque<Entry> entries_;
    std::size_t used_ = 0;
};

}  // namespace zentrik::catalogue
