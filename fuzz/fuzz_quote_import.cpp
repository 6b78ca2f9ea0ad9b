// The quote import (CSV and PRN) over fuzzer-chosen text: the load from
// memory and the load from a file must agree bar for bar, and neither may
// write past the capacity (the bars end at an inaccessible page); the
// checked import over the same text stores the same bars.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "FuzzSupport.h"
#include "frame/Platform.h"
#include "quotes/QuoteImport.h"
#include "zentrik/zentrik.h"

using namespace zentrik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // First byte: form and digits; second: capacity (0 .. 255).
    const quotes::QuoteForm form = (data[0] & 1) ? quotes::QuoteForm::kPrn : quotes::QuoteForm::kCsv;
    const std::int32_t digits = static_cast<std::int32_t>((data[0] >> 1) % 9) - 1;  // -1 .. 7
    const std::int32_t capacity = data[1];
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    fuzz::GuardedArray<Bar> fromText(static_cast<std::size_t>(capacity) + 1);
    fuzz::GuardedArray<Bar> fromFile(static_cast<std::size_t>(capacity) + 1);
    std::memset(fromText.data(), 0, (static_cast<std::size_t>(capacity) + 1) * sizeof(Bar));
    std::memset(fromFile.data(), 0, (static_cast<std::size_t>(capacity) + 1) * sizeof(Bar));
    // bars[capacity] is a sentinel that must stay untouched.
    const quotes::ImportReport report = quotes::LoadQuoteText(text, form, digits, fromText.data(), capacity);
    if (report.stored < 0 || report.stored > capacity) std::abort();

    const std::string& path = fuzz::ScratchPath("quotes");
    if (!fuzz::WriteFile(path, data + 2, size - 2)) return 0;
    quotes::ImportReport fileReport;
    std::int32_t loaded = 0;
    {
        platform::FloatingPointScope scope;
        loaded = quotes::LoadQuoteFile(path.c_str(), form, digits, fromFile.data(), capacity, &fileReport);
    }
    if (loaded != report.stored || fileReport.stop != report.stop || fileReport.line != report.line) std::abort();
    if (std::memcmp(fromText.data(), fromFile.data(), (static_cast<std::size_t>(capacity) + 1) * sizeof(Bar)) != 0) {
        std::abort();
    }
    static const Bar kZero{};
    if (std::memcmp(&fromText.data()[capacity], &kZero, sizeof(Bar)) != 0) std::abort();
    // The exported entry on the same file returns the same count.
    const std::int32_t exported = form == quotes::QuoteForm::kCsv
                                      ? HistoryKotCSVEx(path.c_str(), digits, fromFile.data(), capacity)
                                      : HistoryKotPRNEx(path.c_str(), digits, fromFile.data(), capacity);
    if (exported != report.stored) std::abort();
    // The checked import stores the same bars and counts what the report
    // counts; the first malformed field's text is a prefix of its own.
    fuzz::GuardedArray<Bar> checked(static_cast<std::size_t>(capacity) + 1);
    std::memset(checked.data(), 0, (static_cast<std::size_t>(capacity) + 1) * sizeof(Bar));
    ZentrikQuoteCheck check{};
    if (ZentrikCheckQuotes(text.data(), static_cast<std::int32_t>(text.size()), form == quotes::QuoteForm::kPrn, digits,
                           checked.data(), capacity, &check) != ZENTRIK_OK ||
        check.stored != report.stored || check.malformed != report.malformed ||
        std::memcmp(checked.data(), fromText.data(), (static_cast<std::size_t>(capacity) + 1) * sizeof(Bar)) != 0 ||
        report.malformedText.compare(0, std::strlen(check.text), check.text) != 0) {
        std::abort();
    }
    return 0;
}
