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

// Parameter specs: any int32 value, at least a minimum, or a closed range;
// each with the value a caller would start from.
constexpr ParameterSpec Any(const char* name, std::int32_t value) { return {name, INT32_MIN, INT32_MAX, value}; }
constexpr ParameterSpec AtLeast(const char* name, std::int32_t minimum, std::int32_t value) {
    return {name, minimum, INT32_MAX, value};
}
constexpr ParameterSpec Range(const char* name, std::int32_t minimum, std::int32_t maximum, std::int32_t value) {
    return {name, minimum, maximum, value};
}

// First-bar rules, the only way a descriptor states its first bar.
// A fixed bar N.
template <std::int32_t N>
std::int32_t FromBar(const std::int32_t*, std::int32_t) {
    return N;
}
// The first parameter, a window that must fill before the first value.
std::int32_t FromPeriod(const std::int32_t* p, std::int32_t) { return std::max(p[0], 0); }
// The first parameter plus N (its range keeps the sum an int32).
template <std::int32_t N>
std::int32_t FromPeriodPlus(const std::int32_t* p, std::int32_t) {
    return p[0] + N;
}
// The first parameter, but not before bar N.
template <std::int32_t N>
std::int32_t FromPeriodAtLeast(const std::int32_t* p, std::int32_t) {
    return std::max(p[0], N);
}
// Twice the period (at least 1) plus 50, as far as an int32 reaches.
std::int32_t FromWilderAdx(const std::int32_t* p, std::int32_t) {
    const std::int64_t bar = 2 * std::int64_t{std::max(p[0], 1)} + 50;
    return static_cast<std::int32_t>(std::min<std::int64_t>(bar, INT32_MAX));
}
// Each pattern's own first bar.
std::int32_t FromCandlePattern(const std::int32_t* p, std::int32_t) { return zentrik::CandlePatternFirstBar(p[0]); }

// Stable rules: from which bar the output is the kernel's own (StableRule in
// Descriptors.h). Own(rule): exact; Settling(rule): a recursion or a state
// whose start fades, the rule's bar a bound.
constexpr StableRule Own(FirstBarRule bars) { return {bars, false}; }
constexpr StableRule Settling(FirstBarRule bars) { return {bars, true}; }

// A sum of bars as an int32 bar, saturated.
std::int32_t Bar(std::int64_t bar) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(bar, 0, INT32_MAX)); }

// The bars a recursion with per-bar decay r = num / den takes until its
// start weighs 2^-kSettleExponent or less: the smallest k with
// |r|^k <= 2^-30. Counted in integers (the weight in units of 2^-62, each
// product rounded down, which errs by less than one unit a bar), so that
// the metadata raise no floating-point flag and give the same figure in
// every build; a decay of 1 or more never settles; past `cap` bars the
// count stops (the figure is clipped to the history anyway).
std::int64_t SettleBars(std::int64_t num, std::int64_t den, std::int32_t cap) {
    num = num < 0 ? -num : num;
    den = den < 0 ? -den : den;
    if (den == 0 || num >= den) return INT32_MAX;
    constexpr std::uint64_t kOne = std::uint64_t{1} << 62;
    const std::uint64_t limit = kOne >> kSettleExponent;
    const auto n = static_cast<std::uint64_t>(num), d = static_cast<std::uint64_t>(den);
    std::int64_t k = 0;
    for (std::uint64_t weight = kOne; weight > limit; weight = (weight / d) * n + (weight % d) * n / d) {
        if (++k > std::int64_t{cap} + 1) return INT32_MAX;
    }
    return k;
}
// The decays of an exponential average of period n (factor 2 / (n + 1):
// r = (n - 1) / (n + 1)) and of Wilder's average (factor 1 / n).
std::int64_t ExponentialSettle(std::int32_t n, std::int32_t cap) {
    return SettleBars(std::int64_t{n} - 1, std::int64_t{n} + 1, cap);
}
std::int64_t WilderSettle(std::int32_t n, std::int32_t cap) { return SettleBars(std::int64_t{n} - 1, n, cap); }

// A window of `period` bars ending at the bar: full from bar period - 1.
std::int32_t FullWindow(const std::int32_t* p, std::int32_t) { return std::max(p[0], 1) - 1; }
// Windows of both parameters in a row, plus N.
template <std::int32_t N>
std::int32_t BothPeriodsPlus(const std::int32_t* p, std::int32_t) {
    return Bar(std::int64_t{std::max(p[0], 0)} + std::max(p[1], 0) + N);
}
// The commodity channel: its deviations |T - M| exist from bar 90 on, and
// M (an a-bar average of T, which starts at bar 1) from bar a on, so their
// b-bar average is whole from the later of the two plus b - 1.
std::int32_t CommodityChannelFrom(const std::int32_t* p, std::int32_t) {
    return Bar(std::max<std::int64_t>(89, std::int64_t{p[0]} - 1) + std::max(p[1], 1));
}
// A window of period + 1 bars averaged over `period` bars.
std::int32_t TwicePeriodLessOne(const std::int32_t* p, std::int32_t) { return Bar(2 * std::int64_t{p[0]} - 1); }
// No bar: the value depends on the whole history before it.
std::int32_t Never(const std::int32_t*, std::int32_t count) { return count; }
// An exponential average of the first parameter started at bar 0, written
// from bar N.
template <std::int32_t N>
std::int32_t ExponentialFrom(const std::int32_t* p, std::int32_t count) {
    return Bar(std::max<std::int64_t>(N, ExponentialSettle(p[0], count)));
}
// Wilder's average of the first parameter started at bar N.
template <std::int32_t N>
std::int32_t WilderFrom(const std::int32_t* p, std::int32_t count) {
    return Bar(N + WilderSettle(p[0], count));
}
// Two exponential averages from bar 0, their difference written from bar 51.
std::int32_t MacdFrom(const std::int32_t* p, std::int32_t count) {
    return Bar(std::max({std::int64_t{51}, ExponentialSettle(p[0], count), ExponentialSettle(p[1], count)}));
}
// Smoothing 9 of the difference of smoothings 12 and 26, all from bar 0.
std::int32_t MacdSignalFrom(const std::int32_t*, std::int32_t count) {
    return Bar(ExponentialSettle(26, count) + ExponentialSettle(9, count));
}
// Wilder's directional smoothing from bar 0, the average from its first bar.
std::int32_t WilderAdxFrom(const std::int32_t* p, std::int32_t count) {
    return Bar(std::int64_t{FromWilderAdx(p, count)} + WilderSettle(p[0], count));
}
// The period table of the volatility: its longest window full, not before
// bar 100.
std::int32_t VolatilityFrom(const std::int32_t* p, std::int32_t) {
    return std::max(100, zentrik::VolatilityLongestPeriod(p[0]) - 1);
}
// The Fisher transform's window from bar 100, then its two smoothings
// (0.67 of the value, 0.5 of the transform).
std::int32_t FisherFrom(const std::int32_t* p, std::int32_t count) {
    return Bar(100 + std::int64_t{p[0]} + SettleBars(67, 100, count) + SettleBars(1, 2, count));
}
// Two exponential smoothings in a row from bar 0, written from bar 100.
std::int32_t TrueStrengthFrom(const std::int32_t* p, std::int32_t count) {
    return Bar(std::max<std::int64_t>(100, ExponentialSettle(p[0], count) + ExponentialSettle(p[1], count)));
}
// The raw dimension's windows (at least 100 bars in), centred on its mean
// over 101 bars.
std::int32_t FractalDimensionFrom(const std::int32_t* p, std::int32_t) { return std::max(100, p[0] - 1) + 100; }
// Filters of factor 3 / (length + 2) after the warm-up limit (length - 1,
// at least 5): twice the bars one such filter takes to settle, as the
// filters run in pairs.
std::int32_t RsxFrom(const std::int32_t* p, std::int32_t count) {
    const std::int64_t settle = SettleBars(std::int64_t{p[0]} - 1, std::int64_t{p[0]} + 2, count);
    return Bar(std::max(p[0] - 1, 5) + 2 * settle);
}
// The Jurik-style average runs its filters afresh over the `window` bars
// before each bar, written from bar 200: once the window lies wholly in the
// history nothing older is read (for short lengths the filter forgets the
// window's start sooner, to the last bit, hence a bound).
std::int32_t JurikFrom(const std::int32_t* p, std::int32_t) { return std::max(200, p[1]); }
// The RSI of 14 (Wilder) from bar 50 and its 14-bar stochastic.
std::int32_t StochasticRsiFrom(const std::int32_t*, std::int32_t count) { return Bar(64 + WilderSettle(14, count)); }
// Wilder's smoothing of 14 from bar 0, written from bar 63.
std::int32_t DirectionalIndexFrom(const std::int32_t*, std::int32_t count) {
    return Bar(std::max<std::int64_t>(63, WilderSettle(14, count)));
}
// Patterns 1 and 2 read bars 6 .. 12 and count from bar 3 on: never their
// own; the others read the bars from their first bar back.
std::int32_t CandlePatternFrom(const std::int32_t* p, std::int32_t count) {
    return p[0] == 1 || p[0] == 2 ? count : zentrik::CandlePatternFirstBar(p[0]);
}

constexpr KernelDescriptor Describe(const char* name, unsigned inputs, unsigned outputs, ParameterList parameters,
                                    FirstBarRule firstBar, StableRule stable, KernelRunner run,
                                    CountRule fitsCount = nullptr, KernelRunner runOnBars = nullptr) {
    return {name,     inputs, outputs,   parameters.count, {parameters.specs[0], parameters.specs[1]},
            firstBar, run,    fitsCount, runOnBars,        stable};
}

}  // namespace

// The descriptor `Name` of the kernel of that name, written once: its
// inputs, outputs, Parameters(...), first-bar rule, stable rule, runner and (for a
// kernel whose accepted values depend on the bar count) the count rule, and
// (for a kernel that can read the caller's bars in place) the in-place runner.
#define ZENTRIK_KERNEL(Name, inputs, outputs, parameters, firstBar, stable, ...) \
    constinit const KernelDescriptor Name = Describe(#Name, inputs, outputs, parameters, firstBar, stable, __VA_ARGS__)

// A signal system in its two forms: Name writes the codes 0, 1, 2 into
// KernelRun::signals, NameReal the same codes as doubles into out. Both read
// the same inputs and parameters and start at the same bar; `runSignals` and
// `runReal` call the kernel's two forms.
#define ZENTRIK_SIGNAL_FORMS(Name, inputs, realOutputs, parameters, firstBar, stable, runSignals, runReal) \
    ZENTRIK_KERNEL(Name, inputs, kWritesSignals, parameters, firstBar, stable, runSignals);                \
    ZENTRIK_KERNEL(Name##Real, inputs, kWritesOut | (realOutputs), parameters, firstBar, stable, runReal)

// ---- Moving averages and price helpers ------------------------------------

ZENTRIK_KERNEL(SimpleAverage, kC, kWritesOut | kWritesEveryBar, Parameters(Any("period", 14)), FromBar<0>,
               Own(FullWindow), [](const KernelRun& k) { zentrik::SimpleAverage(k.out, k.close, k.p[0], k.last); });

ZENTRIK_KERNEL(
    ExponentialAverage, kC, kWritesOut | kWritesEveryBar, Parameters(Any("period", 14)), FromBar<0>,
    Settling(ExponentialFrom<51>),
    [](const KernelRun& k) { zentrik::ExponentialAverage(k.out, k.close, k.p[0], k.last); }, nullptr,
    [](const KernelRun& k) { zentrik::ExponentialAverage(k.out, CloseOfBars(k.bars), k.p[0], k.last); });

ZENTRIK_KERNEL(WeightedAverage, kC, kWritesOut | kWritesEveryBar, Parameters(Any("period", 14)), FromBar<0>,
               Own(FullWindow), [](const KernelRun& k) { zentrik::WeightedAverage(k.out, k.close, k.p[0], k.last); });

ZENTRIK_KERNEL(TypicalPrice, kHLC, kWritesOut, Parameters(), FromBar<0>, Own(FromBar<0>),
               [](const KernelRun& k) { zentrik::TypicalPrice(k.out, k.high, k.low, k.close, k.last); });

// The true ranges of bars i - 51 .. i - 1 read the close of bar i - 52.
ZENTRIK_KERNEL(MeanTrueRange, kHLC, kWritesOut, Parameters(), FromBar<50>, Own(FromBar<52>),
               [](const KernelRun& k) { zentrik::MeanTrueRange(k.out, k.high, k.low, k.close, k.last); });

// ---- Range and momentum oscillators ---------------------------------------

ZENTRIK_KERNEL(SlowStochastic, kHLC, kWritesOut, Parameters(Any("rangeLength", 5), Any("averageLength", 3)), FromBar<0>,
               Own(BothPeriodsPlus<0>), [](const KernelRun& k) {
                   zentrik::SlowStochastic(k.out, k.high, k.low, k.close, k.p[0], k.p[1], k.last);
               });

ZENTRIK_KERNEL(FastStochastic, kHLC, kWritesOut, Parameters(Any("rangeLength", 5), Any("averageLength", 3)), FromBar<0>,
               Own(BothPeriodsPlus<-2>), [](const KernelRun& k) {
                   zentrik::FastStochastic(k.out, k.high, k.low, k.close, k.p[0], k.p[1], k.last);
               });

// A negative window would start before bar 0.
ZENTRIK_KERNEL(PriceChannelRange, kHLC, kWritesOut, Parameters(AtLeast("period", 0, 14)), FromPeriod, Own(FromPeriod),
               [](const KernelRun& k) { zentrik::PriceChannelRange(k.out, k.high, k.low, k.close, k.p[0], k.last); });

ZENTRIK_KERNEL(
    WilliamsR14, kHLC, kWritesOut | kWritesEveryBar, Parameters(), FromBar<100>, Own(FromBar<100>),
    [](const KernelRun& k) { zentrik::WilliamsR14(k.out, k.high, k.low, k.close, k.last); }, nullptr,
    [](const KernelRun& k) {
        zentrik::WilliamsR14(k.out, HighOfBars(k.bars), LowOfBars(k.bars), CloseOfBars(k.bars), k.last);
    });

// Its longest stochastic spans 28 bars.
ZENTRIK_KERNEL(TripleStochastic, kHLC, kWritesOut, Parameters(), FromBar<15>, Own(FromBar<27>),
               [](const KernelRun& k) { zentrik::TripleStochastic(k.out, k.high, k.low, k.close, k.last); });

// A negative period would read bars after the current one.
ZENTRIK_KERNEL(MomentumPerMille, kC, kWritesOut, Parameters(AtLeast("period", 0, 14)), FromPeriod, Own(FromPeriod),
               [](const KernelRun& k) { zentrik::MomentumPerMille(k.out, k.close, k.p[0], k.last); });

ZENTRIK_KERNEL(
    MacdLine, kC, kWritesOut | kWritesEveryBar, Parameters(Any("fastPeriod", 12), Any("slowPeriod", 26)), FromBar<51>,
    Settling(MacdFrom), [](const KernelRun& k) { zentrik::MacdLine(k.out, k.close, k.p[0], k.p[1], k.last); }, nullptr,
    [](const KernelRun& k) { zentrik::MacdLine(k.out, CloseOfBars(k.bars), k.p[0], k.p[1], k.last); });

ZENTRIK_KERNEL(
    RelativeStrength, kC, kWritesOut | kWritesEveryBar, Parameters(Any("period", 14)), FromBar<0>,
    Settling(WilderFrom<0>), [](const KernelRun& k) { zentrik::RelativeStrength(k.out, k.close, k.p[0], k.last); },
    nullptr, [](const KernelRun& k) { zentrik::RelativeStrength(k.out, CloseOfBars(k.bars), k.p[0], k.last); });

ZENTRIK_KERNEL(CommodityChannel, kHLC, kWritesOut, Parameters(Any("averageLength", 14), Any("deviationLength", 14)),
               FromBar<90>, Own(CommodityChannelFrom), [](const KernelRun& k) {
                   zentrik::CommodityChannel(k.out, k.close, k.high, k.low, k.p[0], k.p[1], k.last);
               });

// A negative period would start the window before bar 0.
ZENTRIK_KERNEL(CenterOfGravity, kHL, kWritesOut, Parameters(AtLeast("period", 0, 10)), FromPeriod, Own(FromPeriod),
               [](const KernelRun& k) { zentrik::CenterOfGravity(k.out, k.high, k.low, k.p[0], k.last); });

ZENTRIK_KERNEL(CenterOfGravityOscillator, kHL, kWritesOut, Parameters(AtLeast("period", 0, 10)), FromPeriod,
               Own(FromPeriod),
               [](const KernelRun& k) { zentrik::CenterOfGravityOscillator(k.out, k.high, k.low, k.p[0], k.last); });

// ---- Directional movement and stop lines ----------------------------------

ZENTRIK_KERNEL(AverageDirectionalMovement, kHLC, kWritesOut, Parameters(Any("period", 14)), FromBar<0>,
               Settling(ExponentialFrom<0>), [](const KernelRun& k) {
                   zentrik::AverageDirectionalMovement(k.high, k.low, k.close, k.last, k.p[0], k.out);
               });

ZENTRIK_KERNEL(DirectionalMovementIndex, kHL, kWritesOut, Parameters(Any("period", 14)), FromBar<1>,
               Own(FromPeriodAtLeast<1>),
               [](const KernelRun& k) { zentrik::DirectionalMovementIndex(k.out, k.high, k.low, k.p[0], k.last); });

ZENTRIK_KERNEL(DirectionalSpread, kHL, kWritesOut, Parameters(), FromBar<1>, Own(FromBar<1>),
               [](const KernelRun& k) { zentrik::DirectionalSpread(k.out, k.high, k.low, k.last); });

ZENTRIK_KERNEL(SmoothedPlusDm, kHL, kWritesOut, Parameters(Any("period", 14)), FromBar<0>, Settling(WilderFrom<0>),
               [](const KernelRun& k) { zentrik::SmoothedPlusDm(k.out, k.high, k.low, k.p[0], k.count); });

ZENTRIK_KERNEL(SmoothedMinusDm, kHL, kWritesOut, Parameters(Any("period", 14)), FromBar<0>, Settling(WilderFrom<0>),
               [](const KernelRun& k) { zentrik::SmoothedMinusDm(k.out, k.high, k.low, k.p[0], k.count); });

// A stop-and-reverse state that carries its path: on short periods its
// start still shows thousands of bars on, so no bar is taken as its own.
ZENTRIK_KERNEL(RegressionParabolic, kHLC, kWritesOut, Parameters(Any("period", 14)), FromBar<0>, Settling(Never),
               [](const KernelRun& k) { zentrik::RegressionParabolic(k.out, k.high, k.low, k.close, k.p[0], k.last); });

// The stops and the swing trend are states that forget their start at the
// first reversal; their figures are bounds that their tests reach.
ZENTRIK_KERNEL(
    ParabolicSar, kHL, kWritesOut | kWritesEveryBar, Parameters(), FromBar<0>, Settling(FromBar<98>),
    [](const KernelRun& k) { zentrik::ParabolicSar(k.out, k.high, k.low, k.close, k.last); }, nullptr,
    [](const KernelRun& k) { zentrik::ParabolicSar(k.out, HighOfBars(k.bars), LowOfBars(k.bars), k.last); });

// The multiplier of the weighted true range is a whole number here (the
// catalogue's 3); it reaches the kernel as that double.
ZENTRIK_KERNEL(WatrTrailingStop, kHLC, kWritesOut, Parameters(Any("rangeLength", 21), Any("multiplier", 3)), FromBar<0>,
               Settling(FromBar<100>), [](const KernelRun& k) {
                   zentrik::WatrTrailingStop(k.out, k.high, k.low, k.close, k.last, k.p[0],
                                             static_cast<double>(k.p[1]));
               });

ZENTRIK_KERNEL(PercentTrailingStop, kC, kWritesOut, Parameters(Any("percent", 15)), FromBar<0>, Settling(FromBar<100>),
               [](const KernelRun& k) {
                   zentrik::PercentTrailingStop(k.out, k.close, static_cast<double>(k.p[0]), k.last);
               });

// ---- Adaptive averages, regression and forecast ---------------------------

// The adaptive averages' factors move with the prices (Kaufman's between
// (2/31)^2 and (2/3)^2, MESA's between 0.05 and 0.5 after the Hilbert
// pipeline): their figures are bounds, the first bar plus 20 times the slow
// period 30 and 300 bars (0.95^300 < 2^-22), where their tests find the
// start faded to 2^-30.
ZENTRIK_KERNEL(
    KaufmanAdaptiveAverage, kC, kWritesOut | kWritesEveryBar, Parameters(), FromBar<101>, Settling(FromBar<701>),
    [](const KernelRun& k) { zentrik::KaufmanAdaptiveAverage(k.out, k.close, k.last); }, nullptr,
    [](const KernelRun& k) { zentrik::KaufmanAdaptiveAverage(k.out, CloseOfBars(k.bars), k.last); });

ZENTRIK_KERNEL(MesaAdaptiveAverage, kC, kWritesOut | kWritesEveryBar, Parameters(), FromBar<100>,
               Settling(FromBar<400>),
               [](const KernelRun& k) { zentrik::MesaAdaptiveAverage(k.out, k.close, k.last); });

ZENTRIK_KERNEL(LinRegLine14, kC, kWritesOut, Parameters(), FromBar<50>, Own(FromBar<50>),
               [](const KernelRun& k) { zentrik::LinRegLine14(k.out, k.close, k.last); });

ZENTRIK_KERNEL(LinRegLine14Late, kC, kWritesOut, Parameters(), FromBar<100>, Own(FromBar<100>),
               [](const KernelRun& k) { zentrik::LinRegLine14Late(k.out, k.close, k.last); });

ZENTRIK_KERNEL(TimeSeriesForecast14, kC, kWritesOut, Parameters(), FromBar<100>, Own(FromBar<100>),
               [](const KernelRun& k) { zentrik::TimeSeriesForecast14(k.out, k.close, k.last); });

// The first computed bar, period + 10, must be an int32 index.
ZENTRIK_KERNEL(PriceForecast, kC, kWritesOut, Parameters(Range("period", 0, INT32_MAX - 10, 10)), FromPeriodPlus<10>,
               Own(FromPeriodPlus<10>),
               [](const KernelRun& k) { zentrik::PriceForecast(k.out, k.close, k.p[0], k.count); });

ZENTRIK_KERNEL(LogTrendAngle, kC, kWritesOut, Parameters(), FromBar<50>, Own(FromBar<50>),
               [](const KernelRun& k) { zentrik::LogTrendAngle(k.out, k.close, k.count); });

// ---- Candles, trend lines and window comparisons --------------------------

ZENTRIK_KERNEL(CandlePattern, kOHLC, kWritesOut, Parameters(Any("pattern", 1)), FromCandlePattern,
               Own(CandlePatternFrom), [](const KernelRun& k) {
                   zentrik::CandlePattern(k.out, k.open, k.high, k.low, k.close, k.p[0], k.last);
               });

ZENTRIK_KERNEL(CandleColourRatio, kInputOpen | kInputClose, kWritesOut | kUsesSecond,
               Parameters(AtLeast("period", 1, 14)), FromBar<0>, Own(TwicePeriodLessOne), [](const KernelRun& k) {
                   zentrik::CandleColourRatio(k.out, k.second, k.open, k.close, k.p[0], k.last);
               });

ZENTRIK_KERNEL(TrendSlopeAngles, kC, kWritesOut, Parameters(Any("period", 14)), FromBar<15>, Own(FromPeriodAtLeast<15>),
               [](const KernelRun& k) { zentrik::TrendSlopeAngles(k.out, k.close, k.p[0], k.last); });

// The trend line averages over the pipeline's smoothed cycle period: a
// bound of 120 bars after its first bar.
ZENTRIK_KERNEL(HilbertTrendline, kC, kWritesOut | kWritesEveryBar, Parameters(), FromBar<100>, Settling(FromBar<220>),
               [](const KernelRun& k) { zentrik::HilbertTrendline(k.out, k.close, k.last); });

// Its four flag kernels are whole from bar 100.
ZENTRIK_KERNEL(AlligatorState, kC, kWritesOut, Parameters(), FromBar<15>, Own(FromBar<100>),
               [](const KernelRun& k) { zentrik::AlligatorState(k.out, k.close, k.last); });

ZENTRIK_KERNEL(HighAboveEarlierHighs, kInputHigh, kWritesOut, Parameters(Any("period", 14)), FromBar<15>,
               Own(FromPeriodAtLeast<15>),
               [](const KernelRun& k) { zentrik::HighAboveEarlierHighs(k.out, k.high, k.p[0], k.last); });

ZENTRIK_KERNEL(LowBelowEarlierLows, kInputLow, kWritesOut, Parameters(Any("period", 14)), FromBar<15>,
               Own(FromPeriodAtLeast<15>),
               [](const KernelRun& k) { zentrik::LowBelowEarlierLows(k.out, k.low, k.p[0], k.last); });

ZENTRIK_KERNEL(HighMovementPotential, kInputHigh, kWritesOut | kReadsAux, Parameters(Any("period", 14)), FromBar<15>,
               Own(FullWindow),
               [](const KernelRun& k) { zentrik::HighMovementPotential(k.out, k.high, k.aux, k.p[0], k.last); });

ZENTRIK_KERNEL(LowMovementPotential, kInputLow, kWritesOut | kReadsAux, Parameters(Any("period", 14)), FromBar<15>,
               Own(FullWindow),
               [](const KernelRun& k) { zentrik::LowMovementPotential(k.out, k.low, k.aux, k.p[0], k.last); });

// ---- Further kernels of the catalogue -------------------------------------

ZENTRIK_KERNEL(SwingTrend, kHL, kWritesOut, Parameters(), FromBar<0>, Settling(FromBar<8>),
               [](const KernelRun& k) { zentrik::SwingTrend(k.out, k.high, k.low, k.close, k.last); });

ZENTRIK_KERNEL(MacdSignal, kC, kWritesOut, Parameters(), FromBar<0>, Settling(MacdSignalFrom),
               [](const KernelRun& k) { zentrik::MacdSignal(k.out, k.close, k.last); });

ZENTRIK_KERNEL(LinRegAngle14, kC, kWritesOut, Parameters(), FromBar<50>, Own(FromBar<50>),
               [](const KernelRun& k) { zentrik::LinRegAngle14(k.out, k.close, k.last); });

// Windows longer than 51 bars would reach before bar 0 at bar 50.
ZENTRIK_KERNEL(LinRegLineN, kC, kWritesOut, Parameters(Range("period", 1, 51, 14)), FromBar<50>, Own(FromBar<50>),
               [](const KernelRun& k) { zentrik::LinRegLineN(k.out, k.close, k.last, k.p[0]); });

ZENTRIK_KERNEL(WilderAdx, kHLC, kWritesOut, Parameters(Any("period", 14)), FromWilderAdx, Settling(WilderAdxFrom),
               [](const KernelRun& k) { zentrik::WilderAdx(k.out, k.high, k.low, k.close, k.p[0], k.count); });

ZENTRIK_KERNEL(BarHour, kInputTime, kWritesOut, Parameters(), FromBar<0>, Own(FromBar<0>),
               [](const KernelRun& k) { zentrik::BarHour(k.out, k.time, k.last); });

ZENTRIK_KERNEL(BarWeekHour, kInputTime, kWritesOut, Parameters(), FromBar<0>, Own(FromBar<0>),
               [](const KernelRun& k) { zentrik::BarWeekHour(k.out, k.time, k.last); });

ZENTRIK_KERNEL(CloseRangeAgainstHigh, kInputHigh | kInputClose, kWritesOut | kReadsAux, Parameters(), FromBar<15>,
               Own(FromBar<0>),
               [](const KernelRun& k) { zentrik::CloseRangeAgainstHigh(k.out, k.close, k.aux, k.high, k.last); });

ZENTRIK_KERNEL(CloseRangeWithLow, kInputLow | kInputClose, kWritesOut | kReadsAux, Parameters(), FromBar<15>,
               Own(FromBar<0>),
               [](const KernelRun& k) { zentrik::CloseRangeWithLow(k.out, k.close, k.aux, k.low, k.last); });

ZENTRIK_KERNEL(MedianPrice, kHL, kWritesOut, Parameters(), FromBar<0>, Own(FromBar<0>),
               [](const KernelRun& k) { zentrik::MedianPrice(k.out, k.high, k.low, k.last); });

// The 13-bar average displaced by 8 bars reads back to bar i - 20.
ZENTRIK_KERNEL(DisplacedAverageState, kC, kWritesOut, Parameters(), FromBar<15>, Own(FromBar<20>),
               [](const KernelRun& k) { zentrik::DisplacedAverageState(k.out, k.close, k.last); });

ZENTRIK_KERNEL(EfficiencyRatios, kC, kWritesOut, Parameters(Any("period", 20)), FromBar<100>,
               Own(FromPeriodAtLeast<100>),
               [](const KernelRun& k) { zentrik::EfficiencyRatios(k.out, k.close, k.p[0], k.last); });

// A window before bar 0 is clipped to the bars that exist.
ZENTRIK_KERNEL(CloseAgainstMedians, kC, kWritesOut, Parameters(AtLeast("period", 1, 5)), FromBar<200>,
               Own(FromPeriodAtLeast<200>),
               [](const KernelRun& k) { zentrik::CloseAgainstMedians(k.out, k.close, k.p[0], k.last); });

// Lengths that are not multiples of 4 in 4 .. 100 give the close itself.
ZENTRIK_KERNEL(CloseAgainstSuperAverages, kC, kWritesOut, Parameters(Range("length", 1, 100, 8), Any("speed", 2)),
               FromBar<200>, Own(FromBar<200>),
               [](const KernelRun& k) { zentrik::CloseAgainstSuperAverages(k.out, k.close, k.p[0], k.p[1], k.last); });

// ---- Window statistics and normalising transforms -------------------------

// The median of the n bars before each bar, from bar n on; n below 1 has no
// window.
ZENTRIK_KERNEL(WindowMedians, kC, kWritesOut | kClearsOnRefusal, Parameters(AtLeast("period", 1, 5)), FromPeriod,
               Own(FromPeriod), [](const KernelRun& k) { zentrik::WindowMedians(k.out, k.close, k.p[0], k.last); });

// Price A is the low, price B the high (their mean is the median price).
// The 5-bar average of the oscillator, which starts at bar 50.
ZENTRIK_KERNEL(AcceleratorOscillator, kHL, kWritesOut, Parameters(), FromBar<50>, Own(FromBar<54>),
               [](const KernelRun& k) { zentrik::AcceleratorOscillator(k.out, k.low, k.high, k.count); });

// The period table has room for 300 periods, 5 * (len / 5 + 1) of which are
// used. Bars 0 .. 99 are written as 0.
ZENTRIK_KERNEL(AverageSpreadVolatility, kHL, kWritesOut | kClearsOnRefusal, Parameters(Range("length", 0, 299, 10)),
               FromBar<100>, Own(VolatilityFrom),
               [](const KernelRun& k) { zentrik::AverageSpreadVolatility(k.out, k.low, k.high, k.p[0], k.count); });

// n below 1 has no window.
ZENTRIK_KERNEL(FisherTransform, kHL, kWritesOut | kClearsOnRefusal, Parameters(AtLeast("period", 1, 10)), FromBar<100>,
               Settling(FisherFrom),
               [](const KernelRun& k) { zentrik::FisherTransform(k.out, k.high, k.low, k.p[0], k.count); });

// Every pair is safe; -1 divides by zero in the smoothing factor.
ZENTRIK_KERNEL(TrueStrengthIndex, kC, kWritesOut, Parameters(Any("momentumPeriod", 24), Any("smoothingPeriod", 3)),
               FromBar<100>, Settling(TrueStrengthFrom),
               [](const KernelRun& k) { zentrik::TrueStrengthIndex(k.out, k.close, k.p[0], k.p[1], k.count); });

// Each half holds n / 2 bars, at least one.
ZENTRIK_KERNEL(FractalDimension, kHL, kWritesOut, Parameters(AtLeast("period", 2, 13)), FromBar<100>,
               Own(FractalDimensionFrom),
               [](const KernelRun& k) { zentrik::FractalDimension(k.out, k.high, k.low, k.p[0], k.count); });

// ---- BrainTrend family, RSX and the Hilbert cycle kernels -----------------

// Two lines per bar: line 1 in out, line 2 in second.
// The trend systems are states from bar 200 on; 100 bars more bound the
// bar where their tests find the start forgotten.
ZENTRIK_KERNEL(BrainTrend1Lines, kHLC, kWritesOut | kUsesSecond, Parameters(), FromBar<200>, Settling(FromBar<300>),
               [](const KernelRun& k) { zentrik::BrainTrend1Lines(k.out, k.second, k.high, k.low, k.close, k.count); });

ZENTRIK_KERNEL(BrainTrend2Lines, kHLC, kWritesOut | kUsesSecond, Parameters(), FromBar<200>, Settling(FromBar<300>),
               [](const KernelRun& k) {
                   zentrik::BrainTrend2Lines(k.out, k.second, k.high, k.low, k.close, k.count, k.pointSize);
               });

ZENTRIK_KERNEL(BrainTrendSig2Lines, kHLC, kWritesOut | kUsesSecond, Parameters(), FromBar<200>, Settling(FromBar<300>),
               [](const KernelRun& k) {
                   zentrik::BrainTrendSig2Lines(k.out, k.second, k.high, k.low, k.close, k.count, k.pointSize);
               });

ZENTRIK_KERNEL(BrainTrendStop1Lines, kHLC, kWritesOut | kUsesSecond, Parameters(), FromBar<200>, Settling(FromBar<300>),
               [](const KernelRun& k) {
                   zentrik::BrainTrendStop1Lines(k.out, k.second, k.high, k.low, k.close, k.count);
               });

ZENTRIK_KERNEL(BrainTrendStop2Lines, kHLC, kWritesOut | kUsesSecond, Parameters(), FromBar<200>, Settling(FromBar<300>),
               [](const KernelRun& k) {
                   zentrik::BrainTrendStop2Lines(k.out, k.second, k.high, k.low, k.close, k.count, k.pointSize);
               });

// Every length is safe; -2 divides by zero in the filter factor. The
// kernel's spare argument is not read: it gets the catalogue's 100.
ZENTRIK_KERNEL(RsxOscillator, kC, kWritesOut, Parameters(Any("length", 21)), FromBar<0>, Settling(RsxFrom),
               [](const KernelRun& k) { zentrik::RsxOscillator(k.out, k.close, k.p[0], 100, k.count); });

// The Hilbert pipeline smooths its period and phase recursively (0.2 / 0.8
// and 0.33 / 0.67): bounds of 64 bars after the trend mode's first bar and
// 300 bars after the cycle kernels'.
ZENTRIK_KERNEL(HilbertTrendMode, kC, kWritesOut, Parameters(), FromBar<37>, Settling(FromBar<164>),
               [](const KernelRun& k) { zentrik::HilbertTrendMode(k.out, k.close, k.last); });

ZENTRIK_KERNEL(HilbertCyclePeriod, kC, kWritesOut, Parameters(), FromBar<100>, Settling(FromBar<400>),
               [](const KernelRun& k) { zentrik::HilbertCyclePeriod(k.out, k.close, k.last); });

ZENTRIK_KERNEL(HilbertPhasor, kC, kWritesOut, Parameters(), FromBar<100>, Settling(FromBar<400>),
               [](const KernelRun& k) { zentrik::HilbertPhasor(k.out, k.close, k.last); });

// ---- Jurik-style average, support/resistance, Aroon, Williams, Keltner ----

// The phase is 0, as every caller passes it. A length or window below 1 has
// no average (the kernel writes nothing).
ZENTRIK_KERNEL(JurikAverage, kC, kWritesOut | kClearsOnRefusal,
               Parameters(AtLeast("length", 1, 21), AtLeast("window", 1, 300)), FromBar<200>, Settling(JurikFrom),
               [](const KernelRun& k) { zentrik::JurikAverage(k.out, k.close, k.p[0], 0, k.p[1], k.count); });

// Writes the resistance line to out and the support line to second; an
// entry that passes one array for both keeps the support where it exists.
// The levels hold until the next turning point: a bound of 156 bars.
ZENTRIK_KERNEL(SupportResistanceOscillator, kHLC, kWritesOut | kUsesSecond, Parameters(), FromBar<9>,
               Settling(FromBar<156>), [](const KernelRun& k) {
                   zentrik::SupportResistanceOscillator(k.out, k.second, k.high, k.low, k.close, k.last);
               });

// An empty window (period below 1) has no extreme to date.
ZENTRIK_KERNEL(AroonUp, kC, kWritesOut | kClearsOnRefusal, Parameters(AtLeast("period", 1, 96)), FromBar<0>,
               Own(FromPeriod), [](const KernelRun& k) { zentrik::AroonUp(k.close, k.last, k.p[0], k.out); });

ZENTRIK_KERNEL(AroonDown, kC, kWritesOut | kClearsOnRefusal, Parameters(AtLeast("period", 1, 96)), FromBar<0>,
               Own(FromPeriod), [](const KernelRun& k) { zentrik::AroonDown(k.close, k.last, k.p[0], k.out); });

ZENTRIK_KERNEL(WilliamsR96, kHLC, kWritesOut, Parameters(), FromBar<100>, Own(FromBar<100>),
               [](const KernelRun& k) { zentrik::WilliamsR96(k.out, k.high, k.low, k.close, k.last); });

ZENTRIK_KERNEL(UltimateOscillator, kHLC, kWritesOut, Parameters(), FromBar<50>, Own(FromBar<50>),
               [](const KernelRun& k) { zentrik::UltimateOscillator(k.out, k.high, k.low, k.close, k.last); });

// The seed averages the newest `period` bars, so the period must fit in the
// history.
ZENTRIK_KERNEL(
    KeltnerLine, kHLC, kWritesOut | kClearsOnRefusal, Parameters(AtLeast("period", 1, 14)), FromBar<0>,
    Settling(ExponentialFrom<0>),
    [](const KernelRun& k) { zentrik::KeltnerLine(k.out, k.high, k.low, k.close, k.p[0], k.last); },
    [](const std::int32_t* p, std::int32_t count) { return p[0] <= count; });

// ---- Weighted close, its oscillators and DX --------------------------------

ZENTRIK_KERNEL(WeightedClose, kHLC, kWritesOut, Parameters(), FromBar<0>, Own(FromBar<0>),
               [](const KernelRun& k) { zentrik::WeightedClose(k.out, k.high, k.low, k.close, k.last); });

ZENTRIK_KERNEL(SmaMacd, kC, kWritesOut, Parameters(), FromBar<50>, Own(FromBar<50>),
               [](const KernelRun& k) { zentrik::SmaMacd(k.out, k.close, k.last); });

ZENTRIK_KERNEL(SmaMacdSignal, kC, kWritesOut, Parameters(), FromBar<50>, Own(FromBar<50>),
               [](const KernelRun& k) { zentrik::SmaMacdSignal(k.out, k.close, k.last); });

ZENTRIK_KERNEL(SimpleRsi14, kC, kWritesOut, Parameters(), FromBar<50>, Own(FromBar<50>),
               [](const KernelRun& k) { zentrik::SimpleRsi14(k.out, k.close, k.last); });

// A period below 1 divides by zero (a fault status), never outside the arrays.
ZENTRIK_KERNEL(SmoothedRsi, kC, kWritesOut, Parameters(Any("period", 14)), FromPeriodAtLeast<50>,
               Settling(WilderFrom<50>),
               [](const KernelRun& k) { zentrik::SmoothedRsi(k.out, k.close, k.p[0], k.last); });

ZENTRIK_KERNEL(StochasticRsi, kC, kWritesOut, Parameters(), FromBar<50>, Settling(StochasticRsiFrom),
               [](const KernelRun& k) { zentrik::StochasticRsi(k.out, k.close, k.last); });

ZENTRIK_KERNEL(DirectionalIndexDx, kHLC, kWritesOut, Parameters(), FromBar<63>, Settling(DirectionalIndexFrom),
               [](const KernelRun& k) { zentrik::DirectionalIndexDx(k.out, k.high, k.low, k.close, k.last); });

// ---- Signal systems ---------------------------------------------------------
//
// The fractal codes read two bars on each side; the other systems hold a
// code until a new one replaces it, a state whose figure is a bound that
// their tests reach (the Murash system's state never lets go of its start).

ZENTRIK_SIGNAL_FORMS(
    FractalSignal, kHL, 0u, Parameters(), FromBar<5>, Own(FromBar<5>),
    [](const KernelRun& k) { zentrik::FractalSignal(k.signals, k.high, k.low, k.count); },
    [](const KernelRun& k) { zentrik::FractalSignalReal(k.out, k.high, k.low, k.count); });

ZENTRIK_SIGNAL_FORMS(
    TrendTriggerSignal, kHL, 0u, Parameters(), FromBar<35>, Settling(FromBar<60>),
    [](const KernelRun& k) { zentrik::TrendTriggerSignal(k.signals, k.high, k.low, k.count); },
    [](const KernelRun& k) { zentrik::TrendTriggerSignalReal(k.out, k.high, k.low, k.count); });

ZENTRIK_KERNEL(MtsTwoSignal, kHLC, kWritesSignals, Parameters(), FromBar<100>, Settling(FromBar<800>),
               [](const KernelRun& k) { zentrik::MtsTwoSignal(k.signals, k.high, k.low, k.close, k.count); });

// The step is the call's point size. The kernel takes open, high and low as
// well but reads only the close: they are neither declared nor passed.
ZENTRIK_SIGNAL_FORMS(
    MurashSignal, kC, 0u, Parameters(), FromBar<1>, Settling(Never),
    [](const KernelRun& k) {
        zentrik::MurashSignal(k.signals, nullptr, nullptr, nullptr, k.close, k.pointSize, k.count);
    },
    [](const KernelRun& k) {
        zentrik::MurashSignalReal(k.out, nullptr, nullptr, nullptr, k.close, k.pointSize, k.count);
    });

// Risk 33 and above puts the band's floor at 0 or below, where the look-back
// would pass bar 0; a negative risk has no band. The kernel takes the open
// as well but does not read it: it is neither declared nor passed.
ZENTRIK_SIGNAL_FORMS(
    AscTrendSignal, kHLC, kClearsOnRefusal, Parameters(Range("risk", 0, 32, 3)), FromBar<10>, Settling(FromBar<22>),
    [](const KernelRun& k) { zentrik::AscTrendSignal(k.signals, k.high, k.low, k.close, nullptr, k.count, k.p[0]); },
    [](const KernelRun& k) { zentrik::AscTrendSignalReal(k.out, k.high, k.low, k.close, nullptr, k.count, k.p[0]); });

}  // namespace zentrik::descriptors
