// Which kernels have an interleaved form.
#include "Interleaved.h"

namespace zentrik {
namespace interleaved {
// Each of these runners advances the n lanes starting at lanes through one kernel together.
void ExponentialLanes(const Lane* lanes, int n);
void MacdLanes(const Lane* lanes, int n);
void KaufmanLanes(const Lane* lanes, int n);
void StrengthLanes(const Lane* lanes, int n);
void ParabolicLanes(const Lane* lanes, int n);
void DirectionalAverageLanes(const Lane* lanes, int n);
void PlusSumLanes(const Lane* lanes, int n);
void MinusSumLanes(const Lane* lanes, int n);
}  // namespace interleaved

namespace {
// Pairs each kernel descriptor with the runner for its interleaved form; a kernel missing from
// this table has no interleaved form. Only the RelativeStrength entry sets the third field.
const InterleavedKernel kInterleaved[] = {
    {&descriptors::ExponentialAverage, &interleaved::ExponentialLanes},
    {&descriptors::MacdLine, &interleaved::MacdLanes},
    {&descriptors::KaufmanAdaptiveAverage, &interleaved::KaufmanLanes},
    {&descriptors::RelativeStrength, &interleaved::StrengthLanes, true},
    {&descriptors::ParabolicSar, &interleaved::ParabolicLanes},
    {&descriptors::AverageDirectionalMovement, &interleaved::DirectionalAverageLanes},
    {&descriptors::SmoothedPlusDm, &interleaved::PlusSumLanes},
    {&descriptors::SmoothedMinusDm, &interleaved::MinusSumLanes},
};
}  // namespace

// Matches by descriptor address, not by content, scanning the table in order. The returned pointer
// refers to the static table and stays valid for the program's life.
const InterleavedKernel* FindInterleaved(const KernelDescriptor* kernel) {
    for (const InterleavedKernel& entry : kInterleaved) {
        if (entry.kernel == kernel) return &entry;
    }
    // Returned for any kernel not listed, a null kernel included, since every entry holds a real
    // descriptor's address.
    return nullptr;
}

}  // namespace zentrik
