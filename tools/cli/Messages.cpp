// Messages and texts shared by the subcommands: catalogue numbers and quote
// options on the command line, quote files that hold no bars, numbers and
// bar times as text.
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>

#include "Command.h"

namespace zentrik::cli {
namespace {

// True for an optional minus sign followed by decimal digits only.
bool LooksLikeInteger(const std::string& text) {
    std::size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (i >= text.size()) return false;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

// The first line of a file, at most `limit` bytes of it, without its line
// end; empty when the file cannot be read or starts with a line end.
std::string FirstLine(const std::string& file, std::size_t limit) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    char c = 0;
    while (line.size() < limit && in.get(c) && c != '\n' && c != '\r') line += c;
    return line;
}

// A line of printable text with a letter in it that does not start with a
// digit: a column header such as "Date,Time,Open,High,Low,Close,Volume" or
// "<DATE>,<TIME>,...".
bool LooksLikeHeader(const std::string& line) {
    bool letter = false;
    for (const char c : line) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t') return false;  // control characters: not text
        if (std::isalpha(u)) letter = true;
    }
    return letter && !line.empty() && !std::isdigit(static_cast<unsigned char>(line[0]));
}

}  // namespace

bool ParseIndicatorNumber(const std::string& text, int& number, int& exitCode) {
    const std::string range = "0-" + std::to_string(ZENTRIK_CATALOGUE_SIZE - 1);
    if (!LooksLikeInteger(text)) {
        exitCode = Fail(kExitUsage, "bad indicator number '" + text + "' (a whole number " + range + ")");
        return false;
    }
    if (!ParseInt(text, number) || number < 0 || number >= ZENTRIK_CATALOGUE_SIZE) {
        exitCode = Fail(kExitUsage, "number " + text + " is out of range " + range);
        return false;
    }
    return true;
}

bool LooksLikeOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1]));
}

bool TakeQuoteOption(const std::vector<std::string>& args, std::size_t& i, QuoteReading& reading, int& exitCode) {
    const std::string& arg = args[i];
    if (arg == "--prn") {
        reading.prn = true;
        return true;
    }
    if (arg == "--strict") {
        reading.strict = true;
        return true;
    }
    if (arg != "--digits" && arg.rfind("--digits=", 0) != 0) return false;
    std::string value;
    if (arg == "--digits") {
        if (i + 1 >= args.size()) {
            exitCode = Fail(kExitUsage, "--digits needs a number");
            return true;
        }
        value = args[++i];
    } else {
        value = arg.substr(9);
    }
    if (!ParseInt(value, reading.digits)) {
        exitCode = Fail(kExitUsage, "bad number of digits '" + value + "'");
        return true;
    }
    if (reading.digits < 0 || reading.digits > 5) {
        std::fprintf(stderr, "zentrik: warning: --digits %d is outside 0-5: prices are read unrounded\n",
                     reading.digits);
    }
    return true;
}

std::string FormatNumber(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string FormatBarTime(double time) {
    char text[32];
    return ZentrikBarTimeText(time, text, sizeof text) < 0 ? std::string("invalid") : std::string(text);
}

int FinishOutput() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) return Fail(kExitOutput, "cannot write the output");
    return kExitOk;
}

int FailNoBars(const std::string& file, bool prn) {
    std::string message = "quote file '" + file + "' holds no bars";
    const std::string first = FirstLine(file, 80);
    if (!prn && LooksLikeHeader(first)) {
        message += ": its first line '" + first +
                   "' looks like a header, and a CSV file is read up to its first line that does not start "
                   "with a digit (remove the header line, or read a PRN file with --prn)";
    } else if (first.empty()) {
        message += " (the file is empty or starts with an empty line)";
    } else {
        message += prn ? " (a PRN file is a header line, then lines such as 20090102,0800,o,h,l,c,v)"
                       : " (a CSV file has lines such as 2009.01.02,08:00,o,h,l,c,v)";
    }
    return Fail(kExitInput, message);
}

}  // namespace zentrik::cli
