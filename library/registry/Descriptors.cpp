// The descriptor of every kernel that an entry or a catalogue row runs.
//
// Parameter ranges are the values a kernel can take without reaching outside
// its arrays; the named entries refuse anything else with the range-error
// status. A range of the whole int32 line means every value is safe (the
// kernel clips its windows, or computes its indices in 64 bits); the
// kernel's header says what such values mean. `value` is the value a caller
// would start from (the catalogue passes its own).
#include "Descriptors.h"

#include <algorithm>

#include "kernels/AdaptiveAverages.h"
#include "kernels/AroonWilliamsKeltner.h"
#include "kernels/BrainTrend.h"
#include "kernels/CandlePatterns.h"
#include "kernels/CatalogueSeries.h"
#include "kernels/DirectionalMovement.h"
#include "kernels/HilbertCycles.h"
#include "kernels/JurikAverage.h"
#include "kernels/MomentumOscillators.h"
#include "kernels/MovingAverages.h"
#include "kernels/NormalisingTransforms.h"
#include "kernels/PriceHelpers.h"
#include "kernels/RangeOscillators.h"
#include "kernels/RegressionForecast.h"
#include "kernels/RsxOscillator.h"
#include "kernels/SignalSystems.h"
#include "kernels/StopLines.h"
#include "kernels/SupportResistanceOscillator.h"
#include "kernels/TrendLines.h"
#include "kernels/WeightedCloseOscillators.h"
#include "kernels/WindowComparisons.h"
#include "kernels/WindowStatistics.h"

namespace zentrik::descriptors {
namespace {

constexpr unsigned kC = kInputClose;
constexpr unsigned kHL = kInputHigh | kInputLow;
constexpr unsigned kHLC = kInputHigh | kInputLow | kInputClose;
constexpr unsigned kOHLC = kInputOpen | kInputHigh | kInputLow | kInputClose;

// First-bar rules shared by several kernels.
std::int32_t FromBar0(const std::int32_t*, std::int32_t) { return 0; }
std::int32_t FromBar1(const std::int32_t*, std::int32_t) { return 1; }
std::int32_t FromBar15(const std::int32_t*, std::int32_t) { return 15; }
std::int32_t FromBar50(const std::int32_t*, std::int32_t) { return 50; }
std::int32_t FromBar100(const std::int32_t*, std::int32_t) { return 100; }
std::int32_t FromBar200(const std::int32_t*, std::int32_t) { return 200; }
// A fixed first bar N.
template <std::int32_t N>
std::int32_t FromBar(const std::int32_t*, std::int32_t) { return N; }
// The first parameter, a window that must fill before the first value.
std::int32_t FromPeriod(const std::int32_t* p, std::int32_t) { return std::max(p[0], 0); }

constexpr ParameterSpec Any(const char* name, std::int32_t value) { return {name, INT32_MIN, INT32_MAX, value}; }
constexpr ParameterSpec AtLeast(const char* name, std::int32_t minimum, std::int32_t value) {
    return {name, minimum, INT32_MAX, value};
}

}  // namespace

// ---- Moving averages and price helpers ------------------------------------

const KernelDescriptor SimpleAverage{"SimpleAverage", kC, kWritesOut | kWritesEveryBar, 1, {Any("period", 14)}, FromBar0,
    [](const KernelRun& k) { zentrik::SimpleAverage(k.out, k.close, k.p[0], k.last); }};

const KernelDescriptor ExponentialAverage{"ExponentialAverage", kC, kWritesOut | kWritesEveryBar, 1, {Any("period", 14)}, FromBar0,
    [](const KernelRun& k) { zentrik::ExponentialAverage(k.out, k.close, k.p[0], k.last); }};

const KernelDescriptor WeightedAverage{"WeightedAverage", kC, kWritesOut | kWritesEveryBar, 1, {Any("period", 14)}, FromBar0,
    [](const KernelRun& k) { zentrik::WeightedAverage(k.out, k.close, k.p[0], k.last); }};

const KernelDescriptor TypicalPrice{"TypicalPrice", kHLC, kWritesOut, 0, {}, FromBar0,
    [](const KernelRun& k) { zentrik::TypicalPrice(k.out, k.high, k.low, k.close, k.last); }};

const KernelDescriptor MeanTrueRange{"MeanTrueRange", kHLC, kWritesOut, 0, {}, FromBar50,
    [](const KernelRun& k) { zentrik::MeanTrueRange(k.out, k.high, k.low, k.close, k.last); }};

// ---- Range and momentum oscillators ---------------------------------------

const KernelDescriptor SlowStochastic{"SlowStochastic", kHLC, kWritesOut, 2,
    {Any("rangeLength", 5), Any("averageLength", 3)}, FromBar0,
    [](const KernelRun& k) { zentrik::SlowStochastic(k.out, k.high, k.low, k.close, k.p[0], k.p[1], k.last); }};

const KernelDescriptor FastStochastic{"FastStochastic", kHLC, kWritesOut, 2,
    {Any("rangeLength", 5), Any("averageLength", 3)}, FromBar0,
    [](const KernelRun& k) { zentrik::FastStochastic(k.out, k.high, k.low, k.close, k.p[0], k.p[1], k.last); }};

// A negative window would start before bar 0.
const KernelDescriptor PriceChannelRange{"PriceChannelRange", kHLC, kWritesOut, 1, {AtLeast("period", 0, 14)},
    FromPeriod,
    [](const KernelRun& k) { zentrik::PriceChannelRange(k.out, k.high, k.low, k.close, k.p[0], k.last); }};

const KernelDescriptor WilliamsR14{"WilliamsR14", kHLC, kWritesOut | kWritesEveryBar, 0, {}, FromBar100,
    [](const KernelRun& k) { zentrik::WilliamsR14(k.out, k.high, k.low, k.close, k.last); }};

const KernelDescriptor TripleStochastic{"TripleStochastic", kHLC, kWritesOut, 0, {}, FromBar15,
    [](const KernelRun& k) { zentrik::TripleStochastic(k.out, k.high, k.low, k.close, k.last); }};

// A negative period would read bars after the current one.
const KernelDescriptor MomentumPerMille{"MomentumPerMille", kC, kWritesOut, 1, {AtLeast("period", 0, 14)},
    FromPeriod, [](const KernelRun& k) { zentrik::MomentumPerMille(k.out, k.close, k.p[0], k.last); }};

const KernelDescriptor MacdLine{"MacdLine", kC, kWritesOut | kWritesEveryBar, 2, {Any("fastPeriod", 12), Any("slowPeriod", 26)},
    [](const std::int32_t*, std::int32_t) { return 51; },
    [](const KernelRun& k) { zentrik::MacdLine(k.out, k.close, k.p[0], k.p[1], k.last); }};

const KernelDescriptor RelativeStrength{"RelativeStrength", kC, kWritesOut | kWritesEveryBar, 1, {Any("period", 14)}, FromBar0,
    [](const KernelRun& k) { zentrik::RelativeStrength(k.out, k.close, k.p[0], k.last); }};

const KernelDescriptor CommodityChannel{"CommodityChannel", kHLC, kWritesOut, 2,
    {Any("averageLength", 14), Any("deviationLength", 14)}, [](const std::int32_t*, std::int32_t) { return 90; },
    [](const KernelRun& k) {
        zentrik::CommodityChannel(k.out, k.close, k.high, k.low, k.p[0], k.p[1], k.last);
    }};

// A negative period would start the window before bar 0.
const KernelDescriptor CenterOfGravity{"CenterOfGravity", kHL, kWritesOut, 1, {AtLeast("period", 0, 10)},
    FromPeriod, [](const KernelRun& k) { zentrik::CenterOfGravity(k.out, k.high, k.low, k.p[0], k.last); }};

const KernelDescriptor CenterOfGravityOscillator{"CenterOfGravityOscillator", kHL, kWritesOut, 1,
    {AtLeast("period", 0, 10)}, FromPeriod,
    [](const KernelRun& k) { zentrik::CenterOfGravityOscillator(k.out, k.high, k.low, k.p[0], k.last); }};

// ---- Directional movement and stop lines ----------------------------------

const KernelDescriptor AverageDirectionalMovement{"AverageDirectionalMovement", kHLC, kWritesOut, 1,
    {Any("period", 14)}, FromBar0,
    [](const KernelRun& k) { zentrik::AverageDirectionalMovement(k.high, k.low, k.close, k.last, k.p[0], k.out); }};

const KernelDescriptor DirectionalMovementIndex{"DirectionalMovementIndex", kHL, kWritesOut, 1, {Any("period", 14)},
    FromBar1, [](const KernelRun& k) { zentrik::DirectionalMovementIndex(k.out, k.high, k.low, k.p[0], k.last); }};

const KernelDescriptor DirectionalSpread{"DirectionalSpread", kHL, kWritesOut, 0, {}, FromBar1,
    [](const KernelRun& k) { zentrik::DirectionalSpread(k.out, k.high, k.low, k.last); }};

const KernelDescriptor SmoothedPlusDm{"SmoothedPlusDm", kHL, kWritesOut, 1, {Any("period", 14)}, FromBar0,
    [](const KernelRun& k) { zentrik::SmoothedPlusDm(k.out, k.high, k.low, k.p[0], k.count); }};

const KernelDescriptor SmoothedMinusDm{"SmoothedMinusDm", kHL, kWritesOut, 1, {Any("period", 14)}, FromBar0,
    [](const KernelRun& k) { zentrik::SmoothedMinusDm(k.out, k.high, k.low, k.p[0], k.count); }};

const KernelDescriptor RegressionParabolic{"RegressionParabolic", kHLC, kWritesOut, 1, {Any("period", 14)},
    FromBar0,
    [](const KernelRun& k) { zentrik::RegressionParabolic(k.out, k.high, k.low, k.close, k.p[0], k.last); }};

const KernelDescriptor ParabolicSar{"ParabolicSar", kHL, kWritesOut | kWritesEveryBar, 0, {}, FromBar0,
    [](const KernelRun& k) { zentrik::ParabolicSar(k.out, k.high, k.low, k.close, k.last); }};

// The multiplier of the weighted true range is a whole number here (the
// catalogue's 3); it reaches the kernel as that double.
const KernelDescriptor WatrTrailingStop{"WatrTrailingStop", kHLC, kWritesOut, 2,
    {Any("rangeLength", 21), Any("multiplier", 3)}, FromBar0, [](const KernelRun& k) {
        zentrik::WatrTrailingStop(k.out, k.high, k.low, k.close, k.last, k.p[0], static_cast<double>(k.p[1]));
    }};

const KernelDescriptor PercentTrailingStop{"PercentTrailingStop", kC, kWritesOut, 1, {Any("percent", 15)},
    FromBar0, [](const KernelRun& k) {
        zentrik::PercentTrailingStop(k.out, k.close, static_cast<double>(k.p[0]), k.last);
    }};

// ---- Adaptive averages, regression and forecast ---------------------------

const KernelDescriptor KaufmanAdaptiveAverage{"KaufmanAdaptiveAverage", kC, kWritesOut | kWritesEveryBar, 0, {},
    [](const std::int32_t*, std::int32_t) { return 101; },
    [](const KernelRun& k) { zentrik::KaufmanAdaptiveAverage(k.out, k.close, k.last); }};

const KernelDescriptor MesaAdaptiveAverage{"MesaAdaptiveAverage", kC, kWritesOut | kWritesEveryBar, 0, {}, FromBar100,
    [](const KernelRun& k) { zentrik::MesaAdaptiveAverage(k.out, k.close, k.last); }};

const KernelDescriptor LinRegLine14{"LinRegLine14", kC, kWritesOut, 0, {}, FromBar50,
    [](const KernelRun& k) { zentrik::LinRegLine14(k.out, k.close, k.last); }};

const KernelDescriptor LinRegLine14Late{"LinRegLine14Late", kC, kWritesOut, 0, {}, FromBar100,
    [](const KernelRun& k) { zentrik::LinRegLine14Late(k.out, k.close, k.last); }};

const KernelDescriptor TimeSeriesForecast14{"TimeSeriesForecast14", kC, kWritesOut, 0, {}, FromBar100,
    [](const KernelRun& k) { zentrik::TimeSeriesForecast14(k.out, k.close, k.last); }};

// The first computed bar, period + 10, must be an int32 index.
const KernelDescriptor PriceForecast{"PriceForecast", kC, kWritesOut, 1, {{"period", 0, INT32_MAX - 10, 10}},
    [](const std::int32_t* p, std::int32_t) { return p[0] + 10; },
    [](const KernelRun& k) { zentrik::PriceForecast(k.out, k.close, k.p[0], k.count); }};

const KernelDescriptor LogTrendAngle{"LogTrendAngle", kC, kWritesOut, 0, {}, FromBar50,
    [](const KernelRun& k) { zentrik::LogTrendAngle(k.out, k.close, k.count); }};

// ---- Candles, trend lines and window comparisons --------------------------

const KernelDescriptor CandlePattern{"CandlePattern", kOHLC, kWritesOut, 1, {Any("pattern", 1)},
    [](const std::int32_t* p, std::int32_t) { return zentrik::CandlePatternFirstBar(p[0]); },
    [](const KernelRun& k) { zentrik::CandlePattern(k.out, k.open, k.high, k.low, k.close, k.p[0], k.last); }};

const KernelDescriptor CandleColourRatio{"CandleColourRatio", kInputOpen | kInputClose, kWritesOut | kUsesSecond, 1,
    {AtLeast("period", 1, 14)}, FromBar0, [](const KernelRun& k) {
        zentrik::CandleColourRatio(k.out, k.second, k.open, k.close, k.p[0], k.last);
    }};

const KernelDescriptor TrendSlopeAngles{"TrendSlopeAngles", kC, kWritesOut, 1, {Any("period", 14)}, FromBar15,
    [](const KernelRun& k) { zentrik::TrendSlopeAngles(k.out, k.close, k.p[0], k.last); }};

const KernelDescriptor HilbertTrendline{"HilbertTrendline", kC, kWritesOut | kWritesEveryBar, 0, {}, FromBar100,
    [](const KernelRun& k) { zentrik::HilbertTrendline(k.out, k.close, k.last); }};

const KernelDescriptor AlligatorState{"AlligatorState", kC, kWritesOut, 0, {}, FromBar15,
    [](const KernelRun& k) { zentrik::AlligatorState(k.out, k.high, k.low, k.close, k.last); }};

const KernelDescriptor HighAboveEarlierHighs{"HighAboveEarlierHighs", kInputHigh, kWritesOut, 1, {Any("period", 14)},
    FromBar15, [](const KernelRun& k) { zentrik::HighAboveEarlierHighs(k.out, k.high, k.p[0], k.last); }};

const KernelDescriptor LowBelowEarlierLows{"LowBelowEarlierLows", kInputLow, kWritesOut, 1, {Any("period", 14)},
    FromBar15, [](const KernelRun& k) { zentrik::LowBelowEarlierLows(k.out, k.low, k.p[0], k.last); }};

const KernelDescriptor HighMovementPotential{"HighMovementPotential", kInputHigh, kWritesOut | kReadsAux, 1,
    {Any("period", 14)}, FromBar15,
    [](const KernelRun& k) { zentrik::HighMovementPotential(k.out, k.high, k.aux, k.p[0], k.last); }};

const KernelDescriptor LowMovementPotential{"LowMovementPotential", kInputLow, kWritesOut | kReadsAux, 1,
    {Any("period", 14)}, FromBar15,
    [](const KernelRun& k) { zentrik::LowMovementPotential(k.out, k.low, k.aux, k.p[0], k.last); }};

// ---- Further kernels of the catalogue -------------------------------------

const KernelDescriptor SwingTrend{"SwingTrend", kHL, kWritesOut, 0, {}, FromBar0,
    [](const KernelRun& k) { zentrik::SwingTrend(k.out, k.high, k.low, k.close, k.last); }};

const KernelDescriptor MacdSignal{"MacdSignal", kC, kWritesOut, 0, {}, FromBar0,
    [](const KernelRun& k) { zentrik::MacdSignal(k.out, k.close, k.last); }};

const KernelDescriptor LinRegAngle14{"LinRegAngle14", kC, kWritesOut, 0, {}, FromBar50,
    [](const KernelRun& k) { zentrik::LinRegAngle14(k.out, k.close, k.last); }};

// Windows longer than 51 bars would reach before bar 0 at bar 50.
const KernelDescriptor LinRegLineN{"LinRegLineN", kC, kWritesOut, 1, {{"period", 1, 51, 14}}, FromBar50,
    [](const KernelRun& k) { zentrik::LinRegLineN(k.out, k.close, k.last, k.p[0]); }};

const KernelDescriptor WilderAdx{"WilderAdx", kHLC, kWritesOut, 1, {Any("period", 14)},
    [](const std::int32_t* p, std::int32_t) {
        const std::int64_t bar = 2 * std::int64_t{std::max(p[0], 1)} + 50;
        return static_cast<std::int32_t>(std::min<std::int64_t>(bar, INT32_MAX));
    },
    [](const KernelRun& k) { zentrik::WilderAdx(k.out, k.high, k.low, k.close, k.p[0], k.count); }};

const KernelDescriptor BarHour{"BarHour", kInputTime, kWritesOut, 0, {}, FromBar0,
    [](const KernelRun& k) { zentrik::BarHour(k.out, k.time, k.last); }};

const KernelDescriptor BarWeekHour{"BarWeekHour", kInputTime, kWritesOut, 0, {}, FromBar0,
    [](const KernelRun& k) { zentrik::BarWeekHour(k.out, k.time, k.last); }};

const KernelDescriptor CloseRangeAgainstHigh{"CloseRangeAgainstHigh", kInputHigh | kInputClose,
    kWritesOut | kReadsAux, 0, {}, FromBar15,
    [](const KernelRun& k) { zentrik::CloseRangeAgainstHigh(k.out, k.close, k.aux, k.high, k.last); }};

const KernelDescriptor CloseRangeWithLow{"CloseRangeWithLow", kInputLow | kInputClose, kWritesOut | kReadsAux, 0,
    {}, FromBar15, [](const KernelRun& k) { zentrik::CloseRangeWithLow(k.out, k.close, k.aux, k.low, k.last); }};

const KernelDescriptor MedianPrice{"MedianPrice", kHL, kWritesOut, 0, {}, FromBar0,
    [](const KernelRun& k) { zentrik::MedianPrice(k.out, k.high, k.low, k.last); }};

const KernelDescriptor DisplacedAverageState{"DisplacedAverageState", kC, kWritesOut, 0, {}, FromBar15,
    [](const KernelRun& k) { zentrik::DisplacedAverageState(k.out, k.close, k.last); }};

const KernelDescriptor EfficiencyRatios{"EfficiencyRatios", kC, kWritesOut, 1, {Any("period", 20)}, FromBar100,
    [](const KernelRun& k) { zentrik::EfficiencyRatios(k.out, k.close, k.time, k.p[0], k.last); }};

// A window before bar 0 is clipped to the bars that exist.
const KernelDescriptor CloseAgainstMedians{"CloseAgainstMedians", kC, kWritesOut, 1, {AtLeast("period", 1, 5)},
    [](const std::int32_t*, std::int32_t) { return 200; },
    [](const KernelRun& k) { zentrik::CloseAgainstMedians(k.out, k.close, k.p[0], k.last); }};

// Lengths that are not multiples of 4 in 4 .. 100 give the close itself.
const KernelDescriptor CloseAgainstSuperAverages{"CloseAgainstSuperAverages", kC, kWritesOut, 2,
    {{"length", 1, 100, 8}, Any("speed", 2)}, [](const std::int32_t*, std::int32_t) { return 200; },
    [](const KernelRun& k) { zentrik::CloseAgainstSuperAverages(k.out, k.close, k.p[0], k.p[1], k.last); }};

// ---- Window statistics and normalising transforms -------------------------

// The median of the n bars before each bar, from bar n on; n below 1 has no
// window.
const KernelDescriptor WindowMedians{"WindowMedians", kC, kWritesOut | kClearsOnRefusal, 1, {AtLeast("period", 1, 5)}, FromPeriod,
    [](const KernelRun& k) { zentrik::WindowMedians(k.out, k.close, k.p[0], k.last); }};

// The smoothing passes work in arrays of 100 values; lengths that are not
// multiples of 4 give 0.
const KernelDescriptor SuperAverages{"SuperAverages", kC, kWritesOut, 2, {{"length", 1, 100, 8}, Any("speed", 2)},
    FromPeriod, [](const KernelRun& k) { zentrik::SuperAverages(k.out, k.close, k.p[0], k.p[1], k.last); }};

// Price A is the low, price B the high (their mean is the median price).
const KernelDescriptor AcceleratorOscillator{"AcceleratorOscillator", kHL, kWritesOut, 0, {}, FromBar50,
    [](const KernelRun& k) { zentrik::AcceleratorOscillator(k.out, k.low, k.high, k.count); }};

// The period table has room for 300 periods, 5 * (len / 5 + 1) of which are
// used. Bars 0 .. 99 are written as 0.
const KernelDescriptor AverageSpreadVolatility{"AverageSpreadVolatility", kHL, kWritesOut | kClearsOnRefusal, 1,
    {{"length", 0, 299, 10}}, FromBar100,
    [](const KernelRun& k) { zentrik::AverageSpreadVolatility(k.out, k.low, k.high, k.p[0], k.count); }};

// n below 1 has no window.
const KernelDescriptor FisherTransform{"FisherTransform", kHL, kWritesOut | kClearsOnRefusal, 1, {AtLeast("period", 1, 10)},
    FromBar100, [](const KernelRun& k) { zentrik::FisherTransform(k.out, k.high, k.low, k.p[0], k.count); }};

// Every pair is safe; -1 divides by zero in the smoothing factor.
const KernelDescriptor TrueStrengthIndex{"TrueStrengthIndex", kC, kWritesOut, 2,
    {Any("momentumPeriod", 24), Any("smoothingPeriod", 3)}, FromBar100,
    [](const KernelRun& k) { zentrik::TrueStrengthIndex(k.out, k.close, k.p[0], k.p[1], k.count); }};

// Each half holds n / 2 bars, at least one.
const KernelDescriptor FractalDimension{"FractalDimension", kHL, kWritesOut, 1, {AtLeast("period", 2, 13)},
    FromBar100, [](const KernelRun& k) { zentrik::FractalDimension(k.out, k.high, k.low, k.p[0], k.count); }};

// ---- BrainTrend family, RSX and the Hilbert cycle kernels -----------------

// The weighted mean of the n newest ranges; n below 1 has no window.
const KernelDescriptor WeightedTrueRange{"WeightedTrueRange", kHLC, kWritesOut, 1, {AtLeast("period", 1, 7)},
    FromBar0, [](const KernelRun& k) { zentrik::WeightedTrueRange(k.out, k.high, k.low, k.close, k.last, k.p[0]); }};

// Two lines per bar: line 1 in out, line 2 in second.
const KernelDescriptor BrainTrend1Lines{"BrainTrend1Lines", kHLC, kWritesOut | kUsesSecond, 0, {}, FromBar200,
    [](const KernelRun& k) { zentrik::BrainTrend1Lines(k.out, k.second, k.high, k.low, k.close, k.count); }};

const KernelDescriptor BrainTrend2Lines{"BrainTrend2Lines", kHLC, kWritesOut | kUsesSecond, 0, {}, FromBar200,
    [](const KernelRun& k) {
        zentrik::BrainTrend2Lines(k.out, k.second, k.high, k.low, k.close, k.count, k.pointSize);
    }};

const KernelDescriptor BrainTrendSig2Lines{"BrainTrendSig2Lines", kHLC, kWritesOut | kUsesSecond, 0, {},
    FromBar200, [](const KernelRun& k) {
        zentrik::BrainTrendSig2Lines(k.out, k.second, k.high, k.low, k.close, k.count, k.pointSize);
    }};

const KernelDescriptor BrainTrendStop1Lines{"BrainTrendStop1Lines", kHLC, kWritesOut | kUsesSecond, 0, {},
    FromBar200,
    [](const KernelRun& k) { zentrik::BrainTrendStop1Lines(k.out, k.second, k.high, k.low, k.close, k.count); }};

const KernelDescriptor BrainTrendStop2Lines{"BrainTrendStop2Lines", kHLC, kWritesOut | kUsesSecond, 0, {},
    FromBar200, [](const KernelRun& k) {
        zentrik::BrainTrendStop2Lines(k.out, k.second, k.high, k.low, k.close, k.count, k.pointSize);
    }};

// Every length is safe; -2 divides by zero in the filter factor. The spare
// argument is not read.
const KernelDescriptor RsxOscillator{"RsxOscillator", kC, kWritesOut, 2, {Any("length", 21), Any("spare", 100)},
    FromBar0, [](const KernelRun& k) { zentrik::RsxOscillator(k.out, k.close, k.p[0], k.p[1], k.count); }};

const KernelDescriptor HilbertTrendMode{"HilbertTrendMode", kC, kWritesOut, 0, {},
    [](const std::int32_t*, std::int32_t) { return 37; },
    [](const KernelRun& k) { zentrik::HilbertTrendMode(k.out, k.close, k.last); }};

const KernelDescriptor HilbertCyclePeriod{"HilbertCyclePeriod", kC, kWritesOut, 0, {}, FromBar100,
    [](const KernelRun& k) { zentrik::HilbertCyclePeriod(k.out, k.close, k.last); }};

const KernelDescriptor HilbertPhasor{"HilbertPhasor", kC, kWritesOut, 0, {}, FromBar100,
    [](const KernelRun& k) { zentrik::HilbertPhasor(k.out, k.close, k.last); }};

// ---- Jurik-style average, support/resistance, Aroon, Williams, Keltner ----

// The phase is 0, as every caller passes it. A length or window below 1 has
// no average (the kernel writes nothing).
const KernelDescriptor JurikAverage{"JurikAverage", kC, kWritesOut | kClearsOnRefusal, 2,
    {AtLeast("length", 1, 21), AtLeast("window", 1, 300)}, FromBar<200>,
    [](const KernelRun& k) { zentrik::JurikAverage(k.out, k.close, k.p[0], 0, k.p[1], k.count); }};

// Writes the resistance line to out and the support line to second; an
// entry that passes one array for both keeps the support where it exists.
const KernelDescriptor SupportResistanceOscillator{"SupportResistanceOscillator", kHLC, kWritesOut | kUsesSecond, 0,
    {}, FromBar<9>, [](const KernelRun& k) {
        zentrik::SupportResistanceOscillator(k.out, k.second, k.high, k.low, k.close, k.last);
    }};

// An empty window (period below 1) has no extreme to date.
const KernelDescriptor AroonUp{"AroonUp", kC, kWritesOut | kClearsOnRefusal, 1, {AtLeast("period", 1, 96)}, FromBar0,
    [](const KernelRun& k) { zentrik::AroonUp(k.close, k.last, k.p[0], k.out); }};

const KernelDescriptor AroonDown{"AroonDown", kC, kWritesOut | kClearsOnRefusal, 1, {AtLeast("period", 1, 96)}, FromBar0,
    [](const KernelRun& k) { zentrik::AroonDown(k.close, k.last, k.p[0], k.out); }};

const KernelDescriptor WilliamsR96{"WilliamsR96", kHLC, kWritesOut, 0, {}, FromBar100,
    [](const KernelRun& k) { zentrik::WilliamsR96(k.out, k.high, k.low, k.close, k.last); }};

const KernelDescriptor UltimateOscillator{"UltimateOscillator", kHLC, kWritesOut, 0, {}, FromBar50,
    [](const KernelRun& k) { zentrik::UltimateOscillator(k.out, k.high, k.low, k.close, k.last); }};

// The seed averages the newest `period` bars, so the period must fit in the
// history.
const KernelDescriptor KeltnerLine{"KeltnerLine", kHLC, kWritesOut | kClearsOnRefusal, 1, {AtLeast("period", 1, 14)}, FromBar0,
    [](const KernelRun& k) { zentrik::KeltnerLine(k.out, k.high, k.low, k.close, k.p[0], k.last); },
    [](const std::int32_t* p, std::int32_t count) { return p[0] <= count; }};

// ---- Weighted close, its oscillators and DX --------------------------------

const KernelDescriptor WeightedClose{"WeightedClose", kHLC, kWritesOut, 0, {}, FromBar0,
    [](const KernelRun& k) { zentrik::WeightedClose(k.out, k.high, k.low, k.close, k.last); }};

const KernelDescriptor SmaMacd{"SmaMacd", kC, kWritesOut, 0, {}, FromBar50,
    [](const KernelRun& k) { zentrik::SmaMacd(k.out, k.close, k.last); }};

const KernelDescriptor SmaMacdSignal{"SmaMacdSignal", kC, kWritesOut, 0, {}, FromBar50,
    [](const KernelRun& k) { zentrik::SmaMacdSignal(k.out, k.close, k.last); }};

const KernelDescriptor SimpleRsi14{"SimpleRsi14", kC, kWritesOut, 0, {}, FromBar50,
    [](const KernelRun& k) { zentrik::SimpleRsi14(k.out, k.close, k.last); }};

// A period below 1 divides by zero (a fault status), never outside the arrays.
const KernelDescriptor SmoothedRsi{"SmoothedRsi", kC, kWritesOut, 1, {Any("period", 14)},
    [](const std::int32_t* p, std::int32_t) { return std::max(p[0], 50); },
    [](const KernelRun& k) { zentrik::SmoothedRsi(k.out, k.close, k.p[0], k.last); }};

const KernelDescriptor StochasticRsi{"StochasticRsi", kC, kWritesOut, 0, {}, FromBar50,
    [](const KernelRun& k) { zentrik::StochasticRsi(k.out, k.close, k.last); }};

const KernelDescriptor DirectionalIndexDx{"DirectionalIndexDx", kHLC, kWritesOut, 0, {}, FromBar<63>,
    [](const KernelRun& k) { zentrik::DirectionalIndexDx(k.out, k.high, k.low, k.close, k.last); }};

// ---- Signal systems ---------------------------------------------------------

const KernelDescriptor FractalSignal{"FractalSignal", kHL, kWritesSignals, 0, {}, FromBar<5>,
    [](const KernelRun& k) { zentrik::FractalSignal(k.signals, k.high, k.low, k.count); }};

const KernelDescriptor FractalSignalReal{"FractalSignalReal", kHL, kWritesOut, 0, {}, FromBar<5>,
    [](const KernelRun& k) { zentrik::FractalSignalReal(k.out, k.high, k.low, k.count); }};

const KernelDescriptor TrendTriggerSignal{"TrendTriggerSignal", kHL, kWritesSignals, 0, {}, FromBar<35>,
    [](const KernelRun& k) { zentrik::TrendTriggerSignal(k.signals, k.high, k.low, k.count); }};

const KernelDescriptor TrendTriggerSignalReal{"TrendTriggerSignalReal", kHL, kWritesOut, 0, {}, FromBar<35>,
    [](const KernelRun& k) { zentrik::TrendTriggerSignalReal(k.out, k.high, k.low, k.count); }};

const KernelDescriptor MtsTwoSignal{"MtsTwoSignal", kHLC, kWritesSignals, 0, {}, FromBar100,
    [](const KernelRun& k) { zentrik::MtsTwoSignal(k.signals, k.high, k.low, k.close, k.count); }};

// The step is the call's point size; open, high and low are passed (and
// filled by the entry) but not read.
const KernelDescriptor MurashSignal{"MurashSignal", kOHLC, kWritesSignals, 0, {}, FromBar1,
    [](const KernelRun& k) {
        zentrik::MurashSignal(k.signals, k.open, k.high, k.low, k.close, k.pointSize, k.count);
    }};

const KernelDescriptor MurashSignalReal{"MurashSignalReal", kOHLC, kWritesOut, 0, {}, FromBar1,
    [](const KernelRun& k) {
        zentrik::MurashSignalReal(k.out, k.open, k.high, k.low, k.close, k.pointSize, k.count);
    }};

// Risk 33 and above puts the band's floor at 0 or below, where the look-back
// would pass bar 0; a negative risk has no band. open is not read.
const KernelDescriptor AscTrendSignal{"AscTrendSignal", kOHLC, kWritesSignals, 1, {{"risk", 0, 32, 3}}, FromBar<10>,
    [](const KernelRun& k) {
        zentrik::AscTrendSignal(k.signals, k.high, k.low, k.close, k.open, k.count, k.p[0]);
    }};

const KernelDescriptor AscTrendSignalReal{"AscTrendSignalReal", kOHLC, kWritesOut | kClearsOnRefusal, 1, {{"risk", 0, 32, 3}},
    FromBar<10>, [](const KernelRun& k) {
        zentrik::AscTrendSignalReal(k.out, k.high, k.low, k.close, k.open, k.count, k.p[0]);
    }};

}  // namespace zentrik::descriptors
