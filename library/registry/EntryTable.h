// The named indicator entries as data: each is one row naming the descriptor
// of the kernel it runs; the kernel's header says what the parameters mean,
// the descriptor which values are accepted.
#pragma once

#include <cstdint>

#include "Descriptors.h"

namespace zentrik {

// Where an entry lets the kernel's second output go.
enum class SecondOutput : std::uint8_t {
    None,     // the kernel has none
    Work,     // a work column of count + 5 doubles, dropped after the call
    Result,   // the result array itself (the kernel writes both into it)
    Swapped,  // the kernel's second output is the result, its first the work column
};

struct NamedEntry {
    const char* name;
    const KernelDescriptor* kernel;
    SecondOutput second = SecondOutput::None;
};

// Every named entry, in the order of the public header.
extern const NamedEntry kNamedEntries[];
extern const std::int32_t kNamedEntryCount;

// One row per entry, in the order of the public header: X0, X1 or X2 by its
// number of integer parameters, then its name, the descriptor of its kernel
// and where the kernel's second output goes. The exported functions and the
// entry table are both expanded from it.
#define ZENTRIK_NAMED_ENTRIES(X0, X1, X2)                                   \
    /* Moving averages of the close */                                      \
    X1(Srednee, descriptors::SimpleAverage, None)                           \
    X1(SredneeX, descriptors::ExponentialAverage, None)                     \
    X1(SredneeW, descriptors::WeightedAverage, None)                        \
    /* Price helpers, range and momentum oscillators */                     \
    X0(TypPrice, descriptors::TypicalPrice, None)                           \
    X0(Rasmax, descriptors::MeanTrueRange, None)                            \
    X2(StochOsc, descriptors::SlowStochastic, None)                         \
    X1(PCR, descriptors::PriceChannelRange, None)                           \
    X0(WILL, descriptors::WilliamsR14, None)                                \
    X0(Osnovn, descriptors::TripleStochastic, None)                         \
    X1(Momentum, descriptors::MomentumPerMille, None)                       \
    X2(MACD, descriptors::MacdLine, None)                                   \
    X1(RSI, descriptors::RelativeStrength, None)                            \
    X2(CCI, descriptors::CommodityChannel, None)                            \
    X1(CG, descriptors::CenterOfGravity, None)                              \
    X1(CGO, descriptors::CenterOfGravityOscillator, None)                   \
    /* Directional movement and stop lines */                               \
    X1(AvgDirMov, descriptors::AverageDirectionalMovement, None)            \
    X1(DMI, descriptors::DirectionalMovementIndex, None)                    \
    X0(ADX, descriptors::DirectionalSpread, None)                           \
    X1(PlusDM, descriptors::SmoothedPlusDm, None)                           \
    X1(MinusDM, descriptors::SmoothedMinusDm, None)                         \
    X1(Parabolic, descriptors::RegressionParabolic, None)                   \
    X0(SAR, descriptors::ParabolicSar, None)                                \
    /* Adaptive averages, regression and forecast */                        \
    X0(KAMA, descriptors::KaufmanAdaptiveAverage, None)                     \
    X0(MAMA, descriptors::MesaAdaptiveAverage, None)                        \
    X0(Regress, descriptors::LinRegLine14, None)                            \
    X0(TSF, descriptors::TimeSeriesForecast14, None)                        \
    X1(Prognoz, descriptors::PriceForecast, None)                           \
    X0(UgolLog, descriptors::LogTrendAngle, None)                           \
    /* Candle patterns and trend lines */                                   \
    X1(Svecha, descriptors::CandlePattern, None)                            \
    X1(Trend, descriptors::TrendSlopeAngles, None)                          \
    X0(TrendMode, descriptors::HilbertTrendline, None)                      \
    /* Window statistics and normalising transforms */                      \
    X1(Mediana, descriptors::WindowMedians, None)                           \
    X1(FishTrans, descriptors::FisherTransform, None)                       \
    X2(TSI, descriptors::TrueStrengthIndex, None)                           \
    X1(Volatil, descriptors::AverageSpreadVolatility, None)                 \
    X0(IAC, descriptors::AcceleratorOscillator, None)                       \
    /* BrainTrend-1: its first line, or its second */                       \
    X0(BrainTrend1, descriptors::BrainTrend1Lines, Work)                    \
    X0(BrainTrend2, descriptors::BrainTrend1Lines, Swapped)                 \
    /* Jurik-style average, support/resistance, Aroon, Williams, Keltner */ \
    X2(JMA, descriptors::JurikAverage, None)                                \
    X0(WSO, descriptors::SupportResistanceOscillator, Result)               \
    X1(ARoondMin, descriptors::AroonDown, None)                             \
    X1(ARoondMax, descriptors::AroonUp, None)                               \
    X1(Keltner, descriptors::KeltnerLine, None)                             \
    X0(Ultima, descriptors::UltimateOscillator, None)                       \
    X0(WPR, descriptors::WilliamsR96, None)                                 \
    /* Weighted close and DX */                                             \
    X0(WCLPrice, descriptors::WeightedClose, None)                          \
    X0(DX, descriptors::DirectionalIndexDx, None)                           \
    /* Signal systems: codes 0.0, 1.0, 2.0 */                               \
    X0(Fractal, descriptors::FractalSignalReal, None)                       \
    X0(TrendTrigger, descriptors::TrendTriggerSignalReal, None)             \
    X0(Murash, descriptors::MurashSignalReal, None)                         \
    X1(ASCTrend, descriptors::AscTrendSignalReal, None)

}  // namespace zentrik
