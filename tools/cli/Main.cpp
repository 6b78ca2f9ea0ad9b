/*
 * Dispatches the zentrik command line. Subcommand files add a Command through static Registration
 * objects, which fill a registry that PrintHelp lists and main searches by name. main handles help
 * and version itself and runs every other command through RunGuarded with the arguments after its
 * name. Fail and ParseInt are the shared helpers: one prints an error and hands back its exit
 * code, the other parses integers strictly.
 */
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Command.h"

namespace zentrik::cli {
namespace {
// Being a function-local static, the registry is built on first use, so Registration constructors
// in other files can add to it during static initialisation whatever order those files are
// initialised in.
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}

void PrintHelp(std::FILE* out) {
    std::fprintf(out, "usage: zentrik COMMAND [ARGS]\n       zentrik --version\n\ncommands:\n");
    for (const Command& command : Registry()) {
        std::fprintf(out, "  zentrik %s\n", command.usage);
        // Every line of the explanation at the same indentation, whatever
        // blanks it starts with.
        const std::string help = command.help;
        std::size_t start = 0;
        // The test uses <= so the text after the last line end is printed too; a help text ending
        // in "\n" therefore ends with one empty indented line.
        while (start <= help.size()) {
            std::size_t end = help.find('\n', start);
            if (end == std::string::npos) end = help.size();
            std::size_t first = help.find_first_not_of(' ', start);
            // A line of blanks only, or one whose blank run reaches past its line end, prints as
            // an empty line instead of taking text from the next line.
            if (first == std::string::npos || first > end) first = end;
            std::fprintf(out, "      %s\n", help.substr(first, end - first).c_str());
            start = end + 1;
        }
    }
    std::fprintf(out,
                 "\nexit codes:\n"
                 "  0  success\n"
                 "  2  bad command line (unknown command or option, bad number)\n"
                 "  3  an input file is missing, unreadable or larger than 64 MiB, a quote file holds no bars,\n"
                 "     or (--strict) a field of it is malformed\n"
                 "  4  the library reported a failure, or memory ran out\n"
                 "  5  an output file could not be written\n");
}
}  // namespace

// Commands are kept in registration order, which is the order PrintHelp lists them in and main
// searches them in.
Registration::Registration(const Command& command) { Registry().push_back(command); }

const std::vector<Command>& Commands() { return Registry(); }

// The code is handed back so that callers can write return Fail(...).
int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "zentrik: %s\n", message.c_str());
    return code;
}

bool ParseInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    // This rejects range errors, text with no digits, trailing text such as "12x", and values
    // outside int. strtol skips leading whitespace and takes a sign, so " 12" and "+12" pass.
    if (errno != 0 || end == text.c_str() || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) return false;
    // value is written only on success.
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace zentrik::cli

int main(int argc, char** argv) {
    using namespace zentrik::cli;
    if (argc < 2) {
        PrintHelp(stderr);
        return kExitUsage;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintHelp(stdout);
        return kExitOk;
    }
    if (name == "--version" || name == "version") {
        // The tool's version (the header it was built with) and the library's
        // that was loaded.
        const std::int32_t library = ZentrikVersion();
        // The library version is read as major*10000 + minor*100 + patch: 10203 prints as 1.2.3.
        std::printf("zentrik %s (library %d.%d.%d)\n", ZENTRIK_VERSION, static_cast<int>(library / 10000),
                    static_cast<int>(library / 100 % 100), static_cast<int>(library % 100));
        return std::fflush(stdout) == 0 ? kExitOk : kExitOutput;
    }
    for (const Command& command : Commands()) {
        // The first command with this name runs on argv[2] onward; with argc of 2 it gets an empty
        // list.
        if (name == command.name) return RunGuarded(command, std::vector<std::string>(argv + 2, argv + argc));
    }
    return Fail(kExitUsage, "unknown command '" + name + "' (zentrik --help lists the commands)");
}
