// The checked quote import (ZentrikCheckQuotes): the bars of the plain
// import, bit for bit, and the first malformed field; bar times to and from
// text; the worksheet name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "TempDir.h"
#include "zentrik/zentrik.h"

namespace {

// One call's outcome, kept together so each case can check the status, the report and every bar
// slot the call could have written.
struct Checked {
    std::int32_t status;
    ZentrikQuoteCheck check;
    std::vector<Bar> bars;
};

// The buffer starts as `capacity` zeroed bars, the same start as the plain import's buffer, so
// slots past the stored count also compare equal in the byte comparison below. The flag is passed
// as 1 or 0 and digits are fixed at 2, which the plain import is also given.
Checked Check(const std::string& text, bool prn, std::int32_t capacity = 64) {
    Checked out{};
    out.bars.assign(static_cast<std::size_t>(capacity), Bar{});
    out.status = ZentrikCheckQuotes(text.data(), static_cast<std::int32_t>(text.size()), prn ? 1 : 0, 2,
                                    out.bars.data(), capacity, &out.check);
    return out;
}

TEST(QuoteCheck, ReportsTheFirstMalformedFieldAndStoresWhatThePlainImportStores) {
    // `line` counts every line from 1, blank ones included, and `field` counts from 1 (date 1,
    // time 2, open 3 … volume 7); 0 and empty texts mean nothing was malformed.
    struct Case {
        const char* label;
        std::string text;
        bool prn;
        std::int32_t stored;
        std::int64_t malformed;
        std::int64_t line;
        std::int32_t field;
        const char* fieldName;
        const char* fieldText;
    };
    const std::string good = "2009.01.02,08:00,90.87,91.05,90.80,90.95,1234\n";
    const Case cases[] = {
        {"clean", good, false, 1, 0, 0, 0, "", ""},
        {"bad close", good + "2009.01.02,09:00,1,2,0.5,1.2.3,10\n", false, 2, 1, 2, 6, "close", "1.2.3"},
        {"bad open and volume", "\n" + good + "2009.01.02,09:00,x,2,0.5,1,1e\n", false, 2, 2, 3, 3, "open", "x"},
        {"missing volume", "2009.01.02,08:00,1,2,0.5,1\n", false, 1, 1, 1, 7, "volume", ""},
        {"bad date skipped", "2009.13.02,08:00,1,2,0.5,1,1\n" + good, false, 1, 1, 1, 1, "date", "2009.13.02"},
        {"bad time skipped", good + "2009.01.02,24:00,1,2,0.5,1,1\n", false, 1, 1, 2, 2, "time", "24:00"},
        {"prn", "<DATE>,<TIME>\n20090102,0800,1,2,0.5,1,--5\n", true, 1, 1, 2, 7, "volume", "--5"},
        // Numbers the import reads are not malformed: signs, exponents,
        // magnitudes beyond the double range.
        {"numbers", "2009.01.02,08:00,+1,2e0,-0.5,1e999,-3.7\n", false, 1, 0, 0, 0, "", ""},
        // A duplicate time is skipped without being malformed.
        {"duplicate", good + good, false, 1, 0, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        const Checked got = Check(c.text, c.prn);
        ASSERT_EQ(got.status, ZENTRIK_OK) << c.label;
        EXPECT_EQ(got.check.stored, c.stored) << c.label;
        // Every case reads to the end of the text, so the stop is never a header or a full buffer.
        EXPECT_EQ(got.check.stop, ZENTRIK_QUOTES_END) << c.label;
        EXPECT_EQ(got.check.malformed, c.malformed) << c.label;
        EXPECT_EQ(got.check.line, c.line) << c.label;
        EXPECT_EQ(got.check.field, c.field) << c.label;
        EXPECT_STREQ(got.check.fieldName, c.fieldName) << c.label;
        EXPECT_STREQ(got.check.text, c.fieldText) << c.label;

        // The same bars as the plain import of the same text from a file.
        zentrik::testing::TempDir dir;
        const std::string file = (dir.path() / "q.csv").string();
        std::ofstream(file, std::ios::binary) << c.text;
        std::vector<Bar> plain(64, Bar{});
        const std::int32_t stored = c.prn ? HistoryKotPRNEx(file.c_str(), 2, plain.data(), 64)
                                          : HistoryKotCSVEx(file.c_str(), 2, plain.data(), 64);
        ASSERT_EQ(stored, c.stored) << c.label;
        // All 64 slots are compared, not only the stored ones, so a write past the stored count
        // would differ here.
        EXPECT_EQ(std::memcmp(plain.data(), got.bars.data(), plain.size() * sizeof(Bar)), 0) << c.label;
    }
}

TEST(QuoteCheck, StopsWhereThePlainImportStopsAndCutsLongTexts) {
    const std::string two = "2009.01.02,08:00,1,1,1,1,1\n2009.01.02,09:00,1,1,1,1,1\n";
    Checked got = Check("Date,Time\n" + two, false);
    EXPECT_EQ(got.check.stored, 0);
    EXPECT_EQ(got.check.stop, ZENTRIK_QUOTES_NOT_A_DATE);
    EXPECT_EQ(got.check.stopLine, 1);
    got = Check(two + two, false, 1);
    EXPECT_EQ(got.check.stored, 1);
    EXPECT_EQ(got.check.stop, ZENTRIK_QUOTES_FULL);
    EXPECT_EQ(got.check.stopLine, 2);
    got = Check("2009.01.02,08:00,1,1,1," + std::string(200, 'z') + ",1\n", false);
    EXPECT_EQ(got.check.malformed, 1);
    EXPECT_EQ(std::string(got.check.text), std::string(63, 'z'));
}

// A null report, text or bar buffer is refused as an access violation, and negative lengths as a
// range error. A null text of length 0 with a null buffer of capacity 0 is accepted and still
// fills the report.
TEST(QuoteCheck, RefusesBadArguments) {
    ZentrikQuoteCheck check{};
    Bar bar{};
    const char text[] = "2009.01.02,08:00,1,1,1,1,1\n";
    EXPECT_EQ(ZentrikCheckQuotes(text, 27, 0, 2, &bar, 1, nullptr), ZENTRIK_EAccessViolation);
    EXPECT_EQ(ZentrikCheckQuotes(nullptr, 5, 0, 2, &bar, 1, &check), ZENTRIK_EAccessViolation);
    EXPECT_EQ(ZentrikCheckQuotes(text, 27, 0, 2, nullptr, 1, &check), ZENTRIK_EAccessViolation);
    EXPECT_EQ(ZentrikCheckQuotes(text, -1, 0, 2, &bar, 1, &check), ZENTRIK_ERangeError);
    EXPECT_EQ(ZentrikCheckQuotes(text, 27, 0, 2, &bar, -1, &check), ZENTRIK_ERangeError);
    EXPECT_EQ(ZentrikCheckQuotes(nullptr, 0, 0, 2, nullptr, 0, &check), ZENTRIK_OK);
    EXPECT_EQ(check.stored, 0);
    EXPECT_STREQ(check.fieldName, "");
}

TEST(QuoteCheck, BarTimesReadAndWrittenAsTheImportReadsThem) {
    struct Case {
        const char* date;
        const char* time;
        std::int32_t prn;
        std::int32_t status;
        const char* text;  // ZentrikBarTimeText of the result
    };
    // Dates run from year 1 to 9999. 1900.02.29 is refused because 1900 is no leap year, and a
    // one-digit month, year 0 or hour 24 are refused too.
    const Case cases[] = {
        {"2009.01.02", "08:00", 0, ZENTRIK_OK, "2009.01.02 08:00"},
        {"20090102", "2359", 1, ZENTRIK_OK, "2009.01.02 23:59"},
        {"1899.12.30", "00:00", 0, ZENTRIK_OK, "1899.12.30 00:00"},
        {"0001.01.01", "00:01", 0, ZENTRIK_OK, "0001.01.01 00:01"},
        {"9999.12.31", "23:59", 0, ZENTRIK_OK, "9999.12.31 23:59"},
        {"2000.02.29", "12:30", 0, ZENTRIK_OK, "2000.02.29 12:30"},
        {"1900.02.29", "12:30", 0, ZENTRIK_ERangeError, nullptr},
        {"2009.01.02", "24:00", 0, ZENTRIK_ERangeError, nullptr},
        {"2009.1.02", "08:00", 0, ZENTRIK_ERangeError, nullptr},
        {"0000.01.01", "08:00", 0, ZENTRIK_ERangeError, nullptr},
    };
    for (const Case& c : cases) {
        // Preset to -1 so that a refused call can be shown to leave the output untouched.
        double time = -1.0;
        EXPECT_EQ(ZentrikBarTime(c.date, c.time, c.prn, &time), c.status) << c.date << ' ' << c.time;
        if (c.status != ZENTRIK_OK) {
            EXPECT_EQ(time, -1.0) << c.date;
            continue;
        }
        char text[32];
        // 16 is the length of "yyyy.mm.dd hh:mm".
        EXPECT_EQ(ZentrikBarTimeText(time, text, sizeof text), 16) << c.date;
        EXPECT_STREQ(text, c.text);
    }
    double time = 0.0;
    EXPECT_EQ(ZentrikBarTime("2009.01.02", "08:00", 0, &time), ZENTRIK_OK);
    // 39815 is the day serial of 2009.01.02. 8 hours is 8/24 = 1/3 of a day, and the result must
    // equal that sum exactly.
    EXPECT_EQ(time, 39815.0 + 1.0 / 3.0);  // 08:00 is a third of a day
    EXPECT_EQ(ZentrikBarTime(nullptr, "08:00", 0, &time), ZENTRIK_EAccessViolation);
    EXPECT_EQ(ZentrikBarTime("2009.01.02", "08:00", 0, nullptr), ZENTRIK_EAccessViolation);

    // Not a bar time of the years 1 .. 9999: -1 and an empty text; a short
    // buffer is cut as snprintf cuts.
    char text[8] = "x";
    // -693594 is one day before 0001.01.01 (serial -693593), and 2958466 is one day after
    // 9999.12.31 (serial 2958465).
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -693594.0, 2958466.0, 2958465.9999, 1e300}) {
        EXPECT_EQ(ZentrikBarTimeText(bad, text, sizeof text), -1) << bad;
        EXPECT_STREQ(text, "") << bad;
    }
    // 0.5 is noon of day 0, "1899.12.30 12:00". The 8-byte buffer keeps 7 characters and the
    // terminator, but the full length 16 is still returned.
    EXPECT_EQ(ZentrikBarTimeText(0.5, text, sizeof text), 16);
    EXPECT_STREQ(text, "1899.12");
    EXPECT_EQ(ZentrikBarTimeText(0.5, nullptr, 0), 16);
}

// The name is compared byte for byte with a fixed text.
TEST(QuoteCheck, SheetName) { EXPECT_STREQ(ZentrikSheetName(), "Экспорт данных"); }

}  // namespace
