// Every named indicator entry behind one call shape, for tests and fuzz
// targets that drive all of them: expanded from the library's entry table
// (registry/EntryTable.h), in its order, each row calling the exported
// function of its name with as many parameters as the row declares. A test
// checks the rows against EntryCount and EntryInfo.
#pragma once

#include <cstdint>
#include <span>

#include "registry/EntryTable.h"
#include "zentrik/zentrik.h"

namespace zentrik::testing {

using UniformEntryFn = std::int32_t (*)(double* result, std::int32_t count, const Bar* bars, std::int32_t first,
                                        std::int32_t second);

struct NamedEntry {
    const char* name;
    int parameters;  // 0, 1 or 2 ints after the bars
    UniformEntryFn call;
};

#define ZENTRIK_TEST_ENTRY_0(name, descriptor, second) \
    NamedEntry{#name, 0,                               \
               +[](double* r, std::int32_t n, const Bar* b, std::int32_t, std::int32_t) { return ::name(r, n, b); }},
#define ZENTRIK_TEST_ENTRY_1(name, descriptor, second)                                                \
    NamedEntry{#name, 1, +[](double* r, std::int32_t n, const Bar* b, std::int32_t p, std::int32_t) { \
                   return ::name(r, n, b, p);                                                         \
               }},
#define ZENTRIK_TEST_ENTRY_2(name, descriptor, second)                                                  \
    NamedEntry{#name, 2, +[](double* r, std::int32_t n, const Bar* b, std::int32_t p, std::int32_t q) { \
                   return ::name(r, n, b, p, q);                                                        \
               }},

inline const NamedEntry kNamedEntries[] = {
    ZENTRIK_NAMED_ENTRIES(ZENTRIK_TEST_ENTRY_0, ZENTRIK_TEST_ENTRY_1, ZENTRIK_TEST_ENTRY_2)};

#undef ZENTRIK_TEST_ENTRY_0
#undef ZENTRIK_TEST_ENTRY_1
#undef ZENTRIK_TEST_ENTRY_2

inline std::span<const NamedEntry> NamedEntries() { return kNamedEntries; }

// Indikator in the same shape: `first` is the catalogue number.
inline std::int32_t CallCatalogue(double* result, std::int32_t count, const Bar* bars, std::int32_t number,
                                  std::int32_t) {
    return Indikator(number, result, count, bars);
}

}  // namespace zentrik::testing
