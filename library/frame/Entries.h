// The named indicator entries: one row per entry naming the descriptor of the
// kernel it runs, and the one frame routine that runs any of them.
#pragma once

#include <cstdint>

#include "kernels/Descriptors.h"
#include "zentrik/zentrik.h"

namespace zentrik {

// Where an entry lets the kernel's second output go.
enum class SecondOutput : std::uint8_t {
    None,     // the kernel has none
    Work,     // a work column of count + 5 doubles, dropped after the call
    Result,   // the result array itself (the kernel writes both into it)
    Swapped,  // the kernel's second output is the result, its first the work column
};

struct NamedEntry {
    const char* name;
    const KernelDescriptor* kernel;
    SecondOutput second = SecondOutput::None;
};

// Every named entry, in the order of the public header.
extern const NamedEntry kNamedEntries[];
extern const std::int32_t kNamedEntryCount;

// The frame of a named entry: checks the call and the parameters against the
// descriptor's ranges (ZENTRIK_ERangeError before anything is touched),
// fills the columns the kernel reads, clears the result and runs the kernel.
std::int32_t RunNamedEntry(const NamedEntry& entry, double* result, std::int32_t count, const Bar* bars,
                           std::int32_t p1 = 0, std::int32_t p2 = 0);

}  // namespace zentrik
