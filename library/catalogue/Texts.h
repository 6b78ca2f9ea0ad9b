// English titles and descriptions of every catalogue number and every named
// entry. The captions (Captions.cpp) stay the system's own texts; these are
// written beside them for readers of English, once per family where a family
// differs only in its parameters.
#pragma once

#include <cstdint>

namespace zentrik::catalogue {

// The title ("Simple moving average of the close, 3 bars") and the
// description of catalogue number `number`; null outside 0 .. 460. The texts
// live as long as the library is loaded.
const char* NumberTitle(std::int32_t number);
const char* NumberDescription(std::int32_t number);

// The same for the named entry `index` (the order of the public header);
// null outside the entries.
const char* EntryTitle(std::int32_t index);
const char* EntryDescription(std::int32_t index);

}  // namespace zentrik::catalogue
