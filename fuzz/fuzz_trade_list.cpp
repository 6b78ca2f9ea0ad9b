// The trade-list reader of `zentrik evaluate` over fuzzer-chosen files: it
// must end with one of the tool's exit codes (0 to 5), never crash.
#include <cstdint>
#include <cstdlib>

#include "CliMain.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = zentrik::fuzz::ScratchPath("trades.csv");
    if (!zentrik::fuzz::WriteFile(path, data, size)) return 0;
    const int code = zentrik::fuzz::RunCli({"zentrik", "evaluate", path});
    if (code < 0 || code > 5) std::abort();
    return 0;
}
