// Subcommands of the `zentrik` tool. Each source in this folder defines one
// or more commands and registers them with a static Registration object:
//
//   static const zentrik::cli::Registration kList{
//       {"list", "list", "Print number and caption of every catalogue entry.", &RunList}};
//
// The dispatcher prints the usage lines of all commands for --help.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "zentrik/zentrik.h"

namespace zentrik::cli {

// Exit codes shared by all commands.
enum ExitCode : int {
    kExitOk = 0,
    kExitUsage = 2,    // bad command line: unknown command or option, bad number
    kExitInput = 3,    // an input file is missing or unreadable, holds no bars, or (--strict) a bad field
    kExitFailure = 4,  // the library reported a failure
    kExitOutput = 5,   // an output file could not be written
};

struct Command {
    const char* name;                                  // first word on the command line
    const char* usage;                                 // synopsis, e.g. "indicator N FILE [--digits D] [--prn]"
    const char* help;                                  // lines of explanation, separated by '\n' (--help indents each)
    int (*run)(const std::vector<std::string>& args);  // args after the name
};

class Registration {
public:
    explicit Registration(const Command& command);
};

const std::vector<Command>& Commands();

// Prints "zentrik: <message>" to standard error and returns `code`.
int Fail(int code, const std::string& message);

// Parses a whole decimal integer; false for anything else.
bool ParseInt(const std::string& text, int& value);

// Parses a catalogue number (0 .. ZENTRIK_CATALOGUE_SIZE - 1). False, with
// the message printed ("number -1 is out of range 0-460", "bad indicator
// number 'x1' ...") and exitCode set to kExitUsage, for anything else.
bool ParseIndicatorNumber(const std::string& text, int& number, int& exitCode);

// Reports a quote file that loaded without a bar (exit code kExitInput),
// naming a first line that looks like a column header as the likely cause.
int FailNoBars(const std::string& file, bool prn);

// Input files (quotes, trades) are read into memory up to this many bytes;
// a longer file (or an endless one such as /dev/zero) is refused unread
// beyond the bound.
inline constexpr std::size_t kMaxInputBytes = std::size_t{64} << 20;

// Reads the whole of `file` into `text`. False, with the message printed and
// exitCode set to kExitInput, when it cannot be read or exceeds
// kMaxInputBytes. `what` names the file in messages ("quote file").
bool ReadInputFile(const std::string& file, const char* what, std::string& text, int& exitCode);

// How a quote file is read: the import's rounding digits, its form and
// whether a malformed field fails the command.
struct QuoteReading {
    int digits = 4;
    bool prn = false;
    bool strict = false;
};

// Takes the quote options --digits D, --prn and --strict at args[i]
// (advancing i past a value). Returns false when args[i] is none of them;
// when it is one but malformed, sets exitCode (the message printed).
// --digits outside 0-5 is accepted with a warning: prices are then read
// unrounded.
bool TakeQuoteOption(const std::vector<std::string>& args, std::size_t& i, QuoteReading& reading, int& exitCode);

// The usage text of the quote options.
inline constexpr const char* kQuoteOptionsUsage = "[--digits D] [--prn] [--strict]";

// Loads the whole quote file, growing the buffer until the import stops
// short of its capacity. False, with the message printed and exitCode set,
// when the file cannot be read or holds no bar (FailNoBars), or when
// --strict is given and a field is malformed. A malformed field (a price
// that is not a number, read as 0; a date that is not one, its record
// skipped) is reported on standard error as
// "FILE:LINE: close '1.2.3' is not a number (read as 0)". When the
// import stops before the end of the file (a header or a line of text) a
// note with the line number goes to standard error.
bool LoadQuoteFile(const std::string& file, const QuoteReading& reading, std::vector<Bar>& bars, int& exitCode);

// The shortest text that reads back as the same double.
std::string FormatNumber(double value);

// "YYYY.MM.DD HH:MM" of a bar time, "invalid" for a value that is none.
std::string FormatBarTime(double time);

// Flushes standard output; kExitOutput (message printed) when that fails.
int FinishOutput();

// True for an argument that looks like an option ("-x", "--name"), not a
// negative number.
bool LooksLikeOption(const std::string& arg);

// Runs a command; a failed allocation anywhere in it exits kExitFailure
// with a message instead of ending the program abnormally.
int RunGuarded(const Command& command, const std::vector<std::string>& args);

}  // namespace zentrik::cli
