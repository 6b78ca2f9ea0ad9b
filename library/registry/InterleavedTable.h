// The kernels that have an interleaved form (several histories or parameter
// sets advanced together, kernels/Interleaved.h), by descriptor.
#pragma once

#include "Descriptors.h"
#include "kernels/Interleaved.h"

namespace zentrik {

struct InterleavedKernel {
    const KernelDescriptor* kernel;
    void (*run)(const Lane* lanes, int n);
    // True when the lanes may carry shared moves (Lane::up, Lane::down).
    bool sharesMoves = false;
};

// The interleaved form of `kernel`, or null when it has none.
const InterleavedKernel* FindInterleaved(const KernelDescriptor* kernel);

}  // namespace zentrik
