// Working series of a kernel: allocated per call, freed on return.
// They are zero-filled, so entries that no step of a kernel writes read 0.0.
// Allocation failure throws std::bad_alloc, which the calling entry turns
// into its out-of-memory status.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace zentrik {

using Series = std::vector<double>;

// A zero-filled working series of `size` doubles (none when size <= 0).
inline Series MakeSeries(std::int64_t size) {
    return Series(size > 0 ? static_cast<std::size_t>(size) : 0u, 0.0);
}

// An uninitialised block of memory owned for one scope, aligned to 64
// bytes; none when bytes is 0. Allocation failure throws std::bad_alloc.
class ScratchBlock {
public:
    ScratchBlock() noexcept = default;
    explicit ScratchBlock(std::size_t bytes)
        : data_(bytes > 0 ? ::operator new(bytes, std::align_val_t{64}) : nullptr) {}
    ~ScratchBlock() {
        if (data_ != nullptr) ::operator delete(data_, std::align_val_t{64});
    }
    ScratchBlock(const ScratchBlock&) = delete;
    ScratchBlock& operator=(const ScratchBlock&) = delete;

    void* data() const noexcept { return data_; }

private:
    void* data_ = nullptr;
};

}  // namespace zentrik
