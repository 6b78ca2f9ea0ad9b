/*
 * Maps kernel descriptors to their interleaved lane runners through a fixed table, which is
 * searched by comparing descriptor addresses in order.
 */
#include "InterleavedTable.h"

namespace zentrik {
namespace {
// Only the RelativeStrength row sets sharesMoves; every other row keeps the default false.
const InterleavedKernel kInterleaved[] = {
    {&descriptors::ExponentialAverage, &interleaved::ExponentialLanes},
    {&descriptors::MacdLine, &interleaved::MacdLanes},
    {&descriptors::KaufmanAdaptiveAverage, &interleaved::KaufmanLanes},
    {&descriptors::RelativeStrength, &interleaved::StrengthLanes, true},
    {&descriptors::ParabolicSar, &interleaved::ParabolicLanes},
    {&descriptors::AverageDirectionalMovement, &interleaved::DirectionalAverageLanes},
    {&descriptors::SmoothedPlusDm, &interleaved::PlusSumLanes},
    {&descriptors::SmoothedMinusDm, &interleaved::MinusSumLanes},
    {&descriptors::MesaAdaptiveAverage, &interleaved::MesaLanes},
    {&descriptors::HilbertTrendline, &interleaved::TrendlineLanes},
};
}  // namespace

const InterleavedKernel* FindInterleaved(const KernelDescriptor* kernel) {
    for (const InterleavedKernel& entry : kInterleaved) {
        // Matches by pointer identity, so a descriptor held at another address finds nothing; with
        // duplicate rows the earliest would win.
        if (entry.kernel == kernel) return &entry;
    }
    return nullptr;
}

}  // namespace zentrik
