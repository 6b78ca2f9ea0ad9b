// The English texts of the metadata: every catalogue number and named entry
// has a title and a description, no title repeats, no placeholder is left
// unfilled, and the structure size handed in bounds what the library writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "zentrik/zentrik.h"

namespace {

// What every text must satisfy; `what` names the number or entry.
void CheckTexts(const ZentrikIndicatorInfo2& info, const std::string& what, std::set<std::string>& titles) {
    ASSERT_NE(info.title, nullptr) << what;
    ASSERT_NE(info.description, nullptr) << what;
    const std::string title = info.title;
    const std::string description = info.description;
    EXPECT_FALSE(title.empty()) << what;
    EXPECT_EQ(title.find('\n'), std::string::npos) << what << ": a title is one line";
    EXPECT_LE(title.size(), 100u) << what << ": " << title;
    EXPECT_TRUE(titles.insert(title).second) << what << ": title repeats: " << title;
    // A few sentences: at least two full stops, and no template key left.
    EXPECT_GE(std::count(description.begin(), description.end(), '.'), 2) << what << ": " << description;
    EXPECT_EQ((title + description).find('{'), std::string::npos) << what << ": " << title << " / " << description;
    // Each description names the bar fields it reads ("Input:" / "Inputs:")
    // or says that it reads the time.
    EXPECT_NE(description.find("Input"), std::string::npos) << what << ": " << description;
}

TEST(Texts, EveryNumberAndEntryHasBothTextsAndNoTitleRepeats) {
    std::set<std::string> titles;
    for (int32_t number = 0; number < IndikatorCount(); ++number) {
        ZentrikIndicatorInfo2 info;
        ASSERT_EQ(IndikatorInfo2(number, 1001, &info, sizeof info), ZENTRIK_OK) << number;
        ZentrikIndicatorInfo plain;
        ASSERT_EQ(IndikatorInfo(number, 1001, &plain), ZENTRIK_OK);
        // The caption stays the system's own text.
        EXPECT_STREQ(info.info.caption, plain.caption) << number;
        EXPECT_EQ(info.info.firstBar, plain.firstBar) << number;
        CheckTexts(info, "number " + std::to_string(number), titles);
    }
    for (int32_t index = 0; index < EntryCount(); ++index) {
        ZentrikIndicatorInfo2 info;
        ASSERT_EQ(EntryInfo2(index, 1001, nullptr, &info, sizeof info), ZENTRIK_OK) << index;
        CheckTexts(info, std::string("entry ") + info.info.name, titles);
        // Every entry's description names each of its parameters.
        for (int32_t k = 0; k < info.info.parameterCount; ++k) {
            EXPECT_NE(std::string(info.description).find(info.info.parameters[k].name), std::string::npos)
                << info.info.name << " does not describe " << info.info.parameters[k].name;
        }
    }
    EXPECT_EQ(titles.size(), static_cast<std::size_t>(IndikatorCount() + EntryCount()));
}

// The candle entry explains every pattern; the signal systems say what their
// codes mean.
TEST(Texts, PatternsAndSignalCodesAreExplained) {
    ZentrikIndicatorInfo2 info;
    ASSERT_EQ(EntryInfo2(EntryIndex("Svecha"), 1001, nullptr, &info, sizeof info), ZENTRIK_OK);
    const std::string svecha = info.description;
    for (int pattern = 1; pattern <= 23; ++pattern) {
        std::string key = std::to_string(pattern);
        key.insert(key.begin(), '\n');
        key += ", ";
        EXPECT_NE(svecha.find(key), std::string::npos) << pattern;
    }
    for (const char* name : {"Fractal", "TrendTrigger", "Murash", "ASCTrend"}) {
        ASSERT_EQ(EntryInfo2(EntryIndex(name), 1001, nullptr, &info, sizeof info), ZENTRIK_OK) << name;
        std::string text = info.description;
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_NE(text.find("code 1"), std::string::npos) << name;
        EXPECT_NE(text.find("code 2"), std::string::npos) << name;
    }
    for (int32_t number : {283, 289, 290, 291, 292, 299}) {
        ASSERT_EQ(IndikatorInfo2(number, 1001, &info, sizeof info), ZENTRIK_OK);
        const std::string text = info.description;
        EXPECT_NE(text.find("code 1"), std::string::npos) << number;
        EXPECT_NE(text.find("code 2"), std::string::npos) << number;
    }
}

// A caller built against a shorter structure gets exactly its own bytes: the
// library writes nothing beyond infoSize, and refuses a size that cannot hold
// the plain structure.
TEST(Texts, InfoSizeBoundsTheWrite) {
    unsigned char buffer[sizeof(ZentrikIndicatorInfo2) + 16];
    std::memset(buffer, 0xA5, sizeof buffer);
    auto* info = reinterpret_cast<ZentrikIndicatorInfo2*>(buffer);
    const int32_t plainSize = static_cast<int32_t>(sizeof(ZentrikIndicatorInfo));
    ASSERT_EQ(IndikatorInfo2(3, 1001, info, plainSize), ZENTRIK_OK);
    for (std::size_t k = sizeof(ZentrikIndicatorInfo); k < sizeof buffer; ++k) {
        ASSERT_EQ(buffer[k], 0xA5) << "byte " << k << " written beyond the size handed in";
    }
    EXPECT_EQ(info->info.number, 3);
    ASSERT_EQ(EntryInfo2(0, 1001, nullptr, info, plainSize), ZENTRIK_OK);
    for (std::size_t k = sizeof(ZentrikIndicatorInfo); k < sizeof buffer; ++k) ASSERT_EQ(buffer[k], 0xA5);

    std::memset(buffer, 0xA5, sizeof buffer);
    EXPECT_EQ(IndikatorInfo2(3, 1001, info, plainSize - 1), ZENTRIK_ERangeError);
    EXPECT_EQ(EntryInfo2(0, 1001, nullptr, info, 0), ZENTRIK_ERangeError);
    for (const unsigned char byte : buffer) ASSERT_EQ(byte, 0xA5);
    EXPECT_EQ(IndikatorInfo2(3, 1001, nullptr, sizeof(ZentrikIndicatorInfo2)), ZENTRIK_EAccessViolation);
    EXPECT_EQ(IndikatorInfo2(461, 1001, info, sizeof(ZentrikIndicatorInfo2)), ZENTRIK_ERangeError);
    EXPECT_EQ(EntryInfo2(EntryCount(), 1001, nullptr, info, sizeof(ZentrikIndicatorInfo2)), ZENTRIK_ERangeError);
}

}  // namespace
