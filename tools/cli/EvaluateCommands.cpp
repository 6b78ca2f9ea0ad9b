// Subcommands of the evaluation and export part of the library:
// `evaluate` rates a trade list with KachestvoMTS, `export` writes catalogue
// entries over a quote file into a workbook (a header row, a date column and
// one column per entry), written with libxlsxwriter.
#include <cctype>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Command.h"
#include "zentrik/zentrik.h"

#if defined(ZENTRIK_CLI_HAVE_XLSXWRITER)
#include <cmath>
#include <filesystem>
#include <system_error>

#include <xlsxwriter.h>

#include "export/NumberText.h"
#endif

namespace zentrik::cli {
namespace {

// Finds the first and last non-space characters and returns what lies between them; an all-space
// or empty text gives an empty string. A trailing '\r' counts as space, so CRLF lines read in
// binary mode lose it here.
std::string Trim(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A whole decimal number with a point as separator (any locale).
bool ParseNumber(const std::string& text, double& value) {
    // An empty text is rejected here, so from_chars never sees an empty range.
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    // A leading '+' is skipped because from_chars accepts only a minus sign. The whole text must
    // be used, so "90.5x" fails through the ptr check.
    if (*first == '+') ++first;
    const auto parsed = std::from_chars(first, last, value);
    return parsed.ec == std::errc() && parsed.ptr == last;
}

// The shortest text that reads back as the same double.
std::string FormatNumber(double value) {
    char text[64];
    // Without a precision argument to_chars writes the shortest round-trip form, and 64 characters
    // are enough for any double.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Digits at text[from .. from+count-1] as a number; false unless all are digits.
bool ReadDigits(const std::string& text, std::size_t from, std::size_t count, int& value) {
    value = 0;
    // The count is fixed, so no overflow is possible. A text shorter than from+count fails at the
    // size check instead of reading past its end.
    for (std::size_t i = from; i < from + count; ++i) {
        if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Days from 1899-12-30 to a Gregorian date.
std::int64_t DaySerial(int year, int month, int day) {
    // January and February count as months 10 and 11 of the year before, so a leap day falls at
    // the end of the shifted year. For 1970-01-01: y=1969, era=4, yearOfEra=369, dayOfYear=306,
    // dayOfEra=135080, and 4*146097+135080-719468 = 0, which becomes day 25569.
    const std::int64_t y = month <= 2 ? year - 1 : year;
    // Floor division for negative years, so that yearOfEra always lies in 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468 + 25569;  // 1970-01-01 is day 25569
}

// "YYYY.MM.DD HH:MM" (any single character between the parts) as a day count
// since 1899-12-30 plus the time of day.
bool ParseTradeTime(const std::string& text, double& time) {
    // The separators at positions 4, 7, 10 and 13 are not checked, so "2009-01-02T08:00" is
    // accepted like "2009.01.02 08:00".
    if (text.size() != 16) return false;
    int year, month, day, hour, minute;
    if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
        !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute)) {
        return false;
    }
    static const int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Year, month, hour and minute are range-checked before the month table is indexed, so month-1
    // stays within 0..11.
    if (year < 1 || month < 1 || month > 12 || hour > 23 || minute > 59) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int monthDays = kDaysInMonth[month - 1] + (month == 2 && leap ? 1 : 0);
    if (day < 1 || day > monthDays) return false;
    // The time of day is a fraction of a day, computed in long double and then narrowed. For
    // example, 08:00 gives 28800000/86400000 = 0.3333…, and 2009.01.02 08:00 becomes 39815.333….
    const double timeOfDay = static_cast<double>((static_cast<long double>(hour) * 3600000 + minute * 60000) /
                                                 86400000.0L);
    time = static_cast<double>(DaySerial(year, month, day)) + timeOfDay;
    return true;
}

// One trade line: open time, close time, buy|sell, open price, close price,
// spread, point. An empty text when it parses, else what is wrong.
std::string ParseTradeLine(const std::string& line, Trade& trade) {
    // Every comma starts a new field and each field is trimmed. A trailing comma therefore gives
    // an eighth, empty field, and an empty line gives one field.
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(Trim(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (fields.size() != 7) return "expected 7 fields, found " + std::to_string(fields.size());
    // The trade is reset so that no field from an earlier line survives. Every parsed trade is
    // marked closed.
    trade = Trade{};
    trade.closed = 1;
    if (!ParseTradeTime(fields[0], trade.openTime)) return "bad open time '" + fields[0] + "' (YYYY.MM.DD HH:MM)";
    if (!ParseTradeTime(fields[1], trade.closeTime)) return "bad close time '" + fields[1] + "' (YYYY.MM.DD HH:MM)";
    // The direction is matched case-insensitively, so "Buy" and "SELL" are accepted. The message
    // still quotes the text as written.
    const std::string direction = Lower(fields[2]);
    if (direction == "buy") {
        trade.direction = 1;
    } else if (direction == "sell") {
        trade.direction = 0;
    } else {
        return "direction must be buy or sell, not '" + fields[2] + "'";
    }
    if (!ParseNumber(fields[3], trade.openPrice)) return "bad open price '" + fields[3] + "'";
    if (!ParseNumber(fields[4], trade.closePrice)) return "bad close price '" + fields[4] + "'";
    int spread = 0;
    if (!ParseInt(fields[5], spread)) return "bad spread '" + fields[5] + "' (whole points)";
    trade.spread = spread;
    // The negated comparison also rejects a point that parses as not-a-number, not just zero and
    // negative steps.
    if (!ParseNumber(fields[6], trade.point) || !(trade.point > 0.0)) {
        return "bad point '" + fields[6] + "' (a positive price step such as 0.01)";
    }
    return std::string();
}

// Prints one "name value" line per statistic, with names padded to 18 columns. Integers use
// to_string and doubles use the round-trip form of FormatNumber.
int PrintStatistics(const TradeStats& stats) {
    auto line = [](const char* name, const std::string& value) { std::printf("%-18s %s\n", name, value.c_str()); };
    auto integer = [&](const char* name, int32_t value) { line(name, std::to_string(value)); };
    auto number = [&](const char* name, double value) { line(name, FormatNumber(value)); };
    integer("tradeCount", stats.tradeCount);
    // With five trades or fewer, only the count is printed; the other fields are left out rather
    // than shown.
    if (stats.tradeCount <= 5) {
        std::printf("# the other statistics need at least 6 trades\n");
    } else {
        number("yearFactor", stats.yearFactor);
        integer("buyCount", stats.buyCount);
        integer("buyWins", stats.buyWins);
        integer("buyLosses", stats.buyLosses);
        number("buyAverage", stats.buyAverage);
        integer("sellCount", stats.sellCount);
        integer("sellWins", stats.sellWins);
        integer("sellLosses", stats.sellLosses);
        number("sellAverage", stats.sellAverage);
        number("averageResult", stats.averageResult);
        number("profitFactor", stats.profitFactor);
        number("maxDrawdown", stats.maxDrawdown);
        integer("maxLossStreak", stats.maxLossStreak);
        number("grossProfit", stats.grossProfit);
        number("grossLoss", stats.grossLoss);
        number("meanToDeviation", stats.meanToDeviation);
        number("runsZ", stats.runsZ);
        number("pessimisticReturn", stats.pessimisticReturn);
        number("tStatistic", stats.tStatistic);
        number("tConfidence", stats.tConfidence);
    }
    // The flush and the error flag show whether any printf failed, so a full disk or a closed pipe
    // gives an output failure instead of success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) return Fail(kExitOutput, "cannot write the output");
    return kExitOk;
}

int RunEvaluate(const std::vector<std::string>& args) {
    // Exactly one argument is required. A lone "-" is taken as a file name, while "-x" or "--help"
    // is treated as a misplaced option.
    if (args.size() != 1 || (args[0].size() > 1 && args[0][0] == '-')) {
        return Fail(kExitUsage, "usage: zentrik evaluate TRADES.csv");
    }
    const std::string& file = args[0];
    // Binary mode keeps '\r' in each line; Trim removes it before parsing.
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail(kExitInput, "cannot read trade file '" + file + "'");
    std::vector<Trade> trades;
    std::string line;
    long long lineNumber = 0;
    while (std::getline(in, line)) {
        // The line counter includes skipped and comment lines, so error messages point at the
        // physical line in the file.
        ++lineNumber;
        const std::string text = Trim(line);
        // Lines are trimmed first, so an indented "#" line is also skipped.
        if (text.empty() || text[0] == '#') continue;
        Trade trade;
        const std::string problem = ParseTradeLine(text, trade);
        if (!problem.empty()) return Fail(kExitInput, file + ":" + std::to_string(lineNumber) + ": " + problem);
        // The trade count is passed to KachestvoMTS as int32_t, so the list is capped below
        // INT32_MAX entries.
        if (trades.size() >= static_cast<std::size_t>(INT32_MAX)) return Fail(kExitInput, "too many trades");
        trades.push_back(trade);
    }
    if (in.bad()) return Fail(kExitInput, "error while reading trade file '" + file + "'");
    TradeStats stats{};
    KachestvoMTS(trades.data(), static_cast<int32_t>(trades.size()), &stats);
    // A zero count for a non-empty list is taken to mean the evaluation could not allocate memory.
    // An empty file goes on and prints tradeCount 0.
    if (stats.tradeCount == 0 && !trades.empty()) {
        return Fail(kExitFailure, "the evaluation could not allocate its working memory");
    }
    return PrintStatistics(stats);
}

// Options of the export command. The last positional argument is the quote file and the ones
// before it are entry numbers. digits is the rounding passed to the quote import, and prn selects
// the alternative quote format.
struct ExportOptions {
    std::vector<std::string> positional;
    std::string output;
    int digits = 4;
    bool prn = false;
};

// Value of an option given as "--name VALUE" or "--name=VALUE".
bool OptionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name, std::string& value,
                 bool& matched) {
    // matched reports whether the argument named this option. The result is false only when
    // "--name" is the last argument and has no value. "--name=" matches with an empty value, and
    // "--namex" does not match, because the prefix must include '='.
    const std::string& arg = args[i];
    matched = false;
    if (arg == name) {
        matched = true;
        if (i + 1 >= args.size()) return false;
        // i is advanced past the value, so the caller's loop does not read the value again as an
        // argument.
        value = args[++i];
        return true;
    }
    if (arg.rfind(name + "=", 0) == 0) {
        matched = true;
        value = arg.substr(name.size() + 1);
        return true;
    }
    return true;
}

bool ParseExportOptions(const std::vector<std::string>& args, ExportOptions& options, int& exitCode) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        bool matched = false;
        // Options and positional arguments may come in any order. A later --file or --digits
        // replaces an earlier one.
        if (arg == "--prn") {
            options.prn = true;
            continue;
        }
        if (!OptionValue(args, i, "--file", value, matched)) {
            exitCode = Fail(kExitUsage, "--file needs the name of the workbook to write");
            return false;
        }
        if (matched) {
            if (value.empty()) {
                exitCode = Fail(kExitUsage, "--file needs the name of the workbook to write");
                return false;
            }
            options.output = value;
            continue;
        }
        if (!OptionValue(args, i, "--digits", value, matched)) {
            exitCode = Fail(kExitUsage, "--digits needs a number");
            return false;
        }
        if (matched) {
            if (!ParseInt(value, options.digits)) {
                exitCode = Fail(kExitUsage, "bad number of digits '" + value + "'");
                return false;
            }
            continue;
        }
        // A dash followed by a digit, such as "-5", is kept as a positional argument, and so is a
        // lone "-". Any other dash-led argument is rejected.
        if (arg.size() > 1 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1]))) {
            exitCode = Fail(kExitUsage, "unknown option '" + arg + "'");
            return false;
        }
        options.positional.push_back(arg);
    }
    return true;
}

constexpr const char* kExportUsage = "usage: zentrik export N... --file OUT.xlsx FILE [--digits D] [--prn]";

// "1 row", "2 rows".
std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

#if defined(ZENTRIK_CLI_HAVE_XLSXWRITER)
// The workbook of `export`, in the library's worksheet "Экспорт данных": a
// header row ("time", then the caption of each number, which begins with the
// number), then one row per bar: its time as a date cell (the bar time is
// the spreadsheet's own day count) and the value of each number, written as
// ToExcelFile writes values (15 significant digits; not-a-number and the
// infinities as the texts NAN, INF, -INF).
int WriteExportWorkbook(const std::string& path, const std::vector<Bar>& bars, const std::vector<std::int32_t>& numbers,
                        const std::vector<double>& cells) {
    const std::size_t rows = bars.size();
    const std::size_t columns = numbers.size();
    std::error_code error;
    // Whether the path existed is recorded before the probe, so that on failure only a file this
    // command created is removed.
    const bool existed = std::filesystem::exists(path, error);
    // Append mode creates the file or checks that it is writable without truncating an existing
    // one. A path that cannot be opened fails before any workbook work starts.
    if (std::FILE* probe = std::fopen(path.c_str(), "ab")) {
        std::fclose(probe);
    } else {
        return Fail(kExitOutput, "cannot create '" + path + "'");
    }
    auto failed = [&](const std::string& message, int code) {
        if (!existed) std::remove(path.c_str());
        return Fail(code, message);
    };
    lxw_workbook_options options{};
    // In this mode, rows must be written in increasing order. That is why the header comes first
    // and the values arrive row-major.
    options.constant_memory = LXW_TRUE;  // rows go to a temporary file as they are completed
    // Zip64 is switched on above 40,000,000 cells including the time column. For example,
    // 1,000,000 bars with 40 numbers give 1,000,000*41 = 41,000,000 cells.
    options.use_zip64 = rows * (columns + 1) > 40000000 ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    if (workbook == nullptr) return failed("out of memory while writing '" + path + "'", kExitFailure);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Экспорт данных");
    lxw_format* heading = workbook_add_format(workbook);
    lxw_format* date = workbook_add_format(workbook);
    // The workbook is freed directly on these paths because workbook_close is never reached.
    if (sheet == nullptr || heading == nullptr || date == nullptr) {
        lxw_workbook_free(workbook);
        return failed("cannot set up the workbook '" + path + "'", kExitOutput);
    }
    format_set_bold(heading);
    format_set_num_format(date, "yyyy-mm-dd hh:mm");
    // Column width 17 fits the "yyyy-mm-dd hh:mm" date format. Each later write runs only while
    // status is still LXW_NO_ERROR, so the first failure stops all further writing.
    lxw_error status = worksheet_set_column(sheet, 0, 0, 17, nullptr);
    if (status == LXW_NO_ERROR) status = worksheet_write_string(sheet, 0, 0, "time", heading);
    for (std::size_t j = 0; j < columns && status == LXW_NO_ERROR; ++j) {
        ZentrikIndicatorInfo info;
        // If the library has no information for a number, the header falls back to the number
        // itself.
        const std::string text = IndikatorInfo(numbers[j], 1, &info) == ZENTRIK_OK ? info.caption
                                                                                   : std::to_string(numbers[j]);
        status = worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(j + 1), text.c_str(), heading);
    }
    for (std::size_t i = 0; i < rows && status == LXW_NO_ERROR; ++i) {
        const auto row = static_cast<lxw_row_t>(i + 1);
        // A non-finite bar time cannot be a date cell, so it is written as the text "invalid".
        status = std::isfinite(bars[i].time) ? worksheet_write_number(sheet, row, 0, bars[i].time, date)
                                             : worksheet_write_string(sheet, row, 0, "invalid", nullptr);
        for (std::size_t j = 0; j < columns && status == LXW_NO_ERROR; ++j) {
            // Cells are row-major, so bar i and number j sit at i*columns+j.
            const std::string text = NumberText(cells[i * columns + j]);
            double stored = 0.0;
            const auto column = static_cast<lxw_col_t>(j + 1);
            // The value is written as the double that its text reads back as, so the cell holds
            // exactly what the text shows. Text that is not a finite number, such as NAN, INF or
            // -INF, stays a string cell.
            status = ReadNumberText(text, stored) && std::isfinite(stored)
                         ? worksheet_write_number(sheet, row, column, stored, nullptr)
                         : worksheet_write_string(sheet, row, column, text.c_str(), nullptr);
        }
    }
    if (status != LXW_NO_ERROR) {
        lxw_workbook_free(workbook);
        return failed("writing '" + path + "' failed: " + lxw_strerror(status), kExitOutput);
    }
    status = workbook_close(workbook);  // frees the workbook in any case
    if (status != LXW_NO_ERROR) return failed("writing '" + path + "' failed: " + lxw_strerror(status), kExitOutput);
    return kExitOk;
}
#endif

int RunExport(const std::vector<std::string>& args) {
    ExportOptions options;
    int exitCode = kExitOk;
    if (!ParseExportOptions(args, options, exitCode)) return exitCode;
    // At least one number and the quote file are required, as well as --file.
    if (options.output.empty() || options.positional.size() < 2) return Fail(kExitUsage, kExportUsage);
    const std::string file = options.positional.back();
    std::vector<std::int32_t> numbers;
    for (std::size_t i = 0; i + 1 < options.positional.size(); ++i) {
        int number = 0;
        if (!ParseIndicatorNumber(options.positional[i], number, exitCode)) return exitCode;
        numbers.push_back(number);
    }
    std::vector<Bar> bars;
    if (!LoadQuoteFile(file, options.digits, options.prn, bars, exitCode)) return exitCode;
    if (bars.empty()) return FailNoBars(file, options.prn);

    const std::size_t rows = bars.size();
    const std::size_t columns = numbers.size();
    // One more row for the header and one more column for the time.
    if (rows + 1 > 1048576 || columns + 1 > 16384) {
        return Fail(kExitFailure, "a worksheet holds at most 1048576 rows and 16384 columns, with the header row "
                                  "and the time column; got " + Counted(rows, "bar", "bars") + " and " +
                                  Counted(columns, "number", "numbers"));
    }
#if defined(ZENTRIK_CLI_HAVE_XLSXWRITER)
    // All numbers in one batch call, spread over the machine's threads.
    const auto count = static_cast<std::int32_t>(rows);
    std::vector<double> computed(rows * columns);  // number by number
    std::vector<std::int32_t> statuses(columns, ZENTRIK_OK);
    // hardware_concurrency may report 0, so at least one thread is requested.
    const auto threads = static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    const std::int32_t batch = IndikatorBatch(numbers.data(), static_cast<std::int32_t>(columns), computed.data(),
                                              count, bars.data(), threads, statuses.data());
    // Per-number statuses are checked before the overall result, so the message can name the first
    // number that failed.
    for (std::size_t j = 0; j < columns; ++j) {
        if (statuses[j] != ZENTRIK_OK) {
            return Fail(kExitFailure, "indicator " + std::to_string(numbers[j]) + " failed with status " +
                                          std::to_string(statuses[j]));
        }
    }
    if (batch != ZENTRIK_OK) return Fail(kExitFailure, "the indicators failed with status " + std::to_string(batch));
    std::vector<double> cells(rows * columns);  // row by row
    // The batch output is stored number by number, and this loop turns it into rows. With 3 bars
    // and 2 numbers, computed[1*3+2] (number 1, bar 2) moves to cells[2*2+1] = cells[5].
    for (std::size_t j = 0; j < columns; ++j) {
        for (std::size_t i = 0; i < rows; ++i) cells[i * columns + j] = computed[j * rows + i];
    }
    const int written = WriteExportWorkbook(options.output, bars, numbers, cells);
    if (written != kExitOk) return written;
    std::printf("%s: %s (a header row and one row per bar), a time column and %s\n", options.output.c_str(),
                Counted(rows + 1, "row", "rows").c_str(), Counted(columns, "indicator column", "indicator columns").c_str());
    // A failed flush gives an output exit code without a message.
    return std::fflush(stdout) == 0 ? kExitOk : kExitOutput;
#else
    // The arguments, the quote file and the size limits are all checked before this build reports
    // that it cannot write workbooks.
    return Fail(kExitFailure, "this build of zentrik cannot write workbooks (it was built without libxlsxwriter)");
#endif
}

// Command entry holding the name, the usage line, the help text and the function that runs the
// command.
const Registration kEvaluate{
    {"evaluate", "evaluate TRADES.csv",
     "Rate a trade list (KachestvoMTS) and print every statistic by name. One trade per line:\n"
     "      open time, close time, buy|sell, open price, close price, spread (points), point, e.g.\n"
     "      2009.01.02 08:00,2009.01.02 16:00,buy,90.00,90.50,3,0.01 (times YYYY.MM.DD HH:MM).\n"
     "      Lines starting with # and empty lines are skipped. A bad line exits 3.",
     &RunEvaluate}};

const Registration kExport{
    {"export", "export N... --file OUT.xlsx FILE [--digits D] [--prn]",
     "Compute catalogue entries N... (0-460) over a CSV (or --prn) quote file and write them to\n"
     "      one worksheet of OUT.xlsx: a header row (time, then each number's caption), then one row\n"
     "      per bar, its time as a date and one column per number (prices rounded to D decimals,\n"
     "      default 4). An unreadable quote file or one without bars exits 3, a library failure 4,\n"
     "      an unwritable OUT 5.",
     &RunExport}};

}  // namespace
}  // namespace zentrik::cli
