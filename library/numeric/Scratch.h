// Working memory of the kernels and of the calling frame.
//
// A kernel's working series are allocated per call and freed on return. They
// are zero-filled, so entries that no step of a kernel writes read 0.0.
// Allocation failure throws std::bad_alloc, which the calling entry turns
// into its out-of-memory status.
//
// The memory comes from a small per-thread store of recently freed blocks:
// a block freed by a thread is kept by that thread (up to
// scratch::kRetainedLimit bytes and scratch::kRetainedBlocks blocks, the
// oldest given back first) and handed out again to its next request that
// fits, so that repeated calls on long histories neither map fresh pages
// nor fault them in again. The store is given back when the thread ends, or
// on request (scratch::ReleaseThread). Only the memory is reused: a series
// from MakeSeries is zero-filled whatever the block held before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace zentrik {
namespace scratch {

// What a thread keeps at most between calls.
inline constexpr std::size_t kRetainedLimit = std::size_t{64} << 20;
inline constexpr std::size_t kRetainedBlocks = 32;

// Alignment of every block.
inline constexpr std::size_t kAlignment = 64;

// At least `bytes` bytes (not initialised), aligned to kAlignment; a kept
// block of the calling thread when one fits. Throws std::bad_alloc.
void* Acquire(std::size_t bytes);

// Returns a block from Acquire(bytes), on any thread: the calling thread
// keeps it for reuse or frees it. Null is ignored.
void Release(void* block, std::size_t bytes) noexcept;

// Frees every block the calling thread keeps; returns their bytes.
std::size_t ReleaseThread() noexcept;

// The bytes of the blocks the calling thread keeps now.
std::size_t RetainedBytes() noexcept;

}  // namespace scratch

// An allocator over scratch::Acquire / Release, for standard containers.
template <class T>
struct ScratchAllocator {
    using value_type = T;

    ScratchAllocator() noexcept = default;
    template <class U>
    ScratchAllocator(const ScratchAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(PTRDIFF_MAX) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(scratch::Acquire(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { scratch::Release(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const ScratchAllocator<U>&) const noexcept {
        return true;
    }
};

using Series = std::vector<double, ScratchAllocator<double>>;

// A zero-filled working series of `size` doubles (none when size <= 0).
inline Series MakeSeries(std::int64_t size) { return Series(size > 0 ? static_cast<std::size_t>(size) : 0u, 0.0); }

// An uninitialised block of scratch memory owned for one scope; none when
// bytes is 0.
class ScratchBlock {
public:
    ScratchBlock() noexcept = default;
    explicit ScratchBlock(std::size_t bytes) : data_(bytes > 0 ? scratch::Acquire(bytes) : nullptr), bytes_(bytes) {}
    ~ScratchBlock() { scratch::Release(data_, bytes_); }
    ScratchBlock(const ScratchBlock&) = delete;
    ScratchBlock& operator=(const ScratchBlock&) = delete;

    void* data() const noexcept { return data_; }

private:
    void* data_ = nullptr;
    std::size_t bytes_ = 0;
};

}  // namespace zentrik
