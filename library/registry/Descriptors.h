// One descriptor per kernel that an entry or a catalogue row runs: what it
// is called, which bar fields it reads, which integer parameters it takes
// (with the range it accepts and the value a caller would start from), the
// first bar whose value it defines, the first bar whose value is its own
// (StableRule), and one uniform way to run it.
//
// The named entries and the catalogue's rows are thin data over these
// descriptors: a new indicator is a kernel, a descriptor here, and an entry
// line or a catalogue row, never a new wrapper. Each kernel keeps its own
// argument order; the descriptor's `run` adapts a KernelRun to it.
#pragma once

#include <cstdint>

namespace zentrik {

// The bar fields a kernel reads (the same bits as ZENTRIK_INPUT_* of the
// public header).
enum InputField : unsigned {
    kInputOpen = 1u << 0,
    kInputHigh = 1u << 1,
    kInputLow = 1u << 2,
    kInputClose = 1u << 3,
    kInputTime = 1u << 4,
};

// The arrays and values of one kernel run. Every array has count + 5
// elements. The input roles name the price columns a named entry fills; the
// catalogue may bind a role to a scratch series instead (the "close" of a
// kernel that smooths the weighted close is the weighted close). `aux` is a
// second input series for kernels that compare a price with another series.
struct KernelRun {
    double* out = nullptr;            // the output series
    double* second = nullptr;         // a second output, or working space
    std::int32_t* signals = nullptr;  // an integer signal series
    const double* open = nullptr;
    const double* high = nullptr;
    const double* low = nullptr;
    const double* close = nullptr;
    const double* time = nullptr;
    const double* aux = nullptr;
    std::int32_t count = 0;
    std::int32_t last = -1;      // count - 1
    double pointSize = 0.0;      // the price step of this call
    std::int32_t p[2] = {0, 0};  // the parameters, in descriptor order
    const void* bars = nullptr;  // the caller's bars, for KernelDescriptor::runOnBars
};

// One integer parameter: accepted range (inclusive) and a suggested value.
struct ParameterSpec {
    const char* name = nullptr;
    std::int32_t minimum = INT32_MIN;
    std::int32_t maximum = INT32_MAX;
    std::int32_t value = 0;
};

// What a kernel needs besides its inputs.
enum KernelOutputs : unsigned {
    kWritesOut = 1u << 0,
    kUsesSecond = 1u << 1,     // writes or works in KernelRun::second
    kWritesSignals = 1u << 2,  // writes KernelRun::signals instead of out
    kReadsAux = 1u << 3,
    // A named entry that refuses this kernel's parameters clears its result
    // to 0.0 before it returns the range-error status (the older entries
    // touch nothing when they refuse).
    kClearsOnRefusal = 1u << 4,
    // Writes out[i] for every bar i from FirstDefinedBar(p, count) to the
    // last, whatever the prices: a named entry then clears only the bars
    // before that one (the rest would be cleared only to be overwritten).
    kWritesEveryBar = 1u << 5,
};

// The parameters of a kernel: how many, and their specs in order. Written
// Parameters(), Parameters(a) or Parameters(a, b), so that the count is
// that of the specs given.
struct ParameterList {
    std::int32_t count = 0;
    ParameterSpec specs[2] = {};
};
constexpr ParameterList Parameters() { return {}; }
constexpr ParameterList Parameters(ParameterSpec first) { return {1, {first, {}}}; }
constexpr ParameterList Parameters(ParameterSpec first, ParameterSpec second) { return {2, {first, second}}; }

// The first bar whose value a kernel defines for parameters p and `count`
// bars, before clipping to count (bars before it read 0.0 or a lead-in the
// kernel documents).
using FirstBarRule = std::int32_t (*)(const std::int32_t* p, std::int32_t count);
// For a kernel whose accepted values depend on the bar count as well (a
// window that must fit in the history): true when p suits `count` bars.
using CountRule = bool (*)(const std::int32_t* p, std::int32_t count);
using KernelRunner = void (*)(const KernelRun& run);

// From which bar a kernel's output is its own on a history that starts at
// bar 0: not a carried price, not a zero fill, not a window that still
// reaches before bar 0, not a recursion whose start still shows. `bars` gives
// that bar for parameters p (before clipping to count; at least the first
// bar); a value there and later reads no bar more than that many bars back.
// For a recursion that never forgets its start exactly (the exponential and
// Wilder averages, the adaptive and Jurik-style averages) `approximate` is
// set and `bars` gives the first bar where the start's weight in the value
// has fallen to 2^-30 or below (kSettleExponent): the smallest k with
// r^k <= 2^-30 for a per-bar decay r, counted from the bar where the
// recursion starts. Where the decay itself follows the prices (the adaptive
// averages, the Hilbert pipeline) and for path-dependent state machines
// (stops, trend systems, signal codes, which forget their start at a
// reversal the data decide) it is set too, and `bars` is a bound that the
// kernel's test histories reach (tests/stable_from_test.cpp).
struct StableRule {
    FirstBarRule bars = nullptr;
    bool approximate = false;
};
inline constexpr int kSettleExponent = 30;

struct KernelDescriptor {
    const char* name;
    unsigned inputs;   // InputField bits
    unsigned outputs;  // KernelOutputs bits
    std::int32_t parameterCount;
    ParameterSpec parameters[2];
    FirstBarRule firstBar;
    KernelRunner run;
    // Null when the ranges above say everything.
    CountRule fitsCount = nullptr;
    // The same kernel reading its price fields in place from KernelRun::bars
    // instead of from columns (the same doubles, so the same bits): a named
    // entry then copies nothing. Null for a kernel without that form.
    KernelRunner runOnBars = nullptr;
    // From which bar the output is the kernel's own (see StableRule).
    StableRule stable = {};

    // True when every parameter lies in its accepted range.
    bool Accepts(const std::int32_t* p) const {
        for (std::int32_t k = 0; k < parameterCount; ++k) {
            if (p[k] < parameters[k].minimum || p[k] > parameters[k].maximum) return false;
        }
        return true;
    }
    // True when every parameter lies in its range and suits `count` bars.
    bool Accepts(const std::int32_t* p, std::int32_t count) const {
        return Accepts(p) && (fitsCount == nullptr || fitsCount(p, count));
    }
    // FirstBar clipped to 0 .. count.
    std::int32_t FirstDefinedBar(const std::int32_t* p, std::int32_t count) const {
        const std::int32_t bar = firstBar(p, count);
        return bar < 0 ? 0 : (bar > count ? count : bar);
    }
    // The stable rule's bar, never before the first defined bar, clipped to
    // 0 .. count.
    std::int32_t StableFrom(const std::int32_t* p, std::int32_t count) const {
        const std::int32_t first = FirstDefinedBar(p, count);
        const std::int32_t bar = stable.bars != nullptr ? stable.bars(p, count) : first;
        return bar < first ? first : (bar > count ? count : bar);
    }
};

// The descriptors, by kernel name.
namespace descriptors {
// Moving averages and price helpers.
extern const KernelDescriptor SimpleAverage;
extern const KernelDescriptor ExponentialAverage;
extern const KernelDescriptor WeightedAverage;
extern const KernelDescriptor TypicalPrice;
extern const KernelDescriptor MeanTrueRange;
// Range and momentum oscillators.
extern const KernelDescriptor SlowStochastic;
extern const KernelDescriptor FastStochastic;
extern const KernelDescriptor PriceChannelRange;
extern const KernelDescriptor WilliamsR14;
extern const KernelDescriptor TripleStochastic;
extern const KernelDescriptor MomentumPerMille;
extern const KernelDescriptor MacdLine;
extern const KernelDescriptor RelativeStrength;
extern const KernelDescriptor CommodityChannel;
extern const KernelDescriptor CenterOfGravity;
extern const KernelDescriptor CenterOfGravityOscillator;
// Directional movement and stop lines.
extern const KernelDescriptor AverageDirectionalMovement;
extern const KernelDescriptor DirectionalMovementIndex;
extern const KernelDescriptor DirectionalSpread;
extern const KernelDescriptor SmoothedPlusDm;
extern const KernelDescriptor SmoothedMinusDm;
extern const KernelDescriptor RegressionParabolic;
extern const KernelDescriptor ParabolicSar;
extern const KernelDescriptor WatrTrailingStop;
extern const KernelDescriptor PercentTrailingStop;
// Adaptive averages, regression and forecast.
extern const KernelDescriptor KaufmanAdaptiveAverage;
extern const KernelDescriptor MesaAdaptiveAverage;
extern const KernelDescriptor LinRegLine14;
extern const KernelDescriptor LinRegLine14Late;
extern const KernelDescriptor TimeSeriesForecast14;
extern const KernelDescriptor PriceForecast;
extern const KernelDescriptor LogTrendAngle;
// Candles, trend lines and window comparisons.
extern const KernelDescriptor CandlePattern;
extern const KernelDescriptor CandleColourRatio;
extern const KernelDescriptor TrendSlopeAngles;
extern const KernelDescriptor HilbertTrendline;
extern const KernelDescriptor AlligatorState;
extern const KernelDescriptor HighAboveEarlierHighs;
extern const KernelDescriptor LowBelowEarlierLows;
extern const KernelDescriptor HighMovementPotential;
extern const KernelDescriptor LowMovementPotential;
// Further kernels of the catalogue.
extern const KernelDescriptor SwingTrend;
extern const KernelDescriptor MacdSignal;
extern const KernelDescriptor LinRegAngle14;
extern const KernelDescriptor LinRegLineN;
extern const KernelDescriptor WilderAdx;
extern const KernelDescriptor BarHour;
extern const KernelDescriptor BarWeekHour;
extern const KernelDescriptor CloseRangeAgainstHigh;
extern const KernelDescriptor CloseRangeWithLow;
extern const KernelDescriptor MedianPrice;
extern const KernelDescriptor DisplacedAverageState;
extern const KernelDescriptor EfficiencyRatios;
extern const KernelDescriptor CloseAgainstMedians;
extern const KernelDescriptor CloseAgainstSuperAverages;
// Window statistics and normalising transforms.
extern const KernelDescriptor WindowMedians;
extern const KernelDescriptor AcceleratorOscillator;
extern const KernelDescriptor AverageSpreadVolatility;
extern const KernelDescriptor FisherTransform;
extern const KernelDescriptor TrueStrengthIndex;
extern const KernelDescriptor FractalDimension;
// BrainTrend family, RSX and the Hilbert cycle kernels.
extern const KernelDescriptor BrainTrend1Lines;
extern const KernelDescriptor BrainTrend2Lines;
extern const KernelDescriptor BrainTrendSig2Lines;
extern const KernelDescriptor BrainTrendStop1Lines;
extern const KernelDescriptor BrainTrendStop2Lines;
extern const KernelDescriptor RsxOscillator;
extern const KernelDescriptor HilbertTrendMode;
extern const KernelDescriptor HilbertCyclePeriod;
extern const KernelDescriptor HilbertPhasor;
// Jurik-style average, support/resistance, Aroon, Williams, ultimate and
// Keltner, the weighted-close oscillators and DX.
extern const KernelDescriptor JurikAverage;
extern const KernelDescriptor SupportResistanceOscillator;
extern const KernelDescriptor AroonUp;
extern const KernelDescriptor AroonDown;
extern const KernelDescriptor WilliamsR96;
extern const KernelDescriptor UltimateOscillator;
extern const KernelDescriptor KeltnerLine;
extern const KernelDescriptor WeightedClose;
extern const KernelDescriptor SmaMacd;
extern const KernelDescriptor SmaMacdSignal;
extern const KernelDescriptor SimpleRsi14;
extern const KernelDescriptor SmoothedRsi;
extern const KernelDescriptor StochasticRsi;
extern const KernelDescriptor DirectionalIndexDx;
// Signal systems: the integer forms write KernelRun::signals, the Real forms
// KernelRun::out.
extern const KernelDescriptor FractalSignal;
extern const KernelDescriptor FractalSignalReal;
extern const KernelDescriptor TrendTriggerSignal;
extern const KernelDescriptor TrendTriggerSignalReal;
extern const KernelDescriptor MtsTwoSignal;
extern const KernelDescriptor MurashSignal;
extern const KernelDescriptor MurashSignalReal;
extern const KernelDescriptor AscTrendSignal;
extern const KernelDescriptor AscTrendSignalReal;
}  // namespace descriptors

}  // namespace zentrik
