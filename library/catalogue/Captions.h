// The caption of every catalogue number (UTF-8). Self-contained: the viewer
// compiles Captions.cpp in beside the two entries it binds.
#pragma once

namespace zentrik::catalogue {

// As many as the catalogue has numbers (ZENTRIK_CATALOGUE_SIZE, which the
// catalogue checks this against); Captions.cpp checks its list against it.
inline constexpr int kCaptionCount = 461;

// Item k is the caption of catalogue number k.
extern const char* const kCaptions[];

}  // namespace zentrik::catalogue
