// `zentrik list`: every catalogue number with its caption, one per line:
// "<number>\t<text>", read from the library's metadata. The captions begin
// with their own number ("150 - ..."); that prefix (the number, a hyphen and
// the blanks around it) is printed once, as the first column.
// `zentrik list --english`: "<number>\t<English title>" instead.
// `zentrik list --json [--count N]`: everything the library says of every
// catalogue number and every named entry, as one JSON document.
// `zentrik show N|NAME [--count N]`: one catalogue number or named entry in
// full, texts, parameters and first bar, for reading.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Command.h"

namespace zentrik::cli {
namespace {

// A JSON string literal of UTF-8 text.
std::string Json(const char* text) {
    // The output is built byte by byte. Bytes from 0x80 up reach the last branch unchanged, so
    // UTF-8 sequences stay whole.
    std::string out = "\"";
    // A null pointer is written as the empty literal "".
    for (const char* p = text ? text : ""; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            // The six characters and the terminator fit in the 8 bytes.
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// The names follow the table's order: open, high, low, close, time. Bits outside these five are
// ignored, and a mask of 0 gives "[]".
std::string InputsJson(uint32_t inputs) {
    static const struct {
        uint32_t bit;
        const char* name;
    } kInputs[] = {{ZENTRIK_INPUT_OPEN, "open"},
                   {ZENTRIK_INPUT_HIGH, "high"},
                   {ZENTRIK_INPUT_LOW, "low"},
                   {ZENTRIK_INPUT_CLOSE, "close"},
                   {ZENTRIK_INPUT_TIME, "time"}};
    std::string out = "[";
    for (const auto& input : kInputs) {
        if ((inputs & input.bit) == 0) continue;
        // out holds only "[" until the first name is added, so its size tells the first name from
        // later ones: open|close gives ["open", "close"].
        if (out.size() > 1) out += ", ";
        out += Json(input.name);
    }
    return out + "]";
}

std::string InfoJson(const ZentrikIndicatorInfo2& full) {
    const ZentrikIndicatorInfo& info = full.info;
    std::string out =
        "{\"name\": " + Json(info.name) + ", \"caption\": " + Json(info.caption) + ", \"kernel\": " + Json(info.kernel);
    if (info.number >= 0) out += ", \"number\": " + std::to_string(info.number);
    out += ", \"inputs\": " + InputsJson(info.inputs) + ", \"parameters\": [";
    // Parameters keep the library's order; a parameterCount of 0 gives an empty array.
    for (int32_t k = 0; k < info.parameterCount; ++k) {
        const ZentrikParameterInfo& p = info.parameters[k];
        if (k > 0) out += ", ";
        out += "{\"name\": " + Json(p.name) + ", \"minimum\": " + std::to_string(p.minimum) +
               ", \"maximum\": " + std::to_string(p.maximum) + ", \"value\": " + std::to_string(p.value) + "}";
    }
    // firstBar and stableFrom are the values the library gave for the bar count passed to
    // IndikatorInfo2 or EntryInfo2. A nonzero stableIsApproximate is written as true.
    return out + "], \"firstBar\": " + std::to_string(info.firstBar) +
           ", \"stableFrom\": " + std::to_string(full.stableFrom) +
           ", \"stableIsApproximate\": " + (full.stableIsApproximate != 0 ? "true" : "false") +
           ", \"title\": " + Json(full.title) + ", \"description\": " + Json(full.description) + "}";
}

// The caption without its leading "<number> - " (blanks around the hyphen
// optional); the whole caption when it does not start so.
const char* CaptionText(int number, const char* caption) {
    // Example: number 150 with caption "150 - Foo" matches "150", skips the blanks, takes the
    // hyphen, skips blanks again and returns a pointer to "Foo" inside the caption itself, so the
    // result lives only as long as the caption.
    const std::string prefix = std::to_string(number);
    // The match is textual: number 15 also matches "150 - Foo", but the '0' that follows is
    // neither a blank nor a hyphen, so the whole caption comes back.
    if (std::strncmp(caption, prefix.c_str(), prefix.size()) != 0) return caption;
    const char* p = caption + prefix.size();
    while (*p == ' ') ++p;
    // A number that no hyphen follows, as in "150 Foo", leaves the caption whole.
    if (*p != '-') return caption;
    ++p;
    while (*p == ' ') ++p;
    return p;
}

// The whole document is built in memory before anything is written. A metadata failure part-way
// therefore puts nothing on standard output, only the error message.
int PrintJson(int count) {
    std::string out = "{\n  \"count\": " + std::to_string(count) + ",\n  \"catalogue\": [\n";
    // A comma follows every element but the last; IndikatorCount() is asked again at each step to
    // find the last one.
    for (int32_t number = 0; number < IndikatorCount(); ++number) {
        ZentrikIndicatorInfo2 info;
        if (IndikatorInfo2(number, count, &info, sizeof info) != ZENTRIK_OK) {
            return Fail(kExitFailure, "metadata unavailable");
        }
        out += "    " + InfoJson(info) + (number + 1 < IndikatorCount() ? ",\n" : "\n");
    }
    out += "  ],\n  \"entries\": [\n";
    for (int32_t index = 0; index < EntryCount(); ++index) {
        ZentrikIndicatorInfo2 info;
        // Named entries are read by index with a null third argument, on the same bar count as the
        // catalogue.
        if (EntryInfo2(index, count, nullptr, &info, sizeof info) != ZENTRIK_OK) {
            return Fail(kExitFailure, "metadata unavailable");
        }
        out += "    " + InfoJson(info) + (index + 1 < EntryCount() ? ",\n" : "\n");
    }
    out += "  ]\n}\n";
    // fputs signals failure with a negative value, and the flush brings out buffered write errors
    // before the exit code is chosen.
    if (std::fputs(out.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        return Fail(kExitOutput, "cannot write to standard output");
    }
    return kExitOk;
}

// All arguments are read before their combinations are checked, so the order of the flags does not
// matter. A repeated flag just sets it again, and the last --count wins.
int RunList(const std::vector<std::string>& args) {
    bool json = false;
    bool counted = false;
    bool english = false;
    // The default is 1001 bars when --count is not given; RunShow uses the same default.
    int count = 1001;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--english") {
            english = true;
        } else if (args[i] == "--count") {
            if (i + 1 >= args.size()) return Fail(kExitUsage, "--count needs a number of bars");
            // ++i consumes the value, so the loop never sees it as an argument. ParseInt rejects
            // anything that is not a whole int, and "--count 0" fails the lower bound.
            if (!ParseInt(args[++i], count) || count < 1) {
                return Fail(kExitUsage, "--count takes a whole number of bars from 1, got '" + args[i] + "'");
            }
            counted = true;
        } else {
            return Fail(kExitUsage, "unknown argument '" + args[i] + "' (list takes --english, --json and --count N)");
        }
    }
    // The plain list prints captions only, which do not depend on the bars.
    if (counted && !json) return Fail(kExitUsage, "--count N applies to --json only (first bars on N bars)");
    if (english && json)
        return Fail(kExitUsage, "--english applies to the plain list only (--json carries the titles)");
    // The JSON path handles the whole output itself, including the flush and its exit code.
    if (json) return PrintJson(count);
    // count is 1001 here in every case, because --count without --json was refused above; only the
    // caption or title is printed.
    for (int32_t number = 0; number < IndikatorCount(); ++number) {
        ZentrikIndicatorInfo2 info;
        if (IndikatorInfo2(number, count, &info, sizeof info) != ZENTRIK_OK) {
            return Fail(kExitFailure, "metadata unavailable");
        }
        // Without --english the caption loses its own number prefix, so "150 - Foo" prints as
        // "150\tFoo". With --english the title is printed as it stands.
        const char* text = english ? info.title : CaptionText(number, info.info.caption);
        // Each line is checked as it is written, so a write failure stops the list at that number.
        if (std::printf("%d\t%s\n", number, text) < 0) {
            return Fail(kExitOutput, "cannot write to standard output");
        }
    }
    if (std::fflush(stdout) != 0) return Fail(kExitOutput, "cannot write to standard output");
    return kExitOk;
}

// This reuses InputsJson and drops its quotes and brackets: open|close gives "open, close". An
// empty mask, whose JSON is "[]", gives "none".
std::string InputsText(uint32_t inputs) {
    std::string text = InputsJson(inputs);
    std::string out;
    for (const char c : text) {
        if (c != '"' && c != '[' && c != ']') out += c;
    }
    return out.empty() ? "none" : out;
}

// INT32_MIN and INT32_MAX mark an open end: minimum 1 with maximum INT32_MAX reads "1 and above",
// and both ends open read "any value".
std::string RangeText(const ZentrikParameterInfo& p) {
    if (p.minimum == INT32_MIN && p.maximum == INT32_MAX) return "any value";
    if (p.maximum == INT32_MAX) return std::to_string(p.minimum) + " and above";
    if (p.minimum == INT32_MIN) return "up to " + std::to_string(p.maximum);
    return std::to_string(p.minimum) + " .. " + std::to_string(p.maximum);
}

// One positional N or NAME is taken from anywhere among the arguments; a second positional fails
// with kExitUsage.
int RunShow(const std::vector<std::string>& args) {
    std::string which;
    int count = 1001;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--count" && i + 1 < args.size()) {
            if (!ParseInt(args[++i], count) || count < 1) {
                return Fail(kExitUsage, "--count takes a whole number of bars from 1, got '" + args[i] + "'");
            }
        } else if (which.empty()) {
            which = args[i];
        } else {
            return Fail(kExitUsage, "unknown argument '" + args[i] + "' (show takes N or NAME and --count N)");
        }
    }
    if (which.empty()) return Fail(kExitUsage, "usage: zentrik show N|NAME [--count N]");
    ZentrikIndicatorInfo2 full;
    int number = -1;
    // Any text that parses as an int is taken as a catalogue number, so a numeric word never
    // reaches the entry lookup. Everything else is looked up as an entry name.
    if (ParseInt(which, number)) {
        // The range is checked before the lookup, so "-1" or a number past the catalogue exits
        // with kExitUsage. The message names the valid range: with IndikatorCount() of 461 it
        // reads 0-460.
        if (number < 0 || number >= IndikatorCount()) {
            return Fail(kExitUsage, "number " + which + " is out of range 0-" + std::to_string(IndikatorCount() - 1));
        }
        if (IndikatorInfo2(number, count, &full, sizeof full) != ZENTRIK_OK) {
            return Fail(kExitFailure, "metadata unavailable");
        }
    } else {
        // A negative index means no entry has this name.
        const int32_t index = EntryIndex(which.c_str());
        if (index < 0) {
            return Fail(kExitUsage, "no catalogue number or named entry '" + which +
                                        "' (zentrik list shows the numbers, zentrik list --json the entries)");
        }
        if (EntryInfo2(index, count, nullptr, &full, sizeof full) != ZENTRIK_OK) {
            return Fail(kExitFailure, "metadata unavailable");
        }
    }
    const ZentrikIndicatorInfo& info = full.info;
    std::string out;
    // A catalogue number is shown with its title and caption and is called through Indikator with
    // that number. A named entry has a number below 0 and is called by its own name, with its
    // parameter names listed.
    if (info.number >= 0) {
        out += std::to_string(info.number) + ": " + full.title + "\n";
        out += "caption:     " + std::string(info.caption) + "\n";
        out += "call:        Indikator(" + std::to_string(info.number) + ", result, count, bars)\n";
    } else {
        out += std::string(full.title) + "\n";
        out += "call:        " + std::string(info.name) + "(result, count, bars";
        for (int32_t k = 0; k < info.parameterCount; ++k) out += std::string(", ") + info.parameters[k].name;
        out += ")\n";
    }
    out += "kernel:      " + std::string(info.kernel) + "\n";
    out += "inputs:      " + InputsText(info.inputs) + "\n";
    for (int32_t k = 0; k < info.parameterCount; ++k) {
        const ZentrikParameterInfo& p = info.parameters[k];
        out += "parameter:   " + std::string(p.name) + " = " + std::to_string(p.value) + " (accepted: " + RangeText(p) +
               ")\n";
    }
    // first bar and stable from both hold for count bars, so --count changes them.
    out += "first bar:   " + std::to_string(info.firstBar) + " on " + std::to_string(count) + " bars\n";
    out += "stable from: " + std::to_string(full.stableFrom) +
           (full.stableIsApproximate != 0 ? " (a recursion or a state: its start has faded to 2^-30 there)"
                                          : " (exact: nothing earlier changes the value there)") +
           "\n\n";
    out += std::string(full.description) + "\n";
    // The whole text goes out in one write followed by a flush, and any failure of either gives
    // kExitOutput.
    if (std::fputs(out.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        return Fail(kExitOutput, "cannot write to standard output");
    }
    return kExitOk;
}

// Namespace-scope Registration objects add these commands to the registry during static
// initialisation. PrintHelp prints each help line with its leading blanks removed.
const Registration kShow{{"show", "show N|NAME [--count N]",
                          "Print one catalogue number (N) or named entry (NAME, e.g. RSI) in full: English title,\n"
                          "caption, kernel, inputs, parameters with their accepted ranges, first defined bar and\n"
                          "the first bar whose value is the indicator's own (stable from) on N bars (default\n"
                          "1001), and the English description.",
                          &RunShow}};

const Registration kList{{"list", "list [--english] [--json [--count N]]",
                          "Print every catalogue number and its caption, one per line: NUMBER<TAB>CAPTION.\n"
                          "--english: NUMBER<TAB>English title instead.\n"
                          "--json: every catalogue number and named entry with its kernel, inputs, parameters\n"
                          "(name, accepted range, value), first defined bar (firstBar) and first bar whose value\n"
                          "is its own (stableFrom, stableIsApproximate) on N bars (--count, default 1001; only\n"
                          "with --json), English title and description.",
                          &RunList}};

}  // namespace
}  // namespace zentrik::cli
