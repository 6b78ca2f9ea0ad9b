// The directional-movement and parabolic entries on 1,001 and 1,000,000 bars.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "EntryBench.h"

namespace {

// Initializing this constant registers the entries before the runner starts; its value goes
// unused. The lambdas capture nothing, so they convert to TimedEntry's function pointer, and ADX
// and SAR match that signature as they stand.
const bool kRegistered = zentrik::bench::RegisterEntries({
    {"BM_AvgDirMov", [](double* r, std::int32_t n, const Bar* b) { return AvgDirMov(r, n, b, 14); }},
    {"BM_DMI", [](double* r, std::int32_t n, const Bar* b) { return DMI(r, n, b, 14); }},
    {"BM_ADX", ADX},
    {"BM_PlusDM", [](double* r, std::int32_t n, const Bar* b) { return PlusDM(r, n, b, 14); }},
    {"BM_MinusDM", [](double* r, std::int32_t n, const Bar* b) { return MinusDM(r, n, b, 14); }},
    {"BM_Parabolic", [](double* r, std::int32_t n, const Bar* b) { return Parabolic(r, n, b, 21); }},
    {"BM_SAR", SAR},
});

}  // namespace
