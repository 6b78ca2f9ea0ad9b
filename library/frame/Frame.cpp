#include "Frame.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace zentrik {

std::atomic<double> PointSize{0.0};

namespace {

// The recorded directory: a process-wide, fixed buffer of words, written
// and read with atomic word accesses under a sequence counter (a seqlock;
// the words are stored with release and loaded with acquire order instead
// of fences, which costs nothing on x86 and keeps ThreadSanitizer exact).
// The counter is odd while a writer copies; a reader copies the words and
// keeps the copy when the counter was even and unchanged across it. Writers
// take the counter from even to odd with a compare-and-swap, so only one of
// them copies at a time; a writer that finds another one copying leaves the
// buffer to it (both read the same process-wide directory, unless a thread
// changes it at that very moment, and either recording is then the last).
constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
constexpr std::size_t kDirectoryWords = (kMaxRecordedDirectory + 1 + kWordBytes - 1) / kWordBytes;

struct PublishedDirectory {
    std::atomic<std::uint32_t> sequence{0};
    std::atomic<std::uint64_t> words[kDirectoryWords];
};

PublishedDirectory g_directory;  // zero-initialised: the empty text, never written

void Publish(const char* text, std::size_t length) {
    std::uint32_t sequence = g_directory.sequence.load(std::memory_order_relaxed);
    for (;;) {
        if (sequence & 1u) return;  // another writer is copying
        if (g_directory.sequence.compare_exchange_weak(sequence, sequence + 1, std::memory_order_acquire,
                                                       std::memory_order_relaxed)) {
            break;
        }
    }
    const std::size_t words = (length + 1 + kWordBytes - 1) / kWordBytes;  // with the terminating zero
    for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t word = 0;
        const std::size_t first = w * kWordBytes;
        const std::size_t bytes = first + kWordBytes <= length ? kWordBytes : length - std::min(length, first);
        std::memcpy(&word, text + first, bytes);
        // Release: no word may become visible before the odd counter.
        g_directory.words[w].store(word, std::memory_order_release);
    }
    g_directory.sequence.store(sequence + 2, std::memory_order_release);
}

}  // namespace

void RecordWorkingDirectory() {
    char buffer[kMaxRecordedDirectory + 1];
    if (!platform::CurrentDirectoryInto(buffer, sizeof buffer)) return;
    const std::size_t length = std::strlen(buffer);
    if (length == 0) return;
    Publish(buffer, length);
}

std::string RecordedDirectory() {
    char copy[kDirectoryWords * kWordBytes];
    for (;;) {
        const std::uint32_t before = g_directory.sequence.load(std::memory_order_acquire);
        if (before & 1u) {
            std::this_thread::yield();
            continue;
        }
        for (std::size_t w = 0; w < kDirectoryWords; ++w) {
            // Acquire: the check of the counter below reads after every word.
            const std::uint64_t word = g_directory.words[w].load(std::memory_order_acquire);
            std::memcpy(copy + w * kWordBytes, &word, kWordBytes);
            if (std::memchr(&word, 0, kWordBytes) != nullptr) break;  // the terminating zero
        }
        if (g_directory.sequence.load(std::memory_order_relaxed) == before) break;
    }
    copy[sizeof copy - 1] = '\0';
    return std::string(copy);
}

double PointSizeOf(std::int32_t count, const Bar* bars) { return bars[count / 3].close >= 30.0 ? 0.01 : 0.0001; }

double ApplyPointSizeRule(std::int32_t count, const Bar* bars) {
    const double pointSize = PointSizeOf(count, bars);
    PointSize.store(pointSize, std::memory_order_relaxed);
    return pointSize;
}

std::int32_t CheckIndicatorCall(const double* result, std::int32_t count, const Bar* bars) {
    if (result == nullptr || bars == nullptr) return ZENTRIK_EAccessViolation;
    if (count < 1) return ZENTRIK_ERangeError;
    return ZENTRIK_OK;
}

ColumnSet::ColumnSet(std::int32_t count, const Bar* bars, double* result, unsigned mask, double pointSize) {
    const std::int64_t size = std::int64_t{count} + 5;
    auto allocate = [&](unsigned bit, Series& series) -> double* {
        if ((mask & bit) == 0) return nullptr;
        series = MakeSeries(size);
        return series.data();
    };
    columns_.open = allocate(kOpenColumn, open_);
    columns_.high = allocate(kHighColumn, high_);
    columns_.low = allocate(kLowColumn, low_);
    columns_.close = allocate(kCloseColumn, close_);
    columns_.time = allocate(kTimeColumn, time_);
    columns_.work = allocate(kWorkColumn, work_);
    columns_.count = count;
    columns_.last = count - 1;
    columns_.pointSize = pointSize;
    for (std::int32_t i = 0; i < count; ++i) {
        const Bar& bar = bars[i];
        if (columns_.open) columns_.open[i] = bar.open;
        if (columns_.high) columns_.high[i] = bar.high;
        if (columns_.low) columns_.low[i] = bar.low;
        if (columns_.close) columns_.close[i] = bar.close;
        if (columns_.time) columns_.time[i] = bar.time;
        result[i] = 0.0;
    }
}

}  // namespace zentrik
