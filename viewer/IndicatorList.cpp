// The viewer's indicator chooser: the catalogue's captions, which the viewer
// compiles in from library/catalogue/Captions.cpp (it binds no entry for them).
#include "IndicatorList.h"

#include <cstring>

#include "../library/catalogue/Captions.h"

namespace zentrik::viewer {

static_assert(kIndicatorCount == catalogue::kCaptionCount, "one caption per catalogue number");


const char* IndicatorCaption(int number) {
    if (number < 0 || number >= kIndicatorCount) return nullptr;
    return catalogue::kCaptions[number];
}

int IndicatorNumberOf(const char* caption) {
    if (caption == nullptr) return -1;
    for (int k = 0; k < kIndicatorCount; ++k) {
        if (std::strcmp(catalogue::kCaptions[k], caption) == 0) return k;
    }
    return -1;
}

}  // namespace zentrik::viewer
