// `zentrik list`: prints every catalogue number with the text of the caption
// that the viewer's chooser shows for it, one per line: "<number>\t<text>".
// The captions begin with their own number ("150 - ..."); that prefix (the
// number, a hyphen and the blanks around it) is printed once, as the first
// column, and the rest of the caption is the text.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Command.h"
#include "IndicatorList.h"

namespace zentrik::cli {
namespace {

// The caption of `number` without its leading "<number> - " (blanks around
// the hyphen optional); the whole caption when it does not start so.
const char* CaptionText(int number) {
    const char* caption = viewer::IndicatorCaption(number);
    const std::string prefix = std::to_string(number);
    if (std::strncmp(caption, prefix.c_str(), prefix.size()) != 0) return caption;
    const char* p = caption + prefix.size();
    while (*p == ' ') ++p;
    if (*p != '-') return caption;
    ++p;
    while (*p == ' ') ++p;
    return p;
}

int RunList(const std::vector<std::string>& args) {
    if (!args.empty()) return Fail(kExitUsage, "list takes no arguments, got '" + args.front() + "'");
    for (int number = 0; number < viewer::kIndicatorCount; ++number) {
        if (std::printf("%d\t%s\n", number, CaptionText(number)) < 0) {
            return Fail(kExitOutput, "cannot write to standard output");
        }
    }
    if (std::fflush(stdout) != 0) return Fail(kExitOutput, "cannot write to standard output");
    return kExitOk;
}

const Registration kList{
    {"list", "list", "Print every catalogue number and its caption, one per line: NUMBER<TAB>CAPTION.", &RunList}};

}  // namespace
}  // namespace zentrik::cli
