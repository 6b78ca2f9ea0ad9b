// Every named indicator entry of the public header behind one call shape,
// for tests and fuzz targets that drive all of them. A new entry is one
// more line in its list.
#pragma once

#include <cstdint>
#include <span>

#include "zentrik/zentrik.h"

namespace zentrik::testing {

using UniformEntryFn = std::int32_t (*)(double* result, std::int32_t count, const Bar* bars, std::int32_t first,
                                        std::int32_t second);

struct NamedEntry {
    const char* name;
    int parameters;  // 0, 1 or 2 ints after the bars
    UniformEntryFn call;
};

#define ZENTRIK_ENTRY_0(name)                                                                         \
    NamedEntry{#name, 0, +[](double* r, std::int32_t n, const Bar* b, std::int32_t, std::int32_t) { \
                   return name(r, n, b);                                                             \
               }}
#define ZENTRIK_ENTRY_1(name)                                                                          \
    NamedEntry{#name, 1, +[](double* r, std::int32_t n, const Bar* b, std::int32_t p, std::int32_t) { \
                   return name(r, n, b, p);                                                           \
               }}
#define ZENTRIK_ENTRY_2(name)                                                                            \
    NamedEntry{#name, 2, +[](double* r, std::int32_t n, const Bar* b, std::int32_t p, std::int32_t q) { \
                   return name(r, n, b, p, q);                                                          \
               }}

inline const NamedEntry kNamedEntries[] = {
    ZENTRIK_ENTRY_0(TypPrice), ZENTRIK_ENTRY_0(Rasmax),    ZENTRIK_ENTRY_0(WILL),     ZENTRIK_ENTRY_0(Osnovn),
    ZENTRIK_ENTRY_0(ADX),      ZENTRIK_ENTRY_0(SAR),       ZENTRIK_ENTRY_0(KAMA),     ZENTRIK_ENTRY_0(MAMA),
    ZENTRIK_ENTRY_0(Regress),  ZENTRIK_ENTRY_0(TSF),       ZENTRIK_ENTRY_0(UgolLog),  ZENTRIK_ENTRY_0(TrendMode),
    ZENTRIK_ENTRY_1(Srednee),  ZENTRIK_ENTRY_1(SredneeX),  ZENTRIK_ENTRY_1(SredneeW), ZENTRIK_ENTRY_1(PCR),
    ZENTRIK_ENTRY_1(Momentum), ZENTRIK_ENTRY_1(RSI),       ZENTRIK_ENTRY_1(CG),       ZENTRIK_ENTRY_1(CGO),
    ZENTRIK_ENTRY_1(AvgDirMov), ZENTRIK_ENTRY_1(DMI),      ZENTRIK_ENTRY_1(PlusDM),   ZENTRIK_ENTRY_1(MinusDM),
    ZENTRIK_ENTRY_1(Parabolic), ZENTRIK_ENTRY_1(Prognoz),  ZENTRIK_ENTRY_1(Trend),    ZENTRIK_ENTRY_1(Svecha),
    ZENTRIK_ENTRY_2(StochOsc), ZENTRIK_ENTRY_2(MACD),      ZENTRIK_ENTRY_2(CCI),
    ZENTRIK_ENTRY_1(Mediana),  ZENTRIK_ENTRY_1(FishTrans), ZENTRIK_ENTRY_2(TSI),      ZENTRIK_ENTRY_1(Volatil),
    ZENTRIK_ENTRY_0(IAC),      ZENTRIK_ENTRY_0(BrainTrend1), ZENTRIK_ENTRY_0(BrainTrend2),
    ZENTRIK_ENTRY_2(JMA),      ZENTRIK_ENTRY_0(WSO),       ZENTRIK_ENTRY_1(ARoondMin), ZENTRIK_ENTRY_1(ARoondMax),
    ZENTRIK_ENTRY_1(Keltner),  ZENTRIK_ENTRY_0(Ultima),    ZENTRIK_ENTRY_0(WPR),      ZENTRIK_ENTRY_0(WCLPrice),
    ZENTRIK_ENTRY_0(DX),       ZENTRIK_ENTRY_0(Fractal),   ZENTRIK_ENTRY_0(TrendTrigger), ZENTRIK_ENTRY_0(Murash),
    ZENTRIK_ENTRY_1(ASCTrend),
};

#undef ZENTRIK_ENTRY_0
#undef ZENTRIK_ENTRY_1
#undef ZENTRIK_ENTRY_2

inline std::span<const NamedEntry> NamedEntries() { return kNamedEntries; }

// Indikator in the same shape: `first` is the catalogue number.
inline std::int32_t CallCatalogue(double* result, std::int32_t count, const Bar* bars, std::int32_t number,
                                  std::int32_t) {
    return Indikator(number, result, count, bars);
}

}  // namespace zentrik::testing
