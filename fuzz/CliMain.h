// The command-line tool compiled into a fuzz target: its main() is renamed
// zentrik_cli_main (see fuzz/CMakeLists.txt) and called once per input.
#pragma once

#include <string>
#include <vector>

int zentrik_cli_main(int argc, char** argv);

namespace zentrik::fuzz {

inline int RunCli(const std::vector<std::string>& args) {
    std::vector<std::string> copies(args);
    std::vector<char*> argv;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return zentrik_cli_main(static_cast<int>(copies.size()), argv.data());
}

}  // namespace zentrik::fuzz
