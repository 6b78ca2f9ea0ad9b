// Calls from several threads at once give, bit for bit, what the same calls
// give one after the other: every named entry, every catalogue number and
// the quote import, on a yen-like and a euro-like history (so that the
// point size of concurrent calls differs). Built a second time with
// ThreadSanitizer in CI (ZENTRIK_TSAN, target zentrik_threads_test).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "EntryTable.h"
#include "Histories.h"
#include "TempDir.h"
#include "frame/Frame.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

namespace fs = std::filesystem;
using testing::CallCatalogue;
using testing::MakeHistory;
using testing::NamedEntries;
using testing::UniformEntryFn;

constexpr int kThreads = 4;
// Long enough for the windows of the standard periods, short enough for
// the ThreadSanitizer build.
constexpr std::int32_t kBars = 360;

// One call to compare: the label used in failure messages, the entry function, its two integer
// arguments and a pointer to the history it reads. The history is not copied, so it must outlive
// the job; the function-local static histories do.
struct Job {
    std::string label;
    UniformEntryFn call;
    std::int32_t first;
    std::int32_t second;
    const std::vector<Bar>* bars;
};

struct Outcome {
    std::int32_t status = -1;
    std::vector<double> result;
};

// Gives the call one zeroed double per bar, then passes the bar count, the bars and the two
// arguments. Because of the zeroing, elements the call leaves alone compare equal between runs.
Outcome Run(const Job& job) {
    Outcome outcome;
    outcome.result.assign(job.bars->size(), 0.0);
    outcome.status = job.call(outcome.result.data(), static_cast<std::int32_t>(job.bars->size()), job.bars->data(),
                              job.first, job.second);
    return outcome;
}

// Compares with memcmp rather than ==, so a NaN matches the same NaN bit pattern, while 0.0 and
// -0.0 count as different. The size check comes first, so memcmp never reads past the shorter
// vector.
bool SameBits(const Outcome& a, const Outcome& b) {
    return a.status == b.status && a.result.size() == b.result.size() &&
           std::memcmp(a.result.data(), b.result.data(), a.result.size() * sizeof(double)) == 0;
}

// Runs every job serially, then in kThreads threads at once (each thread
// going through all jobs from its own starting point, so that different
// entries and histories overlap), and reports every job whose concurrent
// outcome differs from its serial one.
void ExpectSameAsSerial(const std::vector<Job>& jobs) {
    // The serial reference is complete before any thread starts, and the threads only read it
    // afterwards.
    std::vector<Outcome> serial;
    serial.reserve(jobs.size());
    for (const Job& job : jobs) serial.push_back(Run(job));

    // Each thread has its own mismatch list, so pushes need no lock. The lists are read only after
    // every thread is joined.
    std::vector<std::vector<std::size_t>> mismatches(kThreads);
    // A spin barrier: each thread counts itself in and yields until all kThreads have arrived. The
    // calls therefore overlap instead of the first thread finishing before the last one exists.
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ready.fetch_add(1);
            while (ready.load() < kThreads) std::this_thread::yield();
            // Multiplying before dividing spreads the starts evenly. With 10 jobs and 4 threads
            // they begin at 0, 2, 5 and 7.
            const std::size_t start = jobs.size() * static_cast<std::size_t>(t) / kThreads;
            for (std::size_t k = 0; k < jobs.size(); ++k) {
                // Wraps around, so each thread still runs every job exactly once.
                const std::size_t j = (start + k) % jobs.size();
                if (!SameBits(Run(jobs[j]), serial[j])) mismatches[static_cast<std::size_t>(t)].push_back(j);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        for (const std::size_t j : mismatches[static_cast<std::size_t>(t)]) {
            // Failures are reported from the main thread, after the join.
            ADD_FAILURE() << "thread " << t << ": " << jobs[j].label << " differs from the serial call";
        }
    }
}

struct TwoHistories {
    std::vector<Bar> yen = MakeHistory(kBars, testing::kYenPair);
    std::vector<Bar> euro = MakeHistory(kBars, testing::kEuroPair);
};

const TwoHistories& Histories() {
    // A function-local static is built once on first use, and that construction is thread-safe.
    // All tests share the same two histories.
    static const TwoHistories histories;
    return histories;
}

TEST(Threads, HistoriesHaveDifferentPointSizes) {
    EXPECT_EQ(PointSizeOf(kBars, Histories().yen.data()), 0.01);
    // Exact comparison: this pins the premise that the two histories have point sizes 0.01 and
    // 0.0001.
    EXPECT_EQ(PointSizeOf(kBars, Histories().euro.data()), 0.0001);
}

TEST(Threads, NamedEntriesMatchTheirSerialResults) {
    std::vector<Job> jobs;
    for (const std::vector<Bar>* bars : {&Histories().yen, &Histories().euro}) {
        for (const testing::NamedEntry& entry : NamedEntries()) {
            // Two argument pairs on two histories give four jobs per entry, labelled for example
            // "Name(13,5) yen".
            for (const auto& [first, second] : {std::pair{13, 5}, std::pair{3, 21}}) {
                jobs.push_back(Job{std::string(entry.name) + "(" + std::to_string(first) + "," +
                                       std::to_string(second) + ")" + (bars == &Histories().yen ? " yen" : " euro"),
                                   entry.call, first, second, bars});
            }
        }
    }
    ExpectSameAsSerial(jobs);
}

TEST(Threads, EveryCatalogueNumberMatchesItsSerialResult) {
    std::vector<Job> jobs;
    for (std::int32_t number = 0; number < ZENTRIK_CATALOGUE_SIZE; ++number) {
        for (const std::vector<Bar>* bars : {&Histories().yen, &Histories().euro}) {
            // Every catalogue number runs on both histories, with 0 passed as the second argument.
            jobs.push_back(Job{"Indikator " + std::to_string(number) + (bars == &Histories().yen ? " yen" : " euro"),
                               &CallCatalogue, number, 0, bars});
        }
    }
    ExpectSameAsSerial(jobs);
}

// The recorded directory is read while other threads record it; every read
// is whole (the current directory, which nobody changes here).
TEST(Threads, RecordedDirectoryIsReadWholeWhileItIsRecorded) {
    // Nothing here changes the working directory, so this is the value every read must return.
    const std::string current = fs::current_path().string();
    // The directory is recorded before the threads start, so the expected value is in place before
    // any read.
    RecordWorkingDirectory();
    std::atomic<int> torn{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::vector<double> result(8);
            // Even threads use the yen history and odd ones the euro history, so the two calling
            // threads differ in point size.
            const auto& bars = t % 2 == 0 ? Histories().yen : Histories().euro;
            for (int i = 0; i < 300; ++i) {
                // Threads 0 and 1 keep calling Srednee on eight bars, ignoring its status. Threads
                // 2 and 3 compare each read against the expected path and count every mismatch.
                if (t < 2) {
                    Srednee(result.data(), 8, bars.data(), 3);
                } else if (RecordedDirectory() != current) {
                    torn.fetch_add(1);
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(RecordedDirectory(), current);
}

using testing::TempDir;

// CSV text of a history with the given decimals (the bars' own values).
std::string CsvOf(const std::vector<Bar>& bars, std::size_t count, int decimals) {
    std::string text;
    char line[256];
    for (std::size_t i = 0; i < count; ++i) {
        const Bar& bar = bars[i];
        const int hour = static_cast<int>(i % 24);
        // 672 bars are 28 days of 24 hours, so the month advances every 672 bars. For example, bar
        // 700 becomes 2009.02.02,04:00. Timestamps keep rising for up to 8064 bars.
        const int day = 1 + static_cast<int>(i / 24) % 28;
        const int month = 1 + static_cast<int>(i / 672) % 12;
        // Each line reads date, time, open, high, low, close, volume. Prices are printed with the
        // given decimals and the volume is truncated to an int.
        std::snprintf(line, sizeof line, "2009.%02d.%02d,%02d:00,%.*f,%.*f,%.*f,%.*f,%d\n", month, day, hour, decimals,
                      bar.open, decimals, bar.high, decimals, bar.low, decimals, bar.close,
                      static_cast<int>(bar.volume));
        text += line;
    }
    return text;
}

TEST(Threads, ConcurrentImportsMatchTheSerialImport) {
    TempDir dir("zentrik_threads_");
    struct File {
        std::string path;
        std::int32_t digits;
        std::int32_t capacity;
    };
    const std::vector<Bar> yen = MakeHistory(700, testing::kYenPair);
    const std::vector<Bar> euro = MakeHistory(500, testing::kEuroPair);
    const std::vector<File> files = {
        {(dir.path() / "yen.csv").string(), 2, 1000},
        {(dir.path() / "euro.csv").string(), 4, 1000},
        {(dir.path() / "euro-cut.csv").string(), 4, 321},  // stops at its capacity
    };
    // Binary mode writes "\n" unchanged on every platform.
    std::ofstream(files[0].path, std::ios::binary) << CsvOf(yen, yen.size(), 2);
    std::ofstream(files[1].path, std::ios::binary) << CsvOf(euro, euro.size(), 4);
    std::ofstream(files[2].path, std::ios::binary) << CsvOf(euro, euro.size(), 4);

    struct Loaded {
        std::int32_t stored = 0;
        std::vector<Bar> bars;
    };
    auto load = [](const File& file) {
        Loaded loaded;
        // The whole buffer is prefilled with value-initialised bars, so comparing it in full,
        // including slots past the stored count, is repeatable.
        loaded.bars.assign(static_cast<std::size_t>(file.capacity), Bar{});
        loaded.stored = HistoryKotCSVEx(file.path.c_str(), file.digits, loaded.bars.data(), file.capacity);
        return loaded;
    };
    std::vector<Loaded> serial;
    for (const File& file : files) serial.push_back(load(file));
    // The serial import stores every bar of the full files and exactly the capacity of the cut
    // one.
    ASSERT_EQ(serial[0].stored, 700);
    ASSERT_EQ(serial[1].stored, 500);
    ASSERT_EQ(serial[2].stored, 321);

    std::atomic<int> differing{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 6; ++round) {
                // Index (t + round) % 3 means each thread reads each file twice over six rounds.
                // In any round the four threads cover all three files, two of them on the same
                // file.
                const std::size_t f = static_cast<std::size_t>(t + round) % files.size();
                const Loaded loaded = load(files[f]);
                if (loaded.stored != serial[f].stored ||
                    std::memcmp(loaded.bars.data(), serial[f].bars.data(), loaded.bars.size() * sizeof(Bar)) != 0) {
                    differing.fetch_add(1);
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(differing.load(), 0);
}

}  // namespace
}  // namespace zentrik
