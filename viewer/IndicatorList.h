// The indicator chooser's texts, read from the library's metadata entries:
// the catalogue's own caption of every number (UTF-8, as the library holds
// it) and its English title.
#pragma once

#include "zentrik/zentrik.h"

namespace zentrik::viewer {

inline constexpr int kIndicatorCount = ZENTRIK_CATALOGUE_SIZE;

// Caption of `number` (IndikatorInfo), or nullptr outside 0 .. kIndicatorCount - 1.
const char* IndicatorCaption(int number);

// English title of `number` (IndikatorInfo2), or nullptr outside the catalogue.
const char* IndicatorTitle(int number);

// Number whose caption equals `caption` byte for byte, or -1 when none does
// (the chooser's reading of text the user typed in).
int IndicatorNumberOf(const char* caption);

}  // namespace zentrik::viewer
