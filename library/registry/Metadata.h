// What the metadata entries say of a descriptor's parameters, shared by the
// named entries' metadata and the catalogue's.
#pragma once

#include <cstdint>

#include "Descriptors.h"
#include "zentrik/zentrik.h"

namespace zentrik {

// Fills info.parameterCount and info.parameters from the descriptor's specs:
// name and accepted range of each parameter, with values[k] as its value
// (the descriptor's suggested value where values is null); unused slots cleared.
// With a count of at least 1, a range that depends on the bar count (a
// window that must fit in the history) is the one accepted for `count` bars,
// the other parameters at their values.
void FillParameterInfo(const KernelDescriptor& kernel, const std::int32_t* values, ZentrikIndicatorInfo& info,
                       std::int32_t count = 0);

// From which bar named entry `index` is its own on `count` bars with
// `parameters` (null: the descriptor's values); count for parameters the
// entry refuses. *approximate gets 1 when the kernel's figure is a bound.
std::int32_t EntryStableFrom(std::int32_t index, std::int32_t count, const std::int32_t* parameters,
                             std::int32_t* approximate);

}  // namespace zentrik
