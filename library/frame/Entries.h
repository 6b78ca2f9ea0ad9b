// The one frame routine that runs any named indicator entry.
#pragma once

#include <cstdint>

#include "registry/EntryTable.h"
#include "zentrik/zentrik.h"

namespace zentrik {

// The frame of a named entry: checks the call and the parameters against the
// descriptor's ranges (ZENTRIK_ERangeError before anything is touched),
// fills the columns the kernel reads, clears the result and runs the kernel.
std::int32_t RunNamedEntry(const NamedEntry& entry, double* result, std::int32_t count, const Bar* bars,
                           std::int32_t p1 = 0, std::int32_t p2 = 0);

}  // namespace zentrik
