// The descriptors, the catalogue's rows, the captions and the metadata
// entries agree with each other and with what the indicators compute: one
// loop over every catalogue number and one over every named entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Histories.h"
#include "catalogue/Catalogue.h"
#include "frame/Entries.h"
#include "frame/Frame.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using testing::kEuroPair;
using testing::kYenPair;
using testing::MakeHistory;

TEST(Registry, TableIsSound) {
    EXPECT_EQ(catalogue::CountTableFaults(), 0);
    for (std::int32_t number = 0; number < catalogue::kNumbers; ++number) {
        EXPECT_NE(catalogue::RecipeTable()[static_cast<std::size_t>(number)].row, nullptr)
            << "no recipe for " << number;
    }
}

// Every number: its caption begins with the number, the metadata names the
// row's kernels and parameters, and no bar before the first defined bar is
// written, on two price levels and a short history.
TEST(Registry, EveryNumberAgreesWithItsRowAndCaption) {
    const std::vector<std::vector<Bar>> histories = {MakeHistory(1001, kYenPair), MakeHistory(1001, kEuroPair),
                                                     MakeHistory(60, kYenPair)};
    ASSERT_EQ(IndikatorCount(), 461);
    for (std::int32_t number = 0; number < IndikatorCount(); ++number) {
        SCOPED_TRACE(number);
        const std::string caption = catalogue::kCaptions[number];
        const std::string prefix = std::to_string(number);
        ASSERT_EQ(caption.compare(0, prefix.size(), prefix), 0);
        ASSERT_FALSE(caption.size() > prefix.size() && caption[prefix.size()] >= '0' && caption[prefix.size()] <= '9');

        const catalogue::Recipe& recipe = catalogue::RecipeTable()[static_cast<std::size_t>(number)];
        for (const auto& bars : histories) {
            const auto count = static_cast<std::int32_t>(bars.size());
            ZentrikIndicatorInfo info;
            ASSERT_EQ(IndikatorInfo(number, count, &info), ZENTRIK_OK);
            EXPECT_STREQ(info.caption, catalogue::kCaptions[number]);
            EXPECT_EQ(info.number, number);
            EXPECT_EQ(info.firstBar, catalogue::FirstDefinedBar(number, count));
            ASSERT_GE(info.firstBar, 0);
            ASSERT_LE(info.firstBar, count);
            if (recipe.row != nullptr) {
                const KernelDescriptor& kernel = *recipe.row->stages[0].kernel;
                EXPECT_EQ(std::string(info.kernel).compare(0, std::strlen(kernel.name), kernel.name), 0);
                for (std::int32_t k = 0; k < info.parameterCount; ++k) {
                    EXPECT_GE(info.parameters[k].value, info.parameters[k].minimum);
                    EXPECT_LE(info.parameters[k].value, info.parameters[k].maximum);
                }
            }

            std::vector<double> result(bars.size(), 7.0);
            ASSERT_EQ(Indikator(number, result.data(), count, bars.data()), ZENTRIK_OK);
            for (std::int32_t i = 0; i < info.firstBar; ++i) {
                ASSERT_EQ(result[static_cast<std::size_t>(i)], 0.0) << "bar " << i << " before the first bar";
            }
        }
    }
}

// Every named entry: the metadata agrees with the descriptor, the entry
// writes nothing before its first bar, and the parameter ranges are exactly
// what the entry accepts.
TEST(Registry, EveryNamedEntryAgreesWithItsDescriptor) {
    const std::vector<Bar> bars = MakeHistory(400, kYenPair);
    const auto count = static_cast<std::int32_t>(bars.size());
    ASSERT_EQ(EntryCount(), kNamedEntryCount);
    ASSERT_EQ(EntryIndex("no such entry"), -1);
    ASSERT_EQ(EntryIndex(nullptr), -1);
    for (std::int32_t index = 0; index < EntryCount(); ++index) {
        const NamedEntry& entry = kNamedEntries[index];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(EntryIndex(entry.name), index);
        ZentrikIndicatorInfo info;
        ASSERT_EQ(EntryInfo(index, count, nullptr, &info), ZENTRIK_OK);
        EXPECT_STREQ(info.name, entry.name);
        EXPECT_STREQ(info.kernel, entry.kernel->name);
        EXPECT_EQ(info.number, -1);
        EXPECT_EQ(info.parameterCount, entry.kernel->parameterCount);

        const std::int32_t values[2] = {info.parameters[0].value, info.parameters[1].value};
        std::vector<double> result(bars.size(), 7.0);
        ASSERT_EQ(RunNamedEntry(entry, result.data(), count, bars.data(), values[0], values[1]), ZENTRIK_OK);
        for (std::int32_t i = 0; i < info.firstBar; ++i) ASSERT_EQ(result[static_cast<std::size_t>(i)], 0.0);

        // Outside a bounded range (just outside and at the far end of the
        // int32 line): refused before anything is touched, the point size
        // included. The bounds themselves are accepted where they are small
        // enough to run quickly.
        for (std::int32_t k = 0; k < info.parameterCount; ++k) {
            const ZentrikParameterInfo& p = info.parameters[k];
            std::vector<std::int64_t> outside;
            if (p.minimum > INT32_MIN) outside.insert(outside.end(), {std::int64_t{p.minimum} - 1, INT32_MIN});
            if (p.maximum < INT32_MAX) outside.insert(outside.end(), {std::int64_t{p.maximum} + 1, INT32_MAX});
            for (const std::int64_t value : outside) {
                SCOPED_TRACE(std::string(p.name) + "=" + std::to_string(value));
                std::int32_t bad[2] = {values[0], values[1]};
                bad[k] = static_cast<std::int32_t>(value);
                std::vector<double> untouched(bars.size(), 7.0);
                PointSize = 0.5;
                EXPECT_EQ(RunNamedEntry(entry, untouched.data(), count, bars.data(), bad[0], bad[1]),
                          ZENTRIK_ERangeError);
                EXPECT_EQ(PointSize.load(), 0.5) << "the frame ran";
                // Refused before anything is computed: the newer entries clear
                // the result, the older ones leave it as it was.
                const double expected = (entry.kernel->outputs & kClearsOnRefusal) ? 0.0 : 7.0;
                for (const double v : untouched) ASSERT_EQ(v, expected);
                ZentrikIndicatorInfo refused;
                EXPECT_EQ(EntryInfo(index, count, bad, &refused), ZENTRIK_ERangeError);
            }
            for (const std::int32_t bound : {p.minimum, p.maximum}) {
                if (bound < -1000 || bound > 1000) continue;
                std::int32_t good[2] = {values[0], values[1]};
                good[k] = bound;
                std::vector<double> result(bars.size(), 7.0);
                EXPECT_EQ(RunNamedEntry(entry, result.data(), count, bars.data(), good[0], good[1]), ZENTRIK_OK)
                    << p.name << "=" << bound;
            }
        }
        // A window that must fit in the history: the whole history fits, one
        // bar more does not.
        if (entry.kernel->fitsCount != nullptr) {
            std::vector<double> result(bars.size(), 7.0);
            EXPECT_EQ(RunNamedEntry(entry, result.data(), count, bars.data(), count, values[1]), ZENTRIK_OK);
            EXPECT_EQ(RunNamedEntry(entry, result.data(), count, bars.data(), count + 1, values[1]),
                      ZENTRIK_ERangeError);
        }
    }
}

TEST(Registry, MetadataRefusesBadArguments) {
    ZentrikIndicatorInfo info;
    EXPECT_EQ(IndikatorInfo(0, 10, nullptr), ZENTRIK_EAccessViolation);
    EXPECT_EQ(IndikatorInfo(-1, 10, &info), ZENTRIK_ERangeError);
    EXPECT_EQ(IndikatorInfo(461, 10, &info), ZENTRIK_ERangeError);
    EXPECT_EQ(IndikatorInfo(0, 0, &info), ZENTRIK_ERangeError);
    EXPECT_EQ(EntryInfo(0, 10, nullptr, nullptr), ZENTRIK_EAccessViolation);
    EXPECT_EQ(EntryInfo(EntryCount(), 10, nullptr, &info), ZENTRIK_ERangeError);
    EXPECT_EQ(EntryInfo(0, 0, nullptr, &info), ZENTRIK_ERangeError);
}

// A first bar beyond a short history is clipped to the count.
TEST(Registry, FirstBarIsClippedToTheCount) {
    ZentrikIndicatorInfo info;
    ASSERT_EQ(IndikatorInfo(63, 50, &info), ZENTRIK_OK);  // spread from bar 100
    EXPECT_EQ(info.firstBar, 50);
    ASSERT_EQ(IndikatorInfo(63, 1001, &info), ZENTRIK_OK);
    EXPECT_EQ(info.firstBar, 100);
    const std::int32_t forecast[1] = {20};
    ASSERT_EQ(EntryInfo(EntryIndex("Prognoz"), 1001, forecast, &info), ZENTRIK_OK);
    EXPECT_EQ(info.firstBar, 30);
}

}  // namespace
}  // namespace zentrik
