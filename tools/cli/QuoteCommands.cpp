// Subcommands over quote files: `bars` prints what the import stores,
// `indicator` runs one catalogue entry over a whole file.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Command.h"
#include "zentrik/zentrik.h"

namespace zentrik::cli {
namespace {

// Holds the quote options found on the command line and the remaining arguments in their original
// order.
struct QuoteOptions {
    std::vector<std::string> positional;
    QuoteReading reading;
};

// Parses the quote options among the positional arguments, of which the
// command takes `positionals` (its usage: "zentrik " + usage + the options).
// False, with the message already printed, on a bad option or count.
bool ParseQuoteOptions(const std::vector<std::string>& args, std::size_t positionals, const char* usage,
                       QuoteOptions& options, int& exitCode) {
    // Options may come before, between or after the positionals. TakeQuoteOption may move i past a
    // value, as in "--digits 3".
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (TakeQuoteOption(args, i, options.reading, exitCode)) {
            // TakeQuoteOption returns true for every option it recognises, a bad one included, and
            // reports a bad value only through exitCode.
            if (exitCode != kExitOk) return false;
        } else if (LooksLikeOption(args[i])) {
            // ("-1" is a number, reported by the command that reads it)
            exitCode = Fail(kExitUsage, "unknown option '" + args[i] + "'");
            return false;
        } else {
            // Any argument that does not look like an option is kept as a positional, including a
            // negative number such as "-1".
            options.positional.push_back(args[i]);
        }
    }
    // The count is checked only after all arguments are read, so "bars a b" fails with the usage
    // line rather than at the second file.
    if (options.positional.size() != positionals) {
        exitCode = Fail(kExitUsage, std::string("usage: zentrik ") + usage + kQuoteOptionsUsage);
        return false;
    }
    return true;
}

int RunBars(const std::vector<std::string>& args) {
    QuoteOptions options;
    int exitCode = kExitOk;
    // The usage ends with a blank so that kQuoteOptionsUsage follows after a space.
    if (!ParseQuoteOptions(args, 1, "bars FILE ", options, exitCode)) return exitCode;
    std::vector<Bar> bars;
    if (!LoadQuoteFile(options.positional[0], options.reading, bars, exitCode)) return exitCode;
    std::printf("time,open,high,low,close,volume\n");
    for (const Bar& bar : bars) {
        // Volume is printed through an int cast, which drops any fraction.
        std::printf("%s,%s,%s,%s,%s,%d\n", FormatBarTime(bar.time).c_str(), FormatNumber(bar.open).c_str(),
                    FormatNumber(bar.high).c_str(), FormatNumber(bar.low).c_str(), FormatNumber(bar.close).c_str(),
                    static_cast<int>(bar.volume));
    }
    return FinishOutput();
}

int RunIndicator(const std::vector<std::string>& args) {
    QuoteOptions options;
    int exitCode = kExitOk;
    if (!ParseQuoteOptions(args, 2, "indicator N FILE ", options, exitCode)) return exitCode;
    int number = 0;
    if (!ParseIndicatorNumber(options.positional[0], number, exitCode)) return exitCode;
    const std::string& file = options.positional[1];
    std::vector<Bar> bars;
    if (!LoadQuoteFile(file, options.reading, bars, exitCode)) return exitCode;
    // result has one slot per bar, and the library fills it for count bars.
    std::vector<double> result(bars.size());
    // The library takes the bar count as an int32.
    const std::int32_t count = static_cast<std::int32_t>(bars.size());
    const std::int32_t status = Indikator(number, result.data(), count, bars.data());
    // Any status other than ZENTRIK_OK ends with kExitFailure before the header is printed, so
    // standard output stays empty.
    if (status != ZENTRIK_OK) {
        return Fail(kExitFailure,
                    "indicator " + std::to_string(number) + " failed with status " + std::to_string(status));
    }
    std::printf("time,close,value\n");
    for (std::size_t i = 0; i < bars.size(); ++i) {
        std::printf("%s,%s,%s\n", FormatBarTime(bars[i].time).c_str(), FormatNumber(bars[i].close).c_str(),
                    FormatNumber(result[i]).c_str());
    }
    return FinishOutput();
}

const Registration kBars{{"bars", "bars FILE [--digits D] [--prn] [--strict]",
                          "Print the bars loaded from a CSV (or --prn) quote file as CSV: time, open, high, low,\n"
                          "close, volume. Prices are rounded to D decimals (default 4; outside 0-5 unrounded,\n"
                          "with a warning). A field that is not a number reads as 0 and a bad date skips its line,\n"
                          "as in the library, with the first such field named on stderr; --strict makes that an\n"
                          "error (exit 3). A file without bars exits 3.",
                          &RunBars}};

const Registration kIndicator{
    {"indicator", "indicator N FILE [--digits D] [--prn] [--strict]",
     "Load a whole quote file (options as for bars), compute catalogue entry N (0-460) and print\n"
     "time, close and value per bar as CSV, each number in the shortest text that reads back as\n"
     "the same double. A number outside 0-460 exits 2, a missing or unreadable file or one\n"
     "without bars 3, a library failure 4.",
     &RunIndicator}};

}  // namespace
}  // namespace zentrik::cli
