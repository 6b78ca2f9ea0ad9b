// The public header says what the registry holds: its indicator entries are
// the named entries, in the same order, with the same parameters by name,
// and its table of accepted values is the ranges the entries check. The
// header is read as text, so that a declaration or a line of the table that
// drifts from the registry fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

std::string ReadHeader() {
    std::ifstream in(std::string(ZENTRIK_SOURCE_DIR) + "/include/zentrik/zentrik.h");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Declared {
    std::string name;
    std::vector<std::string> parameters;
};

// Every declaration of an indicator entry: result, count and bars, then its
// int32 parameters.
std::vector<Declared> DeclaredEntries(const std::string& header) {
    static const std::regex declaration(
        R"(ZENTRIK_API int32_t ZENTRIK_CALL (\w+)\(double \*result, int32_t count, const Bar \*bars((?:, int32_t \w+)*)\);)");
    static const std::regex parameter(R"(, int32_t (\w+))");
    std::vector<Declared> found;
    for (auto it = std::sregex_iterator(header.begin(), header.end(), declaration); it != std::sregex_iterator();
         ++it) {
        Declared entry{(*it)[1].str(), {}};
        const std::string list = (*it)[2].str();
        for (auto p = std::sregex_iterator(list.begin(), list.end(), parameter); p != std::sregex_iterator(); ++p) {
            entry.parameters.push_back((*p)[1].str());
        }
        found.push_back(entry);
    }
    return found;
}

// The accepted values of one parameter as the header's table states them;
// `upToCount` when its maximum is the bar count.
struct StatedRange {
    std::int64_t minimum = INT32_MIN;
    std::int64_t maximum = INT32_MAX;
    bool upToCount = false;
};

// The header's table of accepted values: entry -> parameter -> range.
std::map<std::string, std::map<std::string, StatedRange>> StatedRanges(const std::string& header) {
    std::map<std::string, std::map<std::string, StatedRange>> table;
    const std::size_t start = header.find("Accepted values of those");
    const std::size_t end = header.find("Large periods are safe", start);
    EXPECT_NE(start, std::string::npos);
    EXPECT_NE(end, std::string::npos);
    if (start == std::string::npos || end == std::string::npos) return table;
    std::istringstream lines(header.substr(start, end - start));
    static const std::regex row(R"(^ \*   ([A-Za-z0-9]+(?:, [A-Za-z0-9]+)*) +(.+)$)");
    static const std::regex atLeast(R"(^(\w+) >= (-?\d+)$)");
    static const std::regex between(R"(^(-?\d+) <= (\w+) <= (-?\d+|count)$)");
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch match;
        if (!std::regex_match(line, match, row)) continue;
        std::vector<std::string> names;
        std::istringstream nameList(match[1].str());
        for (std::string name; std::getline(nameList, name, ',');) names.push_back(name.substr(name[0] == ' '));
        std::istringstream conditions(match[2].str());
        for (std::string condition; std::getline(conditions, condition, ',');) {
            if (!condition.empty() && condition[0] == ' ') condition.erase(0, 1);
            std::smatch part;
            std::string parameter;
            StatedRange range;
            if (std::regex_match(condition, part, atLeast)) {
                parameter = part[1].str();
                range.minimum = std::stoll(part[2].str());
            } else if (std::regex_match(condition, part, between)) {
                parameter = part[2].str();
                range.minimum = std::stoll(part[1].str());
                if (part[3].str() == "count") {
                    range.upToCount = true;
                } else {
                    range.maximum = std::stoll(part[3].str());
                }
            } else {
                ADD_FAILURE() << "cannot read the condition '" << condition << "' of: " << line;
                continue;
            }
            for (const std::string& name : names) table[name][parameter] = range;
        }
    }
    return table;
}

TEST(PublicHeader, DeclaresTheNamedEntriesInTheirOrder) {
    const std::vector<Declared> declared = DeclaredEntries(ReadHeader());
    ASSERT_EQ(static_cast<std::int32_t>(declared.size()), EntryCount());
    for (std::int32_t index = 0; index < EntryCount(); ++index) {
        ZentrikIndicatorInfo info{};
        ASSERT_EQ(EntryInfo(index, ZENTRIK_HISTORY_CAPACITY, nullptr, &info), ZENTRIK_OK);
        const Declared& entry = declared[static_cast<std::size_t>(index)];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.name, info.name);
        ASSERT_EQ(static_cast<std::int32_t>(entry.parameters.size()), info.parameterCount);
        for (std::int32_t k = 0; k < info.parameterCount; ++k) {
            EXPECT_EQ(entry.parameters[static_cast<std::size_t>(k)], info.parameters[k].name);
        }
    }
}

TEST(PublicHeader, StatesTheAcceptedValuesOfEveryEntry) {
    const auto stated = StatedRanges(ReadHeader());
    ASSERT_FALSE(stated.empty());
    std::int32_t listed = 0;
    for (std::int32_t index = 0; index < EntryCount(); ++index) {
        ZentrikIndicatorInfo info{};
        ASSERT_EQ(EntryInfo(index, ZENTRIK_HISTORY_CAPACITY, nullptr, &info), ZENTRIK_OK);
        SCOPED_TRACE(info.name);
        const auto row = stated.find(info.name);
        if (row != stated.end()) ++listed;
        for (std::int32_t k = 0; k < info.parameterCount; ++k) {
            const ZentrikParameterInfo& p = info.parameters[k];
            StatedRange range;
            if (row != stated.end()) {
                const auto it = row->second.find(p.name);
                if (it != row->second.end()) range = it->second;
            }
            EXPECT_EQ(p.minimum, range.minimum) << p.name;
            // A maximum of `count` is reported for the count asked about.
            EXPECT_EQ(p.maximum, range.upToCount ? std::int64_t{ZENTRIK_HISTORY_CAPACITY} : range.maximum) << p.name;
            // A maximum of `count` (and only that) refuses a value just above
            // the count: on 50 bars, 50 is accepted and 51 not.
            std::int32_t values[2] = {info.parameters[0].value, info.parameters[1].value};
            values[k] = static_cast<std::int32_t>(std::clamp<std::int64_t>(50, p.minimum, p.maximum));
            ZentrikIndicatorInfo probe{};
            EXPECT_EQ(EntryInfo(index, 50, values, &probe), ZENTRIK_OK) << p.name;
            values[k] = static_cast<std::int32_t>(std::clamp<std::int64_t>(51, p.minimum, p.maximum));
            EXPECT_EQ(EntryInfo(index, 50, values, &probe), range.upToCount ? ZENTRIK_ERangeError : ZENTRIK_OK)
                << p.name;
        }
    }
    // Every row of the table names entries of the registry.
    EXPECT_EQ(listed, static_cast<std::int32_t>(stated.size()));
}

}  // namespace
}  // namespace zentrik
