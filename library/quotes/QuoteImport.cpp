/*
 * Loads price bars from CSV or PRN quote text, read from a file or from memory, into an array the
 * caller supplies, and exposes the loaders and two time converters as C entry points. RecordReader
 * splits the input into whitespace-separated records. ImportRecords splits each record at commas
 * with SplitRecord, turns the date and time into a day serial with ParseBarTime, reads prices with
 * ReadDecimal and RoundPrice, and reads the volume with VolumeOf. Loading stops when the array is
 * full, at a record whose first field does not start with a digit, or at the end of the input. A
 * malformed field is counted and the load goes on; the first such field is kept for the report.
 * FormatBarTime turns a day serial back into text, to the minute.
 */
#include "QuoteImport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "Rounding.h"
#include "frame/Platform.h"
#include "frame/WorkingDirectory.h"
#include "numeric/Extended.h"

namespace zentrik::quotes {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes an int so that EOF (-1) is never blank, and it matches the C locale's isspace set whatever
// locale is active.
bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Reads whitespace-separated records from an open file in blocks, or from a
// text in memory.
class RecordReader {
public:
    // The reader fills this 64 KiB buffer one block at a time and never closes the file;
    // LoadQuoteFile's unique_ptr does that.
    explicit RecordReader(std::FILE* file) : file_(file), buffer_(65536) {}
    // The whole text is one block that is already filled and at its end, so Get returns EOF at its
    // last byte without ever calling fread on the null file_.
    explicit RecordReader(std::string_view text) : data_(text.data()), filled_(text.size()), atEnd_(true) {}

    // The next record, at most kMaxRecordLength characters of it. False at
    // the end of the file (nothing but whitespace left) or on a read error.
    bool Next(std::string& record) {
        record.clear();
        int c = Get();
        while (c != EOF && IsBlank(c)) c = Get();
        if (c == EOF) return false;
        recordLine_ = line_;
        while (c != EOF && !IsBlank(c)) {
            // Characters past the limit are still read but dropped, so an overlong record is cut
            // short and the next record starts after its whitespace.
            if (record.size() < kMaxRecordLength) record.push_back(static_cast<char>(c));
            c = Get();
        }
        return true;
    }

    bool Failed() const { return failed_; }

    // The line (from 1) on which the record returned last began.
    std::int64_t RecordLine() const { return recordLine_; }

private:
    int Get() {
        if (position_ == filled_) {
            if (failed_ || atEnd_) return EOF;
            // A short count is not the end; only a read of 0 bytes ends the input.
            filled_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
            data_ = buffer_.data();
            position_ = 0;
            if (filled_ == 0) {
                // ferror tells a read error from a normal end; Failed then makes LoadQuoteFile
                // return -1.
                if (std::ferror(file_)) failed_ = true;
                atEnd_ = true;
                return EOF;
            }
        }
        if (first_) {
            first_ = false;
            SkipByteOrderMark();
            // When the input holds only the mark, the block is now used up, so Get recurses to
            // refill it and gets EOF.
            if (position_ == filled_) return Get();
        }
        const int c = static_cast<unsigned char>(data_[position_++]);
        if (c == '\n') ++line_;
        return c;
    }

    // A UTF-8 byte-order mark (EF BB BF) before the first record is not part
    // of it: an editor wrote it, and with it the first date would not start
    // with a digit and the whole file would load nothing. The first block
    // of a file holds all three bytes unless the file is shorter.
    void SkipByteOrderMark() {
        static constexpr unsigned char kMark[] = {0xEF, 0xBB, 0xBF};
        // With fewer than three bytes left there can be no mark, so nothing is skipped.
        if (filled_ - position_ < sizeof kMark) return;
        if (std::memcmp(data_ + position_, kMark, sizeof kMark) == 0) position_ += sizeof kMark;
    }

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    const char* data_ = nullptr;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    std::int64_t line_ = 1;
    std::int64_t recordLine_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
    bool first_ = true;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The digits text[first .. first+length-1] as a number; false when the
// text is too short or a character there is not a digit.
bool DigitsAt(const std::string& text, std::size_t first, std::size_t length, int& value) {
    // On failure `value` may hold a partly built number. At most four digits are read, so the
    // largest value is 9999 and it cannot overflow.
    if (text.size() < first + length) return false;
    value = 0;
    for (std::size_t i = first; i < first + length; ++i) {
        if (!IsDigit(text[i])) return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    // Indexed by month-1, so month must be 1..12; ParseBarTime checks this before it calls
    // DaysInMonth.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

// Trims spaces and tabs at both ends, then cuts the record at commas into the slots and returns
// how many slots it filled. For example, "a,b,,c" fills a, b, "", c and returns 4, and "a,"
// returns 2 with an empty second slot. A record that is blank throughout returns 1 with an empty
// first slot.
std::size_t SplitRecord(const std::string& record, FieldTable& table) {
    for (std::string& slot : table) slot.clear();
    std::size_t begin = record.find_first_not_of(" \t");
    if (begin == std::string::npos) begin = record.size();
    const std::size_t end = record.find_last_not_of(" \t");
    std::string rest = end == std::string::npos ? std::string() : record.substr(begin, end + 1 - begin);
    std::size_t slot = 0;
    for (;;) {
        const std::size_t comma = rest.find(',');
        // In the last slot, substr(0, comma) keeps only the text before the next comma, so fields
        // beyond kFieldSlots are dropped.
        if (comma == std::string::npos || slot == kFieldSlots - 1) {
            table[slot] = rest.substr(0, comma);
            return slot + 1;
        }
        table[slot++] = rest.substr(0, comma);
        // The rest after each comma is kept to at most kMaxRemainderLength characters.
        rest = rest.substr(comma + 1, kMaxRemainderLength);
    }
}

// Invalid text reads as 0.0, because ReadDecimal sets value to 0.0 before it can fail.
double ParseDecimal(const std::string& text) {
    double value = 0.0;
    ReadDecimal(text, value);
    return value;
}

bool ReadDecimal(const std::string& text, double& value) {
    // Validate the whole text first: from_chars alone would accept "inf",
    // "nan" and a prefix of the text.
    value = 0.0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    // At most one sign is accepted. It is applied after parsing, because the text given to
    // from_chars starts at mantissaBegin.
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t mantissaBegin = i;
    std::size_t mantissaDigits = 0;
    // Counts digits from the first nonzero one, so "00120" gives 3.
    long long integerDigits = 0;  // significant digits before the point
    bool seenNonZero = false;
    // Zeros after the point that come before the first nonzero digit, when the integer part is all
    // zeros, so "0.005" gives 2.
    long long leadingFractionZeros = 0;
    while (i < n && IsDigit(text[i])) {
        if (text[i] != '0') seenNonZero = true;
        if (seenNonZero) ++integerDigits;
        ++mantissaDigits;
        ++i;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) {
            if (!seenNonZero) {
                if (text[i] == '0')
                    ++leadingFractionZeros;
                else
                    seenNonZero = true;
            }
            ++mantissaDigits;
            ++i;
        }
    }
    // An empty text, a lone sign or a lone "." is rejected; ".5" and "5." are accepted.
    if (mantissaDigits == 0) return false;
    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
        std::size_t exponentDigits = 0;
        while (i < n && IsDigit(text[i])) {
            // Digits stop adding once the exponent passes 99999, so a very long exponent cannot
            // overflow a long long; the magnitude check below then decides infinity or zero.
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
            ++exponentDigits;
            ++i;
        }
        // "1e" and "1e+" are rejected.
        if (exponentDigits == 0) return false;
        if (exponentNegative) exponent = -exponent;
    }
    // Any trailing character is rejected, as in "1.5x", as well as text with blanks around it.
    if (i != n) return false;
    // A mantissa of zeros is zero whatever the exponent, with its sign kept: "-0e999" gives -0.0.
    if (!seenNonZero) {
        value = negative ? -0.0 : 0.0;
        return true;
    }

    const char* first = text.data() + mantissaBegin;
    const char* last = text.data() + n;
    const auto [ptr, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range || ptr != last) {
        // Decimal magnitude of the leading digit decides overflow or underflow.
        const long long magnitude = (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (negative) value = -value;
    return true;
}

// Invalid text gives volume 0.
std::int32_t ParseVolume(const std::string& text) { return VolumeOf(ParseDecimal(text)); }

// Saturates to the int32 range and maps NaN to 0. For example, 2.9 gives 2, -2.9 gives -2, and
// 3e10 or infinity gives 2147483647.
std::int32_t VolumeOf(double value) {
    if (std::isnan(value)) return 0;
    // Both bounds are exact in a double, and clamping first keeps the cast from being given a
    // value it cannot hold.
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);  // truncates toward zero
}

std::int64_t DaySerial(int year, int month, int day) {
    // Days from 0000-03-01 in the proleptic Gregorian calendar, shifted so
    // that 1899-12-30 is day 0.
    const int y = month <= 2 ? year - 1 : year;
    // A floor division, so a negative year also falls into the era before it.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // March gives 0 and January gives (153*10+2)/5 = 306.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const std::int64_t fromEpoch1970 = era * 146097 + dayOfEra - 719468;
    return fromEpoch1970 + kUnixEpochSerial;
}

// For CSV, the date is read as "YYYY.MM.DD" at offsets 0, 5 and 8 and the time as "HH:MM" at
// offsets 0 and 3. For PRN, they are "YYYYMMDD" and "HHMM". The separators and any characters
// after the minutes are not checked. Fails on any field that is not a digit or a value out of
// range, including 29 February outside a leap year.
bool ParseBarTime(const std::string& date, const std::string& time, QuoteForm form, double& barTime) {
    const bool csv = form == QuoteForm::kCsv;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    if (!DigitsAt(date, 0, 4, year) || !DigitsAt(date, csv ? 5 : 4, 2, month) || !DigitsAt(date, csv ? 8 : 6, 2, day) ||
        !DigitsAt(time, 0, 2, hour) || !DigitsAt(time, csv ? 3 : 2, 2, minute)) {
        return false;
    }
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    if (day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59) return false;
    // The time of day is a double of its own before it is added to the date.
    const double timeOfDay = ToDouble(Extended(hour * 3600000 + minute * 60000) / 86400000.0L);
    barTime = ToDouble(Extended(DaySerial(year, month, day)) + timeOfDay);
    return true;
}

// Field numbers are the ones NoteMalformed records: 1 date, 2 time, 3 to 6 the prices and 7 the
// volume. Any other number gives nullptr.
const char* FieldName(int field) {
    static constexpr const char* kNames[] = {"date", "time", "open", "high", "low", "close", "volume"};
    return field >= 1 && field <= 7 ? kNames[field - 1] : nullptr;
}

bool FormatBarTime(double barTime, std::string& text) {
    text.clear();
    // Days of the years 1 .. 9999, with room for a time of day that rounds
    // up to the next day.
    if (!std::isfinite(barTime) || barTime < static_cast<double>(DaySerial(1, 1, 1)) ||
        barTime >= static_cast<double>(DaySerial(9999, 12, 31) + 1)) {
        return false;
    }
    double day = std::floor(barTime);
    // The fraction of the day is rounded to the nearest minute: 0.5 gives 720, which prints as
    // 12:00. A fraction of 0.9999 gives 1440, which moves to the next day at 00:00.
    long long minutes = std::llround((barTime - day) * 1440.0);
    if (minutes >= 1440) {
        day += 1.0;
        minutes -= 1440;
    }
    // The civil date of a day count from 1970-01-01 (the inverse of DaySerial).
    const long long z = static_cast<long long>(day) - kUnixEpochSerial + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    // Removes the leap days of each 4-, 100- and 400-year cycle so that the division by 365 gives
    // the year within the era.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const long long d = dayOfYear - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    const long long y = yearOfEra + era * 400 + (m <= 2 ? 1 : 0);
    if (y > 9999) return false;  // 9999-12-31 23:59:30 and later round into the year 10000
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%04d.%02d.%02d %02d:%02d", static_cast<int>(y), static_cast<int>(m),
                  static_cast<int>(d), static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    text = buffer;
    return true;
}

namespace {

// Counts a malformed field and keeps the first one's place and text.
void NoteMalformed(ImportReport& report, std::int64_t line, int field, const std::string& text) {
    // The count is of fields, not records, so one record can add several. Only the first call
    // records a place and text.
    if (report.malformed++ > 0) return;
    report.malformedLine = line;
    report.malformedField = field;
    report.malformedText = text;
}

// The records of `reader` into bars[0 .. capacity-1].
ImportReport ImportRecords(RecordReader& reader, QuoteForm form, std::int32_t digits, Bar* bars,
                           std::int32_t capacity) {
    ImportReport report;
    std::string record;
    // For PRN, the first whitespace-separated record is dropped unparsed, even when it holds a
    // date.
    if (form == QuoteForm::kPrn) reader.Next(record);  // the header, unread

    FieldTable fields;  // one per call: loads in several threads stay apart
    std::int32_t index = 0;
    double previousTime = 0.0;
    bool anyStored = false;
    // The record after the last one that fits is still read, so that an
    // unreadable file fails also with a capacity of 0.
    while (reader.Next(record)) {
        // Checked before parsing, so the first record that no longer fits sets kCapacity and its
        // line. With a capacity of 0, the first record is still read.
        if (index >= capacity) {
            report.stop = ImportStop::kCapacity;
            report.line = reader.RecordLine();
            break;
        }
        SplitRecord(record, fields);
        // A first field that does not start with a digit ends the import and is not counted as
        // malformed.
        if (fields[0].empty() || !IsDigit(fields[0][0])) {
            report.stop = ImportStop::kNotADigit;
            report.line = reader.RecordLine();
            break;
        }
        double barTime = 0.0;
        if (!ParseBarTime(fields[0], fields[1], form, barTime)) {
            // The date is at fault when it fails with a valid time.
            const bool dateBad = !ParseBarTime(fields[0], form == QuoteForm::kCsv ? "00:00" : "0000", form, barTime);
            NoteMalformed(report, reader.RecordLine(), dateBad ? 1 : 2, fields[dateBad ? 0 : 1]);
            continue;
        }
        // Only a bar with the same time as the bar stored just before it is skipped. Duplicates
        // that are not adjacent, and times out of order, are stored.
        if (anyStored && barTime == previousTime) continue;
        // The file's columns: open, high, low, close.
        double prices[4];
        for (int k = 0; k < 4; ++k) {
            // A bad price or volume is noted, but the bar is still stored, holding the 0.0 that
            // ReadDecimal leaves.
            if (!ReadDecimal(fields[2 + k], prices[k]))
                NoteMalformed(report, reader.RecordLine(), 3 + k, fields[2 + k]);
        }
        double volume = 0.0;
        if (!ReadDecimal(fields[6], volume)) NoteMalformed(report, reader.RecordLine(), 7, fields[6]);
        Bar& bar = bars[index];
        bar.time = barTime;
        bar.open = RoundPrice(prices[0], digits);
        bar.high = RoundPrice(prices[1], digits);
        bar.low = RoundPrice(prices[2], digits);
        bar.close = RoundPrice(prices[3], digits);
        bar.volume = VolumeOf(volume);
        ++index;
        previousTime = barTime;
        anyStored = true;
    }
    report.stored = index;
    // A read error replaces any other stop, so LoadQuoteFile returns -1 even after some bars were
    // stored.
    if (reader.Failed()) report.stop = ImportStop::kReadError;
    return report;
}

}  // namespace

std::int32_t LoadQuoteFile(const char* fileName, QuoteForm form, std::int32_t digits, Bar* bars, std::int32_t capacity,
                           ImportReport* report) {
    // The report starts out as a read error, so a null name or a file that cannot be opened reads
    // as unreadable.
    ImportReport unread;
    unread.stop = ImportStop::kReadError;
    if (report != nullptr) *report = unread;
    if (fileName == nullptr) return -1;
    // Binary mode leaves CR bytes in place, and IsBlank treats them as separators.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName, "rb"));
    if (!file) return -1;
    RecordReader reader(file.get());
    const ImportReport done = ImportRecords(reader, form, digits, bars, capacity);
    if (report != nullptr) *report = done;
    // Returns the number of bars stored, or -1 after a read error.
    return done.stop == ImportStop::kReadError ? -1 : done.stored;
}

ImportReport LoadQuoteText(std::string_view text, QuoteForm form, std::int32_t digits, Bar* bars,
                           std::int32_t capacity) {
    platform::FloatingPointScope floatingPoint;
    RecordReader reader(text);
    return ImportRecords(reader, form, digits, bars, capacity);
}

}  // namespace zentrik::quotes

namespace {

using zentrik::quotes::QuoteForm;

// Records the working directory before loading; JournalPath reads it when it places protokol.dat.
std::int32_t LoadEntry(const char* fileName, QuoteForm form, std::int32_t digits, Bar* bars, std::int32_t capacity) {
    zentrik::platform::FloatingPointScope floatingPoint;
    try {
        zentrik::RecordWorkingDirectory();
        // A null array is allowed only with a capacity of 0. In that case the first record is
        // read, and the call fails only if the file cannot be read.
        if (capacity < 0 || (bars == nullptr && capacity > 0)) return -1;
        return zentrik::quotes::LoadQuoteFile(fileName, form, digits, bars, capacity);
    } catch (...) {
        // Nothing may cross the C boundary; an allocation failure reads as
        // a file that could not be read.
        return -1;
    }
}

// A checked load over text in memory; the report goes to *check.
int32_t CheckEntry(const char* text, int32_t length, QuoteForm form, int32_t digits, Bar* bars, int32_t capacity,
                   ZentrikQuoteCheck* check) {
    zentrik::platform::FloatingPointScope floatingPoint;
    // These failures return before *check is touched.
    if (check == nullptr || (text == nullptr && length > 0) || (bars == nullptr && capacity > 0)) {
        return ZENTRIK_EAccessViolation;
    }
    *check = ZentrikQuoteCheck{};
    // Holds "" rather than nullptr when no field is malformed.
    check->fieldName = "";
    if (length < 0 || capacity < 0) return ZENTRIK_ERangeError;
    try {
        zentrik::RecordWorkingDirectory();
        // The text is taken by its length, so it needs no terminating NUL, and a NUL byte inside
        // it counts as a record character.
        const std::string_view whole(text == nullptr ? "" : text, static_cast<std::size_t>(length));
        const zentrik::quotes::ImportReport report =
            zentrik::quotes::LoadQuoteText(whole, form, digits, bars, capacity);
        check->stored = report.stored;
        // Text in memory cannot fail to read, so a read error maps to END together with the normal
        // end of the text.
        switch (report.stop) {
            case zentrik::quotes::ImportStop::kCapacity: check->stop = ZENTRIK_QUOTES_FULL; break;
            case zentrik::quotes::ImportStop::kNotADigit: check->stop = ZENTRIK_QUOTES_NOT_A_DATE; break;
            case zentrik::quotes::ImportStop::kEndOfText:
            case zentrik::quotes::ImportStop::kReadError: check->stop = ZENTRIK_QUOTES_END; break;
        }
        // The stop line is 0 for END; it is set only for the FULL and NOT_A_DATE stops.
        check->stopLine = check->stop == ZENTRIK_QUOTES_END ? 0 : report.line;
        check->malformed = report.malformed;
        if (report.malformed > 0) {
            check->line = report.malformedLine;
            check->field = report.malformedField;
            check->fieldName = zentrik::quotes::FieldName(report.malformedField);
            // The malformed field's text is cut to fit check->text and always ends with a NUL.
            const std::size_t kept = std::min(report.malformedText.size(), sizeof check->text - 1);
            std::memcpy(check->text, report.malformedText.data(), kept);
            check->text[kept] = '\0';
        }
        return ZENTRIK_OK;
    } catch (const std::bad_alloc&) {
        return ZENTRIK_EOutOfMemory;
    } catch (...) {
        return ZENTRIK_EOther;
    }
}

}  // namespace

extern "C" {

ZENTRIK_API int32_t ZENTRIK_CALL ZentrikCheckQuotes(const char* text, int32_t length, int32_t prn, int32_t digits,
                                                    Bar* bars, int32_t capacity, ZentrikQuoteCheck* check) {
    // Any nonzero prn selects the PRN layout.
    return CheckEntry(text, length, prn != 0 ? QuoteForm::kPrn : QuoteForm::kCsv, digits, bars, capacity, check);
}

// The date and time are parsed as C strings. Any bad value returns ERangeError, and *barTime is
// written only on success.
ZENTRIK_API int32_t ZENTRIK_CALL ZentrikBarTime(const char* date, const char* time, int32_t prn, double* barTime) {
    zentrik::platform::FloatingPointScope floatingPoint;
    if (date == nullptr || time == nullptr || barTime == nullptr) return ZENTRIK_EAccessViolation;
    try {
        double parsed = 0.0;
        if (!zentrik::quotes::ParseBarTime(date, time, prn != 0 ? QuoteForm::kPrn : QuoteForm::kCsv, parsed)) {
            return ZENTRIK_ERangeError;
        }
        *barTime = parsed;
        return ZENTRIK_OK;
    } catch (const std::bad_alloc&) {
        return ZENTRIK_EOutOfMemory;
    } catch (...) {
        return ZENTRIK_EOther;
    }
}

// Returns the length of the text, or -1 when the time cannot be shown. The text is copied into
// out, shortened to fit; on failure out gets an empty string. With out null or outSize <= 0, only
// the length is returned. For example, "2024.03.15 12:00" has 16 characters, so outSize 10 stores
// 9 characters and the call returns 16.
ZENTRIK_API int32_t ZENTRIK_CALL ZentrikBarTimeText(double barTime, char* out, int32_t outSize) {
    zentrik::platform::FloatingPointScope floatingPoint;
    char text[32] = "";
    int32_t length = -1;
    try {
        std::string formatted;
        // The formatted text is always 16 characters, which fits text[32] with its NUL.
        if (zentrik::quotes::FormatBarTime(barTime, formatted) && formatted.size() < sizeof text) {
            std::memcpy(text, formatted.c_str(), formatted.size() + 1);
            length = static_cast<int32_t>(formatted.size());
        }
    } catch (...) {
        length = -1;
        text[0] = '\0';
    }
    if (out != nullptr && outSize > 0) {
        const std::size_t kept = std::min(std::strlen(text), static_cast<std::size_t>(outSize) - 1);
        std::memcpy(out, text, kept);
        out[kept] = '\0';
    }
    return length;
}

// Loads up to ZENTRIK_HISTORY_CAPACITY bars, so the caller's array must hold that many. Returns 1
// when the file could be read, even when it was cut short or had malformed fields, and 0
// otherwise.
ZENTRIK_API int32_t ZENTRIK_CALL HistoryKotCSV(const char* fileName, int32_t digits, Bar* bars) {
    return LoadEntry(fileName, QuoteForm::kCsv, digits, bars, ZENTRIK_HISTORY_CAPACITY) < 0 ? 0 : 1;
}

ZENTRIK_API int32_t ZENTRIK_CALL HistoryKotPRN(const char* fileName, int32_t digits, Bar* bars) {
    return LoadEntry(fileName, QuoteForm::kPrn, digits, bars, ZENTRIK_HISTORY_CAPACITY) < 0 ? 0 : 1;
}

// Returns the number of bars stored, or -1 for a bad argument or a file that could not be read.
ZENTRIK_API int32_t ZENTRIK_CALL HistoryKotCSVEx(const char* fileName, int32_t digits, Bar* bars, int32_t capacity) {
    return LoadEntry(fileName, QuoteForm::kCsv, digits, bars, capacity);
}

ZENTRIK_API int32_t ZENTRIK_CALL HistoryKotPRNEx(const char* fileName, int32_t digits, Bar* bars, int32_t capacity) {
    return LoadEntry(fileName, QuoteForm::kPrn, digits, bars, capacity);
}

}  // extern "C"
