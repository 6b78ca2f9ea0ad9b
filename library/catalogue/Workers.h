// The thread pool of the calls over many items (numbers, histories,
// parameter sets): workers take items from a shared counter until none is
// left, and each item's status is gathered in call order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

#include "zentrik/zentrik.h"

namespace zentrik::catalogue {

// The threads for `items` items when `threads` were asked for: at least one,
// at most `most`, and no more than there are items.
inline std::size_t WorkerCount(std::int32_t threads, std::int32_t most, std::size_t items) {
    const std::int32_t wanted = std::clamp(threads, 1, most);
    return static_cast<std::size_t>(std::min<std::int64_t>(wanted, static_cast<std::int64_t>(items)));
}

// Runs `work` on `workers` threads, the calling thread among them. `work`
// takes its items from a shared counter, so where a thread cannot be
// started the calling thread does the rest.
template <class Work>
void RunWorkers(std::size_t workers, const Work& work) {
    std::vector<std::thread> pool;
    try {
        for (std::size_t t = 1; t < workers; ++t) pool.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads than asked for: the calling thread does the rest.
    }
    work();
    for (std::thread& thread : pool) thread.join();
}

// Copies the items' statuses to `statuses` where given and returns the
// first that is not ZENTRIK_OK (ZENTRIK_OK when all are).
inline std::int32_t GatherStatuses(const std::vector<std::int32_t>& status, std::int32_t* statuses) {
    std::int32_t overall = ZENTRIK_OK;
    for (std::size_t i = 0; i < status.size(); ++i) {
        const std::int32_t s = status[i];
        if (statuses != nullptr) statuses[i] = s;
        if (overall == ZENTRIK_OK && s != ZENTRIK_OK) overall = s;
    }
    return overall;
}

}  // namespace zentrik::catalogue
