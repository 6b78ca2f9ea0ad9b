// Windows of adjacent bars summed side by side.
//
// A kernel that sums a window afresh for every bar runs one chain of
// dependent operations per window: each term waits until the previous sum
// has been rounded to double and read back. The windows of adjacent bars are
// independent chains. Summing a block of them side by side, each lane with
// its own double and its own terms in its own order, lets the processor
// overlap the chains, and every window gets the bits of its own chain: the
// operations of a lane are exactly those of the one-window loop.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "numeric/Extended.h"

namespace zentrik {

// Windows per block for a kernel that keeps one sum per window; kernels that
// keep two sums per window use half as many where the x87 registers would
// run out (the centre of gravity, whose two sums share each term, uses as
// many).
inline constexpr int kWindowLanes = 8;

// Calls step(std::integral_constant<int, k>) for k = 0 .. Lanes - 1, written
// out one after the other so that the lanes' operations interleave.
template <int Lanes, class Step>
inline void ForEachLane(Step&& step) {
    [&]<int... K>(std::integer_sequence<int, K...>) { (step(std::integral_constant<int, K>{}), ...); }
    (std::make_integer_sequence<int, Lanes>{});
}

// p itself, hidden from the optimiser: the values that the lanes of one step
// read through it are then loaded where they are added, instead of being
// kept from one step to the next (the lanes of adjacent windows read the
// same bars one step apart) and spilled when the eight x87 registers run out.
inline const double* StepRow(const double* p) {
#if defined(__GNUC__)
    __asm__("" : "+r"(p));
#endif
    return p;
}

// sums[k] = ToDouble(Extended(sums[k]) + row[k]) for the rows
// row = first + j * stride, j = 0 .. terms - 1, in every lane k, the lanes
// interleaved term by term: lane k sums first[k], first[k + stride], ...
template <int Lanes>
inline void AddRowsSideBySide(double (&sums)[Lanes], const double* first, std::int64_t stride, std::int64_t terms) {
    for (std::int64_t j = 0; j < terms; ++j) {
        const double* row = StepRow(first + j * stride);
        ForEachLane<Lanes>([&](auto k) { sums[k] = ToDouble(Extended(sums[k]) + row[k]); });
    }
}

// True when any of the sums is not a number. Of two not-a-numbers the x87
// keeps the one with the larger significand (the positive one of equal
// significands), whichever operand it is, with one exception: a signalling
// not-a-number added from memory to a quiet one in a register leaves the
// quiet one, where loaded into a register first it is made quiet and
// competes. The compiler orders the operands of the lanes as it likes, so a
// block that reads a signalling not-a-number and whose sums hold a
// not-a-number is summed again one window at a time, by the one-window loop,
// whose operands are ordered as defined. Its faults are the same either way.
template <int Lanes>
inline bool AnyNotANumber(const double (&sums)[Lanes]) {
    bool any = false;
    ForEachLane<Lanes>([&](auto k) { any |= sums[k] != sums[k]; });
    return any;
}

// True when values[first .. last] hold a signalling not-a-number (read from
// the bits: comparing one would raise the invalid operation).
inline bool HoldsSignallingNaN(const double* values, std::int64_t first, std::int64_t last) {
    for (std::int64_t j = first; j <= last; ++j) {
        std::uint64_t bits;
        __builtin_memcpy(&bits, values + j, sizeof bits);
        if ((bits & 0x7FF8000000000000ull) == 0x7FF0000000000000ull && (bits & 0x0007FFFFFFFFFFFFull) != 0) {
            return true;
        }
    }
    return false;
}

// Calls block(i) for the blocks i, i + Lanes, ... that end at or before
// `last`, starting at `first`, and one(i) for each bar after the last whole
// block.
template <int Lanes, class Block, class One>
inline void ForWindowBlocks(std::int64_t first, std::int64_t last, Block&& block, One&& one) {
    std::int64_t i = first;
    for (; i + (Lanes - 1) <= last; i += Lanes) block(i);
    for (; i <= last; ++i) one(i);
}

}  // namespace zentrik
