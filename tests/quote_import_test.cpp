// Loading quote histories from CSV and PRN files.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "frame/Frame.h"
#include "frame/Platform.h"
#include "numeric/Extended.h"
#include "quotes/QuoteImport.h"
#include "quotes/Rounding.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

namespace fs = std::filesystem;
using quotes::QuoteForm;

// A directory of its own under the system's temporary directory, removed
// with everything in it at the end of the test.
class TempDir {
public:
    // A random number plus a counter shared by every instance keeps the names of directories made
    // in the same run, or in runs side by side, apart.
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = fs::temp_directory_path() /
                ("zentrik_quotes_" + std::to_string(std::random_device{}()) + "_" + std::to_string(counter++));
        fs::create_directories(path_);
    }
    // The error_code form is used so that a failed removal cannot throw from the destructor.
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // Written in binary so that "\r\n" and byte-order-mark bytes reach the file unchanged.
    std::string Write(const std::string& name, const std::string& content) const {
        const fs::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// No test text yields this value, so a slot that still holds it was never written.
constexpr double kGuardValue = -12345.5;

// `size` bars filled with a recognisable guard value.
std::vector<Bar> GuardBars(std::size_t size) {
    Bar guard{};
    guard.time = kGuardValue;
    guard.open = guard.low = guard.high = guard.close = kGuardValue;
    guard.volume = -777;
    // Reserved is also set, so a write to it breaks the guard as well.
    guard.reserved = 0x5A5A5A5A;
    return std::vector<Bar>(size, guard);
}

bool IsGuard(const Bar& bar) {
    return bar.time == kGuardValue && bar.open == kGuardValue && bar.low == kGuardValue && bar.high == kGuardValue &&
           bar.close == kGuardValue && bar.volume == -777 && bar.reserved == 0x5A5A5A5A;
}

// The bar time of a date and a time of day, built the way the import does.
double TimeOf(int year, int month, int day, int hour, int minute) {
    // The time of day is milliseconds over milliseconds per day in extended precision, rounded to
    // double (08:00 gives 28800000/86400000 = 1/3). It is then added to the day serial in extended
    // precision and rounded a second time.
    const double timeOfDay = ToDouble(Extended(hour * 3600000 + minute * 60000) / 86400000.0L);
    return ToDouble(Extended(quotes::DaySerial(year, month, day)) + timeOfDay);
}

// Loads a CSV text through the Ex entry into 64 guarded bars.
struct Loaded {
    std::int32_t count;
    std::vector<Bar> bars;
};

// The buffer has 64 slots while the default capacity is 60, so the four guard slots above the
// capacity show whether anything was written past it.
Loaded LoadText(const std::string& text, QuoteForm form = QuoteForm::kCsv, std::int32_t digits = 2,
                std::int32_t capacity = 60) {
    TempDir dir;
    const std::string file = dir.Write("quotes.txt", text);
    Loaded loaded{0, GuardBars(64)};
    loaded.count = form == QuoteForm::kCsv ? HistoryKotCSVEx(file.c_str(), digits, loaded.bars.data(), capacity)
                                           : HistoryKotPRNEx(file.c_str(), digits, loaded.bars.data(), capacity);
    return loaded;
}

// Serial 0 is 1899.12.30, so 1900.01.01 is 2, 1900.02.01 is 33, and 1900.03.01 is 33 + 28 = 61.
TEST(QuoteImport, DaySerialCountsFrom30December1899) {
    EXPECT_EQ(quotes::DaySerial(1899, 12, 30), 0);
    EXPECT_EQ(quotes::DaySerial(1900, 1, 1), 2);
    EXPECT_EQ(quotes::DaySerial(1900, 3, 1), 61);  // 1900 is no leap year
    EXPECT_EQ(quotes::DaySerial(2009, 1, 2), 39815);
    EXPECT_EQ(quotes::DaySerial(1, 1, 1), -693593);
    EXPECT_EQ(quotes::DaySerial(9999, 12, 31), 2958465);
}

TEST(QuoteImport, BarTimeRoundsTheTimeOfDayBeforeTheSum) {
    double t = 0.0;
    ASSERT_TRUE(quotes::ParseBarTime("2009.01.02", "08:00", QuoteForm::kCsv, t));
    EXPECT_EQ(t, 39815.0 + 1.0 / 3.0);
    // Every minute of a day equals date + double(time of day), summed in
    // extended and rounded once.
    for (int minute = 0; minute < 1440; ++minute) {
        // Every one of the 1440 minutes is checked against the two-rounding formula of TimeOf, not
        // against a single rounding of the exact sum.
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d", minute / 60, minute % 60);
        ASSERT_TRUE(quotes::ParseBarTime("2031.07.15", text, QuoteForm::kCsv, t));
        const double timeOfDay = ToDouble(Extended(minute * 60000) / 86400000.0L);
        ASSERT_EQ(t, ToDouble(Extended(quotes::DaySerial(2031, 7, 15)) + timeOfDay)) << text;
    }
    ASSERT_TRUE(quotes::ParseBarTime("20090102", "2359", QuoteForm::kPrn, t));
    EXPECT_EQ(t, TimeOf(2009, 1, 2, 23, 59));
}

TEST(QuoteImport, ReadsAllFieldsOfACsvRecord) {
    // 91.055 rounded to 2 digits gives 91.06, and the volume 1234.9 is cut to 1234.
    const Loaded r = LoadText("2009.01.02,08:00,90.874,91.055,90.80,90.951,1234.9\n");
    ASSERT_EQ(r.count, 1);
    const Bar& bar = r.bars[0];
    EXPECT_EQ(bar.time, TimeOf(2009, 1, 2, 8, 0));
    EXPECT_EQ(bar.open, RoundPrice(90.874, 2));
    EXPECT_EQ(bar.open, 90.87);
    EXPECT_EQ(bar.high, 91.06);  // field 4 goes to high at offset 24
    EXPECT_EQ(bar.low, 90.80);   // field 5 goes to low at offset 16
    EXPECT_EQ(bar.close, 90.95);
    EXPECT_EQ(bar.volume, 1234);
    EXPECT_EQ(bar.reserved, 0x5A5A5A5A);  // never written
    EXPECT_TRUE(IsGuard(r.bars[1]));
}

// With 7 digits, 1.234567 keeps all its digits instead of becoming 1.23.
TEST(QuoteImport, DigitsOutsideZeroToFiveKeepPricesUnrounded) {
    const Loaded r = LoadText("2009.01.02,08:00,1.234567,1.3,1.2,1.25,1\n", QuoteForm::kCsv, 7);
    ASSERT_EQ(r.count, 1);
    EXPECT_EQ(r.bars[0].open, 1.234567);
}

// The plain entry returns 1 here even though the header stops the load before any bar is stored,
// while the Ex entry reports the count of 0.
TEST(QuoteImport, CsvHeaderLoadsNothingAndStillSucceeds) {
    TempDir dir;
    const std::string file = dir.Write("h.csv", "Date,Time,Open,High,Low,Close,Volume\n2009.01.02,08:00,1,1,1,1,1\n");
    std::vector<Bar> bars = GuardBars(4);
    EXPECT_EQ(HistoryKotCSV(file.c_str(), 2, bars.data()), 1);
    EXPECT_TRUE(IsGuard(bars[0]));
    EXPECT_EQ(HistoryKotCSVEx(file.c_str(), 2, bars.data(), 4), 0);
}

// A record is dropped only when its time equals that of the bar stored just before it. The second
// record goes and the first is kept, while the fourth returns to an earlier time and is stored.
TEST(QuoteImport, DuplicateNeighboursAreStoredOnce) {
    const Loaded r = LoadText(
        "2009.01.02,00:00,1,1,1,1,1\n"
        "2009.01.02,00:00,2,2,2,2,2\n"
        "2009.01.02,01:00,3,3,3,3,3\n"
        "2009.01.02,00:00,4,4,4,4,4\n");  // repeats an earlier, non-adjacent time
    ASSERT_EQ(r.count, 3);
    EXPECT_EQ(r.bars[0].close, 1.0);
    EXPECT_EQ(r.bars[1].close, 3.0);
    EXPECT_EQ(r.bars[2].close, 4.0);
    EXPECT_EQ(r.bars[2].time, r.bars[0].time);
}

// Time 0 on the first record is stored rather than taken for a repeat of an empty start, and its
// neighbour with the same time is dropped.
TEST(QuoteImport, FirstRecordAtDayZeroIsNotADuplicate) {
    const Loaded r = LoadText("1899.12.30,00:00,1,1,1,1,1\n1899.12.30,00:00,2,2,2,2,2\n");
    ASSERT_EQ(r.count, 1);
    EXPECT_EQ(r.bars[0].time, 0.0);
    EXPECT_EQ(r.bars[0].close, 1.0);
}

// Each bad record sits between two good ones. A count of 2, with the third record's close in slot
// 1 and slot 2 untouched, shows that the bad one took no slot. Among them are month 13, April 31,
// 2009.02.29, minute 60, a one-digit day or hour, a signed month, and a record with no time.
TEST(QuoteImport, BadRecordsAreSkippedWithoutAdvancing) {
    const char* bad[] = {
        "2009.13.01,08:00", "2009.00.01,08:00", "2009.04.31,08:00", "2009.02.29,08:00",
        "2009.01.00,08:00", "2009.01.02,24:00", "2009.01.02,08:60", "2009.0a.02,08:00",
        "2009.01.02,0x:00", "0000.01.02,08:00", "2009.01.2,08:00",  "2009.01.02,8:00",
        "2009.01.02",       "2009.1.02,08:00",  "2009.01.02,08:0",  "2009.+1.02,08:00",
    };
    for (const char* record : bad) {
        const Loaded r =
            LoadText(std::string("2009.01.01,10:00,1,1,1,1,1\n") + record + ",5,5,5,5,5\n2009.01.03,10:00,2,2,2,2,2\n");
        ASSERT_EQ(r.count, 2) << record;
        EXPECT_EQ(r.bars[1].close, 2.0) << record;
        EXPECT_TRUE(IsGuard(r.bars[2])) << record;
    }
    // 2008 and 2000 are leap years, and 9999.12.31 23:59 is the last accepted minute.
    const Loaded leap =
        LoadText("2008.02.29,08:00,1,1,1,1,1\n2000.02.29,08:00,1,1,1,1,1\n9999.12.31,23:59,1,1,1,1,1\n");
    EXPECT_EQ(leap.count, 3);
}

TEST(QuoteImport, SeparatorsOfTheCsvDateAndTimeMayBeAnyCharacter) {
    // The second time also has trailing letters after its minutes, and they are ignored.
    const Loaded r = LoadText("2009-01-02,08h30,1,1,1,1,1\n2009/01/03,09.15xyz,1,1,1,1,1\n");
    ASSERT_EQ(r.count, 2);
    EXPECT_EQ(r.bars[0].time, TimeOf(2009, 1, 2, 8, 30));
    EXPECT_EQ(r.bars[1].time, TimeOf(2009, 1, 3, 9, 15));
}

// A record that does not start with a digit ends the load, so the good record after it is never
// read. An empty first field ends it before any bar.
TEST(QuoteImport, TextRecordEndsTheLoad) {
    const Loaded r = LoadText("2009.01.02,08:00,1,1,1,1,1\nend of data\n2009.01.02,09:00,1,1,1,1,1\n");
    EXPECT_EQ(r.count, 1);
    EXPECT_TRUE(IsGuard(r.bars[1]));
    EXPECT_EQ(LoadText(",2009.01.02,08:00,1,1,1,1,1\n").count, 0);  // empty first field
}

TEST(QuoteImport, LineEndsAndBlanksSeparateRecords) {
    const std::string records[] = {"2009.01.02,08:00,1,1,1,1,10", "2009.01.02,09:00,2,2,2,2,20",
                                   "2009.01.02,10:00,3,3,3,3,30"};
    // The last text puts blanks and a tab between records, so whitespace separates records as a
    // line end does.
    const std::string texts[] = {
        records[0] + "\n" + records[1] + "\n" + records[2] + "\n",
        records[0] + "\r\n" + records[1] + "\r\n" + records[2] + "\r\n",
        records[0] + "\r\n" + records[1] + "\r\n" + records[2],  // no line end at the end
        "\n\n  " + records[0] + " \t" + records[1] + "\r\n\r\n" + records[2] + "   \n\n",
    };
    for (const std::string& text : texts) {
        const Loaded r = LoadText(text);
        ASSERT_EQ(r.count, 3);
        EXPECT_EQ(r.bars[2].volume, 30);
        EXPECT_EQ(r.bars[2].time, TimeOf(2009, 1, 2, 10, 0));
    }
}

TEST(QuoteImport, PrnSkipsItsHeader) {
    // The PRN form always skips its first record as a header.
    const Loaded r = LoadText(
        "<DATE>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n"
        "20090102,0800,90.87,91.05,90.80,90.95,1234\n"
        "20090102,0900,90.95,91.10,90.90,91.00,99\n",
        QuoteForm::kPrn);
    ASSERT_EQ(r.count, 2);
    EXPECT_EQ(r.bars[0].time, TimeOf(2009, 1, 2, 8, 0));
    EXPECT_EQ(r.bars[0].high, 91.05);
    EXPECT_EQ(r.bars[1].time, TimeOf(2009, 1, 2, 9, 0));
    EXPECT_EQ(r.bars[1].volume, 99);
}

TEST(QuoteImport, PrnWithoutHeaderLosesItsFirstBar) {
    // Because the first record is skipped unconditionally, a PRN file without a header loses its
    // 08:00 bar.
    const Loaded r = LoadText("20090102,0800,1,1,1,1,1\n20090102,0900,2,2,2,2,2\n", QuoteForm::kPrn);
    ASSERT_EQ(r.count, 1);
    EXPECT_EQ(r.bars[0].close, 2.0);
}

TEST(QuoteImport, PrnHeaderWithBlanksEndsTheLoadAtItsNextWord) {
    // Blanks separate records, so only "Date" is skipped as the header. "Time" is then a record
    // that is not a digit and ends the load.
    const Loaded r = LoadText("Date Time Open\n20090102,0800,1,1,1,1,1\n", QuoteForm::kPrn);
    EXPECT_EQ(r.count, 0);
}

// A field that is missing or not a number reads as 0, never as the value of
// an earlier record: the last bar loaded keeps only its open, if that.
TEST(QuoteImport, MissingAndUnreadableFieldsReadAsZero) {
    struct Case {
        const char* what;
        const char* text;
        std::int32_t count;
        double open;
    };
    // In the second case, inf, nan and "1e3x" are rejected like "abc", so every price and the
    // volume read 0.
    const Case cases[] = {
        {"a short record after a full one", "2009.01.02,08:00,1.5,2.5,0.5,2,77\n2009.01.02,09:00,3\n", 2, 3.0},
        {"text that is not a number", "2009.01.02,08:00,abc,1.5x,inf,nan,1e3x\n", 1, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Loaded r = LoadText(c.text);
        ASSERT_EQ(r.count, c.count);
        const Bar& bar = r.bars[static_cast<std::size_t>(c.count - 1)];
        EXPECT_EQ(bar.open, c.open);
        EXPECT_EQ(bar.high, 0.0);
        EXPECT_EQ(bar.low, 0.0);
        EXPECT_EQ(bar.close, 0.0);
        EXPECT_EQ(bar.volume, 0);
    }
}

TEST(QuoteImport, ParseDecimalReadsPlainDecimalNumbersOnly) {
    struct Case {
        const char* text;
        double value;
    };
    // Only a plain sign, digits, point and exponent are read. A leading blank, a decimal comma, a
    // hex prefix or an exponent with no digits give 0. Underflow gives 0, overflow gives plus or
    // minus HUGE_VAL, and a zero with a huge exponent stays 0.
    const Case cases[] = {
        {"90.87", 90.87}, {"+1.5", 1.5},       {"-2.25", -2.25},      {"1.", 1.0},        {".5", 0.5},
        {"1e3", 1000.0},  {"2.5E-2", 0.025},   {"007", 7.0},          {"", 0.0},          {".", 0.0},
        {"-", 0.0},       {"1,5", 0.0},        {"0x10", 0.0},         {"1e", 0.0},        {" 1", 0.0},
        {"1e-400", 0.0},  {"1e400", HUGE_VAL}, {"-1e400", -HUGE_VAL}, {"0.0e99999", 0.0},
    };
    for (const Case& c : cases) EXPECT_EQ(quotes::ParseDecimal(c.text), c.value) << c.text;
}

TEST(QuoteImport, VolumeIsCutToItsIntegerPartAndSaturated) {
    struct Case {
        const char* text;
        std::int32_t volume;
    };
    // The fraction is cut toward zero (-12.99 gives -12), values beyond the int32 range saturate
    // at its ends, and unreadable text gives 0.
    const Case cases[] = {
        {"12.99", 12},
        {"-12.99", -12},
        {"2147483647", 2147483647},
        {"2147483647.9", 2147483647},
        {"9e18", 2147483647},
        {"-2147483648", INT32_MIN},
        {"-1e30", INT32_MIN},
        {"1e400", 2147483647},
        {"x", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(quotes::ParseVolume(c.text), c.volume) << c.text;
}

TEST(QuoteImport, SplitKeepsThirtySlotsAndDropsFurtherFields) {
    quotes::FieldTable table;
    std::string record;
    // The record holds 40 fields, 1 through 40; only the first 30 are kept and 30 is returned.
    for (int i = 1; i <= 40; ++i) record += std::to_string(i) + (i < 40 ? "," : "");
    EXPECT_EQ(quotes::SplitRecord(record, table), 30u);
    EXPECT_EQ(table[0], "1");
    EXPECT_EQ(table[29], "30");
    EXPECT_EQ(quotes::SplitRecord("a,b", table), 2u);
    EXPECT_EQ(table[1], "b");
    EXPECT_EQ(table[2], "");  // cleared, not left from the previous record
    // A trailing comma makes an empty third field, so the count is 3.
    EXPECT_EQ(quotes::SplitRecord("a,b,", table), 3u);
    EXPECT_EQ(table[2], "");
}

TEST(QuoteImport, RemainderAfterACommaKeeps255Characters) {
    // The text after the first comma is cut to 255 characters, so fields that
    // begin beyond that are lost.
    const std::string open = "1.5" + std::string(300, '0');
    // After the first comma, "08:00," takes 6 of the 255 kept characters. The open field therefore
    // keeps "1.5" and 246 zeros and still reads 1.5, while the fields after it are cut off and
    // read 0.
    const Loaded r = LoadText("2009.01.02,08:00," + open + ",2,1,1.5,7\n");
    ASSERT_EQ(r.count, 1);
    EXPECT_EQ(r.bars[0].open, 1.5);
    EXPECT_EQ(r.bars[0].high, 0.0);
    EXPECT_EQ(r.bars[0].volume, 0);
}

TEST(QuoteImport, MissingOrUnusableFilesAndArguments) {
    TempDir dir;
    const std::string missing = (dir.path() / "nothing.csv").string();
    const std::string good = dir.Write("g.csv", "2009.01.02,08:00,1,1,1,1,1\n");
    std::vector<Bar> bars = GuardBars(4);
    // The plain entries return 0 on a missing file, a null name, a directory or a null buffer.
    EXPECT_EQ(HistoryKotCSV(missing.c_str(), 2, bars.data()), 0);
    EXPECT_EQ(HistoryKotPRN(missing.c_str(), 2, bars.data()), 0);
    EXPECT_EQ(HistoryKotCSV(nullptr, 2, bars.data()), 0);
    EXPECT_EQ(HistoryKotCSV(dir.path().string().c_str(), 2, bars.data()), 0);  // a directory
    // A directory is refused with -1 even with a null buffer of capacity 0, so the file is opened
    // before a zero capacity can succeed.
    EXPECT_EQ(HistoryKotCSVEx(dir.path().string().c_str(), 2, nullptr, 0), -1);
    EXPECT_EQ(HistoryKotCSV(good.c_str(), 2, nullptr), 0);
    EXPECT_EQ(HistoryKotCSVEx(missing.c_str(), 2, bars.data(), 4), -1);
    EXPECT_EQ(HistoryKotPRNEx(nullptr, 2, bars.data(), 4), -1);
    EXPECT_EQ(HistoryKotCSVEx(good.c_str(), 2, bars.data(), -1), -1);
    EXPECT_EQ(HistoryKotCSVEx(good.c_str(), 2, nullptr, 1), -1);
    // None of the refused calls wrote to the buffer.
    for (const Bar& bar : bars) EXPECT_TRUE(IsGuard(bar));
    // A zero capacity with a null buffer, or with a real one, succeeds with 0 and writes nothing.
    EXPECT_EQ(HistoryKotCSVEx(good.c_str(), 2, nullptr, 0), 0);
    EXPECT_EQ(HistoryKotCSVEx(good.c_str(), 2, bars.data(), 0), 0);
    EXPECT_TRUE(IsGuard(bars[0]));
    EXPECT_EQ(HistoryKotCSVEx(good.c_str(), 2, bars.data(), 4), 1);
}

TEST(QuoteImport, RecordsTheWorkingDirectory) {
    TempDir dir;
    const fs::path before = fs::current_path();
    // The working directory is put back when the test's scope ends, so later tests are not run
    // from a directory that is about to be removed.
    struct Restore {
        fs::path path;
        ~Restore() { fs::current_path(path); }
    } restore{before};
    fs::current_path(dir.path());
    // Even a call that cannot open its file records the directory.
    HistoryKotCSV("no such file.csv", 2, nullptr);
    EXPECT_EQ(fs::path(RecordedDirectory()), fs::current_path());
}

TEST(QuoteImport, HostileFilesAreReadSafely) {
    std::string garbage;
    // These are fixed, repeatable bytes; the load only has to return a count that is not negative.
    for (int i = 0; i < 20000; ++i) garbage.push_back(static_cast<char>((i * 7919 + 13) % 256));
    const std::string valid = "2009.01.02,08:00,1,1,1,1,1\n";
    // The long line begins with a digit, so it is read as a record with a bad date and skipped.
    // Its cut-off rest must not become a record of its own.
    const std::string longLine = "1" + std::string(100000, 'x') + "\n" + valid;
    const std::string commas = "2009.01.02,08:00" + std::string(10000, ',') + "\n" + valid;
    EXPECT_EQ(LoadText("").count, 0);
    EXPECT_EQ(LoadText("\n\r\n   \n").count, 0);
    EXPECT_GE(LoadText(garbage).count, 0);
    EXPECT_GE(LoadText(garbage, QuoteForm::kPrn).count, 0);
    // An over-long record is cut, its rest is not a record of its own.
    const Loaded longResult = LoadText(longLine);
    EXPECT_EQ(longResult.count, 1);
    EXPECT_EQ(longResult.bars[0].time, TimeOf(2009, 1, 2, 8, 0));
    EXPECT_TRUE(IsGuard(longResult.bars[1]));
    const Loaded commaResult = LoadText(commas);
    EXPECT_EQ(commaResult.count, 1);  // the second record repeats the first's time
    // The 10000 commas leave every price field empty, so the open reads 0.
    EXPECT_EQ(commaResult.bars[0].open, 0.0);
    EXPECT_TRUE(IsGuard(commaResult.bars[1]));
}

std::string ManyRecords(int count) {
    std::string text;
    char line[64];
    for (int i = 0; i < count; ++i) {
        // Neighbouring records always differ in the hour, so none is dropped as a repeat, and the
        // volume i tells which record landed in a slot.
        std::snprintf(line, sizeof line, "%04d.%02d.%02d,%02d:00,1.5,1.6,1.4,1.55,%d\n", 2000 + i / 8760,
                      1 + (i / 720) % 12, 1 + (i / 24) % 28, i % 24, i);
        text += line;
    }
    return text;
}

TEST(QuoteImport, NothingIsWrittenPastTheCapacity) {
    // With capacity 10, slot 9 holds record 9 and every slot from 10 to 63 stays guarded.
    const Loaded r = LoadText(ManyRecords(100), QuoteForm::kCsv, 2, 10);
    EXPECT_EQ(r.count, 10);
    EXPECT_EQ(r.bars[9].volume, 9);
    for (std::size_t i = 10; i < r.bars.size(); ++i) EXPECT_TRUE(IsGuard(r.bars[i])) << i;

    TempDir dir;
    const std::string file = dir.Write("big.csv", ManyRecords(1500));
    std::vector<Bar> bars = GuardBars(ZENTRIK_HISTORY_CAPACITY + 8);
    // The plain entry fills exactly ZENTRIK_HISTORY_CAPACITY slots of the 1500 records and returns
    // 1, not a count.
    EXPECT_EQ(HistoryKotCSV(file.c_str(), 2, bars.data()), 1);
    EXPECT_EQ(bars[ZENTRIK_HISTORY_CAPACITY - 1].volume, ZENTRIK_HISTORY_CAPACITY - 1);
    for (std::size_t i = ZENTRIK_HISTORY_CAPACITY; i < bars.size(); ++i) EXPECT_TRUE(IsGuard(bars[i])) << i;
    std::vector<Bar> all(2000);
    // The Ex entry with room for 2000 stores all 1500 records.
    EXPECT_EQ(HistoryKotCSVEx(file.c_str(), 2, all.data(), 2000), 1500);
}

TEST(QuoteImport, SampleFixturesLoad) {
    std::vector<Bar> bars = GuardBars(16);
    const std::string csv = std::string(ZENTRIK_TEST_DATA_DIR) + "/quotes/sample.csv";
    const std::string prn = std::string(ZENTRIK_TEST_DATA_DIR) + "/quotes/sample.prn";
    ASSERT_EQ(HistoryKotCSVEx(csv.c_str(), 2, bars.data(), 16), 5);
    std::vector<Bar> prnBars = GuardBars(16);
    ASSERT_EQ(HistoryKotPRNEx(prn.c_str(), 2, prnBars.data(), 16), 5);
    for (int i = 0; i < 5; ++i) {
        // The CSV and PRN samples must yield the same five bars, byte for byte.
        EXPECT_EQ(std::memcmp(&bars[i], &prnBars[i], sizeof(Bar)), 0) << i;
    }
}

// The header's rule: prices go through Okrug, so beyond +-1e8 they read as
// 0 also with digits outside 0 .. 5, which leave other prices unrounded.
TEST(QuoteImport, PricesBeyondAHundredMillionReadAsZeroWhateverTheDigits) {
    for (const std::int32_t digits : {-1, 2, 7}) {
        // 150000000 and -2e8 lie beyond the bound and read 0, while exactly 100000000 is kept.
        // Digits -1 and 7 give the same result as 2.
        const Loaded r = LoadText("2009.01.02,08:00,150000000,1.5,-2e8,100000000,1\n", QuoteForm::kCsv, digits);
        ASSERT_EQ(r.count, 1) << digits;
        EXPECT_EQ(r.bars[0].open, 0.0) << digits;
        EXPECT_EQ(r.bars[0].high, 1.5) << digits;
        EXPECT_EQ(r.bars[0].low, 0.0) << digits;
        EXPECT_EQ(r.bars[0].close, 100000000.0) << digits;
    }
}

TEST(QuoteImport, ByteOrderMarkAtTheStartIsSkipped) {
    const std::string records = "2009.01.02,08:00,1.5,2,1,1.75,10\n2009.01.02,09:00,1,1,1,1,11\n";
    const Loaded plain = LoadText(records);
    // The three mark bytes before the first record leave the bars exactly as without them.
    const Loaded marked = LoadText("\xEF\xBB\xBF" + records);
    ASSERT_EQ(plain.count, 2);
    ASSERT_EQ(marked.count, 2);
    EXPECT_EQ(std::memcmp(plain.bars.data(), marked.bars.data(), 2 * sizeof(Bar)), 0);
    // Only at the very start: elsewhere it is text and ends the load.
    EXPECT_EQ(LoadText(records + "\xEF\xBB\xBF" + records).count, 2);
    // A PRN header behind the mark is still its header.
    EXPECT_EQ(LoadText("\xEF\xBB\xBF"
                       "DATE,TIME\n20090102,0800,1,1,1,1,1\n",
                       QuoteForm::kPrn)
                  .count,
              1);
    // A file of the mark alone, or of the mark and blanks, holds no record.
    EXPECT_EQ(LoadText("\xEF\xBB\xBF").count, 0);
    EXPECT_EQ(LoadText("\xEF\xBB\xBF\n\n").count, 0);
}

// The report of where and why a load stopped (the tool prints it).
TEST(QuoteImport, ReportTellsWhereAndWhyTheLoadStopped) {
    using quotes::ImportStop;
    struct Case {
        const char* label;
        std::string text;
        QuoteForm form;
        std::int32_t capacity;
        std::int32_t stored;
        ImportStop stop;
        std::int64_t line;
    };
    const std::string two = "2009.01.02,08:00,1,1,1,1,1\r\n2009.01.02,09:00,1,1,1,1,1\r\n";
    const Case cases[] = {
        {"whole file", two, QuoteForm::kCsv, 10, 2, ImportStop::kEndOfText, 0},
        {"header", "Date,Time\n" + two, QuoteForm::kCsv, 10, 0, ImportStop::kNotADigit, 1},
        {"text line", "\n" + two + "\n\nend of data\n" + two, QuoteForm::kCsv, 10, 2, ImportStop::kNotADigit, 6},
        {"capacity", two + two + "2009.01.03,09:00,1,1,1,1,1\n", QuoteForm::kCsv, 2, 2, ImportStop::kCapacity, 3},
        {"prn header skipped", "DATE\n20090102,0800,1,1,1,1,1\n", QuoteForm::kPrn, 10, 1, ImportStop::kEndOfText, 0},
        {"empty", "", QuoteForm::kCsv, 10, 0, ImportStop::kEndOfText, 0},
    };
    for (const Case& c : cases) {
        std::vector<Bar> bars = GuardBars(16);
        const quotes::ImportReport report = quotes::LoadQuoteText(c.text, c.form, 2, bars.data(), c.capacity);
        EXPECT_EQ(report.stored, c.stored) << c.label;
        EXPECT_EQ(report.stop, c.stop) << c.label;
        EXPECT_EQ(report.line, c.line) << c.label;
        // The slot at index `capacity` still holds the guard, so nothing was written past the
        // capacity.
        EXPECT_TRUE(IsGuard(bars[static_cast<std::size_t>(c.capacity)])) << c.label;

        // The file load reports the same and returns what the entry returns.
        TempDir dir;
        const std::string file = dir.Write("q.txt", c.text);
        std::vector<Bar> fromFile = GuardBars(16);
        quotes::ImportReport fileReport;
        platform::FloatingPointScope scope;
        EXPECT_EQ(quotes::LoadQuoteFile(file.c_str(), c.form, 2, fromFile.data(), c.capacity, &fileReport), c.stored)
            << c.label;
        EXPECT_EQ(fileReport.stop, c.stop) << c.label;
        EXPECT_EQ(fileReport.line, c.line) << c.label;
        // The text load and the file load must leave all 16 slots byte for byte alike.
        EXPECT_EQ(std::memcmp(bars.data(), fromFile.data(), bars.size() * sizeof(Bar)), 0) << c.label;
    }
    quotes::ImportReport missing;
    // A file that cannot be opened returns -1 and reports a read error.
    EXPECT_EQ(quotes::LoadQuoteFile("/no/such/quotes.csv", QuoteForm::kCsv, 2, nullptr, 0, &missing), -1);
    EXPECT_EQ(missing.stop, ImportStop::kReadError);
}

}  // namespace
}  // namespace zentrik
