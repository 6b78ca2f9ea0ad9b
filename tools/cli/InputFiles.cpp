// Reading of the tool's input files: a bound on their size, the quote import
// over the text read, the notes on where an import stopped, and the guard
// that turns a failed allocation into an exit code.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Command.h"
#include "quotes/QuoteImport.h"
#include "zentrik/zentrik.h"

namespace zentrik::cli {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The stop note of a quote import that did not read the whole file.
void NoteImportStop(const std::string& file, const quotes::ImportReport& report) {
    const std::string where = file + ":" + std::to_string(report.line) + ": ";
    const std::string stored = " after " + std::to_string(report.stored) + " bars";
    switch (report.stop) {
        case quotes::ImportStop::kNotADigit:
            std::fprintf(stderr, "zentrik: note: %sloading stopped at a line that does not start with a date%s\n",
                         where.c_str(), stored.c_str());
            break;
        case quotes::ImportStop::kCapacity:
            std::fprintf(stderr, "zentrik: note: %sloading stopped, the buffer is full%s\n", where.c_str(),
                         stored.c_str());
            break;
        case quotes::ImportStop::kEndOfText:
        case quotes::ImportStop::kReadError:
            break;
    }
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
    std::vector<char> block(1 << 16);
    for (;;) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), in.get());
        if (got == 0) break;
        if (text.size() + got > kMaxInputBytes) {
            exitCode = Fail(kExitInput, std::string(what) + " '" + file + "' is larger than " +
                                            std::to_string(kMaxInputBytes >> 20) +
                                            " MiB; the tool reads no further");
            text.clear();
            return false;
        }
        text.append(block.data(), got);
    }
    if (std::ferror(in.get())) {
        exitCode = Fail(kExitInput, std::string("error while reading ") + what + " '" + file + "'");
        return false;
    }
    return true;
}

bool LoadQuoteFile(const std::string& file, int digits, bool prn, std::vector<Bar>& bars, int& exitCode) {
    std::string text;
    if (!ReadInputFile(file, "quote file", text, exitCode)) return false;
    const quotes::QuoteForm form = prn ? quotes::QuoteForm::kPrn : quotes::QuoteForm::kCsv;
    std::int32_t capacity = 4096;
    for (;;) {
        bars.assign(static_cast<std::size_t>(capacity), Bar{});
        const quotes::ImportReport report = quotes::LoadQuoteText(text, form, digits, bars.data(), capacity);
        if (report.stop != quotes::ImportStop::kCapacity || capacity == INT32_MAX) {
            bars.resize(static_cast<std::size_t>(report.stored));
            // Without a bar the caller's one-line failure names the cause.
            if (report.stored > 0) NoteImportStop(file, report);
            return true;
        }
        capacity = capacity > INT32_MAX / 4 ? INT32_MAX : capacity * 4;
    }
}

int RunGuarded(const Command& command, const std::vector<std::string>& args) {
    try {
        return command.run(args);
    } catch (const std::bad_alloc&) {
        std::fflush(stdout);
        return Fail(kExitFailure, "out of memory");
    }
}

}  // namespace zentrik::cli
