// The per-thread store of scratch blocks.
//
// Every block starts with a header of kAlignment bytes that holds the
// capacity of the block's data, so that a block handed out for a smaller
// request is kept with its whole capacity when it comes back. A fresh block
// gets a little room above its request (an eighth, in whole pages), so that
// a history that grows by a few bars between calls still finds its blocks.
//
// With AddressSanitizer, the parts of a block that its holder must not touch
// are poisoned: the header and the room above the request while the block is
// in use, the whole block while the store keeps it.
#include "Scratch.h"

#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define ZENTRIK_SCRATCH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZENTRIK_SCRATCH_ASAN 1
#endif
#endif

#if defined(ZENTRIK_SCRATCH_ASAN)
#include <sanitizer/asan_interface.h>
#define ZENTRIK_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define ZENTRIK_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define ZENTRIK_POISON(address, size) ((void)(address), (void)(size))
#define ZENTRIK_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace zentrik::scratch {
namespace {

constexpr std::size_t kHeader = kAlignment;
constexpr std::size_t kPage = 4096;
constexpr std::align_val_t kAlign{kAlignment};

struct Kept {
    unsigned char* base;
    std::size_t capacity;
};

// The blocks a thread keeps, oldest first. Trivially destructible, so that
// it stays usable while the thread's other objects are destroyed.
struct Store {
    Kept blocks[kRetainedBlocks];
    std::size_t count;
    std::size_t bytes;
    bool closed;  // the thread is ending: free instead of keeping
};
constinit thread_local Store t_store{};

// Gives the store back when its thread ends. Touched when the thread first
// keeps a block, which registers its destruction.
struct Closer {
    bool armed = false;
    ~Closer() {
        ReleaseThread();
        t_store.closed = true;
    }
};
thread_local Closer t_closer;

std::size_t CapacityOf(const unsigned char* base) {
    ZENTRIK_UNPOISON(base, kHeader);
    std::size_t capacity;
    std::memcpy(&capacity, base, sizeof capacity);
    return capacity;
}

void Free(unsigned char* base, std::size_t capacity) noexcept {
    ZENTRIK_UNPOISON(base, kHeader + capacity);
    ::operator delete(base, kAlign);
}

// Room for `bytes`: whole cache lines, and above a page an eighth more in
// whole pages. Zero when the block could not be sized.
std::size_t CapacityFor(std::size_t bytes) {
    constexpr std::size_t kMost = static_cast<std::size_t>(PTRDIFF_MAX) / 2;
    if (bytes > kMost) return 0;
    if (bytes <= kPage) return (bytes + kAlignment - 1) / kAlignment * kAlignment;
    return (bytes + bytes / 8 + kPage - 1) / kPage * kPage;
}

void Remove(Store& store, std::size_t at) {
    store.bytes -= store.blocks[at].capacity;
    for (std::size_t i = at + 1; i < store.count; ++i) store.blocks[i - 1] = store.blocks[i];
    --store.count;
}

}  // namespace

void* Acquire(std::size_t bytes) {
    if (bytes == 0) bytes = 1;
    Store& store = t_store;
    // The smallest kept block that holds the request without wasting more
    // than the request itself (and a page); of equal ones the latest kept,
    // whose memory is likeliest still in the cache.
    std::size_t best = store.count;
    for (std::size_t i = store.count; i-- > 0;) {
        const std::size_t capacity = store.blocks[i].capacity;
        if (capacity < bytes || capacity - bytes > bytes + kPage) continue;
        if (best == store.count || capacity < store.blocks[best].capacity) best = i;
    }
    if (best != store.count) {
        unsigned char* base = store.blocks[best].base;
        Remove(store, best);
        ZENTRIK_UNPOISON(base + kHeader, bytes);
        return base + kHeader;
    }

    const std::size_t capacity = CapacityFor(bytes);
    if (capacity == 0) throw std::bad_alloc();
    void* base = ::operator new(kHeader + capacity, kAlign, std::nothrow);
    if (base == nullptr && store.count > 0) {
        ReleaseThread();  // the kept blocks may be what is missing
        base = ::operator new(kHeader + capacity, kAlign, std::nothrow);
    }
    if (base == nullptr) throw std::bad_alloc();
    auto* block = static_cast<unsigned char*>(base);
    std::memcpy(block, &capacity, sizeof capacity);
    ZENTRIK_POISON(block, kHeader);
    ZENTRIK_POISON(block + kHeader + bytes, capacity - bytes);
    return block + kHeader;
}

void Release(void* data, std::size_t /*bytes*/) noexcept {
    if (data == nullptr) return;
    unsigned char* base = static_cast<unsigned char*>(data) - kHeader;
    const std::size_t capacity = CapacityOf(base);
    Store& store = t_store;
    if (store.closed || capacity > kRetainedLimit) {
        Free(base, capacity);
        return;
    }
    if (!t_closer.armed) t_closer.armed = true;
    while (store.count == kRetainedBlocks || store.bytes + capacity > kRetainedLimit) {
        Free(store.blocks[0].base, store.blocks[0].capacity);
        Remove(store, 0);
    }
    ZENTRIK_POISON(base, kHeader + capacity);
    store.blocks[store.count++] = Kept{base, capacity};
    store.bytes += capacity;
}

std::size_t ReleaseThread() noexcept {
    Store& store = t_store;
    const std::size_t bytes = store.bytes;
    for (std::size_t i = 0; i < store.count; ++i) Free(store.blocks[i].base, store.blocks[i].capacity);
    store.count = 0;
    store.bytes = 0;
    return bytes;
}

std::size_t RetainedBytes() noexcept { return t_store.bytes; }

}  // namespace zentrik::scratch
