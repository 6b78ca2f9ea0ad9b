// The named indicator entries. Each is one line: its name, the descriptor of
// its kernel and where a second output goes; the kernel's header says what
// the parameters mean, the descriptor which values are accepted.
#include "Entries.h"

#include <algorithm>
#include <cstddef>

#include "Frame.h"
#include "kernels/BarField.h"

namespace zentrik {
namespace d = descriptors;

// The kernels that read the bars in place know the record by its offsets.
static_assert(sizeof(Bar) == kBarBytes && offsetof(Bar, low) == kBarLowOffset &&
                  offsetof(Bar, high) == kBarHighOffset && offsetof(Bar, close) == kBarCloseOffset,
              "the bar record of the public header");

// One row per entry; the exported functions below index it by name.
#define ZENTRIK_NAMED_ENTRIES(X0, X1, X2)                                   \
    /* Moving averages of the close */                                      \
    X1(Srednee, d::SimpleAverage, None)                                     \
    X1(SredneeX, d::ExponentialAverage, None)                               \
    X1(SredneeW, d::WeightedAverage, None)                                  \
    /* Price helpers, range and momentum oscillators */                     \
    X0(TypPrice, d::TypicalPrice, None)                                     \
    X0(Rasmax, d::MeanTrueRange, None)                                      \
    X2(StochOsc, d::SlowStochastic, None)                                   \
    X1(PCR, d::PriceChannelRange, None)                                     \
    X0(WILL, d::WilliamsR14, None)                                          \
    X0(Osnovn, d::TripleStochastic, None)                                   \
    X1(Momentum, d::MomentumPerMille, None)                                 \
    X2(MACD, d::MacdLine, None)                                             \
    X1(RSI, d::RelativeStrength, None)                                      \
    X2(CCI, d::CommodityChannel, None)                                      \
    X1(CG, d::CenterOfGravity, None)                                        \
    X1(CGO, d::CenterOfGravityOscillator, None)                             \
    /* Directional movement and stop lines */                               \
    X1(AvgDirMov, d::AverageDirectionalMovement, None)                      \
    X1(DMI, d::DirectionalMovementIndex, None)                              \
    X0(ADX, d::DirectionalSpread, None)                                     \
    X1(PlusDM, d::SmoothedPlusDm, None)                                     \
    X1(MinusDM, d::SmoothedMinusDm, None)                                   \
    X1(Parabolic, d::RegressionParabolic, None)                             \
    X0(SAR, d::ParabolicSar, None)                                          \
    /* Adaptive averages, regression and forecast */                        \
    X0(KAMA, d::KaufmanAdaptiveAverage, None)                               \
    X0(MAMA, d::MesaAdaptiveAverage, None)                                  \
    X0(Regress, d::LinRegLine14, None)                                      \
    X0(TSF, d::TimeSeriesForecast14, None)                                  \
    X1(Prognoz, d::PriceForecast, None)                                     \
    X0(UgolLog, d::LogTrendAngle, None)                                     \
    /* Candle patterns and trend lines */                                   \
    X1(Svecha, d::CandlePattern, None)                                      \
    X1(Trend, d::TrendSlopeAngles, None)                                    \
    X0(TrendMode, d::HilbertTrendline, None)                                \
    /* Window statistics and normalising transforms */                      \
    X1(Mediana, d::WindowMedians, None)                                     \
    X1(FishTrans, d::FisherTransform, None)                                 \
    X2(TSI, d::TrueStrengthIndex, None)                                     \
    X1(Volatil, d::AverageSpreadVolatility, None)                           \
    X0(IAC, d::AcceleratorOscillator, None)                                 \
    /* BrainTrend-1: its first line, or its second */                       \
    X0(BrainTrend1, d::BrainTrend1Lines, Work)                              \
    X0(BrainTrend2, d::BrainTrend1Lines, Swapped) \
    /* Jurik-style average, support/resistance, Aroon, Williams, Keltner */ \
    X2(JMA, d::JurikAverage, None)                                          \
    X0(WSO, d::SupportResistanceOscillator, Result)                         \
    X1(ARoondMin, d::AroonDown, None)                                       \
    X1(ARoondMax, d::AroonUp, None)                                         \
    X1(Keltner, d::KeltnerLine, None)                                       \
    X0(Ultima, d::UltimateOscillator, None)                                 \
    X0(WPR, d::WilliamsR96, None)                                           \
    /* Weighted close and DX */                                             \
    X0(WCLPrice, d::WeightedClose, None)                                    \
    X0(DX, d::DirectionalIndexDx, None)                                     \
    /* Signal systems: codes 0.0, 1.0, 2.0 */                               \
    X0(Fractal, d::FractalSignalReal, None)                                 \
    X0(TrendTrigger, d::TrendTriggerSignalReal, None)                       \
    X0(Murash, d::MurashSignalReal, None)                                   \
    X1(ASCTrend, d::AscTrendSignalReal, None)

#define ZENTRIK_ENTRY_ROW(name, descriptor, second) {#name, &descriptor, SecondOutput::second},
const NamedEntry kNamedEntries[] = {
    ZENTRIK_NAMED_ENTRIES(ZENTRIK_ENTRY_ROW, ZENTRIK_ENTRY_ROW, ZENTRIK_ENTRY_ROW)};
#undef ZENTRIK_ENTRY_ROW
const std::int32_t kNamedEntryCount = static_cast<std::int32_t>(sizeof kNamedEntries / sizeof kNamedEntries[0]);

// Each entry's row, by name, for the exported functions.
namespace {
enum EntryIndex : std::int32_t {
#define ZENTRIK_ENTRY_INDEX(name, descriptor, second) k##name,
    ZENTRIK_NAMED_ENTRIES(ZENTRIK_ENTRY_INDEX, ZENTRIK_ENTRY_INDEX, ZENTRIK_ENTRY_INDEX)
#undef ZENTRIK_ENTRY_INDEX
};
}  // namespace

std::int32_t RunNamedEntry(const NamedEntry& entry, double* result, std::int32_t count, const Bar* bars,
                           std::int32_t p1, std::int32_t p2) {
    const KernelDescriptor& kernel = *entry.kernel;
    const std::int32_t parameters[2] = {p1, p2};
    unsigned mask = kernel.inputs;  // the column bits are the input bits
    if (entry.second == SecondOutput::Work || entry.second == SecondOutput::Swapped ||
        (entry.second == SecondOutput::None && (kernel.outputs & kUsesSecond))) {
        mask |= kWorkColumn;
    }
    // A kernel that reads the bars in place needs no price column.
    const bool inPlace = kernel.runOnBars != nullptr && entry.second == SecondOutput::None && (mask & kWorkColumn) == 0;
    if (inPlace) mask = 0;
    const bool accepted = kernel.Accepts(parameters, count);
    if (!accepted && (kernel.outputs & kClearsOnRefusal) && CheckIndicatorCall(result, count, bars) == ZENTRIK_OK) {
        std::fill(result, result + count, 0.0);
        return ZENTRIK_ERangeError;
    }
    // A kernel that writes every bar of the result from its first one on
    // needs only the bars before it cleared.
    std::int32_t clearEnd = count;
    if (accepted && entry.second == SecondOutput::None && (kernel.outputs & kWritesEveryBar) && count >= 1) {
        clearEnd = kernel.FirstDefinedBar(parameters, count);
    }
    return RunIndicatorEntry(result, count, bars, mask, accepted, [&](const PriceColumns& c) {
        KernelRun run;
        run.out = result;
        run.second = c.work;
        if (entry.second == SecondOutput::Result) run.second = result;
        if (entry.second == SecondOutput::Swapped) {
            run.out = c.work;
            run.second = result;
        }
        run.open = c.open;
        run.high = c.high;
        run.low = c.low;
        run.close = c.close;
        run.time = c.time;
        run.count = c.count;
        run.last = c.last;
        run.pointSize = c.pointSize;
        run.p[0] = p1;
        run.p[1] = p2;
        if (inPlace) {
            run.bars = bars;
            kernel.runOnBars(run);
            return;
        }
        kernel.run(run);
    }, clearEnd);
}

}  // namespace zentrik

using namespace zentrik;

extern "C" {
#define ZENTRIK_ENTRY_0(name, descriptor, second)                                       \
    ZENTRIK_API int32_t ZENTRIK_CALL name(double* result, int32_t count, const Bar* bars) { \
        return RunNamedEntry(kNamedEntries[k##name], result, count, bars);               \
    }
#define ZENTRIK_ENTRY_1(name, descriptor, second)                                                     \
    ZENTRIK_API int32_t ZENTRIK_CALL name(double* result, int32_t count, const Bar* bars, int32_t p1) { \
        return RunNamedEntry(kNamedEntries[k##name], result, count, bars, p1);                         \
    }
#define ZENTRIK_ENTRY_2(name, descriptor, second)                                                   \
    ZENTRIK_API int32_t ZENTRIK_CALL name(double* result, int32_t count, const Bar* bars, int32_t p1, \
                                          int32_t p2) {                                             \
        return RunNamedEntry(kNamedEntries[k##name], result, count, bars, p1, p2);                   \
    }
ZENTRIK_NAMED_ENTRIES(ZENTRIK_ENTRY_0, ZENTRIK_ENTRY_1, ZENTRIK_ENTRY_2)
#undef ZENTRIK_ENTRY_0
#undef ZENTRIK_ENTRY_1
#undef ZENTRIK_ENTRY_2
}  // extern "C"
