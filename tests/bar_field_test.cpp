// Kernels that read the caller's bars in place give the bits of the same
// kernel over copied price columns: every descriptor with an in-place form,
// on ordinary histories and on bars with zeros of both signs, not-a-number
// and infinite prices, and with the flags each form raises.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Histories.h"
#include "frame/Entries.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using testing::kEuroPair;
using testing::kYenPair;
using testing::MakeHistory;

std::vector<Bar> WithOddPrices(std::vector<Bar> bars) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::size_t at;
        double value;
    } odd[] = {{120, 0.0}, {121, -0.0}, {160, nan}, {200, inf}, {260, -0.0}, {300, nan}};
    for (const auto& o : odd) {
        if (o.at >= bars.size()) continue;
        bars[o.at].close = o.value;
        bars[o.at + 1].high = o.value;
        bars[o.at + 2].low = o.value;
    }
    return bars;
}

// Runs one kernel over columns copied from the bars, or in place.
std::vector<double> RunKernel(const KernelDescriptor& kernel, const std::vector<Bar>& bars, const std::int32_t* p,
                              bool inPlace, int& flags) {
    const auto count = static_cast<std::int32_t>(bars.size());
    std::vector<double> high(bars.size() + 5), low(bars.size() + 5), close(bars.size() + 5);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        high[i] = bars[i].high;
        low[i] = bars[i].low;
        close[i] = bars[i].close;
    }
    std::vector<double> out(bars.size() + 5, 0.0);
    KernelRun run;
    run.out = out.data();
    run.high = high.data();
    run.low = low.data();
    run.close = close.data();
    run.count = count;
    run.last = count - 1;
    run.p[0] = p[0];
    run.p[1] = p[1];
    run.bars = bars.data();
    std::feclearexcept(FE_ALL_EXCEPT);
    if (inPlace) {
        kernel.runOnBars(run);
    } else {
        kernel.run(run);
    }
    flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    return out;
}

TEST(BarField, InPlaceKernelsGiveTheColumnBits) {
    int kernels = 0;
    for (std::int32_t e = 0; e < kNamedEntryCount; ++e) {
        const KernelDescriptor& kernel = *kNamedEntries[e].kernel;
        if (kernel.runOnBars == nullptr) continue;
        ++kernels;
        std::int32_t p[2] = {kernel.parameters[0].value, kernel.parameters[1].value};
        for (int history = 0; history < 4; ++history) {
            std::vector<Bar> bars = MakeHistory(history < 2 ? 1001 : 400, history % 2 == 0 ? kYenPair : kEuroPair);
            if (history >= 2) bars = WithOddPrices(bars);
            int columnFlags = 0, inPlaceFlags = 0;
            const std::vector<double> columns = RunKernel(kernel, bars, p, false, columnFlags);
            const std::vector<double> inPlace = RunKernel(kernel, bars, p, true, inPlaceFlags);
            EXPECT_EQ(std::memcmp(columns.data(), inPlace.data(), columns.size() * sizeof(double)), 0)
                << kernel.name << ", history " << history;
            EXPECT_EQ(columnFlags, inPlaceFlags) << kernel.name << ", history " << history;
        }
    }
    EXPECT_GE(kernels, 6);
}

}  // namespace
}  // namespace zentrik
