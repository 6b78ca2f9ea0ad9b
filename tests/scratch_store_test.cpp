// The per-thread store of scratch blocks: reuse, zero-filled series on reused
// memory, the limits, giving memory back, several threads, and allocation
// failure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <thread>
#include <vector>

#include "Histories.h"
#include "numeric/Scratch.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

TEST(ScratchStore, ReusedMemoryStillGivesZeroFilledSeries) {
    // Emptying this thread's store first makes the block freed below the only one kept.
    scratch::ReleaseThread();
    const double* first = nullptr;
    {
        Series dirty = MakeSeries(10000);
        for (double& value : dirty) value = std::numeric_limits<double>::quiet_NaN();
        first = dirty.data();
    }
    // Destroying dirty gave its block to the store instead of freeing it.
    EXPECT_GE(scratch::RetainedBytes(), std::size_t{10000} * sizeof(double));
    const Series reused = MakeSeries(9990);  // a little smaller: the same block
    EXPECT_EQ(reused.data(), first);
    // Every value is 0.0 although the block still held NaNs, so MakeSeries zero-fills what it
    // takes from the store.
    for (const double value : reused) ASSERT_EQ(value, 0.0);
    // Handing out the only kept block leaves nothing retained.
    EXPECT_EQ(scratch::RetainedBytes(), 0u);
}

TEST(ScratchStore, KeepsAtMostItsLimits) {
    scratch::ReleaseThread();
    {
        std::vector<Series> many;
        for (int i = 0; i < 100; ++i) many.push_back(MakeSeries(std::int64_t{1} << 17));  // 1 MiB each
    }
    // Of one hundred 1 MiB blocks, the store keeps no more than kRetainedLimit.
    EXPECT_LE(scratch::RetainedBytes(), scratch::kRetainedLimit);
    EXPECT_GT(scratch::RetainedBytes(), 0u);
    {
        std::vector<Series> small;
        for (int i = 0; i < 100; ++i) small.push_back(MakeSeries(8));
    }
    // A block larger than the limit is never kept.
    const std::size_t before = scratch::RetainedBytes();
    { const Series huge = MakeSeries(static_cast<std::int64_t>(scratch::kRetainedLimit / sizeof(double)) + 1); }
    // limit / 8 + 1 doubles is 8 bytes over the limit, so that block was freed, not kept.
    EXPECT_EQ(scratch::RetainedBytes(), before);
    // ReleaseThread returns the bytes it freed, here everything that was retained.
    const std::size_t kept = scratch::ReleaseThread();
    EXPECT_EQ(kept, before);
    EXPECT_EQ(scratch::RetainedBytes(), 0u);
}

TEST(ScratchStore, RepeatedCallsReuseTheirMemory) {
    scratch::ReleaseThread();
    const int count = 200000;
    const std::vector<Bar> bars = testing::MakeHistory(count, testing::kYenPair);
    std::vector<double> first(count), again(count);
    ASSERT_EQ(Indikator(120, first.data(), count, bars.data()), ZENTRIK_OK);
    const std::size_t retained = scratch::RetainedBytes();
    EXPECT_GT(retained, 0u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Indikator(120, again.data(), count, bars.data()), ZENTRIK_OK);
        // The retained total does not grow across calls, so each call takes its blocks back out of
        // the store.
        EXPECT_EQ(scratch::RetainedBytes(), retained);
        // Identical output shows that reused memory carries nothing over between calls.
        ASSERT_EQ(first, again);
    }
    // ZentrikReleaseMemory empties this thread's store, so the next call allocates afresh yet must
    // give the same values.
    ZentrikReleaseMemory();
    EXPECT_EQ(scratch::RetainedBytes(), 0u);
    ASSERT_EQ(Indikator(120, again.data(), count, bars.data()), ZENTRIK_OK);
    EXPECT_EQ(first, again);
}

TEST(ScratchStore, BlocksMayEndOnAnotherThread) {
    std::vector<Series> made;
    std::thread maker([&] {
        // made is touched only on maker until join, which orders those writes before the main
        // thread reads them.
        for (int i = 0; i < 40; ++i) made.push_back(MakeSeries(1000 + i));
        { const Series kept = MakeSeries(5000); }  // kept by this thread, freed when it ends
    });
    maker.join();
    // Emptying the main thread's store first means the check below counts only blocks from made.
    scratch::ReleaseThread();
    made.clear();  // kept by this thread now
    EXPECT_GT(scratch::RetainedBytes(), 0u);
    scratch::ReleaseThread();

    // Entries on several threads at once give what one thread gives.
    const std::vector<Bar> bars = testing::MakeHistory(3000, testing::kEuroPair);
    std::vector<double> expected(3000);
    ASSERT_EQ(RSI(expected.data(), 3000, bars.data(), 14), ZENTRIK_OK);
    std::vector<std::vector<double>> results(4, std::vector<double>(3000));
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < results.size(); ++t) {
        // t is captured by value so each thread writes only its own result vector while all read
        // the same bars.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) RSI(results[t].data(), 3000, bars.data(), 14);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const std::vector<double>& result : results) EXPECT_EQ(result, expected);
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(ScratchStore, AllocationFailureThrowsBadAlloc) {
    // On a 64-bit size_t this is 2^61 bytes.
    const std::size_t tooMuch = std::size_t{1} << (sizeof(std::size_t) * 8 - 3);
    EXPECT_THROW(scratch::Acquire(tooMuch), std::bad_alloc);
    // tooMuch / 8 / 2 doubles is half of tooMuch in bytes, still too large for MakeSeries to get.
    EXPECT_THROW((void)MakeSeries(static_cast<std::int64_t>(tooMuch / sizeof(double) / 2)), std::bad_alloc);
}
#endif

}  // namespace
}  // namespace zentrik
