// The parameter ranges that EntryInfo reports are what the entries accept,
// also where the range depends on the bar count: for every named entry and
// counts 1, 50 and 1101, each end of each range is accepted and the value
// just past it refused, by the entry and by EntryInfo alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Histories.h"
#include "frame/Entries.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

// Entries are run with an end value only where that costs little (a window
// of that length over every bar); larger ends are checked through EntryInfo.
constexpr std::int64_t kLargestRunValue = 4096;

TEST(MetadataRanges, EveryEntryAcceptsExactlyItsReportedRangeForEachCount) {
    for (const std::int32_t count : {1, 50, 1101}) {
        SCOPED_TRACE(count);
        const std::vector<Bar> bars = testing::MakeHistory(count, testing::kEuroPair);
        std::vector<double> result(bars.size());
        for (std::int32_t index = 0; index < EntryCount(); ++index) {
            const NamedEntry& entry = kNamedEntries[index];
            SCOPED_TRACE(entry.name);
            ZentrikIndicatorInfo info;
            EntryInfo(index, count, nullptr, &info);  // may refuse the starting values on a short history
            // Starting values moved into their ranges for this count.
            std::int32_t values[2] = {0, 0};
            for (std::int32_t k = 0; k < info.parameterCount; ++k) {
                const ZentrikParameterInfo& p = info.parameters[k];
                values[k] = std::clamp(p.value, p.minimum, p.maximum);
            }
            ASSERT_EQ(EntryInfo(index, count, values, &info), ZENTRIK_OK);
            for (std::int32_t k = 0; k < info.parameterCount; ++k) {
                const ZentrikParameterInfo& p = info.parameters[k];
                SCOPED_TRACE(p.name);
                ASSERT_LE(p.minimum, p.maximum);
                for (const bool upper : {true, false}) {
                    const std::int64_t end = upper ? p.maximum : p.minimum;
                    const std::int64_t past = upper ? end + 1 : end - 1;
                    std::int32_t at[2] = {values[0], values[1]};
                    at[k] = static_cast<std::int32_t>(end);
                    ZentrikIndicatorInfo checked;
                    EXPECT_EQ(EntryInfo(index, count, at, &checked), ZENTRIK_OK) << "end " << end;
                    if (end >= -kLargestRunValue && end <= kLargestRunValue) {
                        EXPECT_NE(RunNamedEntry(entry, result.data(), count, bars.data(), at[0], at[1]),
                                  ZENTRIK_ERangeError)
                            << "end " << end << " refused by the entry";
                    }
                    if (past < INT32_MIN || past > INT32_MAX) continue;
                    at[k] = static_cast<std::int32_t>(past);
                    EXPECT_EQ(EntryInfo(index, count, at, &checked), ZENTRIK_ERangeError) << "past " << past;
                    EXPECT_EQ(RunNamedEntry(entry, result.data(), count, bars.data(), at[0], at[1]),
                              ZENTRIK_ERangeError)
                        << "past " << past << " accepted by the entry";
                }
            }
        }
    }
}

}  // namespace
}  // namespace zentrik
