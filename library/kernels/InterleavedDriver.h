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
inline double Fresh(double value) {
    asm("" : "+m"(value));
    return value;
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
    for (std::int32_t i = from; i <= common; ++i) {
#pragma GCC unroll 8
        for (int j = 0; j < L; ++j) state[j].Step(lanes[j], i);
    }
    for (int j = 0; j < L; ++j) {
        for (std::int32_t i = common + 1; i <= lanes[j].last; ++i) state[j].Step(lanes[j], i);
    }
}

template <class K>
void RunLanes(const Lane* lanes, int n) {
    switch (n) {
        case 8: Drive<K, 8>(lanes); break;
        case 7: Drive<K, 7>(lanes); break;
        case 6: Drive<K, 6>(lanes); break;
        case 5: Drive<K, 5>(lanes); break;
        case 4: Drive<K, 4>(lanes); break;
        case 3: Drive<K, 3>(lanes); break;
        case 2: Drive<K, 2>(lanes); break;
        case 1: Drive<K, 1>(lanes); break;
        default: break;
    }
}

}  // namespace zentrik::interleaved
