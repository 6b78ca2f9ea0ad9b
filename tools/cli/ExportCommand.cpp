// `zentrik export`: catalogue entries over a quote file into a workbook of
// one worksheet (the library's worksheet name): a header row, a date column
// and one column per entry, every number stored so that it reads back as
// the library's double, bit for bit.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "Command.h"
#include "Workbook.h"
#include "zentrik/zentrik.h"

namespace zentrik::cli {
namespace {

struct ExportOptions {
    std::vector<std::string> positional;
    std::string output;
    QuoteReading reading;
};

constexpr const char* kExportUsage = "usage: zentrik export N... --file OUT.xlsx FILE [--digits D] [--prn] [--strict]";

bool ParseExportOptions(const std::vector<std::string>& args, ExportOptions& options, int& exitCode) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (TakeQuoteOption(args, i, options.reading, exitCode)) {
            if (exitCode != kExitOk) return false;
            continue;
        }
        if (arg == "--file" || arg.rfind("--file=", 0) == 0) {
            std::string value;
            if (arg == "--file") {
                if (i + 1 < args.size()) value = args[++i];
            } else {
                value = arg.substr(7);
            }
            if (value.empty()) {
                exitCode = Fail(kExitUsage, "--file needs the name of the workbook to write");
                return false;
            }
            options.output = value;
            continue;
        }
        if (LooksLikeOption(arg)) {
            exitCode = Fail(kExitUsage, "unknown option '" + arg + "'");
            return false;
        }
        options.positional.push_back(arg);
    }
    return true;
}

// "1 row", "2 rows".
std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Writes the workbook: a bold header row ("time", then the caption of each
// number, which begins with the number), then one row per bar, its time as
// a date cell (the bar time is the spreadsheet's own day count) and the
// value of each number. A file the command created is removed again when
// writing fails.
int WriteExportWorkbook(const std::string& path, const std::vector<Bar>& bars, const std::vector<std::int32_t>& numbers,
                        const std::vector<double>& computed) {
    const std::size_t rows = bars.size();
    std::error_code error;
    const bool existed = std::filesystem::exists(path, error);
    Workbook book;
    if (!book.Open(path, ZentrikSheetName(), 17)) return Fail(kExitOutput, "cannot create '" + path + "'");
    book.Text("time", Workbook::kBold);
    for (const std::int32_t number : numbers) {
        ZentrikIndicatorInfo info;
        book.Text(IndikatorInfo(number, 1, &info) == ZENTRIK_OK ? info.caption : std::to_string(number),
                  Workbook::kBold);
    }
    book.EndRow();
    for (std::size_t i = 0; i < rows; ++i) {
        book.Number(bars[i].time, Workbook::kDateTime);
        for (std::size_t j = 0; j < numbers.size(); ++j) book.Number(computed[j * rows + i]);
        book.EndRow();
    }
    if (!book.Close()) {
        if (!existed) std::remove(path.c_str());
        return Fail(kExitOutput, "writing '" + path + "' failed: " + book.Error());
    }
    return kExitOk;
}

int RunExport(const std::vector<std::string>& args) {
    ExportOptions options;
    int exitCode = kExitOk;
    if (!ParseExportOptions(args, options, exitCode)) return exitCode;
    if (options.output.empty() || options.positional.size() < 2) return Fail(kExitUsage, kExportUsage);
    const std::string file = options.positional.back();
    std::vector<std::int32_t> numbers;
    for (std::size_t i = 0; i + 1 < options.positional.size(); ++i) {
        int number = 0;
        if (!ParseIndicatorNumber(options.positional[i], number, exitCode)) return exitCode;
        numbers.push_back(number);
    }
    std::vector<Bar> bars;
    if (!LoadQuoteFile(file, options.reading, bars, exitCode)) return exitCode;

    const std::size_t rows = bars.size();
    const std::size_t columns = numbers.size();
    // One more row for the header and one more column for the time.
    if (rows + 1 > 1048576 || columns + 1 > 16384) {
        return Fail(kExitFailure,
                    "a worksheet holds at most 1048576 rows and 16384 columns, with the header row "
                    "and the time column; got " +
                        Counted(rows, "bar", "bars") + " and " + Counted(columns, "number", "numbers"));
    }
    // All numbers in one batch call, spread over the machine's threads.
    const auto count = static_cast<std::int32_t>(rows);
    std::vector<double> computed(rows * columns);  // number by number
    std::vector<std::int32_t> statuses(columns, ZENTRIK_OK);
    const auto threads = static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    const std::int32_t batch = IndikatorBatch(numbers.data(), static_cast<std::int32_t>(columns), computed.data(),
                                              count, bars.data(), threads, statuses.data());
    for (std::size_t j = 0; j < columns; ++j) {
        if (statuses[j] != ZENTRIK_OK) {
            return Fail(kExitFailure, "indicator " + std::to_string(numbers[j]) + " failed with status " +
                                          std::to_string(statuses[j]));
        }
    }
    if (batch != ZENTRIK_OK) return Fail(kExitFailure, "the indicators failed with status " + std::to_string(batch));
    const int written = WriteExportWorkbook(options.output, bars, numbers, computed);
    if (written != kExitOk) return written;
    std::printf("%s: %s (a header row and one row per bar), a time column and %s\n", options.output.c_str(),
                Counted(rows + 1, "row", "rows").c_str(),
                Counted(columns, "indicator column", "indicator columns").c_str());
    return FinishOutput();
}

const Registration kExport{
    {"export", "export N... --file OUT.xlsx FILE [--digits D] [--prn] [--strict]",
     "Compute catalogue entries N... (0-460) over a quote file (options as for bars) and write\n"
     "them to one worksheet of OUT.xlsx: a header row (time, then each number's caption), then one\n"
     "row per bar, its time as a date and one column per number. Every number is stored as the\n"
     "shortest text that reads back as the library's double (not-a-number and the infinities as\n"
     "the texts NAN, INF, -INF). An unreadable quote file or one without bars exits 3, a library\n"
     "failure 4, an unwritable OUT 5.",
     &RunExport}};

}  // namespace
}  // namespace zentrik::cli
