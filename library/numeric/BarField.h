// One price field of the caller's bars, read in place.
//
// A kernel that reads a series as src[i] can take a BarField instead of a
// price column: element i is the field of bar i, read from the 48-byte bar
// record where the caller keeps it (time at offset 0, open 8, low 16, high
// 24, close 32; the frame checks these against the public record). The
// named entries hand these to the kernels that run in one pass over the
// bars, so that no column is copied first; the catalogue, which may bind a
// kernel's input to a computed series, keeps passing columns. Either way the
// kernel reads the same doubles, so the results have the same bits.
#pragma once

#include <cstddef>
#include <cstring>

namespace zentrik {

inline constexpr std::size_t kBarBytes = 48;
inline constexpr std::size_t kBarLowOffset = 16;
inline constexpr std::size_t kBarHighOffset = 24;
inline constexpr std::size_t kBarCloseOffset = 32;

template <std::size_t Offset>
class BarField {
public:
    explicit BarField(const void* bars) noexcept : first_(static_cast<const unsigned char*>(bars) + Offset) {}
    double operator[](std::ptrdiff_t i) const noexcept {
        double value;
        std::memcpy(&value, first_ + i * static_cast<std::ptrdiff_t>(kBarBytes), sizeof value);
        return value;
    }

private:
    const unsigned char* first_;
};

using LowOfBars = BarField<kBarLowOffset>;
using HighOfBars = BarField<kBarHighOffset>;
using CloseOfBars = BarField<kBarCloseOffset>;

}  // namespace zentrik
