// ZentrikReleaseMemory: gives back the working memory the calling thread
// keeps for reuse.
#include "numeric/Scratch.h"
#include "zentrik/zentrik.h"

extern "C" ZENTRIK_API void ZENTRIK_CALL ZentrikReleaseMemory(void) { zentrik::scratch::ReleaseThread(); }
