// Kernel outputs kept for reuse between the numbers of one batch call.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "Catalogue.h"

namespace zentrik::catalogue {

class StageCache {
public:
    // Keeps at most `budgetBytes` of outputs; beyond that nothing more is kept.
    explicit StageCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    // Copies the kept output of this run into out[0 .. count-1]; false when
    // none is kept.
    bool CopyInto(const KernelDescriptor* kernel, const std::int32_t* params, double* out, std::int32_t count) const {
        for (const Entry& entry : entries_) {
            if (entry.kernel == kernel && entry.p0 == params[0] && entry.p1 == params[1]) {
                std::memcpy(out, entry.values.data(), sizeof(double) * static_cast<std::size_t>(count));
                return true;
            }
        }
        return false;
    }

    void Keep(const KernelDescriptor* kernel, const std::int32_t* params, const double* out, std::int32_t count) {
        const std::size_t bytes = sizeof(double) * static_cast<std::size_t>(count);
        if (used_ + bytes > budget_) return;
        entries_.push_back(Entry{kernel, params[0], params[1], std::vector<double>(out, out + count)});
        used_ += bytes;
    }

private:
    struct Entry {
        const KernelDescriptor* kernel;
        std::int32_t p0, p1;
        std::vector<double> values;
    };
    std::vector<Entry> entries_;
    std::size_t budget_;
    std::size_t used_ = 0;
};

}  // namespace zentrik::catalogue
