// The loop that advances L lanes of one kernel together: each lane's state
// is a K, with Start (the lead-in; returns the first bar of the common loop)
// and Step (one bar). Bars up to the shortest lane's last run interleaved;
// each longer lane then finishes on its own.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Interleaved.h"

namespace zentrik::interleaved {

// A lane's constant read from memory at each use, as a double. Without it
// the compiler keeps the constant's extended conversion across the loop, and
// with several lanes the x87 registers overflow into 80-bit spills, which
// cost more than a 64-bit load. The value is the same either way.
inline double Fresh(const double& value) { return *static_cast<const volatile double*>(&value); }

// Assigns a rounded value to a lane's state and has its later uses read it
// back from there. The x87 rounds to double by storing, so the rounding then
// stores straight into the state; otherwise the compiler rounds through a
// temporary, copies that into a register and stores it from there.
inline void Keep(double& state, double value) {
    state = value;
    asm("" : "+m"(state));
}

// The number of parts of a kernel's step: K::kParts where the kernel
// splits its step (Step(lane, i, part) for part 0 .. kParts - 1, in order),
// else 1. A long step in parts lets the processor overlap the lanes: each
// part of every lane runs before the next part of any, so its window holds
// one part of each lane instead of the whole step of one.
template <class K>
constexpr int PartsOf() {
    if constexpr (requires { K::kParts; }) {
        return K::kParts;
    } else {
        return 1;
    }
}

template <class K, int part>
void StepPart(K& state, const Lane& lane, std::int32_t i) {
    if constexpr (PartsOf<K>() == 1) {
        state.Step(lane, i);
    } else {
        state.Step(lane, i, part);
    }
}

// Bar i of all L lanes, part by part.
template <class K, int L, int part = 0>
void StepLanes(K* state, const Lane* lanes, std::int32_t i) {
#pragma GCC unroll 8
    for (int j = 0; j < L; ++j) StepPart<K, part>(state[j], lanes[j], i);
    if constexpr (part + 1 < PartsOf<K>()) StepLanes<K, L, part + 1>(state, lanes, i);
}

template <class K, int L>
void Drive(const Lane* lanes) {
    K state[L];
    std::int32_t from = 0;
    std::int32_t common = lanes[0].last;
    for (int j = 0; j < L; ++j) {
        from = state[j].Start(lanes[j]);
        common = std::min(common, lanes[j].last);
    }
    for (std::int32_t i = from; i <= common; ++i) StepLanes<K, L>(state, lanes, i);
    for (int j = 0; j < L; ++j) {
        for (std::int32_t i = common + 1; i <= lanes[j].last; ++i) StepLanes<K, 1>(&state[j], &lanes[j], i);
    }
}

// Runs n lanes, 1 <= n <= L, in one loop.
template <class K, int L>
void DriveUpTo(const Lane* lanes, int n) {
    if constexpr (L > 1) {
        if (n < L) return DriveUpTo<K, L - 1>(lanes, n);
    }
    Drive<K, L>(lanes);
}

// Runs n <= kMaxLanes lanes in loops of at most K::kLanes each: the lanes
// that one loop advances well together, which depends on how many x87
// registers and scheduler entries each lane's step holds.
template <class K>
void RunLanes(const Lane* lanes, int n) {
    static_assert(K::kLanes >= 1 && K::kLanes <= kMaxLanes);
    for (; n > K::kLanes; n -= K::kLanes, lanes += K::kLanes) Drive<K, K::kLanes>(lanes);
    if (n > 0) DriveUpTo<K, K::kLanes>(lanes, n);
}

}  // namespace zentrik::interleaved
