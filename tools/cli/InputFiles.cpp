// Reading of the tool's input files: a bound on their size, the quote import
// over the text read, the notes on where an import stopped, and the guard
// that turns a failed allocation into an exit code.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Command.h"
#include "zentrik/zentrik.h"

namespace zentrik::cli {

namespace {

// Deleter for unique_ptr, so that every return path in ReadInputFile closes the file.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The stop note of a quote import that did not read the whole file.
void NoteImportStop(const std::string& file, const ZentrikQuoteCheck& check) {
    // Only a stop at a line without a date is reported. Any other kind of stop prints nothing.
    if (check.stop != ZENTRIK_QUOTES_NOT_A_DATE) return;
    std::fprintf(stderr,
                 "zentrik: note: %s:%lld: loading stopped at a line that does not start with a date after %d bars\n",
                 file.c_str(), static_cast<long long>(check.stopLine), static_cast<int>(check.stored));
}

// "close '1.2.3' is not a number (read as 0)" for the first malformed field.
std::string MalformedField(const ZentrikQuoteCheck& check) {
    const std::string name = check.fieldName;
    const std::string text = check.text;
    // A field numbered 1 or 2 is a date or a time, and a bad one drops the whole line. Any other
    // field is read as 0, and an empty field is reported as missing instead of quoted.
    if (check.field == 1 || check.field == 2) {
        const char* what = check.field == 1 ? "a date" : "a time of day";
        return name + " '" + text + "' is not " + what + " (the line is skipped)";
    }
    if (text.empty()) return name + " is missing (read as 0)";
    return name + " '" + text + "' is not a number (read as 0)";
}

}  // namespace

bool ReadInputFile(const std::string& file, const char* what, std::string& text, int& exitCode) {
    text.clear();
    std::FILE* raw = std::fopen(file.c_str(), "rb");
    if (raw == nullptr) {
        exitCode = Fail(kExitInput, std::string("cannot read ") + what + " '" + file + "'");
        return false;
    }
    const std::unique_ptr<std::FILE, FileCloser> in(raw);
    // The file is read in 64 KiB blocks until fread returns 0, either at end of file or on an
    // error.
    std::vector<char> block(1 << 16);
    for (;;) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), in.get());
        if (got == 0) break;
        // The size is checked before appending, so the text never grows past kMaxInputBytes. On
        // failure it is emptied.
        if (text.size() + got > kMaxInputBytes) {
            exitCode = Fail(kExitInput, std::string(what) + " '" + file + "' is larger than " +
                                            std::to_string(kMaxInputBytes >> 20) + " MiB; the tool reads no further");
            text.clear();
            return false;
        }
        text.append(block.data(), got);
    }
    // A read of 0 bytes can mean end of file or an error, and only the stream's error flag tells
    // them apart.
    if (std::ferror(in.get())) {
        exitCode = Fail(kExitInput, std::string("error while reading ") + what + " '" + file + "'");
        return false;
    }
    return true;
}

bool LoadQuoteFile(const std::string& file, const QuoteReading& reading, std::vector<Bar>& bars, int& exitCode) {
    std::string text;
    if (!ReadInputFile(file, "quote file", text, exitCode)) return false;
    // The import is run again from the start with four times the room for as long as it reports
    // being full: 4096, 16384 and so on up to 1073741824, then INT32_MAX. At INT32_MAX the bars
    // stored so far are kept.
    std::int32_t capacity = 4096;
    for (;;) {
        bars.assign(static_cast<std::size_t>(capacity), Bar{});
        ZentrikQuoteCheck check{};
        const std::int32_t status =
            ZentrikCheckQuotes(text.data(), static_cast<std::int32_t>(text.size()), reading.prn ? 1 : 0, reading.digits,
                               bars.data(), capacity, &check);
        // An out-of-memory status is rethrown as bad_alloc so that RunGuarded reports it.
        if (status == ZENTRIK_EOutOfMemory) throw std::bad_alloc();
        if (status != ZENTRIK_OK) {
            exitCode = Fail(kExitFailure, "the quote import failed with status " + std::to_string(status));
            return false;
        }
        if (check.stop == ZENTRIK_QUOTES_FULL && capacity < INT32_MAX) {
            capacity = capacity > INT32_MAX / 4 ? INT32_MAX : capacity * 4;
            continue;
        }
        // Only the stored bars are kept, which drops the zeroed slots that were never filled.
        bars.resize(static_cast<std::size_t>(check.stored));
        if (check.malformed > 0) {
            std::string more;
            // Only the first malformed field is described in detail. With 3 malformed fields the
            // line ends "(and 2 more malformed fields)".
            if (check.malformed > 1) {
                more = " (and " + std::to_string(check.malformed - 1) + " more malformed field" +
                       (check.malformed > 2 ? "s" : "") + ")";
            }
            std::fprintf(stderr, "zentrik: %s:%lld: %s%s\n", file.c_str(), static_cast<long long>(check.line),
                         MalformedField(check).c_str(), more.c_str());
            if (reading.strict) {
                exitCode = Fail(kExitInput, "quote file '" + file + "' has malformed fields (--strict)");
                return false;
            }
            std::fprintf(stderr, "zentrik: note: the file is read as the library reads it; --strict refuses it\n");
        }
        // The malformed report comes before this check, so a file where every line was skipped
        // still shows why.
        if (check.stored == 0) {
            exitCode = FailNoBars(file, reading.prn);
            return false;
        }
        NoteImportStop(file, check);
        return true;
    }
}

int RunGuarded(const Command& command, const std::vector<std::string>& args) {
    try {
        return command.run(args);
    } catch (const std::bad_alloc&) {
        // Output already printed by the command is flushed before the error message, so it is not
        // lost or interleaved.
        std::fflush(stdout);
        return Fail(kExitFailure, "out of memory");
    }
}

}  // namespace zentrik::cli
