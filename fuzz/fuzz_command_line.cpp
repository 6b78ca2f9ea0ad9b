// The command line of `zentrik`: the input split at zero bytes into
// arguments. The tool runs in the directory that scripts/fuzz.sh prepares
// (a scratch copy of a few quote and trade files); arguments with a "/" are
// dropped, so that no file outside it is read or written. Every run must end
// with an exit code of its own (not a crash or an abort).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CliMain.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"zentrik"};
    std::string current;
    for (std::size_t i = 0; i <= size && args.size() < 10; ++i) {
        if (i == size || data[i] == 0) {
            if (current.find('/') == std::string::npos && current.find('\\') == std::string::npos) {
                args.push_back(current);
            }
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    const int code = zentrik::fuzz::RunCli(args);
    if (code < 0 || code > 125) std::abort();
    return 0;
}
