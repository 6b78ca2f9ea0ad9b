// The caption of every catalogue number (UTF-8).
#pragma once

namespace zentrik::catalogue {

inline constexpr int kCaptionCount = 461;

// Item k is the caption of catalogue number k.
extern const char* const kCaptions[kCaptionCount];

}  // namespace zentrik::catalogue
