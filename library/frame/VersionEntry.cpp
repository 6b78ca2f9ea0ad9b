// ZentrikVersion: the version this library was built as, from the public
// header's macros (which the build checks against the project version).
#include "zentrik/zentrik.h"

static_assert(ZENTRIK_VERSION_MINOR < 100 && ZENTRIK_VERSION_PATCH < 100, "two decimal digits each");

extern "C" ZENTRIK_API int32_t ZENTRIK_CALL ZentrikVersion(void) {
    return ZENTRIK_VERSION_MAJOR * 10000 + ZENTRIK_VERSION_MINOR * 100 + ZENTRIK_VERSION_PATCH;
}
