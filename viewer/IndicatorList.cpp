// The viewer's indicator chooser: captions and titles come through the
// library's public metadata entries, so the viewer compiles no library source.
#include "IndicatorList.h"

#include <cstring>

namespace zentrik::viewer {

const char* IndicatorCaption(int number) {
    ZentrikIndicatorInfo info;
    if (IndikatorInfo(number, 1, &info) != ZENTRIK_OK) return nullptr;
    return info.caption;
}

const char* IndicatorTitle(int number) {
    ZentrikIndicatorInfo2 info;
    if (IndikatorInfo2(number, 1, &info, sizeof info) != ZENTRIK_OK) return nullptr;
    return info.title;
}

int IndicatorNumberOf(const char* caption) {
    if (caption == nullptr) return -1;
    for (int k = 0; k < kIndicatorCount; ++k) {
        const char* known = IndicatorCaption(k);
        if (known != nullptr && std::strcmp(known, caption) == 0) return k;
    }
    return -1;
}

}  // namespace zentrik::viewer
