/*
 * Expands the entry list into the named entry table, with all three row kinds through one row
 * macro, then counts its rows.
 */
#include "EntryTable.h"

namespace zentrik {

// The name is stringised, so each entry's name is the identifier as the list spells it.
#define ZENTRIK_ENTRY_ROW(name, descriptor, second) {#name, &descriptor, SecondOutput::second},
const NamedEntry kNamedEntries[] = {ZENTRIK_NAMED_ENTRIES(ZENTRIK_ENTRY_ROW, ZENTRIK_ENTRY_ROW, ZENTRIK_ENTRY_ROW)};
#undef ZENTRIK_ENTRY_ROW
const std::int32_t kNamedEntryCount = static_cast<std::int32_t>(sizeof kNamedEntries / sizeof kNamedEntries[0]);

}  // namespace zentrik
