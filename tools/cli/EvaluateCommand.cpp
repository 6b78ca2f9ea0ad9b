// `zentrik evaluate`: rates a trade list with KachestvoMTS and prints every
// statistic by name, with its unit.
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Command.h"
#include "zentrik/zentrik.h"

namespace zentrik::cli {
namespace {

// Removes leading and trailing whitespace as std::isspace sees it. The cast to unsigned char keeps
// bytes above 127 valid arguments. An empty or all-blank text gives an empty string.
std::string Trim(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

// Takes its argument by value and returns the lowered copy, so "BUY" and "Sell" match the
// direction words.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A whole decimal number with a point as separator (any locale).
bool ParseNumber(const std::string& text, double& value) {
    // The empty check comes first because the next line reads *first.
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars accepts a leading minus but not a plus, so the plus is skipped here: "+90.5"
    // reads as 90.5. A lone "+" leaves an empty range, which fails.
    if (*first == '+') ++first;
    const auto parsed = std::from_chars(first, last, value);
    // The whole text must be used: "90.5x" stops at 'x' and is rejected. std::from_chars does not
    // depend on the locale, so a comma never acts as the decimal separator.
    return parsed.ec == std::errc() && parsed.ptr == last;
}

// "YYYY.MM.DD HH:MM" as the quote import reads a CSV date and time (any one
// character between the parts).
bool ParseTradeTime(const std::string& text, double& time) {
    // Exactly 16 characters. "2009.01.02 08:00" splits into "2009.01.02" and "08:00", and the
    // character at index 10 is never checked.
    if (text.size() != 16) return false;
    return ZentrikBarTime(text.substr(0, 10).c_str(), text.substr(11).c_str(), 0, &time) == ZENTRIK_OK;
}

// One trade line: open time, close time, buy|sell, open price, close price,
// spread, point. An empty text when it parses, else what is wrong.
std::string ParseTradeLine(const std::string& line, Trade& trade) {
    // Splits on every comma. A trailing comma adds an empty last field, and a line without a comma
    // gives one field.
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(Trim(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Seven fields means exactly six commas. An extra comma inside a value shows up here as a
    // wrong count.
    if (fields.size() != 7) return "expected 7 fields, found " + std::to_string(fields.size());
    // Resets every member, so nothing from the caller's Trade survives, then marks the trade
    // closed.
    trade = Trade{};
    trade.closed = 1;
    if (!ParseTradeTime(fields[0], trade.openTime)) return "bad open time '" + fields[0] + "' (YYYY.MM.DD HH:MM)";
    if (!ParseTradeTime(fields[1], trade.closeTime)) return "bad close time '" + fields[1] + "' (YYYY.MM.DD HH:MM)";
    const std::string direction = Lower(fields[2]);
    // The comparison uses the lowered copy, but the message quotes the field as written.
    if (direction == "buy") {
        trade.direction = 1;
    } else if (direction == "sell") {
        trade.direction = 0;
    } else {
        return "direction must be buy or sell, not '" + fields[2] + "'";
    }
    if (!ParseNumber(fields[3], trade.openPrice)) return "bad open price '" + fields[3] + "'";
    if (!ParseNumber(fields[4], trade.closePrice)) return "bad close price '" + fields[4] + "'";
    // Read through ParseInt, so a spread such as "3.5" is refused as not whole.
    int spread = 0;
    if (!ParseInt(fields[5], spread)) return "bad spread '" + fields[5] + "' (whole points)";
    trade.spread = spread;
    // The negated comparison rejects zero, negatives and also NaN, which std::from_chars accepts
    // from "nan".
    if (!ParseNumber(fields[6], trade.point) || !(trade.point > 0.0)) {
        return "bad point '" + fields[6] + "' (a positive price step such as 0.01)";
    }
    return std::string();
}

// Units of the statistics. A trade's result is ten per point of price
// movement, after its spread.
constexpr const char* kTrades = "trades";
constexpr const char* kResult = "tenths of a point";
constexpr const char* kRatio = "ratio";

// One printed statistic: the member of the record it reads, either a count
// or a number, under the member's own name.
struct StatisticLine {
    // Exactly one of count and number is set. PrintStatistics picks the member by testing count
    // against nullptr.
    const char* name;
    int32_t TradeStats::*count;
    double TradeStats::*number;
    const char* unit;
};
// #member turns the field name into text, so each printed name always matches the record member it
// reads.
#define ZENTRIK_COUNT(member, unit) \
    StatisticLine { #member, &TradeStats::member, nullptr, unit }
#define ZENTRIK_NUMBER(member, unit) \
    StatisticLine { #member, nullptr, &TradeStats::member, unit }
// The statistics after the trade count, in the order of the record.
constexpr StatisticLine kStatisticLines[] = {
    ZENTRIK_NUMBER(yearFactor, "365 / days from the first open to the last close"),
    ZENTRIK_COUNT(buyCount, kTrades),
    ZENTRIK_COUNT(buyWins, kTrades),
    ZENTRIK_COUNT(buyLosses, kTrades),
    ZENTRIK_NUMBER(buyAverage, kResult),
    ZENTRIK_COUNT(sellCount, kTrades),
    ZENTRIK_COUNT(sellWins, kTrades),
    ZENTRIK_COUNT(sellLosses, kTrades),
    ZENTRIK_NUMBER(sellAverage, kResult),
    ZENTRIK_NUMBER(averageResult, kResult),
    ZENTRIK_NUMBER(profitFactor, "ratio of gross profit to gross loss (0 without losses)"),
    ZENTRIK_NUMBER(maxDrawdown, kResult),
    ZENTRIK_COUNT(maxLossStreak, kTrades),
    ZENTRIK_NUMBER(grossProfit, kResult),
    ZENTRIK_NUMBER(grossLoss, kResult),
    ZENTRIK_NUMBER(meanToDeviation, kRatio),
    ZENTRIK_NUMBER(runsZ, "Z value of the runs test"),
    ZENTRIK_NUMBER(pessimisticReturn, kResult),
    ZENTRIK_NUMBER(tStatistic, "t value of the mean result, 2 decimals"),
    ZENTRIK_NUMBER(tConfidence, "probability (0-1), two-sided"),
};
#undef ZENTRIK_COUNT
#undef ZENTRIK_NUMBER

void PrintStatistic(const char* name, const std::string& value, const char* unit) {
    // Fixed-width columns: name padded to 18, value to 24, then the unit.
    std::printf("%-18s %-24s %s\n", name, value.c_str(), unit);
}

int PrintStatistics(const TradeStats& stats) {
    std::printf("# results in tenths of a point (ten per point of price movement), after the spread\n");
    PrintStatistic("tradeCount", std::to_string(stats.tradeCount), kTrades);
    // With 5 or fewer trades only the count is printed. The other members of the zeroed record are
    // left out.
    if (stats.tradeCount <= 5) {
        std::printf("# the other statistics need at least 6 trades\n");
    } else {
        for (const StatisticLine& line : kStatisticLines) {
            PrintStatistic(line.name,
                           line.count != nullptr ? std::to_string(stats.*line.count) : FormatNumber(stats.*line.number),
                           line.unit);
        }
    }
    // Returns kExitOutput if flushing standard output fails, so a write error is not reported as
    // success.
    return FinishOutput();
}

int RunEvaluate(const std::vector<std::string>& args) {
    // A lone "-x" is reported as an unknown option instead of being opened as a file.
    if (args.size() == 1 && LooksLikeOption(args[0])) {
        return Fail(kExitUsage, "unknown option '" + args[0] + "' (evaluate takes no options)");
    }
    if (args.size() != 1) return Fail(kExitUsage, "usage: zentrik evaluate TRADES.csv");
    const std::string& file = args[0];
    std::string content;
    int exitCode = kExitOk;
    // ReadInputFile has already printed the message and set exitCode to kExitInput.
    if (!ReadInputFile(file, "trade file", content, exitCode)) return exitCode;
    std::istringstream in(std::move(content));
    std::vector<Trade> trades;
    std::string line;
    // Counts every line, including skipped ones, so messages match the line numbers seen in the
    // file.
    long long lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::string text = Trim(line);
        // Trimming comes first, so an indented '#' also marks a comment.
        if (text.empty() || text[0] == '#') continue;
        Trade trade;
        const std::string problem = ParseTradeLine(text, trade);
        // The first bad line stops the command with exit 3, and no statistics are printed.
        if (!problem.empty()) return Fail(kExitInput, file + ":" + std::to_string(lineNumber) + ": " + problem);
        // Keeps the size within the int32_t passed to KachestvoMTS.
        if (trades.size() >= static_cast<std::size_t>(INT32_MAX)) return Fail(kExitInput, "too many trades");
        trades.push_back(trade);
    }
    TradeStats stats{};
    KachestvoMTS(trades.data(), static_cast<int32_t>(trades.size()), &stats);
    // A zero count from a non-empty list is treated as an allocation failure. An empty file still
    // prints tradeCount 0.
    if (stats.tradeCount == 0 && !trades.empty()) {
        return Fail(kExitFailure, "the evaluation could not allocate its working memory");
    }
    return PrintStatistics(stats);
}

// Built during static initialisation, which adds the command to the list the dispatcher searches.
// The help text is split at '\n'.
const Registration kEvaluate{
    {"evaluate", "evaluate TRADES.csv",
     "Rate a trade list (KachestvoMTS) and print every statistic by name with its unit. One trade\n"
     "per line: open time, close time, buy|sell, open price, close price, spread (points), point,\n"
     "e.g. 2009.01.02 08:00,2009.01.02 16:00,buy,90.00,90.50,3,0.01 (times YYYY.MM.DD HH:MM).\n"
     "Results are in tenths of a point after the spread. Lines starting with # and empty lines\n"
     "are skipped. A bad line exits 3.",
     &RunEvaluate}};

}  // namespace
}  // namespace zentrik::cli
