// Every named entry and every catalogue number on hostile inputs: extreme
// parameters and histories of not-a-number, infinities, zeros, negative
// prices, denormals, huge values and constant prices, in short and long
// histories. Every call must return a documented status, write nothing
// after result[count-1] and read nothing after bars[count-1]: both arrays
// end right before an inaccessible page, so that a stray access faults
// (and AddressSanitizer reports it in the sanitizer build).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "EntryTable.h"
#include "Histories.h"
#include "zentrik/zentrik.h"

#if !defined(_WIN32)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace zentrik {
namespace {

using testing::NamedEntries;

#if !defined(_WIN32)
// `count` elements of T that end where an inaccessible page begins.
template <class T>
class GuardedArray {
public:
    explicit GuardedArray(std::size_t count) : count_(count) {
        page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const std::size_t bytes = count * sizeof(T);
        dataPages_ = (bytes + page_ - 1) / page_;
        mapped_ = (dataPages_ + 1) * page_;
        void* base = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) throw std::bad_alloc();
        base_ = static_cast<unsigned char*>(base);
        mprotect(base_ + dataPages_ * page_, page_, PROT_NONE);
        data_ = reinterpret_cast<T*>(base_ + dataPages_ * page_ - bytes);
    }
    ~GuardedArray() { munmap(base_, mapped_); }
    GuardedArray(const GuardedArray&) = delete;
    GuardedArray& operator=(const GuardedArray&) = delete;
    T* data() { return data_; }
    std::size_t size() const { return count_; }

private:
    std::size_t count_;
    std::size_t page_ = 0;
    std::size_t dataPages_ = 0;
    std::size_t mapped_ = 0;
    unsigned char* base_ = nullptr;
    T* data_ = nullptr;
};
#endif

bool IsDocumentedStatus(std::int32_t status) {
    switch (status) {
        case ZENTRIK_OK:
        case ZENTRIK_EInvalidOp:
        case ZENTRIK_EOutOfMemory:
        case ZENTRIK_EOverflow:
        case ZENTRIK_ERangeError:
        case ZENTRIK_EZeroDivide: return true;
        default: return false;
    }
}

struct HostileHistory {
    const char* name;
    std::vector<Bar> (*make)(int count);
};

std::vector<Bar> Filled(int count, double price) { return testing::FlatHistory(count, price); }

std::vector<Bar> WithCloses(int count, double special, int every) {
    std::vector<Bar> bars = testing::MakeHistory(count, testing::kYenPair);
    for (int i = 0; i < count; i += every) {
        Bar& bar = bars[static_cast<std::size_t>(i)];
        bar.close = special;
        if (i % (2 * every) == 0) bar.high = bar.low = bar.open = special;
    }
    return bars;
}

const HostileHistory kHistories[] = {
    {"yen", [](int n) { return testing::MakeHistory(n, testing::kYenPair); }},
    {"not-a-number", [](int n) { return WithCloses(n, std::numeric_limits<double>::quiet_NaN(), 3); }},
    {"infinities",
     [](int n) {
         std::vector<Bar> bars = WithCloses(n, std::numeric_limits<double>::infinity(), 4);
         for (int i = 1; i < n; i += 4)
             bars[static_cast<std::size_t>(i)].low = -std::numeric_limits<double>::infinity();
         return bars;
     }},
    {"zeros", [](int n) { return Filled(n, 0.0); }},
    {"negative",
     [](int n) {
         std::vector<Bar> bars = testing::MakeHistory(n, testing::kEuroPair);
         for (Bar& bar : bars) {
             bar.open = -bar.open;
             bar.high = -bar.high;
             bar.low = -bar.low;
             bar.close = -bar.close;
         }
         return bars;
     }},
    {"denormal", [](int n) { return Filled(n, std::numeric_limits<double>::denorm_min() * 3); }},
    {"huge", [](int n) { return WithCloses(n, 1e300, 1); }},
    {"constant", [](int n) { return Filled(n, 1.1); }},
};

const std::int32_t kCounts[] = {1, 2, 3, 5, 50, 1001};

// The parameters tried for a count: extremes, and one past the count.
std::vector<std::int32_t> ParametersFor(std::int32_t count) { return {0, 1, -1, 13, INT_MIN, INT_MAX, count + 1}; }

#if !defined(_WIN32)

// One call; false (with a failure added) when the status is not documented.
template <class Call>
void Check(const std::string& label, std::int32_t count, const std::vector<Bar>& history, Call&& call) {
    GuardedArray<Bar> bars(static_cast<std::size_t>(count));
    std::memcpy(bars.data(), history.data(), static_cast<std::size_t>(count) * sizeof(Bar));
    GuardedArray<double> result(static_cast<std::size_t>(count));
    const std::int32_t status = call(result.data(), count, bars.data());
    EXPECT_TRUE(IsDocumentedStatus(status)) << label << " returned " << status;
    EXPECT_EQ(std::memcmp(bars.data(), history.data(), static_cast<std::size_t>(count) * sizeof(Bar)), 0)
        << label << " changed the bars";
}

// Not-a-number and denormal operands take the processor's slow path (some
// hundred cycles per x87 operation); windows of 1001 bars over them would
// cost most of the sweep's time under the sanitizers, so these histories
// stop at 50 bars.
bool IsSlowValue(const HostileHistory& history) {
    return std::strcmp(history.name, "not-a-number") == 0 || std::strcmp(history.name, "denormal") == 0;
}

// Combinations that would run for minutes: a kernel that walks every
// period of its window per bar, with a period of INT_MAX over 1001 bars.
// (None known: the windows are clipped at bar 0.)
bool TooSlow(const testing::NamedEntry&, std::int32_t, std::int32_t, std::int32_t) { return false; }

TEST(BadInputSweep, NamedEntriesReturnDocumentedStatusesAndStayInTheirArrays) {
    for (const HostileHistory& history : kHistories) {
        const std::vector<Bar> longest = history.make(kCounts[std::size(kCounts) - 1]);
        for (const std::int32_t count : kCounts) {
            if (count == 1001 && IsSlowValue(history)) continue;
            const std::vector<Bar> bars =
                static_cast<std::size_t>(count) == longest.size() ? longest : history.make(count);
            for (const testing::NamedEntry& entry : NamedEntries()) {
                const std::vector<std::int32_t> values = ParametersFor(count);
                std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
                if (entry.parameters == 0) {
                    pairs.push_back({0, 0});
                } else {
                    for (const std::int32_t p : values) {
                        pairs.push_back({p, 13});
                        if (entry.parameters == 2 && p != 13) pairs.push_back({13, p});
                    }
                    if (entry.parameters == 2) pairs.push_back({INT_MAX, INT_MAX});
                }
                for (const auto& [first, second] : pairs) {
                    if (TooSlow(entry, count, first, second)) continue;
                    const std::string label = std::string(entry.name) + "(" + std::to_string(first) + "," +
                                              std::to_string(second) + ") on " + history.name + " x" +
                                              std::to_string(count);
                    Check(label, count, bars,
                          [&](double* r, std::int32_t n, const Bar* b) { return entry.call(r, n, b, first, second); });
                }
            }
        }
    }
}

TEST(BadInputSweep, EveryCatalogueNumberReturnsADocumentedStatusAndStaysInItsArrays) {
    for (const HostileHistory& history : kHistories) {
        for (const std::int32_t count : kCounts) {
            // The long history with two kinds of values only: every number
            // over 1001 bars costs most of the sweep's time.
            if (count == 1001 && std::strcmp(history.name, "yen") != 0 && std::strcmp(history.name, "huge") != 0) {
                continue;
            }
            const std::vector<Bar> bars = history.make(count);
            for (std::int32_t number = -1; number <= ZENTRIK_CATALOGUE_SIZE; ++number) {
                const std::string label =
                    "Indikator " + std::to_string(number) + " on " + history.name + " x" + std::to_string(count);
                Check(label, count, bars,
                      [&](double* r, std::int32_t n, const Bar* b) { return Indikator(number, r, n, b); });
            }
        }
    }
}

#endif  // !_WIN32

TEST(BadInputSweep, RefusedCallsTouchNothing) {
    const std::vector<Bar> bars = testing::MakeHistory(5, testing::kYenPair);
    std::vector<double> result(5, 7.0);
    for (const testing::NamedEntry& entry : NamedEntries()) {
        EXPECT_EQ(entry.call(nullptr, 5, bars.data(), 3, 3), ZENTRIK_EAccessViolation) << entry.name;
        EXPECT_EQ(entry.call(result.data(), 5, nullptr, 3, 3), ZENTRIK_EAccessViolation) << entry.name;
        for (const std::int32_t count : {0, -1, INT_MIN}) {
            EXPECT_EQ(entry.call(result.data(), count, bars.data(), 3, 3), ZENTRIK_ERangeError) << entry.name;
        }
    }
    EXPECT_EQ(Indikator(0, nullptr, 5, bars.data()), ZENTRIK_EAccessViolation);
    EXPECT_EQ(Indikator(0, result.data(), 0, bars.data()), ZENTRIK_ERangeError);
    for (const double value : result) EXPECT_EQ(value, 7.0);
}

// The table of named entries that the sweep, the thread test and the fuzz
// target drive is the library's: every entry EntryInfo names, in its order,
// with its number of parameters (the public header test checks the header
// against the same metadata).
TEST(BadInputSweep, EntryTableIsTheLibrarys) {
    const auto entries = NamedEntries();
    ASSERT_EQ(static_cast<std::int32_t>(entries.size()), EntryCount());
    for (std::int32_t index = 0; index < EntryCount(); ++index) {
        ZentrikIndicatorInfo info{};
        ASSERT_EQ(EntryInfo(index, ZENTRIK_HISTORY_CAPACITY, nullptr, &info), ZENTRIK_OK);
        const testing::NamedEntry& entry = entries[static_cast<std::size_t>(index)];
        EXPECT_STREQ(entry.name, info.name);
        EXPECT_EQ(entry.parameters, info.parameterCount) << entry.name;
    }
}

}  // namespace
}  // namespace zentrik
