// The recipe of every catalogue number, in number order. A row runs one or
// two kernels (by their descriptors, library/kernels/Descriptors.cpp) over
// a stretch of numbers, then a post-processing form. Periods(a, b) runs
// through the period table from period a to period b, one per member.
//
// Where a number's caption names another period, level or sign than its
// recipe (34 .. 36, 57 .. 59, 73 .. 78, 107 .. 111, 118 .. 123, 200,
// 292 .. 299, 430, 445), the recipe holds.
#include "Catalogue.h"

namespace zentrik::catalogue {
namespace {
namespace d = descriptors;
constexpr Slot None = Slot::None, R = Slot::R, C = Slot::C, H = Slot::H, L = Slot::L, S1 = Slot::S1, S2 = Slot::S2;

constexpr Row kTable[] = {
    // 0 .. 26: simple, exponential and weighted averages of the close
    // (the exponential one carries the closes on bars 0 .. 50).
    {0, 8, {Run(d::SimpleAverage, Periods(3, 127))}},
    {9, 17, {Run(d::ExponentialAverage, Periods(3, 127))}},
    {18, 26, {Run(d::WeightedAverage, Periods(3, 127))}},
    // 27 .. 36: change of the average directional movement.
    {27, 36, {Run(d::AverageDirectionalMovement, Periods(3, 216)).Into(S1)}, Change(S1, 15)},
    // 37 .. 43: change of the slow stochastic 3 / P.
    {37, 43, {Run(d::SlowStochastic, Fixed(3), Periods(8, 127)).Into(S1)}, Change(S1, 15)},
    // 44 .. 50: momentum per mille.
    {44, 50, {Run(d::MomentumPerMille, Periods(5, 89))}},
    // 51 .. 53: relative strength index.
    {51, 53, {Run(d::RelativeStrength, Periods(8, 21))}},
    // 54 .. 56: regression parabolic minus the high.
    {54, 56, {Run(d::RegressionParabolic, Periods(8, 21)).Into(S1)}, Spread(S1, H, 15)},
    // 57 .. 59: the low minus the regression parabolic.
    {57, 59, {Run(d::RegressionParabolic, Periods(5, 13)).Into(S1)}, Spread(L, S1, 15)},
    // 60 .. 62: change of MACD 3 / P.
    {60, 62, {Run(d::MacdLine, Fixed(3), Periods(8, 21)).Into(S1)}, Change(S1, 15)},
    // 63, 64: Kaufman's and the MESA adaptive average minus the 14-bar regression line.
    {63, 63, {Run(d::KaufmanAdaptiveAverage).Into(S1), Run(d::LinRegLine14Late).Into(S2)}, Spread(S1, S2, 100)},
    {64, 64, {Run(d::MesaAdaptiveAverage).Into(S1), Run(d::LinRegLine14Late).Into(S2)}, Spread(S1, S2, 100)},
    // 65 .. 71: slow stochastic 3 / P.
    {65, 71, {Run(d::SlowStochastic, Fixed(3), Periods(8, 127))}},
    // 72 .. 78: the high against the highest high of the P bars before.
    {72, 78, {Run(d::HighAboveEarlierHighs, Periods(3, 55))}},
    // 79 .. 85: MACD 3 / P.
    {79, 85, {Run(d::MacdLine, Fixed(3), Periods(8, 127))}},
    // 86 .. 99: movement potential of the high and of the low, with MACD 3 / P.
    {86,
     92,
     {Run(d::MacdLine, Fixed(3), Periods(8, 127)).Into(S1), Run(d::HighMovementPotential, Periods(8, 127)).Aux(S1)}},
    {93,
     99,
     {Run(d::MacdLine, Fixed(3), Periods(8, 127)).Into(S1), Run(d::LowMovementPotential, Periods(8, 127)).Aux(S1)}},
    // 100 .. 105: slope angle of the closes.
    {100, 105, {Run(d::TrendSlopeAngles, Periods(13, 127))}},
    // 106 .. 111: the low against the lowest low of the P bars before.
    {106, 111, {Run(d::LowBelowEarlierLows, Periods(3, 34))}},
    // 112 .. 116: candle colour ratio (the ratio series in S1).
    {112, 116, {Run(d::CandleColourRatio, Periods(8, 55)).Second(S1)}},
    // 117: the main line, a blend of three stochastics.
    {117, 117, {Run(d::TripleStochastic)}},
    // 118 .. 123: change of the fast stochastic 3 / P.
    {118, 123, {Run(d::FastStochastic, Fixed(3), Periods(5, 55)).Into(S1)}, Change(S1, 15)},
    // 124 .. 136: commodity channel index, smoothing 3 and 8, deviation P.
    {124, 130, {Run(d::CommodityChannel, Fixed(3), Periods(8, 127))}},
    {131, 136, {Run(d::CommodityChannel, Fixed(8), Periods(13, 127))}},
    // 137 .. 158: crossing products of a short and a long average.
    {137,
     142,
     {Run(d::SimpleAverage, Periods(13, 127)).Into(S2), Run(d::SimpleAverage, Fixed(8)).Into(S1)},
     CrossingProduct(S1, S2, 15)},
    {143,
     147,
     {Run(d::SimpleAverage, Periods(21, 127)).Into(S2), Run(d::SimpleAverage, Fixed(13)).Into(S1)},
     CrossingProduct(S1, S2, 15)},
    {148,
     153,
     {Run(d::ExponentialAverage, Periods(13, 127)).Into(S2), Run(d::ExponentialAverage, Fixed(8)).Into(S1)},
     CrossingProduct(S1, S2, 15)},
    {154,
     158,
     {Run(d::ExponentialAverage, Periods(21, 127)).Into(S2), Run(d::ExponentialAverage, Fixed(13)).Into(S1)},
     CrossingProduct(S1, S2, 15)},
    // 159 .. 167: average directional movement.
    {159, 167, {Run(d::AverageDirectionalMovement, Periods(3, 127))}},
    // 168 .. 176: price channel range.
    {168, 176, {Run(d::PriceChannelRange, Periods(3, 127))}},
    // 177 .. 185: candle patterns 1 .. 9.
    {177, 185, {Run(d::CandlePattern, Linear(1, -176))}},
    // 186 .. 194: directional movement index.
    {186, 194, {Run(d::DirectionalMovementIndex, Periods(3, 127))}},
    // 195: trend line of the trend-mode pipeline.
    {195, 195, {Run(d::HilbertTrendline)}},
    // 196: change of the typical price.
    {196, 196, {Run(d::TypicalPrice).Into(S1)}, Change(S1, 15)},
    // 197: alligator state 0 .. 15.
    {197, 197, {Run(d::AlligatorState)}},
    // 198: trailing stop on the weighted range (21 bars, 3 times) minus the close.
    {198, 198, {Run(d::WatrTrailingStop, Fixed(21), Fixed(3)).Into(S1)}, Spread(S1, C, 100)},
    // 199: 15 % trailing stop minus the close.
    {199, 199, {Run(d::PercentTrailingStop, Fixed(15)).Into(S1)}, Spread(S1, C, 100)},

    // 200: Jurik-style average of length 21 over 300-bar windows (the caption
    // speaks of subtracting the close; 343 .. 351 do). 201: Williams %R of 14.
    {200, 200, {Run(d::JurikAverage, Fixed(21), Fixed(300))}},
    {201, 201, {Run(d::WilliamsR14)}},
    // 202: swing trend minus the close.
    {202, 202, {Run(d::SwingTrend).Into(S1)}, Spread(S1, C, 100)},
    // 203, 204: the second and the first line of the support and resistance oscillator.
    {203, 203, {Run(d::SupportResistanceOscillator).Into(S1).Second(R)}},
    {204, 204, {Run(d::SupportResistanceOscillator).Second(S1)}},
    // 205, 207, 208: trend mode, cycle period and phasor of the Hilbert pipeline.
    {205, 205, {Run(d::HilbertTrendMode)}},
    // 206: the Hilbert trend line minus the 14-bar regression line.
    {206, 206, {Run(d::HilbertTrendline).Into(S1), Run(d::LinRegLine14Late).Into(S2)}, Spread(S1, S2, 100)},
    {207, 207, {Run(d::HilbertCyclePeriod)}},
    {208, 208, {Run(d::HilbertPhasor)}},
    // 209, 210: Aroon down and up over 96 bars.
    {209, 209, {Run(d::AroonDown, Fixed(96))}},
    {210, 210, {Run(d::AroonUp, Fixed(96))}},
    // 211: the Keltner line minus the 14-bar regression line.
    {211, 211, {Run(d::KeltnerLine, Fixed(14)).Into(S1), Run(d::LinRegLine14Late).Into(S2)}, Spread(S1, S2, 100)},
    // 212 .. 219: smoothed RSI of 31 bars, ultimate oscillator, the oscillators
    // of the weighted close (in S2), Williams %R of 96 bars, DX.
    {212, 212, {Run(d::SmoothedRsi, Fixed(31))}},
    {213, 213, {Run(d::UltimateOscillator)}},
    {214, 214, {Run(d::WeightedClose).Into(S2), Run(d::SmaMacd).Reading(S2)}},
    {215, 215, {Run(d::WeightedClose).Into(S2), Run(d::SmaMacdSignal).Reading(S2)}},
    {216, 216, {Run(d::WilliamsR96)}},
    {217, 217, {Run(d::WeightedClose).Into(S2), Run(d::SimpleRsi14).Reading(S2)}},
    {218, 218, {Run(d::WeightedClose).Into(S2), Run(d::StochasticRsi).Reading(S2)}},
    {219, 219, {Run(d::DirectionalIndexDx)}},
    // 220, 221: hour of the bar, hour of the week.
    {220, 220, {Run(d::BarHour)}},
    {221, 221, {Run(d::BarWeekHour)}},
    // 222 .. 229: parabolic stop and reverse, swing trend, MACD signal and its
    // change, regression lines and angle, directional spread.
    {222, 222, {Run(d::ParabolicSar)}},
    {223, 223, {Run(d::SwingTrend)}},
    {224, 224, {Run(d::MacdSignal)}},
    {225, 225, {Run(d::MacdSignal).Into(S1)}, Change(S1, 15)},
    {226, 226, {Run(d::LinRegLine14)}},
    {227, 227, {Run(d::LinRegAngle14)}},
    {228, 228, {Run(d::LinRegLineN, Fixed(34))}},
    {229, 229, {Run(d::DirectionalSpread)}},
    // 230, 231: time-series forecast and regression line minus the close.
    {230, 230, {Run(d::TimeSeriesForecast14).Into(S1)}, Spread(S1, C, 15)},
    {231, 231, {Run(d::LinRegLine14).Into(S1)}, Spread(S1, C, 15)},
    // 232, 233: the close and the mean true range against the high, with the low.
    {232, 232, {Run(d::MeanTrueRange).Into(S1), Run(d::CloseRangeAgainstHigh).Aux(S1)}},
    {233, 233, {Run(d::MeanTrueRange).Into(S1), Run(d::CloseRangeWithLow).Aux(S1)}},
    // 234: typical price minus the close.
    {234, 234, {Run(d::TypicalPrice).Into(S1)}, Spread(S1, C, 15)},
    // 235 .. 237: efficiency ratio over 20, 50 and 100 bars.
    {235, 235, {Run(d::EfficiencyRatios, Fixed(20))}},
    {236, 236, {Run(d::EfficiencyRatios, Fixed(50))}},
    {237, 237, {Run(d::EfficiencyRatios, Fixed(100))}},
    // 238 .. 255: centre of gravity and its oscillator.
    {238, 246, {Run(d::CenterOfGravity, Periods(3, 127))}},
    {247, 255, {Run(d::CenterOfGravityOscillator, Periods(3, 127))}},
    // 256 .. 282: Wilder's ADX and the smoothed plus and minus movements.
    {256, 264, {Run(d::WilderAdx, Periods(3, 127))}},
    {265, 273, {Run(d::SmoothedPlusDm, Periods(3, 127))}},
    {274, 282, {Run(d::SmoothedMinusDm, Periods(3, 127))}},
    // 283: fractal signal codes.
    {283, 283, {Run(d::FractalSignal).Into(None)}, SignalCopy(15)},
    // 284: RSX of 21 bars.
    {284, 284, {Run(d::RsxOscillator, Fixed(21))}},
    // 285 .. 288: as 196, 198, 199 and 201.
    {285, 285, {Run(d::TypicalPrice).Into(S1)}, Change(S1, 15)},
    {286, 286, {Run(d::WatrTrailingStop, Fixed(21), Fixed(3)).Into(S1)}, Spread(S1, C, 100)},
    {287, 287, {Run(d::PercentTrailingStop, Fixed(15)).Into(S1)}, Spread(S1, C, 100)},
    {288, 288, {Run(d::WilliamsR14)}},

    // 289 .. 299: trend-trigger, second trading-system and Murash signals,
    // ASCTrend with the levels 1 .. 8 (the captions name periods instead).
    {289, 289, {Run(d::TrendTriggerSignal).Into(None)}, SignalCopy(15)},
    {290, 290, {Run(d::MtsTwoSignal).Into(None)}, SignalCopy(15)},
    {291, 291, {Run(d::MurashSignal).Into(None)}, SignalCopy(15)},
    {292, 299, {Run(d::AscTrendSignal, Linear(1, -291)).Into(None)}, SignalCopy(15)},
    // 300 .. 316: the two lines of five trend systems and their difference.
    {300, 300, {Run(d::BrainTrend1Lines).Second(S1)}},
    {301, 301, {Run(d::BrainTrend1Lines).Into(S1).Second(R)}},
    {302, 302, {Run(d::BrainTrend1Lines).Into(S1).Second(S2)}, Spread(S1, S2, 15)},
    {303, 303, {Run(d::BrainTrend2Lines).Second(S1)}},
    {304, 304, {Run(d::BrainTrend2Lines).Into(S1).Second(R)}},
    {305, 305, {Run(d::BrainTrend2Lines).Into(S1).Second(S2)}, Spread(S1, S2, 15)},
    {306, 306, {Run(d::BrainTrendSig2Lines).Second(S1)}},
    {307, 307, {Run(d::BrainTrendSig2Lines).Into(S1).Second(R)}},
    {308, 308, {Run(d::BrainTrendSig2Lines).Into(S1).Second(S2)}, Spread(S1, S2, 15)},
    {309, 309, {Run(d::BrainTrendStop1Lines).Second(S1)}},
    {310, 310, {Run(d::BrainTrendStop1Lines).Into(S1).Second(R)}},
    {311, 311, {Run(d::BrainTrendStop1Lines).Into(S1).Second(S2)}, Spread(S1, S2, 15)},
    {312, 312, {Run(d::BrainTrendStop2Lines).Second(S1)}},
    {313, 313, {Run(d::BrainTrendStop2Lines).Into(S1).Second(R)}},
    {314, 314, {Run(d::BrainTrendStop2Lines).Into(S1).Second(S2)}, Spread(S1, S2, 15)},
    // 315: first line minus the high; 316: the low minus the second line.
    {315, 315, {Run(d::BrainTrendStop2Lines).Into(S1).Second(S2)}, Spread(S1, H, 15)},
    {316, 316, {Run(d::BrainTrendStop2Lines).Into(S1).Second(S2)}, Spread(L, S2, 15)},
    // 317 .. 329: forecast of the median price over 10 .. 130 bars (the median
    // price in S1 from bar 0, so the first forecasts read defined values).
    {317, 329, {Run(d::MedianPrice).Into(S1), Run(d::PriceForecast, Linear(10, -3160)).Reading(S1)}},
    // 330 .. 342: forecast of the close over 10 .. 130 bars.
    {330, 342, {Run(d::PriceForecast, Linear(10, -3290))}},
    // 343 .. 351: the close minus the Jurik-style average.
    {343, 351, {Run(d::JurikAverage, Periods(3, 127), Fixed(300)).Into(S1)}, Spread(C, S1, 15)},
    // 352: angle of the trend of the log-returns.
    {352, 352, {Run(d::LogTrendAngle)}},
    // 353 .. 361: the close minus the median of the P closes before.
    {353, 361, {Run(d::CloseAgainstMedians, Periods(3, 127))}},
    // 362 .. 369: the close minus the super average of length 4 .. 32, speed 2.
    {362, 369, {Run(d::CloseAgainstSuperAverages, Linear(4, -1444), Fixed(2))}},
    // 370 .. 387: fractal dimension and Fisher transform.
    {370, 378, {Run(d::FractalDimension, Periods(3, 127))}},
    {379, 387, {Run(d::FisherTransform, Periods(3, 127))}},
    // 388 .. 391: true strength index.
    {388, 388, {Run(d::TrueStrengthIndex, Fixed(24), Fixed(3))}},
    {389, 389, {Run(d::TrueStrengthIndex, Fixed(72), Fixed(6))}},
    {390, 390, {Run(d::TrueStrengthIndex, Fixed(144), Fixed(12))}},
    {391, 391, {Run(d::TrueStrengthIndex, Fixed(256), Fixed(24))}},
    // 392, 393: volatility; 394: accelerator.
    {392, 392, {Run(d::AverageSpreadVolatility, Fixed(10))}},
    {393, 393, {Run(d::AverageSpreadVolatility, Fixed(100))}},
    {394, 394, {Run(d::AcceleratorOscillator)}},
    // 395: time-series forecast.
    {395, 395, {Run(d::TimeSeriesForecast14)}},

    // 396 .. 409: candle patterns 10 .. 23.
    {396, 409, {Run(d::CandlePattern, Linear(1, -386))}},
    // 410 .. 418: regression parabolic.
    {410, 418, {Run(d::RegressionParabolic, Periods(3, 127))}},
    // 419, 420: Kaufman's and the MESA adaptive average.
    {419, 419, {Run(d::KaufmanAdaptiveAverage)}},
    {420, 420, {Run(d::MesaAdaptiveAverage)}},
    // 421 .. 429: Jurik-style average.
    {421, 429, {Run(d::JurikAverage, Periods(3, 127), Fixed(300))}},
    // 430: crossing state of the displaced 5-, 8- and 13-bar averages (the
    // caption names 3, 8 and 13).
    {430, 430, {Run(d::DisplacedAverageState)}},
    // 431 .. 460: differences of a short and a long average.
    {431,
     435,
     {Run(d::SimpleAverage, Fixed(3)).Into(S1), Run(d::SimpleAverage, Linear(3, -1288)).Into(S2)},
     Spread(S1, S2, 15)},
    {436,
     440,
     {Run(d::SimpleAverage, Fixed(8)).Into(S1), Run(d::SimpleAverage, Linear(7, -3034)).Into(S2)},
     Spread(S1, S2, 15)},
    {441,
     445,
     {Run(d::ExponentialAverage, Fixed(3)).Into(S1), Run(d::ExponentialAverage, Linear(3, -1315)).Into(S2)},
     Spread(S1, S2, 15)},
    {446,
     450,
     {Run(d::ExponentialAverage, Fixed(8)).Into(S1), Run(d::ExponentialAverage, Linear(7, -3104)).Into(S2)},
     Spread(S1, S2, 15)},
    {451,
     455,
     {Run(d::WeightedAverage, Fixed(3)).Into(S1), Run(d::WeightedAverage, Linear(3, -1345)).Into(S2)},
     Spread(S1, S2, 15)},
    {456,
     460,
     {Run(d::WeightedAverage, Fixed(8)).Into(S1), Run(d::WeightedAverage, Linear(7, -3174)).Into(S2)},
     Spread(S1, S2, 15)},
};

}  // namespace

// The rows claim every catalogue number once, in order: each row begins
// where the one before ended, the first at 0 and the last at the end of the
// catalogue.
constexpr bool CoversTheCatalogue() {
    std::int32_t next = 0;
    for (const Row& row : kTable) {
        if (row.first != next || row.last < row.first) return false;
        next = row.last + 1;
    }
    return next == ZENTRIK_CATALOGUE_SIZE;
}
static_assert(CoversTheCatalogue(), "the recipe rows cover 0 .. ZENTRIK_CATALOGUE_SIZE - 1 once, in order");

const std::span<const Row> kRows{kTable};

}  // namespace zentrik::catalogue
