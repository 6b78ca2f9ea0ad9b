// The metadata entries of the named entries: what each reads, which
// parameters it takes and from which bar it defines values, all read off
// the entry table and the descriptors.
#include "Metadata.h"

#include <cstring>

#include "EntryTable.h"

namespace zentrik {

void FillParameterInfo(const KernelDescriptor& kernel, const std::int32_t* values, ZentrikIndicatorInfo& info) {
    info.parameterCount = kernel.parameterCount;
    for (std::int32_t k = 0; k < 2; ++k) {
        const ParameterSpec& spec = kernel.parameters[k];
        ZentrikParameterInfo& out = info.parameters[k];
        if (k < kernel.parameterCount) {
            out = {spec.name, spec.minimum, spec.maximum, values ? values[k] : spec.value};
        } else {
            out = {nullptr, 0, 0, 0};
        }
    }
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
    FillParameterInfo(kernel, values, *info);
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
