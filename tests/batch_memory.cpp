// The working memory of IndikatorBatch: every catalogue number on 200,000
// bars with 8 threads, its peak measured by counting every allocation of the
// program (this program replaces the global allocation functions). The peak
// above what the caller holds must stay within the documented bound: the
// shared price columns, the kept kernel outputs (one budget for the call)
// and, per worker, its working series and the scratch blocks a thread keeps.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "Histories.h"
#include "numeric/Scratch.h"
#include "zentrik/zentrik.h"

namespace {

std::atomic<std::int64_t> g_live{0};
std::atomic<std::int64_t> g_peak{0};
std::atomic<std::int64_t> g_allocations{0};

// Every block carries its size in a header of 64 bytes (the largest
// alignment the library asks for), so that delete can count it back.
constexpr std::size_t kHeader = 64;

__attribute__((noinline)) void* Allocate(std::size_t bytes, std::size_t alignment) {
    if (alignment < alignof(std::max_align_t)) alignment = alignof(std::max_align_t);
    const std::size_t header = alignment > kHeader ? alignment : kHeader;
    const std::size_t total = (header + bytes + alignment - 1) / alignment * alignment;
    auto* base = static_cast<unsigned char*>(std::aligned_alloc(alignment, total));
    if (base == nullptr) return nullptr;
    unsigned char* data = base + header;
    reinterpret_cast<std::size_t*>(data)[-1] = bytes;
    reinterpret_cast<std::size_t*>(data)[-2] = header;
    const std::int64_t live = g_live.fetch_add(static_cast<std::int64_t>(bytes)) + static_cast<std::int64_t>(bytes);
    std::int64_t peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    g_allocations.fetch_add(1);
    return data;
}

__attribute__((noinline)) void Free(void* data) noexcept {
    if (data == nullptr) return;
    auto* bytes = static_cast<unsigned char*>(data);
    const std::size_t size = reinterpret_cast<std::size_t*>(bytes)[-1];
    const std::size_t header = reinterpret_cast<std::size_t*>(bytes)[-2];
    g_live.fetch_sub(static_cast<std::int64_t>(size));
    std::free(bytes - header);
}

}  // namespace

void* operator new(std::size_t bytes) {
    if (void* p = Allocate(bytes, alignof(std::max_align_t))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t bytes) { return operator new(bytes); }
void* operator new(std::size_t bytes, std::align_val_t alignment) {
    if (void* p = Allocate(bytes, static_cast<std::size_t>(alignment))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t bytes, std::align_val_t alignment) { return operator new(bytes, alignment); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return Allocate(bytes, alignof(std::max_align_t));
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    return Allocate(bytes, alignof(std::max_align_t));
}
void* operator new(std::size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(bytes, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(bytes, static_cast<std::size_t>(alignment));
}
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }

namespace zentrik {
namespace {

TEST(BatchMemory, PeakOfEveryNumberOnLongHistoryWithEightThreads) {
    constexpr std::int32_t kBars = 200000;
    constexpr std::int32_t kThreads = 8;
    const std::vector<Bar> bars = testing::MakeHistory(kBars, testing::kYenPair);
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = 0; n < ZENTRIK_CATALOGUE_SIZE; ++n) numbers.push_back(n);
    const auto k = static_cast<std::int32_t>(numbers.size());
    std::vector<double> results(numbers.size() * kBars);
    std::vector<std::int32_t> statuses(numbers.size(), -1);

    const std::int64_t before = g_live.load();
    g_peak.store(before);
    const std::int64_t allocationsBefore = g_allocations.load();
    const std::int32_t status =
        IndikatorBatch(numbers.data(), k, results.data(), kBars, bars.data(), kThreads, statuses.data());
    const std::int64_t peak = g_peak.load() - before;
    if (g_allocations.load() == allocationsBefore) GTEST_SKIP() << "allocations of the library are not seen here";
    EXPECT_EQ(status, ZENTRIK_OK);
    // What stays: the scratch blocks the calling thread keeps (given back
    // here) and the tables built on first use.
    scratch::ReleaseThread();
    EXPECT_LE(g_live.load() - before, std::int64_t{1} << 20) << "the call left memory behind";

    // The documented bound: five price columns, the kept outputs' budget,
    // and per worker three working series, the largest working set of one
    // kernel (here at most eight series) and the blocks a thread keeps.
    constexpr std::int64_t kMiB = std::int64_t{1} << 20;
    const std::int64_t series = std::int64_t{kBars + 5} * 8;
    const std::int64_t perWorker = 3 * series + 8 * series * 9 / 8 + std::int64_t{scratch::kRetainedLimit};
    const std::int64_t bound = 5 * series + 64 * kMiB + kThreads * perWorker;
    std::printf("batch peak above the caller's arrays: %.1f MiB (bound %.1f MiB)\n", double(peak) / kMiB,
                double(bound) / kMiB);
    EXPECT_LE(peak, bound);
}

}  // namespace
}  // namespace zentrik
