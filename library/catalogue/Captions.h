// The caption of every catalogue number (UTF-8).
#pragma once

namespace zentrik::catalogue {

// Item k is the caption of catalogue number k, for every number below
// ZENTRIK_CATALOGUE_SIZE (Captions.cpp checks the list's length against it).
extern const char* const kCaptions[];

}  // namespace zentrik::catalogue
