// The metadata entries of the named entries: what each reads, which
// parameters it takes and from which bar it defines values, all read off
// the entry table and the descriptors.
#include "Metadata.h"

#include <cstring>

#include "EntryTable.h"

namespace zentrik {

namespace {

// Narrows [minimum, maximum] of parameter k to the values that suit `count`
// bars, the other parameters as in `values`. The values a kernel accepts for
// a count form one stretch of its range (a window fits up to some length, or
// from some length on), so each end is found by bisection. When no value of
// the range suits the count, the range stays as the descriptor gives it.
void NarrowToCount(const KernelDescriptor& kernel, const std::int32_t* values, std::int32_t count, std::int32_t k,
                   std::int32_t& minimum, std::int32_t& maximum) {
    std::int32_t p[2] = {values[0], values[1]};
    auto fits = [&](std::int64_t v) {
        p[k] = static_cast<std::int32_t>(v);
        return kernel.fitsCount(p, count);
    };
    const bool low = fits(minimum);
    const bool high = fits(maximum);
    if (low && !high) {  // accepted up to some value
        std::int64_t good = minimum, bad = maximum;
        while (bad - good > 1) {
            const std::int64_t mid = good + (bad - good) / 2;
            (fits(mid) ? good : bad) = mid;
        }
        maximum = static_cast<std::int32_t>(good);
    } else if (!low && high) {  // accepted from some value on
        std::int64_t bad = minimum, good = maximum;
        while (good - bad > 1) {
            const std::int64_t mid = bad + (good - bad) / 2;
            (fits(mid) ? good : bad) = mid;
        }
        minimum = static_cast<std::int32_t>(good);
    }
}

}  // namespace

void FillParameterInfo(const KernelDescriptor& kernel, const std::int32_t* values, ZentrikIndicatorInfo& info,
                       std::int32_t count) {
    info.parameterCount = kernel.parameterCount;
    for (std::int32_t k = 0; k < 2; ++k) {
        const ParameterSpec& spec = kernel.parameters[k];
        ZentrikParameterInfo& out = info.parameters[k];
        if (k < kernel.parameterCount) {
            out = {spec.name, spec.minimum, spec.maximum, values ? values[k] : spec.value};
            if (count >= 1 && kernel.fitsCount != nullptr) {
                const std::int32_t given[2] = {kernel.parameters[0].value, kernel.parameters[1].value};
                NarrowToCount(kernel, values ? values : given, count, k, out.minimum, out.maximum);
            }
        } else {
            out = {nullptr, 0, 0, 0};
        }
    }
}

std::int32_t EntryStableFrom(std::int32_t index, std::int32_t count, const std::int32_t* parameters,
                             std::int32_t* approximate) {
    const KernelDescriptor& kernel = *kNamedEntries[index].kernel;
    std::int32_t values[2] = {kernel.parameters[0].value, kernel.parameters[1].value};
    if (parameters != nullptr) {
        for (std::int32_t k = 0; k < kernel.parameterCount; ++k) values[k] = parameters[k];
    }
    *approximate = kernel.stable.approximate ? 1 : 0;
    return kernel.Accepts(values, count) ? kernel.StableFrom(values, count) : count;
}

}  // namespace zentrik

using namespace zentrik;

extern "C" {

ZENTRIK_API int32_t ZENTRIK_CALL EntryCount(void) { return kNamedEntryCount; }

ZENTRIK_API int32_t ZENTRIK_CALL EntryInfo(int32_t index, int32_t count, const int32_t* parameters,
                                           ZentrikIndicatorInfo* info) {
    if (info == nullptr) return ZENTRIK_EAccessViolation;
    if (index < 0 || index >= kNamedEntryCount || count < 1) return ZENTRIK_ERangeError;
    const NamedEntry& entry = kNamedEntries[index];
    const KernelDescriptor& kernel = *entry.kernel;
    *info = ZentrikIndicatorInfo{};
    info->name = entry.name;
    info->caption = entry.name;
    info->kernel = kernel.name;
    info->number = -1;
    info->inputs = kernel.inputs;
    std::int32_t values[2] = {kernel.parameters[0].value, kernel.parameters[1].value};
    if (parameters != nullptr) {
        for (std::int32_t k = 0; k < kernel.parameterCount; ++k) values[k] = parameters[k];
    }
    FillParameterInfo(kernel, values, *info, count);
    if (!kernel.Accepts(values, count)) {
        info->firstBar = count;
        return ZENTRIK_ERangeError;
    }
    info->firstBar = kernel.FirstDefinedBar(values, count);
    return ZENTRIK_OK;
}

ZENTRIK_API int32_t ZENTRIK_CALL EntryIndex(const char* name) {
    if (name == nullptr) return -1;
    for (std::int32_t k = 0; k < kNamedEntryCount; ++k) {
        if (std::strcmp(kNamedEntries[k].name, name) == 0) return k;
    }
    return -1;
}

}  // extern "C"
