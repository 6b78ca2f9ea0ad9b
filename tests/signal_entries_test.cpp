// Named entries of the Jurik-style average, the support/resistance, Aroon,
// Keltner, ultimate and Williams kernels, the weighted close, DX and the
// signal systems: each is its kernel's call on price columns, and the
// parameters that would take a kernel outside its arrays are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "Histories.h"
#include "kernels/AroonWilliamsKeltner.h"
#include "kernels/JurikAverage.h"
#include "kernels/SignalSystems.h"
#include "kernels/SupportResistanceOscillator.h"
#include "kernels/WeightedCloseOscillators.h"
#include "zentrik/zentrik.h"

namespace zentrik {
namespace {

using namespace testing;  // the histories

// Price columns of count + 5 doubles, as the frame prepares them.
using Columns = testing::PriceColumnsOf;

// A kernel over high, low and close up to the last bar.
using HighLowCloseKernel = void (*)(double*, const double*, const double*, const double*, std::int32_t);
auto OnHighLowClose(HighLowCloseKernel kernel) {
    return [kernel](double* r, const Columns& c, double) {
        kernel(r, c.high.data(), c.low.data(), c.close.data(), c.last());
    };
}

// An entry with its parameters bound, and the kernel call it stands for.
struct Case {
    const char* name;
    std::function<std::int32_t(double*, std::int32_t, const Bar*)> entry;
    std::function<void(double*, const Columns&, double pointSize)> kernel;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"JMA 21,300", [](double* r, std::int32_t n, const Bar* b) { return JMA(r, n, b, 21, 300); },
         [](double* r, const Columns& c, double) { JurikAverage(r, c.close.data(), 21, 0, 300, c.count()); }},
        {"JMA 5,14", [](double* r, std::int32_t n, const Bar* b) { return JMA(r, n, b, 5, 14); },
         [](double* r, const Columns& c, double) { JurikAverage(r, c.close.data(), 5, 0, 14, c.count()); }},
        {"WSO", WSO,
         [](double* r, const Columns& c, double) {
             SupportResistanceOscillator(r, r, c.high.data(), c.low.data(), c.close.data(), c.last());
         }},
        {"ARoondMin 96", [](double* r, std::int32_t n, const Bar* b) { return ARoondMin(r, n, b, 96); },
         [](double* r, const Columns& c, double) { AroonDown(c.close.data(), c.last(), 96, r); }},
        {"ARoondMax 14", [](double* r, std::int32_t n, const Bar* b) { return ARoondMax(r, n, b, 14); },
         [](double* r, const Columns& c, double) { AroonUp(c.close.data(), c.last(), 14, r); }},
        {"Keltner 14", [](double* r, std::int32_t n, const Bar* b) { return Keltner(r, n, b, 14); },
         [](double* r, const Columns& c, double) {
             KeltnerLine(r, c.high.data(), c.low.data(), c.close.data(), 14, c.last());
         }},
        {"Ultima", Ultima, OnHighLowClose(UltimateOscillator)},
        {"WPR", WPR, OnHighLowClose(WilliamsR96)},
        {"WCLPrice", WCLPrice, OnHighLowClose(WeightedClose)},
        {"DX", DX, OnHighLowClose(DirectionalIndexDx)},
        {"Fractal", Fractal,
         [](double* r, const Columns& c, double) { FractalSignalReal(r, c.high.data(), c.low.data(), c.count()); }},
        {"TrendTrigger", TrendTrigger,
         [](double* r, const Columns& c, double) {
             TrendTriggerSignalReal(r, c.high.data(), c.low.data(), c.count());
         }},
        {"Murash", Murash,
         [](double* r, const Columns& c, double pointSize) {
             MurashSignalReal(r, c.open.data(), c.high.data(), c.low.data(), c.close.data(), pointSize, c.count());
         }},
        {"ASCTrend 3", [](double* r, std::int32_t n, const Bar* b) { return ASCTrend(r, n, b, 3); },
         [](double* r, const Columns& c, double) {
             AscTrendSignalReal(r, c.high.data(), c.low.data(), c.close.data(), c.open.data(), c.count(), 3);
         }},
    };
    return cases;
}

// Murash takes the point size of the call: 0.01 on the yen pair, 0.0001 on
// the euro pair.
TEST(SignalEntries, EachEntryIsItsKernelCall) {
    struct Shape {
        testing::HistoryShape shape;
        double pointSize;
    };
    for (const Shape& s : {Shape{kYenPair, 0.01}, Shape{kEuroPair, 0.0001}}) {
        for (int count : {1001, 120, 14}) {
            const std::vector<Bar> bars = MakeHistory(count, s.shape);
            const Columns columns = testing::ColumnsOf(bars, 5);
            for (const Case& c : Cases()) {
                std::vector<double> got(bars.size(), 7.0);
                ASSERT_EQ(c.entry(got.data(), count, bars.data()), ZENTRIK_OK) << c.name;
                std::vector<double> expected(bars.size() + 5, 0.0);
                c.kernel(expected.data(), columns, s.pointSize);
                expected.resize(bars.size());
                EXPECT_EQ(got, expected) << c.name << " on " << count << " bars";
            }
        }
    }
}

}  // namespace
}  // namespace zentrik
