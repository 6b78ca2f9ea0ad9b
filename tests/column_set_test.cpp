// The columns of one call: every combination of columns, on memory that held
// other values before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "Histories.h"
#include "frame/Frame.h"

namespace zentrik {
namespace {

// Bits of a double, so that 0.0 and -0.0 (and NaN payloads) differ.
std::uint64_t Bits(double value) {
    // memcpy reads the bits without aliasing the double through an integer pointer.
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Takes scratch memory of every size a column set of `count` bars can ask
// for and fills it with a NaN, so that a later block that reuses it starts
// from garbage.
void Soil(std::int32_t count) {
    // Columns are count + 5 long; the test below checks all of those elements.
    const std::size_t size = static_cast<std::size_t>(count) + 5;
    // Requests blocks of nine multiples of size, each plain and with size / 2 + 1 extra. For count
    // 7: size is 12, and the blocks hold 7, 12, 19, 24, and so on up to 96 and 103 doubles.
    for (std::size_t doubles = 0; doubles <= 8 * size; doubles += size) {
        for (const std::size_t extra : {std::size_t{0}, size / 2 + 1}) {
            const std::size_t bytes = (doubles + extra) * sizeof(double);
            // The zero-byte request (no doubles, no extra) is skipped.
            if (bytes == 0) continue;
            // Each block lives for one iteration only, so the next request can be handed the same
            // NaN-filled memory.
            const ScratchBlock block(bytes);
            auto* data = static_cast<double*>(block.data());
            for (std::size_t i = 0; i < doubles + extra; ++i) data[i] = std::numeric_limits<double>::quiet_NaN();
        }
    }
}

TEST(ColumnSet, EveryMaskCopiesTheFieldsAndZeroesTheRest) {
    for (const std::int32_t count : {1, 2, 7, 1001}) {
        const std::vector<Bar> bars = testing::MakeHistory(count, testing::kYenPair);
        const auto size = static_cast<std::size_t>(count) + 5;
        // All 256 combinations of the eight column bits: five Bar fields, two work columns and the
        // signals.
        for (unsigned mask = 0; mask < 256; ++mask) {
            SCOPED_TRACE(::testing::Message() << "count " << count << " mask " << mask);
            // Soiling before each construction means a column that is not explicitly written shows
            // up as NaN bits.
            Soil(count);
            // The constructor must overwrite the -1.5 prefill with +0.0; -0.0 would fail the bit
            // comparison below.
            std::vector<double> result(static_cast<std::size_t>(count), -1.5);
            const ColumnSet set(count, bars.data(), result.data(), mask, 0.01);
            const PriceColumns& c = set.columns();
            EXPECT_EQ(c.count, count);
            EXPECT_EQ(c.last, count - 1);
            EXPECT_EQ(c.pointSize, 0.01);
            for (const double value : result) ASSERT_EQ(Bits(value), Bits(0.0));

            // Pairs each mask bit with the column it must create and the Bar member it must copy.
            struct Field {
                unsigned bit;
                const double* column;
                double Bar::*field;
            };
            const Field fields[] = {
                {kOpenColumn, c.open, &Bar::open},    {kHighColumn, c.high, &Bar::high}, {kLowColumn, c.low, &Bar::low},
                {kCloseColumn, c.close, &Bar::close}, {kTimeColumn, c.time, &Bar::time},
            };
            for (const Field& f : fields) {
                // A column exists exactly when its bit is in the mask.
                ASSERT_EQ(f.column != nullptr, (mask & f.bit) != 0);
                if (f.column == nullptr) continue;
                for (std::size_t i = 0; i < size; ++i) {
                    // Elements past the last bar must be +0.0. With count 1, element 0 holds the
                    // bar's value and elements 1 to 5 are zero.
                    const double expected = i < bars.size() ? bars[i].*f.field : 0.0;
                    ASSERT_EQ(Bits(f.column[i]), Bits(expected)) << "bit " << f.bit << " element " << i;
                }
            }
            // The work and signal columns follow their bits in the same way, and whatever they
            // contain must be zero.
            ASSERT_EQ(c.work != nullptr, (mask & kWorkColumn) != 0);
            ASSERT_EQ(c.work2 != nullptr, (mask & kSecondWorkColumn) != 0);
            ASSERT_EQ(c.signals != nullptr, (mask & kSignalColumn) != 0);
            for (const double* work : {c.work, c.work2}) {
                if (work == nullptr) continue;
                for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(Bits(work[i]), Bits(0.0));
            }
            if (c.signals != nullptr) {
                for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(c.signals[i], 0);
            }
        }
    }
}

}  // namespace
}  // namespace zentrik
