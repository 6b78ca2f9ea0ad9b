#include "WorkingDirectory.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>

#include "Platform.h"

namespace zentrik {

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

}  // namespace zentrik
