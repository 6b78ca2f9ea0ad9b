// English titles and descriptions, written once per family of catalogue
// numbers and once per named entry. A family's texts name its parameters by
// placeholders that are filled from the number's recipe:
//   {1} {2}   the first and second parameter of the recipe's first kernel
//   {3} {4}   the same of its second kernel
//   {pattern} {patternrule}   the name and rule of candle pattern {1}
//   {x1} {x2} {p0}   the band limits and default period of ASCTrend risk {1}
// and an entry's texts name the starting values and accepted ranges of its
// parameters by {v1} {v2} and {r1} {r2}, taken from its descriptor.
#include "Texts.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "registry/EntryTable.h"

namespace zentrik::catalogue {
namespace {

// One text pattern shared by the consecutive catalogue numbers first to last. Table fills a fresh
// copy of title and description for each of those numbers from that number's own recipe. A family
// of nine numbers therefore yields nine stored titles that differ only in the filled parameter
// values, while this table holds the wording once.
struct FamilyText {
    // Lowest catalogue number the family covers. Together with last it forms an inclusive range,
    // so {63, 63, ...} covers exactly number 63 and {0, 8, ...} covers nine numbers.
    std::int32_t first;
    // Highest catalogue number covered, itself included. Table also stops below kNumbers, so a
    // range that reaches past kNumbers is cut there, and the numbers beyond get no slot at all.
    std::int32_t last;
    // Title pattern. It may hold {1} to {4}, {pattern} and the ASCTrend keys, all replaced by
    // FillNumber before the result is stored. Any key FillNumber does not know stays in the stored
    // text as written.
    const char* title;
    // Description pattern. Many are joined from literals and the ZT_ sentence macros by adjacent
    // string-literal concatenation at compile time. Placeholders are filled exactly as in the
    // title, so a description may name parameters the title does not.
    const char* description;
};

// Texts of one named entry, attached by name rather than by position. Table compares name with
// every kNamedEntries[k].name using strcmp, so spelling and case must match exactly. A name that
// matches no named entry is skipped without any error, and its texts never appear.
struct EntryText {
    // Lookup key into kNamedEntries; the comparison is exact and case-sensitive, so "Svecha" and
    // "svecha" would be different names.
    const char* name;
    // Title pattern, filled by FillEntry from the matching entry's kernel descriptor. The titles
    // here happen to hold no placeholders, which FillEntry handles by leaving the text unchanged.
    const char* title;
    // Description pattern. It may hold {v1} {v2} (starting values), {r1} {r2} (accepted ranges in
    // words) and, in the Svecha text, {patterns}, which expands to the whole numbered list of
    // kPatterns.
    const char* description;
};

// A candle pattern's short name and its rule in words. Item k of kPatterns describes pattern k +
// 1. FillNumber picks one item by the recipe's first parameter, and FillEntry lists all of them in
// order for {patterns}.
struct Pattern {
    // Short name, inserted for {pattern} in number titles and after the pattern number in the
    // {patterns} list.
    const char* name;
    // Rule in one or more sentences, inserted for {patternrule} and after the name in the
    // {patterns} list. The rules contain no braces, so inserting one brings no new placeholder
    // into the text.
    const char* rule;
};

// The 23 candle patterns, item k for pattern k + 1. Prices of the bar under
// test are "this bar", of the bar before "the previous bar", and so on.
const Pattern kPatterns[23] = {
    {"nine-bar rising sequence",
     "Nine consecutive closes each above the close four bars earlier, no bar of the sequence wholly below this "
     "bar's low, the highs of bars 6 to 12 of the history at or above the previous low, and more than 12 bars "
     "since bar 3 closing below both of the two highs before them (tested from bar 14)."},
    {"nine-bar falling sequence",
     "The mirror of pattern 1: nine consecutive closes each below the close four bars earlier, no bar of the "
     "sequence wholly above this bar's high, the lows of bars 6 to 12 of the history at or below the previous "
     "high, and more than 12 bars since bar 3 closing above both of the two lows before them (tested from bar 14)."},
    {"lower reversal bar after a higher bar",
     "The previous bar is higher than the one before in open, high, low and close; this bar is lower than the "
     "previous one in all four, closes in the lower half of its range and below the closes two and three bars "
     "back (a bearish reversal, tested from bar 3)."},
    {"higher reversal bar after a lower bar",
     "The previous bar is lower than the one before in open, high, low and close; this bar is higher than the "
     "previous one in all four, closes in the upper half of its range and above the closes two and three bars "
     "back (a bullish reversal, tested from bar 3)."},
    {"gap down closing weak",
     "This bar's high lies below the previous low (a gap down), it closes in the lower half of its range and "
     "below the closes of the three bars before (tested from bar 3)."},
    {"gap up closing strong",
     "This bar's low lies above the previous high (a gap up), it closes in the upper half of its range and above "
     "the closes of the three bars before (tested from bar 3)."},
    {"high below the previous close, closing weak",
     "This bar's high lies below the previous close, and it closes in the lower half of its range and below the "
     "closes of the two bars before (tested from bar 2)."},
    {"low above the previous close, closing strong",
     "This bar's low lies above the previous close, and it closes in the upper half of its range and above the "
     "closes of the two bars before (tested from bar 2)."},
    {"downside breakout after three narrowing bars",
     "Three bars of ever narrower ranges, then this bar, wider than the first of them, closing in the lower half "
     "of its range and below the lows of the three bars before (tested from bar 4)."},
    {"upside breakout after three narrowing bars",
     "Three bars of ever narrower ranges, then this bar, wider than the first of them, closing in the upper half "
     "of its range and above the highs of the three bars before (tested from bar 4)."},
    {"wide bar closing below four closes after narrowing bars",
     "Three bars of ever narrower ranges, then this bar, wider than the first of them, closing in the lower half "
     "of its range and below the closes of the four bars before (tested from bar 4)."},
    {"wide bar closing up into a decline after narrowing bars",
     "Three bars of ever narrower ranges, then this bar, wider than the first of them, closing in the upper half "
     "of its range, above the previous close but below the closes two, three and four bars back; it is not the "
     "mirror of pattern 11 (tested from bar 4)."},
    {"three closes in the lowest eighth after a narrow bar",
     "A bar, a bar of less than half its range, then a bar more than one and a half times as wide as the first "
     "closing below the first bar's close; that bar and the two after it (this bar the last) all close in the "
     "lowest eighth of their ranges (tested from bar 4)."},
    {"three closes in the highest eighth after a narrow bar",
     "A bar, a bar of less than half its range, then a bar more than one and a half times as wide as the first "
     "closing above the first bar's close; that bar and the two after it (this bar the last) all close in the "
     "highest eighth of their ranges (tested from bar 4)."},
    {"morning star",
     "A falling (black) bar, then a bar gapping below it whose body is under a tenth of the black body, then "
     "this bar closing above the middle of the black body (tested from bar 2)."},
    {"evening star",
     "A rising (white) bar, then a bar gapping above it whose body is under a tenth of the white body, then "
     "this bar closing below the middle of the white body (tested from bar 2)."},
    {"rising bar above a falling bar's open (never marks)",
     "Defined as a rising bar closing above the open of a falling bar before it, but its conditions require the "
     "previous bar to close both above and below its open, so it never marks a bar: the result is 0 everywhere."},
    {"falling bar below a rising bar's open (never marks)",
     "Defined as a falling bar closing below the open of a rising bar before it, but its conditions require the "
     "previous bar to close both above and below its open, so it never marks a bar: the result is 0 everywhere."},
    {"piercing line",
     "A falling bar, then this rising bar opening below the previous close and closing above the middle of the "
     "previous body (a bullish reversal, tested from bar 1)."},
    {"dark cloud cover",
     "A rising bar, then this falling bar opening above the previous close and closing below the middle of the "
     "previous body (a bearish reversal, tested from bar 1)."},
    {"two dojis in a row", "The previous bar and this bar each close exactly at their open (tested from bar 1)."},
    {"bullish harami",
     "A falling bar, then this rising bar whose body lies inside the previous body and is less than a fifth of "
     "it (tested from bar 1)."},
    {"bearish harami",
     "A rising bar, then this falling bar whose body lies inside the previous body and is less than a fifth of "
     "it (tested from bar 1)."},
};

// ---- Shared sentences ------------------------------------------------------

#define ZT_PRICE_UNITS "The value is in price units, on the scale of the close."
// Like ZT_PRICE_UNITS, this is a bare sentence with no space at either end. The literals around
// each use supply the separating spaces, as in "Inputs: high, low, close. " ZT_SPREAD_UNITS "
// Positive ...", so a new use must add its own spaces on both sides.
#define ZT_SPREAD_UNITS "The value is in price units and moves around 0."
// Used by the signal-code families 283 and 289 to 299 and by the Fractal, TrendTrigger, Murash and
// ASCTrend entries. All four macros are #undef'd after kEntries, so these names stay local to the
// two tables.
#define ZT_CODES "The value is a signal code: 0 for no signal, 1 or 2 for the system's two kinds of event."
// Unlike the other three macros, this one begins with a space. It is placed directly after
// ZT_PRICE_UNITS, which ends in a full stop with no trailing space. It is used only in the
// exponential-average family 9 to 17.
#define ZT_EMA_LEADIN                                                                                       \
    " The average runs over bars 0 to 50 unseen and publishes the raw closes there: it is an average only " \
    "from bar 51 on, so at least 51 bars are needed."

// Texts for the catalogue numbers in ascending order. The ranges run from 0 to 460 with no gap and
// no overlap. The numbers of one family share its patterns; for example, 0 to 8 all start as
// "Simple moving average of the close, {1} bars", with {1} taken per number from its recipe.
// Candle patterns appear twice, as 177 to 185 (nine numbers) and 396 to 409 (fourteen), with
// identical wording; nine plus fourteen makes the 23 patterns.
const FamilyText kFamilies[] = {
    {0, 8, "Simple moving average of the close, {1} bars",
     "The arithmetic mean of the closes of the last {1} bars, the current bar included. Input: close. " ZT_PRICE_UNITS
     " Near the start of the history the window holds only the bars that exist, so bar i < {1} - 1 "
     "averages bars 0 to i. Period {1}."},
    {9, 17, "Exponential moving average of the close, {1} bars",
     "An exponentially weighted average of the closes with smoothing factor 2 / ({1} + 1): each bar moves the "
     "average by that share of the distance between the close and the previous average. Input: close. " ZT_PRICE_UNITS
         ZT_EMA_LEADIN " Period {1}."},
    {18, 26, "Weighted moving average of the close, {1} bars",
     "A linearly weighted mean of the closes of the last {1} bars: the oldest bar weighs 1, the current bar "
     "{1}. Input: close. " ZT_PRICE_UNITS " Near the start the window holds only the bars that exist. Period {1}."},
    {27, 36, "Change of the average directional movement, {1} bars",
     "The bar-to-bar change of the average directional movement of period {1} (see numbers 159 to 167): "
     "today's value minus yesterday's, from bar 15 on. Inputs: high, low, close. The underlying line lies "
     "between 0 and 100, so the change is in points of that scale; positive while the trend strength grows. "
     "Where the caption names another period (34 to 36), the values use period {1}."},
    {37, 43, "Change of the slow stochastic %K ({1}-bar range, {2}-bar average)",
     "The bar-to-bar change, from bar 15 on, of the slow stochastic of numbers 65 to 71: the close's place in "
     "the {1}-bar high-low range, numerator and denominator each averaged over 3 bars, in percent, then "
     "averaged over {2} bars. Inputs: high, low, close. In percentage points; positive while the close climbs "
     "in its range."},
    {44, 50, "Momentum of the close in per mille, {1} bars",
     "How far the close moved over {1} bars, relative to the close {1} bars back: (close - close[{1} bars "
     "ago]) x 1000 / close[{1} bars ago]. Input: close. In per mille (1/1000); positive after a rise, negative "
     "after a fall; 0 where the earlier close is 0 or negative and on the first {1} bars. Period {1}."},
    {51, 53, "Relative strength index (RSI) of the close, {1} bars",
     "Wilder's relative strength index: the average rise of the close divided by the sum of the average rise "
     "and the average fall, in percent. The averages are smoothed as ((n - 1) x previous + today) / n with "
     "n = {1}, starting from zero at bar 0, so the first values lean towards the side that moved first. "
     "Input: close. Range 0 to 100; above 70 is read as overbought, below 30 as oversold. Period {1}."},
    {54, 56, "Regression parabolic ({1} bars) minus the high",
     "The regression parabolic of numbers 410 to 418 with period {1}, minus the bar's high, from bar 15 on. "
     "Inputs: high, low, close. " ZT_SPREAD_UNITS " Positive while the stop lies above the high (a falling "
     "leg); below bar 200, where the parabolic is still the close, it is close minus high."},
    {57, 59, "Low minus the regression parabolic ({1} bars)",
     "The bar's low minus the regression parabolic of period {1} (numbers 410 to 418), from bar 15 on. "
     "Inputs: high, low, close. " ZT_SPREAD_UNITS " Positive while the stop lies below the low (a rising leg). "
     "The caption names a longer period; the values use period {1}."},
    {60, 62, "Change of the MACD line ({1} and {2} bars)",
     "The bar-to-bar change, from bar 15 on, of the MACD line of numbers 79 to 85: the {1}-bar exponential "
     "average of the close minus the {2}-bar one. Input: close. In price units around 0; 0 until bar 51, "
     "where both averages still carry the close."},
    {63, 63, "Kaufman adaptive average (KAMA) minus the 14-bar regression line",
     "Kaufman's adaptive moving average of the close (number 419) minus the 14-bar least-squares regression "
     "line of the close (number 226), from bar 100 on. Input: close. " ZT_SPREAD_UNITS " Positive when the "
     "adaptive average lies above the regression line, as it does after a fall."},
    {64, 64, "MESA adaptive average (MAMA) minus the 14-bar regression line",
     "The MESA adaptive moving average of the close (number 420) minus the 14-bar least-squares regression "
     "line of the close (number 226), from bar 100 on. Input: close. " ZT_SPREAD_UNITS " Positive when the "
     "adaptive average lies above the regression line."},
    {65, 71, "Slow stochastic %K ({1}-bar range, {2}-bar average)",
     "The close's position in the range of the last {1} bars: (close - lowest low) and (highest high - lowest "
     "low) are each averaged over 3 bars, their ratio is taken in percent, and that ratio is averaged over {2} "
     "bars. Inputs: high, low, close. Range about 0 to 100: near 100 the close is at the top of its range, near "
     "0 at the bottom. The first two bars enter unscaled, so the first {2} values are not yet percentages."},
    {72, 78, "High minus the highest high of the {1} bars before",
     "The bar's high minus the highest high of the {1} bars before it (the current bar excluded), from bar 15 "
     "on. Input: high. In price units; positive on a new {1}-bar high, 0 when the high equals the earlier "
     "highest, negative otherwise. The caption names a longer period for 73 to 78; the values use {1}."},
    {79, 85, "MACD line of the close ({1} and {2} bars)",
     "Moving average convergence-divergence: the {1}-bar exponential average of the close minus the {2}-bar "
     "one. Input: close. In price units around 0: positive while the short average lies above the long one "
     "(a rise). Both averages carry the close on bars 0 to 50, so the value is 0 there."},
    {86, 92, "Upside movement potential of the high and MACD, {3} bars",
     "From bar 15 on: (highest high of the last {3} bars - high) x (highest MACD of the last {3} bars - MACD), "
     "with the MACD line of the close of 3 and {3} bars. Inputs: high, close. In squared price units, never "
     "negative; 0 whenever the bar makes a new {3}-bar high or MACD a new maximum."},
    {93, 99, "Downside movement potential of the low and MACD, {3} bars",
     "From bar 15 on: (lowest low of the last {3} bars - low) x (lowest MACD of the last {3} bars - MACD), "
     "with the MACD line of the close of 3 and {3} bars. Inputs: low, close. Both factors are 0 or below, so "
     "the product is never negative; 0 whenever the bar makes a new {3}-bar low or MACD a new minimum."},
    {100, 105, "Slope angle of the close over {1} bars",
     "The least-squares slope m of the closes of the last {1} + 1 bars, turned into an angle: atan(10 x n x m) "
     "x 90 / 3.1415926, n the window's length. From bar 15 on. Input: close. In degrees between about -45 and "
     "+45: positive for a rising line, 22.5 for a rise of 1 / (10 n) per bar."},
    {106, 111, "Low minus the lowest low of the {1} bars before",
     "The bar's low minus the lowest low of the {1} bars before it (the current bar excluded), from bar 15 "
     "on. Input: low. In price units; negative on a new {1}-bar low, 0 when the low equals the earlier "
     "lowest, positive otherwise. The caption names a longer period for 107 to 111; the values use {1}."},
    {112, 116, "Candle colour ratio, {1} bars",
     "The share of rising candles: over the {1} + 1 bars ending at each bar, 100 x up / (up + down), where up "
     "counts bars closing above their open and down those closing below (a bar closing at its open counts for "
     "neither), then averaged over {1} bars. Inputs: open, close. Range 0 to 100; above 50 the rising candles "
     "dominate. Defined from bar 2 x {1} - 1."},
    {117, 117, "Main line: blend of the 7-, 14- and 28-bar stochastics",
     "A weighted mean of three raw stochastics, the close's place in the high-low range of the last 7, 14 and "
     "28 bars, weighted 1/4, 1/2 and 1 and scaled to percent. From bar 15 on. Inputs: high, low, close. Range "
     "0 to 100: high values put the close near the top of its recent ranges."},
    {118, 123, "Change of the fast stochastic %K ({1}-bar range, {2}-bar average)",
     "The bar-to-bar change, from bar 15 on, of the fast stochastic: the close's place in the {1}-bar "
     "high-low range in percent, averaged over {2} bars. Inputs: high, low, close. In percentage points; "
     "positive while the close climbs in its range. The caption names a longer period; the values use {2}."},
    {124, 136, "Commodity channel index (CCI), average {1}, deviation {2} bars",
     "The typical price (high + low + close) / 3 minus its {1}-bar simple average, divided by 0.015 times the "
     "{2}-bar average of that distance's absolute value, from bar 90 on. Inputs: high, low, close. Unbounded, "
     "mostly between -200 and +200; above +100 the price is far above its average, below -100 far below."},
    {137, 147, "Crossing product of the {3}- and {1}-bar simple averages",
     "(short - long) today x (short - long) yesterday, with the {3}-bar and the {1}-bar simple averages of the "
     "close, from bar 15 on. Input: close. In squared price units: negative exactly on a bar where the two "
     "averages cross, positive otherwise, 0 where they touch."},
    {148, 158, "Crossing product of the {3}- and {1}-bar exponential averages",
     "(short - long) today x (short - long) yesterday, with the {3}-bar and the {1}-bar exponential averages of "
     "the close, from bar 15 on. Input: close. In squared price units: negative on a bar where the averages "
     "cross. Both averages carry the close up to bar 50, so the value is 0 on bars 15 to 51."},
    {159, 167, "Average directional movement, {1} bars",
     "The strength of the trend, whatever its direction: each bar's plus and minus movements (only the larger "
     "of the rise of the high and the fall of the low counts) are divided by a true range, each smoothed "
     "exponentially over {1} bars, and |plus - minus| / (plus + minus) in percent is smoothed again over {1} "
     "bars. Inputs: high, low, close. Range 0 to 100; high values mean a strong trend."},
    {168, 176, "Price channel range (PCR), {1} bars",
     "Where the close lies in the channel of the last {1} bars, measured from the top: (highest high - close) "
     "x 100 / (highest high - lowest low), from bar {1} on. Inputs: high, low, close. Range 0 to 100: 0 when "
     "the close is at the channel's high, 100 at its low; 0 for a flat channel."},
    {177, 185, "Candle pattern {1}: {pattern}",
     "Marks the bars on which candle pattern {1} completes: 1 on such a bar, 0 elsewhere. {patternrule} "
     "Inputs: open, high, low, close. The same patterns are offered by the entry Svecha with pattern = {1}."},
    {186, 194, "Directional movement index (DMI), {1} bars",
     "The {1}-bar simple average of the rise of the high minus that of the fall of the low, each divided by "
     "the bar's own range (a bar without range repeats the previous ratios). Inputs: high, low. A signed ratio, "
     "mostly between -1 and +1: positive while highs rise faster than lows fall."},
    {195, 195, "Hilbert instantaneous trend line of the close",
     "A trend line from the Hilbert-transform cycle measurement: the close is averaged over the current dominant "
     "cycle length, and that instantaneous trend is smoothed with weights 4, 3, 2, 1. From bar 100 on. Input: "
     "close. " ZT_PRICE_UNITS},
    {196, 196, "Change of the typical price",
     "The bar-to-bar change of the typical price (high + low + close) / 3, from bar 15 on. Inputs: high, low, "
     "close. In price units around 0; positive when the bar's typical price rose. Number 285 gives the same "
     "values."},
    {197, 197, "Alligator state code 0 to 15",
     "Four flags of the alligator lines (the 13-, 8- and 5-bar simple averages of the close shifted 8, 5 and "
     "3 bars forward), from bar 15 on: 1 when the lines rise in order (lips above teeth above jaw), 2 when they "
     "fall in order, 4 when the price is above the lines, 8 when it is below; the value is their sum. Inputs: "
     "high, low, close. Codes 0 to 15; the flags are set from bar 100 on."},
    {198, 198, "Weighted-range trailing stop (21 bars, 3 ranges) minus the close",
     "A trailing stop three 21-bar weighted true ranges below the highest close of the current run (above the "
     "lowest close when the price falls), minus the close, from bar 100 on. Inputs: high, low, close. " ZT_SPREAD_UNITS
     " Negative while the stop trails below a rising price. Number 286 gives the same values."},
    {199, 199, "15 % trailing stop minus the close",
     "A trailing stop at 85 % of the highest close of the current run (of the lowest close when the price "
     "falls), minus the close, from bar 100 on. Input: close. In price units, negative: about -15 % of the "
     "price below a rising run. Number 287 gives the same values."},
    {200, 200, "Jurik-style average of the close, {1} bars (as number 425)",
     "The Jurik-style adaptive average of length {1} over windows of {2} bars, as number 425 (see there). The "
     "caption speaks of subtracting the close; nothing is subtracted (numbers 343 to 351 subtract it). Input: "
     "close. " ZT_PRICE_UNITS},
    {201, 201, "Williams %R, 14 bars",
     "Where the close lies in the range of the last 14 bars, from the top: 100 x (highest high - close) / "
     "(highest high - lowest low), from bar 100 on. Inputs: high, low, close. Range 0 to 100 (not the negative "
     "scale of the textbook %R): 0 at the 14-bar high, 100 at the 14-bar low. Number 288 gives the same values."},
    {202, 202, "Swing trend line minus the close",
     "The swing-trend line of number 223 minus the close, from bar 100 on. Inputs: high, low, close. " ZT_SPREAD_UNITS
     " Positive while the line (a swing high) lies above the close."},
    {203, 203, "Support oscillator: share of six support levels above the close",
     "The last six swing lows (a low that is the lowest of the five bars before and four after) are kept as "
     "support levels; the value is the percentage of them that the close has fallen below, written four bars "
     "after each swing bar. Inputs: high, low, close. Range 0 to 100 in steps of 100/6; high values mean the "
     "price broke down through its supports."},
    {204, 204, "Resistance oscillator: share of six resistance levels below the close",
     "The last six swing highs (a high that is the highest of the five bars before and four after) are kept "
     "as resistance levels; the value is the percentage of them that the close has risen above, written four "
     "bars after each swing bar. Inputs: high, low, close. Range 0 to 100 in steps of 100/6; high values mean "
     "the price broke out above its resistances."},
    {205, 205, "Hilbert trend mode: 1 trending, 0 cycling",
     "A Hilbert-transform measurement of the close's dominant cycle decides per bar whether the market trends "
     "(1) or moves in a cycle (0). Input: close. Values 0 and 1."},
    {206, 206, "Hilbert trend line minus the 14-bar regression line",
     "The Hilbert instantaneous trend line (number 195) minus the 14-bar least-squares regression line of the "
     "close, from bar 100 on. Input: close. " ZT_SPREAD_UNITS},
    {207, 207, "Dominant cycle period of the close (Hilbert)",
     "The smoothed dominant cycle period of the close, measured with a Hilbert transform of the detrended, "
     "smoothed price, from bar 100 on. Input: close. In bars, between 6 and 50."},
    {208, 208, "In-phase component of the close's cycle (Hilbert phasor)",
     "The in-phase component of the Hilbert transform of the close: the detrended smoothed price of three bars "
     "earlier, from bar 100 on. Input: close. In price units around 0; it swings with the cycle."},
    {209, 209, "Aroon down, {1} bars",
     "How recently the lowest close of the last {1} bars occurred: 100 x ({1} - bars since that low) / {1}. "
     "Input: close. Range 0 to 100: 100 on a new low, falling by 100/{1} for each bar since."},
    {210, 210, "Aroon up, {1} bars",
     "How recently the highest close of the last {1} bars occurred: 100 x ({1} - bars since that high) / {1}. "
     "Input: close. Range 0 to 100: 100 on a new high, falling by 100/{1} for each bar since."},
    {211, 211, "Keltner line ({1} bars) minus the 14-bar regression line",
     "The Keltner centre line, a {1}-bar exponential average of the typical price seeded from the newest bars, "
     "minus the 14-bar regression line of the close, from bar 100 on. Inputs: high, low, close. " ZT_SPREAD_UNITS},
    {212, 212, "Smoothed RSI of the close, {1} bars",
     "Wilder's relative strength index with running averages of rises and falls, started at bar 50: average "
     "rise / (average rise + average fall) in percent, the averages smoothed as ((n - 1) x previous + today) / "
     "n with n = {1}. Input: close. Range 0 to 100. The caption names the Keltner line; the values are this "
     "RSI."},
    {213, 213, "Ultimate oscillator (7, 14 and 28 bars)",
     "Buying pressure (close minus the lower of low and previous close) over true range, summed over 7, 14 and "
     "28 bars and blended with weights 4, 2 and 1, in percent, from bar 50 on. Inputs: high, low, close. "
     "Range 0 to 100; above 70 strong buying, below 30 strong selling."},
    {214, 214, "MACD of simple averages (12, 26) of the weighted close",
     "The 12-bar simple average of the weighted close (high + low + 2 x close) / 4 minus its 26-bar simple "
     "average, from bar 50 on. Inputs: high, low, close. In price units around 0; positive in a rise."},
    {215, 215, "Signal line (9 bars) of the simple-average MACD of the weighted close",
     "The 9-bar mean of the simple-average MACD of number 214, from bar 50 on. Inputs: high, low, close. In "
     "price units around 0; the MACD crossing it is the classic signal."},
    {216, 216, "Williams %R, 96 bars",
     "Where the close lies in the range of the last 96 bars, from the top: 100 x (highest high - close) / "
     "(highest high - lowest low), from bar 100 on. Inputs: high, low, close. Range 0 to 100: 0 at the 96-bar "
     "high, 100 at the 96-bar low."},
    {217, 217, "RSI of the weighted close from plain 14-bar sums",
     "The relative strength index of the weighted close (high + low + 2 x close) / 4: the rises and falls of "
     "the last 14 bars are summed (not smoothed), and 100 - 100 / (1 + rises / falls) is taken, a zero fall "
     "counting as 0.0001. From bar 50 on. Inputs: high, low, close. Range 0 to 100."},
    {218, 218, "Stochastic RSI of the weighted close (14 bars)",
     "Where the 14-bar smoothed RSI of the weighted close lies within its own range of the last 14 bars, in "
     "percent, from bar 50 on. Inputs: high, low, close. Range 0 to 100: 100 at the RSI's 14-bar high."},
    {219, 219, "Directional index DX, 14 bars",
     "Wilder's directional index: the plus and minus directional movements and the true range are smoothed "
     "over 14 bars, and |minus DI - plus DI| / (minus DI + plus DI) is taken in percent, from bar 63 on. "
     "Inputs: high, low, close. Range 0 to 100; high values mean one side dominates."},
    {220, 220, "Hour of the bar",
     "The hour of the day of the bar's time stamp, rounded to the millisecond. Input: time. Values 0 to 23."},
    {221, 221, "Hour of the week",
     "24 x weekday + hour of the bar, weekday 1 for Sunday to 7 for Saturday. Input: time. Values 24 (Sunday "
     "00 hour) to 191 (Saturday 23 hour)."},
    {222, 222, "Parabolic stop and reverse (SAR)",
     "Wilder's parabolic stop and reverse: a stop that follows the trend with an acceleration factor from 0.02 "
     "rising by 0.02 with each new extreme to at most 0.2, and jumps to the other side of the price when it is "
     "hit. Inputs: high, low. " ZT_PRICE_UNITS " Below the price in a rise, above it in a fall."},
    {223, 223, "Swing trend line",
     "A line that steps from swing high to swing low: in an up swing it rises with new highs made on higher "
     "lows, and turns to the low when a bar breaks below the two previous lows under a lower high; the down "
     "swing is the mirror. Inputs: high, low. " ZT_PRICE_UNITS " Bar 1 reads 0."},
    {224, 224, "MACD signal line (12, 26, 9) of the close",
     "The 9-bar exponential smoothing of the MACD line, the 12-bar minus the 26-bar exponential smoothing of "
     "the close. Input: close. In price units around 0; positive in a rise."},
    {225, 225, "Change of the MACD signal line (12, 26, 9)",
     "The bar-to-bar change, from bar 15 on, of the MACD signal line of number 224. Input: close. In price "
     "units around 0; positive while the signal line rises."},
    {226, 226, "Linear regression line of the close, 14 bars",
     "The value at the current bar of the least-squares straight line through the closes of the last 14 bars, "
     "from bar 50 on. Input: close. " ZT_PRICE_UNITS},
    {227, 227, "Regression slope of the close (14 bars) times 57.3",
     "The slope per bar of the least-squares line through the last 14 closes, multiplied by 57.29578 (the "
     "degrees in a radian; no arctangent is taken), from bar 50 on. Input: close. In price units per bar "
     "times 57.3; positive for a rising line."},
    {228, 228, "Linear regression line of the close, {1} bars",
     "The value at the current bar of the least-squares straight line through the closes of the last {1} bars, "
     "from bar 50 on. Input: close. " ZT_PRICE_UNITS},
    {229, 229, "Directional spread: plus minus minus movement in percent of the range",
     "The rise of the high minus the fall of the low, each in percent of the bar's range, taken in absolute "
     "value, with no averaging. Inputs: high, low. In percent, 0 or above; a bar without range repeats the "
     "previous value."},
    {230, 230, "Time-series forecast (14 bars) minus the close",
     "The 14-bar least-squares line extended one bar ahead (number 395) minus the close, from bar 15 on "
     "(the forecast itself starts at bar 50). Input: close. " ZT_SPREAD_UNITS " Positive when the line points "
     "above the close."},
    {231, 231, "Regression line (14 bars) minus the close",
     "The 14-bar least-squares line's value at the current bar (number 226) minus the close, from bar 15 on "
     "(the line itself starts at bar 50). Input: close. " ZT_SPREAD_UNITS},
    {232, 232, "Close plus mean true range minus the high",
     "close + the mean true range of the 51 bars before - high, from bar 15 on (the range from bar 50). "
     "Inputs: high, low, close. " ZT_SPREAD_UNITS " Positive when the close lies within one average range of "
     "the bar's high."},
    {233, 233, "Close minus mean true range plus the low",
     "close - the mean true range of the 51 bars before + low, from bar 15 on (the range from bar 50). The "
     "low is added, so the value lies near twice the price. Inputs: high, low, close. In price units."},
    {234, 234, "Typical price minus the close",
     "(high + low + close) / 3 - close, from bar 15 on. Inputs: high, low, close. " ZT_SPREAD_UNITS
     " Negative when the close lies in the upper part of the bar."},
    {235, 237, "Efficiency ratio of the close, {1} bars",
     "How straight the close moved over the {1} bars before the current one: the net move divided by the net "
     "move plus the path (the sum of the absolute bar-to-bar moves), from bar 100 on. Input: close. Range 0 to "
     "0.5: 0.5 for a straight move, near 0 for noise."},
    {238, 246, "Centre of gravity of the median price, {1} bars",
     "Ehlers' centre of gravity: minus the weighted sum of the median prices (high + low) / 2 of the last {1} "
     "+ 1 bars, weights {1} + 1 for the oldest down to 1 for the current bar, divided by their plain sum. "
     "Inputs: high, low. A negative number of bars, between -({1} + 1) and -1, near -({1} + 2) / 2; it rises "
     "ahead of turns up."},
    {247, 255, "Centre of gravity oscillator of the median price, {1} bars",
     "As the centre of gravity, with the weights reversed: 1 for the oldest of the last {1} + 1 bars up to {1} "
     "+ 1 for the current bar. Inputs: high, low. A negative number of bars near -({1} + 2) / 2."},
    {256, 264, "Wilder's average directional index (ADX), {1} bars",
     "Running sums of the plus and minus directional movements decayed by 1/{1} per bar give a directional "
     "index 100 x |minus - plus| / (minus + plus), which is averaged Wilder's way over {1} bars; the first value "
     "is written at bar 2 x {1} + 50. Inputs: high, low. Range 0 to 100; high values mean a strong trend."},
    {265, 273, "Wilder-smoothed plus directional movement, {1} bars",
     "Wilder's running sum of the plus directional movement (the rise of the high, when it exceeds the fall of "
     "the low): each bar it loses 1/{1} of itself and gains the bar's movement. It is about {1} times the "
     "average movement. Inputs: high, low. In price units, 0 or above; bars 0 to 99 read 50 where not yet "
     "written."},
    {274, 282, "Wilder-smoothed minus directional movement, {1} bars",
     "Wilder's running sum of the minus directional movement (the fall of the low, when it exceeds the rise of "
     "the high): each bar it loses 1/{1} of itself and gains the bar's movement. It is about {1} times the "
     "average movement. Inputs: high, low. In price units, 0 or above; bars 0 to 99 read 50 where not yet "
     "written."},
    {283, 283, "Fractal signal codes",
     "Bill Williams' fractals: code 1 when the bar two bars back has a low strictly below the lows of its two "
     "neighbours on each side (a down fractal), code 2 when its high is strictly above theirs (an up fractal, "
     "which wins on a bar that is both). The code is written on the bar that completes the pattern, from bar "
     "15 on. Inputs: high, low. " ZT_CODES},
    {284, 284, "RSX oscillator of the close, {1} bars",
     "A smoothed relative strength: the bar-to-bar change of the close and its absolute value each pass "
     "through three cascaded pairs of exponential filters of factor 3 / ({1} + 2), and (ratio + 1) x 50 is "
     "published, clipped to 0 .. 100. Input: close. Range 0 to 100, 50 while warming up; above 50 rises "
     "dominate."},
    {285, 285, "Change of the typical price (as number 196)",
     "The bar-to-bar change of the typical price (high + low + close) / 3, from bar 15 on, as number 196. "
     "Inputs: high, low, close. In price units around 0."},
    {286, 286, "Weighted-range trailing stop minus the close (as number 198)",
     "The trailing stop three 21-bar weighted true ranges from the run's extreme close, minus the close, from "
     "bar 100 on, as number 198. Inputs: high, low, close. " ZT_SPREAD_UNITS},
    {287, 287, "15 % trailing stop minus the close (as number 199)",
     "The trailing stop at 85 % of the run's extreme close, minus the close, from bar 100 on, as number 199. "
     "Input: close. In price units, negative."},
    {288, 288, "Williams %R, 14 bars (as number 201)",
     "100 x (highest high - close) / (highest high - lowest low) over 14 bars, from bar 100 on, as number 201. "
     "Inputs: high, low, close. Range 0 to 100: 0 at the 14-bar high, 100 at the low."},
    {289, 289, "Trend trigger factor signal codes",
     "The trend trigger factor compares the 15-bar range of the newest bars with that of the 15 bars before: "
     "(p - q) / ((p + q) / 2) x 100, smoothed by a six-stage T3 filter; code 1 where it reaches +100 (buying "
     "pressure), code 2 where it reaches -100 (selling pressure). Written from bar 35 on. Inputs: high, "
     "low. " ZT_CODES},
    {290, 290, "Three-channel swing signal codes (MTS-2)",
     "Three swing-trend lines of the 1-, 4- and 96-bar high-low channels: code 1 when the close lies below all "
     "three (a sell state), code 2 when it lies above all three (a buy state), from bar 100 on. Inputs: high, "
     "low, close. " ZT_CODES},
    {291, 291, "Murash step-filter signal codes",
     "Three chained step filters on the close accept a move only when it is at least 1, 2 and 3 point sizes "
     "(0.01 or 0.0001, from the price level); code 2 when the third level's last accepted moves rise (up), "
     "code 1 when they fall (down). From bar 15 on. Input: close. " ZT_CODES},
    {292, 299, "ASCTrend signal codes, risk {1}",
     "ASCTrend with risk {1}: a Williams percent range of {p0} bars (4 after a large gap) turned into a value "
     "100 - %R; code 2 when the value falls below {x2} coming from above {x1} (a sell), code 1 when it rises "
     "above {x1} coming from below {x2} (a buy). From bar 15 on. Inputs: high, low, close. " ZT_CODES
     " The caption names a period; the recipe passes the risk level {1}."},
    {300, 300, "BrainTrend-1 first line",
     "BrainTrend-1 decides a trend state from a 9-bar stochastic (below 47 falling, above 53 rising) and a "
     "volatility filter (the two-bar move against the 7-bar weighted true range / 2.3). The first line carries "
     "the high on bars that confirm a fall and the low on bars that confirm a rise, 0 elsewhere, from bar 200 "
     "on. Inputs: high, low, close. In price units or 0."},
    {301, 301, "BrainTrend-1 second line",
     "The second line of BrainTrend-1 (see number 300): the low on bars that confirm a fall, the high on bars "
     "that confirm a rise, 0 elsewhere, from bar 200 on. Inputs: high, low, close. In price units or 0."},
    {302, 302, "BrainTrend-1 first line minus second line",
     "Number 300 minus number 301, from bar 15 on: the bar's range with a sign, positive on bars confirming a "
     "fall, negative on bars confirming a rise, 0 elsewhere. Inputs: high, low, close. In price units."},
    {303, 303, "BrainTrend-2 first line",
     "BrainTrend-2 follows a \"river\" state that flips when the price moves through a trailing extreme by more "
     "than 0.7 of a 7-bar weighted range. The first line is the high while the river rises and the low while it "
     "falls, from bar 200 on. Inputs: high, low, close. " ZT_PRICE_UNITS},
    {304, 304, "BrainTrend-2 second line",
     "The second line of BrainTrend-2 (see number 303): the low while the river rises and the high while it "
     "falls, from bar 200 on. Inputs: high, low, close. " ZT_PRICE_UNITS},
    {305, 305, "BrainTrend-2 first line minus second line",
     "Number 303 minus number 304, from bar 15 on: plus the bar's range while the river rises, minus it while "
     "it falls. Inputs: high, low, close. In price units."},
    {306, 306, "BrainTrendSig-2 first line",
     "Marks the bars on which the BrainTrend-2 river turns up with a price two thirds of a 10-bar weighted "
     "range below the low, 0 on every other bar, from bar 200 on. Inputs: high, low, close. In price units or "
     "0."},
    {307, 307, "BrainTrendSig-2 second line",
     "Marks the bars on which the BrainTrend-2 river turns down with a price two thirds of a 10-bar weighted "
     "range above the high, 0 on every other bar, from bar 200 on. Inputs: high, low, close. In price units or "
     "0."},
    {308, 308, "BrainTrendSig-2 first line minus second line",
     "Number 306 minus number 307, from bar 15 on: positive on an up turn, negative on a down turn, 0 "
     "elsewhere. Inputs: high, low, close. In price units."},
    {309, 309, "BrainTrendStop-1 first line",
     "A ratcheting stop driven by the BrainTrend-1 rules: after a confirmed fall it starts a quarter of 1.5 "
     "10-bar weighted ranges above the high and only moves down; the first line carries it during falls, 0 "
     "otherwise, from bar 200 on. Inputs: high, low, close. In price units or 0."},
    {310, 310, "BrainTrendStop-1 second line",
     "The BrainTrendStop-1 stop during rises: after a confirmed rise it starts a quarter of 1.5 10-bar weighted "
     "ranges below the low and only moves up; 0 otherwise, from bar 200 on. Inputs: high, low, close. In price "
     "units or 0."},
    {311, 311, "BrainTrendStop-1 first line minus second line",
     "Number 309 minus number 310, from bar 15 on: the stop above a fall as a positive value, the stop below a "
     "rise as a negative one. Inputs: high, low, close. In price units."},
    {312, 312, "BrainTrendStop-2 first line",
     "A ratcheting stop driven by the BrainTrend-2 river: the first line carries the stop while the river "
     "falls (above the price), 0 otherwise, from bar 200 on. Inputs: high, low, close. In price units or 0."},
    {313, 313, "BrainTrendStop-2 second line",
     "The BrainTrendStop-2 stop while the river rises (below the price), 0 otherwise, from bar 200 on. Inputs: "
     "high, low, close. In price units or 0."},
    {314, 314, "BrainTrendStop-2 first line minus second line",
     "Number 312 minus number 313, from bar 15 on. Inputs: high, low, close. In price units: positive in a "
     "fall, negative in a rise."},
    {315, 315, "BrainTrendStop-2 first line minus the high",
     "Number 312 minus the bar's high, from bar 15 on: the distance of the falling-river stop above the high, "
     "or minus the high where the line is 0. Inputs: high, low, close. In price units."},
    {316, 316, "Low minus the BrainTrendStop-2 second line",
     "The bar's low minus number 313, from bar 15 on: the distance of the low above the rising-river stop, or "
     "the low itself where the line is 0. Inputs: high, low, close. In price units."},
    {317, 329, "Forecast of the median price over {3} bars, minus the median price",
     "The price at the next bar that would keep the {3} + 1-bar weighted average of the median price (high + "
     "low) / 2 on its straight course (the average extrapolated one bar ahead), minus the current median "
     "price, from bar {3} + 10 on. Inputs: high, low. " ZT_SPREAD_UNITS " Positive when the forecast lies above "
     "the price."},
    {330, 342, "Forecast of the close over {1} bars, minus the close",
     "The close at the next bar that would keep the {1} + 1-bar weighted average of the close on its straight "
     "course (the average extrapolated one bar ahead), minus the current close, from bar {1} + 10 on. Input: "
     "close. " ZT_SPREAD_UNITS " Positive when the forecast lies above the close."},
    {343, 351, "Close minus the Jurik-style average, {1} bars",
     "The close minus the Jurik-style adaptive average of length {1} (numbers 421 to 429), from bar 15 on. "
     "Input: close. In price units around 0, typically a fraction of the bar range; positive when the close "
     "is above the average. The average starts at bar 200: on bars 15 to 199 the value is the close itself."},
    {352, 352, "Regression slope of the close's log-returns (14 bars)",
     "The 14-bar regression slope of the logarithmic returns ln(close / previous close), multiplied by 57.3 as "
     "in number 227; a ratio outside 0.5 .. 2 counts as no return. From bar 50 on. Input: close. Near 0; "
     "positive when returns grow."},
    {353, 361, "Close minus the median of the {1} closes before",
     "The close minus the median of the closes of the {1} bars before it (the current bar excluded), from bar "
     "200 on. Input: close. " ZT_SPREAD_UNITS " Positive when the close is above its recent median."},
    {362, 369, "Close minus the super average, length {1}",
     "The close minus the super average of length {1}: the {1} closes before the bar smoothed by {1} / 2 "
     "exponential passes of factor 2/3, run alternately backwards and forwards through the window. From bar "
     "200 on. Input: close. " ZT_SPREAD_UNITS},
    {370, 378, "Fractal dimension of the high-low path, {1} bars, minus its 101-bar mean",
     "The fractal dimension of the last {1} bars, (ln(N1 + N2) - ln N3) / ln 2 with N1, N2 the high-low "
     "ranges of the two halves per bar and N3 that of the whole window, minus its own mean over 101 bars. From "
     "bar 100 on. Inputs: high, low. Around 0: positive when the path is more jagged (closer to 2) than usual, "
     "negative when it trends."},
    {379, 387, "Fisher transform of the median price, {1} bars",
     "The place of the median price (high + low) / 2 in the {1}-bar high-low range, smoothed and mapped "
     "through the Fisher transform 0.5 x ln((1 + v) / (1 - v)), itself smoothed by half. From bar 100 on. "
     "Inputs: high, low. Unbounded but mostly between -3 and +3; turning points mark reversals."},
    {388, 391, "True strength index of the close ({1} and {2} bars)",
     "The bar-to-bar change of the close, exponentially averaged over {1} and then {2} bars, divided by the "
     "same double average of its absolute value, from bar 100 on. Input: close. Range -1 to +1 (not scaled to "
     "100); positive in a rise."},
    {392, 393, "Spread volatility of the median price, length {1}",
     "The sample variance, across many simple averages of the median price (high + low) / 2 of periods 2, 5, "
     "8, 11, ... (5 x ({1} / 5 + 1) of them), of their values at the bar, from bar 100 on. Inputs: high, low. "
     "In squared price units, 0 or above; large when short and long averages disagree, as in a trend."},
    {394, 394, "Accelerator oscillator of the median price",
     "Bill Williams' accelerator: the awesome oscillator (5-bar minus 34-bar mean of the median price (high + "
     "low) / 2) minus its own 5-bar mean, from bar 50 on. Inputs: high, low. " ZT_SPREAD_UNITS
     " Positive while the momentum accelerates upwards."},
    {395, 395, "Time-series forecast of the close, 14 bars",
     "The least-squares line through the last 14 closes, extended one bar ahead, from bar 50 on. Input: "
     "close. " ZT_PRICE_UNITS},
    {396, 409, "Candle pattern {1}: {pattern}",
     "Marks the bars on which candle pattern {1} completes: 1 on such a bar, 0 elsewhere. {patternrule} "
     "Inputs: open, high, low, close. The same patterns are offered by the entry Svecha with pattern = {1}."},
    {410, 418, "Regression parabolic, {1} bars",
     "A parabolic stop whose turns are decided by the sign of the {1}-bar regression slope of the closes before "
     "the bar: at a turn it starts three average true ranges from the close and then closes in on the extreme "
     "with an acceleration from 0.02 to 0.2. Up to bar 199 it is the close. Inputs: high, low, close. " ZT_PRICE_UNITS},
    {419, 419, "Kaufman adaptive moving average (KAMA) of the close",
     "Kaufman's adaptive average: an exponential average whose factor moves between 2/31 (noise) and 2/3 (a "
     "straight move) with the squared 50-bar efficiency ratio, from bar 101 on. Input: close. " ZT_PRICE_UNITS},
    {420, 420, "MESA adaptive moving average (MAMA) of the close",
     "Ehlers' MESA adaptive average: an exponential average whose factor, between 0.05 and 0.5, follows the "
     "rate of change of the Hilbert-transform phase of the close; it starts from 0 at bar 62 and is published "
     "from bar 100 on. Input: close. " ZT_PRICE_UNITS},
    {421, 429, "Jurik-style average of the close, {1} bars",
     "A low-lag adaptive average in the manner of the Jurik moving average, of length {1}: a volatility band "
     "sets the speed of a three-stage filter. Every value is computed afresh from the {2} bars before the "
     "current one, from bar 200 on. Input: close. " ZT_PRICE_UNITS},
    {430, 430, "Order code of the displaced 5-, 8- and 13-bar averages",
     "From bar 15 on, with the 5-, 8- and 13-bar simple averages of the close displaced by 3, 5 and 8 bars: 1 "
     "when the 5 lies above the 8, plus 2 when the 8 lies above the 13, plus 4 when the 5 lies above the 13. "
     "Input: close. Codes 0 to 7: 7 in a rising order, 0 in a falling one. The caption names 3, 8 and 13."},
    {431, 440, "Difference of the {1}- and {3}-bar simple averages",
     "The {1}-bar simple average of the close minus the {3}-bar one, from bar 15 on. Input: close. " ZT_SPREAD_UNITS
     " Positive while the short average lies above the long one (a rise)."},
    {441, 450, "Difference of the {1}- and {3}-bar exponential averages",
     "The {1}-bar exponential average of the close minus the {3}-bar one, from bar 15 on; 0 up to bar 50, "
     "where both carry the close. Input: close. " ZT_SPREAD_UNITS " Positive in a rise."},
    {451, 460, "Difference of the {1}- and {3}-bar weighted averages",
     "The {1}-bar linearly weighted average of the close minus the {3}-bar one, from bar 15 on. Input: "
     "close. " ZT_SPREAD_UNITS " Positive while the short average lies above the long one."},
};

// Texts of the named entries, in any order, because each is placed at the index of the
// kNamedEntries item with the same name. The {r}/{v} placeholders show the descriptor's current
// ranges and starting values, so a change to a ParameterSpec shows up here without editing the
// text. Parameter names written in backticks, such as `period`, are plain text and are not
// replaced.
const EntryText kEntries[] = {
    {"Srednee", "Srednee: simple moving average of the close",
     "The arithmetic mean of the closes of the last `period` bars, the current bar included; near the start "
     "the window holds the bars that exist. Input: close. In price units. period: {r1}, starting value {v1}; "
     "below 1 the result is 0. Numbers 0 to 8 are this average over 3 to 127 bars."},
    {"SredneeX", "SredneeX: exponential moving average of the close",
     "An exponential average with factor 2 / (period + 1), run over bars 0 to 50 unseen: those bars carry the "
     "raw closes, the average is published from bar 51 on. Input: close. In price units. period: {r1}, "
     "starting value {v1}. Numbers 9 to 17."},
    {"SredneeW", "SredneeW: weighted moving average of the close",
     "A linearly weighted mean of the last `period` closes, the current bar weighing most. Input: close. In "
     "price units. period: {r1}, starting value {v1}. Numbers 18 to 26."},
    {"TypPrice", "TypPrice: typical price",
     "(high + low + close) / 3 of every bar. Inputs: high, low, close. In price units. No parameters."},
    {"Rasmax", "Rasmax: mean true range of the 51 bars before",
     "The average true range (the greatest of high - low and the distances of high and low from the previous "
     "close) of the 51 bars before the current one, from bar 50 on. Inputs: high, low, close. In price units, "
     "0 or above. No parameters."},
    {"StochOsc", "StochOsc: slow stochastic %K",
     "The close's position in the high-low range of the last rangeLength bars; numerator and denominator each "
     "averaged over 3 bars, their ratio in percent averaged over averageLength bars. Inputs: high, low, close. "
     "About 0 to 100. rangeLength: {r1}, starting value {v1}; averageLength: {r2}, starting value {v2}. "
     "Numbers 65 to 71."},
    {"PCR", "PCR: price channel range",
     "(highest high - close) x 100 / (highest high - lowest low) over the last `period` bars, from bar "
     "`period` on: 0 at the channel's top, 100 at its bottom. Inputs: high, low, close. period: {r1}, starting "
     "value {v1}. Numbers 168 to 176."},
    {"WILL", "WILL: Williams %R over 14 bars",
     "100 x (highest high - close) / (highest high - lowest low) over 14 bars, from bar 100 on: 0 at the high, "
     "100 at the low (a positive scale). Inputs: high, low, close. No parameters. Number 201."},
    {"Osnovn", "Osnovn: main line, a blend of three stochastics",
     "The raw stochastics of 7, 14 and 28 bars weighted 1/4, 1/2 and 1, in percent, from bar 15 on. Inputs: "
     "high, low, close. Range 0 to 100. No parameters. Number 117."},
    {"Momentum", "Momentum: momentum of the close in per mille",
     "(close - close `period` bars ago) x 1000 / close `period` bars ago; 0 for the first `period` bars and "
     "where the earlier close is not positive. Input: close. In per mille; positive after a rise. period: "
     "{r1}, starting value {v1}. Numbers 44 to 50."},
    {"MACD", "MACD: moving average convergence-divergence line",
     "The fastPeriod-bar exponential average of the close minus the slowPeriod-bar one; 0 on bars 0 to 50 "
     "where both carry the close. Input: close. In price units around 0. fastPeriod: {r1}, starting value "
     "{v1}; slowPeriod: {r2}, starting value {v2}. Numbers 79 to 85 (3 against 8 to 127)."},
    {"RSI", "RSI: relative strength index",
     "Wilder's RSI: average rise / (average rise + average fall) in percent, the averages smoothed over "
     "`period` bars starting from zero at bar 0. Input: close. Range 0 to 100; above 70 overbought, below 30 "
     "oversold. period: {r1}, starting value {v1}. Numbers 51 to 53."},
    {"CCI", "CCI: commodity channel index",
     "The typical price minus its averageLength-bar simple average, divided by 0.015 times the "
     "deviationLength-bar average absolute distance, from bar 90 on. Inputs: high, low, close. Mostly -200 to "
     "+200. averageLength: {r1}, starting value {v1}; deviationLength: {r2}, starting value {v2}. Numbers 124 "
     "to 136."},
    {"CG", "CG: centre of gravity of the median price",
     "Minus the weighted sum of the median prices of the last `period` + 1 bars (oldest weighing most) divided "
     "by their plain sum, from bar `period` on. Inputs: high, low. A negative number of bars. period: {r1}, "
     "starting value {v1}. Numbers 238 to 246."},
    {"CGO", "CGO: centre of gravity oscillator",
     "As CG with the weights reversed (the current bar weighing most). Inputs: high, low. A negative number "
     "of bars. period: {r1}, starting value {v1}. Numbers 247 to 255."},
    {"AvgDirMov", "AvgDirMov: average directional movement",
     "|plus - minus| / (plus + minus) in percent of the exponentially smoothed directional movements (each "
     "divided by a true range), smoothed again over `period` bars. Inputs: high, low, close. Range 0 to 100; "
     "high in a strong trend. period: {r1}, starting value {v1}. Numbers 159 to 167."},
    {"DMI", "DMI: directional movement index",
     "The `period`-bar simple average of the rise of the high minus that of the fall of the low, each divided "
     "by the bar's range. Inputs: high, low. A signed ratio, mostly -1 to +1. period: {r1}, starting value "
     "{v1}. Numbers 186 to 194."},
    {"ADX", "ADX: directional spread of the bar",
     "|rise of the high - fall of the low| in percent of the bar's range, without averaging. Inputs: high, "
     "low. In percent, 0 or above. No parameters. Number 229."},
    {"PlusDM", "PlusDM: Wilder-smoothed plus directional movement",
     "Wilder's running sum of the plus directional movement, decayed by 1/period each bar; bars 0 to 99 read "
     "50 until written. Inputs: high, low. In price units. period: {r1}, starting value {v1}. Numbers 265 to "
     "273."},
    {"MinusDM", "MinusDM: Wilder-smoothed minus directional movement",
     "Wilder's running sum of the minus directional movement, decayed by 1/period each bar; bars 0 to 99 read "
     "50 until written. Inputs: high, low. In price units. period: {r1}, starting value {v1}. Numbers 274 to "
     "282."},
    {"Parabolic", "Parabolic: regression parabolic stop",
     "A parabolic stop whose turns follow the sign of the `period`-bar regression slope of the closes; the "
     "close up to bar 199. Inputs: high, low, close. In price units. period: {r1}, starting value {v1}. "
     "Numbers 410 to 418."},
    {"SAR", "SAR: parabolic stop and reverse",
     "Wilder's parabolic SAR with acceleration 0.02 to 0.2: below the price in a rise, above it in a fall. "
     "Inputs: high, low. In price units. No parameters. Number 222."},
    {"KAMA", "KAMA: Kaufman adaptive moving average",
     "An exponential average of the close whose factor follows the 50-bar efficiency ratio between 2/31 and "
     "2/3, from bar 101 on. Input: close. In price units. No parameters. Number 419."},
    {"MAMA", "MAMA: MESA adaptive moving average",
     "An exponential average of the close whose factor (0.05 to 0.5) follows the Hilbert phase rate, from bar "
     "100 on. Input: close. In price units. No parameters. Number 420."},
    {"Regress", "Regress: 14-bar linear regression line",
     "The value at the current bar of the least-squares line through the last 14 closes, from bar 50 on. "
     "Input: close. In price units. No parameters. Number 226."},
    {"TSF", "TSF: 14-bar time-series forecast",
     "The least-squares line through the last 14 closes extended one bar ahead, from bar 50 on. Input: close. "
     "In price units. No parameters. Number 395."},
    {"Prognoz", "Prognoz: weighted-average forecast minus the close",
     "The next close that would keep the `period` + 1-bar weighted average on its straight course, minus the "
     "current close, from bar `period` + 10 on. Input: close. In price units around 0. period: {r1}, starting "
     "value {v1}. Numbers 330 to 342."},
    {"UgolLog", "UgolLog: regression slope of the log-returns",
     "The 14-bar regression slope of ln(close / previous close) times 57.3, from bar 50 on. Input: close. Near "
     "0. No parameters. Number 352."},
    {"Svecha", "Svecha: candle pattern marks",
     "1 on the bars where the chosen candle pattern completes, 0 elsewhere. Inputs: open, high, low, close. "
     "pattern: {r1}, starting value {v1}; any number outside 1 .. 23 marks nothing. The patterns:\n{patterns}"},
    {"Trend", "Trend: slope angle of the close",
     "atan(10 x n x m) x 90 / 3.1415926 for the least-squares slope m of the closes of the last `period` + 1 "
     "bars, from bar 15 on. Input: close. In degrees, about -45 to +45. period: {r1}, starting value {v1}. "
     "Numbers 100 to 105."},
    {"TrendMode", "TrendMode: Hilbert instantaneous trend line",
     "The close averaged over its dominant cycle length, smoothed with weights 4, 3, 2, 1, from bar 100 on. "
     "Input: close. In price units. No parameters. Number 195."},
    {"Mediana", "Mediana: median of the closes before",
     "The median of the closes of the `period` bars before each bar (the bar itself excluded), from bar "
     "`period` on. Input: close. In price units. period: {r1}, starting value {v1}."},
    {"FishTrans", "FishTrans: Fisher transform of the median price",
     "The median price's place in its `period`-bar range, smoothed and passed through the Fisher transform, "
     "from bar 100 on. Inputs: high, low. Mostly -3 to +3. period: {r1}, starting value {v1}. Numbers 379 to "
     "387."},
    {"TSI", "TSI: true strength index",
     "The close's change exponentially averaged over momentumPeriod and then smoothingPeriod bars, divided by "
     "the same of its absolute value, from bar 100 on. Input: close. Range -1 to +1. momentumPeriod: {r1}, "
     "starting value {v1}; smoothingPeriod: {r2}, starting value {v2}. Numbers 388 to 391."},
    {"Volatil", "Volatil: spread volatility of the median price",
     "The sample variance across 5 x (length / 5 + 1) simple averages of the median price of periods 2, 5, 8, "
     "..., from bar 100 on. Inputs: high, low. In squared price units. length: {r1}, starting value {v1}. "
     "Numbers 392 and 393."},
    {"IAC", "IAC: accelerator oscillator",
     "The awesome oscillator of the median price (5-bar minus 34-bar mean) minus its 5-bar mean, from bar 50 "
     "on. Inputs: high, low. In price units around 0. No parameters. Number 394."},
    {"BrainTrend1", "BrainTrend1: first BrainTrend-1 line",
     "The high on bars that confirm a fall and the low on bars that confirm a rise (9-bar stochastic and a "
     "range filter), 0 elsewhere, from bar 200 on. Inputs: high, low, close. In price units or 0. No "
     "parameters. Number 300."},
    {"BrainTrend2", "BrainTrend2: second BrainTrend-1 line",
     "The second line of the same run as BrainTrend1: the low on bars confirming a fall, the high on bars "
     "confirming a rise, 0 elsewhere, from bar 200 on. Inputs: high, low, close. No parameters. Number 301."},
    {"JMA", "JMA: Jurik-style adaptive average",
     "A low-lag adaptive average of the close of the given length, each value computed afresh from the "
     "`window` bars before the bar, from bar 200 on. Input: close. In price units. length: {r1}, starting "
     "value {v1}; window: {r2}, starting value {v2}. Numbers 421 to 429 (window 300)."},
    {"WSO", "WSO: support and resistance oscillator",
     "The share, in percent, of the last six swing lows that the close has fallen below (written where six "
     "support levels exist), else of the six swing highs it has risen above. Inputs: high, low, close. 0 to "
     "100 in steps of 100/6. No parameters. Numbers 203 and 204 give the two lines apart."},
    {"ARoondMin", "ARoondMin: Aroon down",
     "100 x (period - bars since the lowest close of the last `period` bars) / period. Input: close. Range 0 "
     "to 100; 100 on a new low. period: {r1}, starting value {v1}. Number 209."},
    {"ARoondMax", "ARoondMax: Aroon up",
     "100 x (period - bars since the highest close of the last `period` bars) / period. Input: close. Range 0 "
     "to 100; 100 on a new high. period: {r1}, starting value {v1}. Number 210."},
    {"Keltner", "Keltner: Keltner centre line",
     "An exponential average of the typical price over `period` bars, seeded with the mean of the newest "
     "`period` bars. Inputs: high, low, close. In price units. period: {r1} and at most the bar count, "
     "starting value {v1}."},
    {"Ultima", "Ultima: ultimate oscillator",
     "Buying pressure over true range summed over 7, 14 and 28 bars, weighted 4, 2, 1, in percent, from bar "
     "50 on. Inputs: high, low, close. Range 0 to 100. No parameters. Number 213."},
    {"WPR", "WPR: Williams %R over 96 bars",
     "100 x (highest high - close) / (highest high - lowest low) over 96 bars, from bar 100 on. Inputs: high, "
     "low, close. Range 0 to 100. No parameters. Number 216."},
    {"WCLPrice", "WCLPrice: weighted close",
     "(high + low + 2 x close) / 4 of every bar. Inputs: high, low, close. In price units. No parameters."},
    {"DX", "DX: directional index",
     "Wilder's DX over 14 bars, |minus DI - plus DI| / (minus DI + plus DI) in percent, from bar 63 on. "
     "Inputs: high, low, close. Range 0 to 100. No parameters. Number 219."},
    {"Fractal", "Fractal: fractal signal codes",
     "Code 1 for a down fractal (a low below the two lows on each side), code 2 for an up fractal (a high above the "
     "two highs on each side), written two bars after the centre, from bar 5 on. Inputs: high, low. " ZT_CODES
     " No parameters. Number 283."},
    {"TrendTrigger", "TrendTrigger: trend trigger factor signal codes",
     "Code 1 where the T3-smoothed trend trigger factor reaches +100, code 2 where it reaches -100, from bar "
     "35 on. Inputs: high, low. " ZT_CODES " No parameters. Number 289."},
    {"Murash", "Murash: step-filter signal codes",
     "Three chained step filters on the close (steps of 1, 2 and 3 point sizes): code 2 when the last level's "
     "moves rise, code 1 when they fall, from bar 1 on. Input: close. " ZT_CODES " No parameters. Number 291."},
    {"ASCTrend", "ASCTrend: ASCTrend signal codes",
     "A Williams percent range of 3 + 2 x risk bars (4 after a large gap) as 100 - %R: code 2 (sell) when it "
     "falls below 33 - risk coming from above 67 + risk, code 1 (buy) in the mirror case, from bar 10 on. "
     "Inputs: high, low, close. " ZT_CODES " risk: {r1}, starting value {v1}. Numbers 292 to 299 (risk 1 to "
     "8)."},
};

#undef ZT_PRICE_UNITS
#undef ZT_SPREAD_UNITS
#undef ZT_CODES
#undef ZT_EMA_LEADIN

// Replaces every occurrence of key in text with value, scanning left to right. After each
// replacement the search resumes just past the inserted value, so an inserted value is never
// scanned again, and a value that contains key cannot cause a second expansion or an endless loop.
// Example: text "{1} to {1}", key "{1}", value "14". The hit at 0 gives "14 to {1}", the next
// search starts at 2 and finds 6, giving "14 to 14", and the search from 8 finds nothing.
void Replace(std::string& text, const char* key, const std::string& value) {
    // The key's length, taken once. Each replacement removes exactly that many characters at the
    // hit and inserts the whole value, whatever its length, so the text may grow or shrink.
    const std::size_t length = std::strlen(key);
    // A key that is absent makes the first find return npos, and the text is left as it was. This
    // is why FillNumber and FillEntry can apply every key to every pattern without first checking
    // which keys it holds.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
        text.replace(at, length, value);
    }
}

// Gives a parameter's accepted range in words for {r1}/{r2}, treating INT32_MIN and INT32_MAX as
// "no bound". Examples: minimum 1 with maximum INT32_MAX gives "from 1"; minimum INT32_MIN with
// maximum 50 gives "up to 50"; minimum 2 with maximum 200 gives "2 .. 200"; both at the extremes
// give "any value".
std::string RangeText(const ParameterSpec& spec) {
    // Tested first because a spec unbounded at both ends would otherwise match the next test and
    // read "from -2147483648".
    if (spec.minimum == INT32_MIN && spec.maximum == INT32_MAX) return "any value";
    // Reached only when the minimum is finite, so the minimum is printed as a plain number.
    if (spec.maximum == INT32_MAX) return "from " + std::to_string(spec.minimum);
    // Reached only when the maximum is finite and the minimum is not.
    if (spec.minimum == INT32_MIN) return "up to " + std::to_string(spec.maximum);
    // Both ends are bounded and printed as given. A spec whose minimum equals its maximum, say 5
    // and 5, reads "5 .. 5".
    return std::to_string(spec.minimum) + " .. " + std::to_string(spec.maximum);
}

// The built texts, held in four parallel lists. The number lists are indexed by catalogue number
// and sized kNumbers. The entry lists are indexed by position in kNamedEntries and sized
// kNamedEntryCount. A slot that no table text reaches holds an empty string.
struct Texts {
    // Filled once inside Table and never changed afterwards, so the c_str pointers that At hands
    // out stay valid for the rest of the program.
    std::vector<std::string> numberTitles, numberDescriptions, entryTitles, entryDescriptions;
};

// Turns a family pattern into the text of one number. The four recipe parameters are inserted
// first, then the candle pattern's name and rule, then the ASCTrend values, with the last two
// steps both derived from the first parameter. Keys missing from the pattern are simply not found,
// so one routine serves every family.
std::string FillNumber(const char* pattern, const Recipe& recipe) {
    // Works on a copy, so the literal in kFamilies stays untouched and can be filled again for the
    // next number of the same family.
    std::string text = pattern;
    // Static, so the key array is set up once rather than on each of the calls Table makes.
    static const char* const kKeys[4] = {"{1}", "{2}", "{3}", "{4}"};
    // k / 2 picks the kernel and k % 2 the parameter. k = 0 gives params[0][0] for {1}, k = 1
    // gives params[0][1] for {2}, k = 2 gives params[1][0] for {3}, and k = 3 gives params[1][1]
    // for {4}. All four are replaced for every number, whether or not the pattern names them.
    for (std::size_t k = 0; k < 4; ++k) Replace(text, kKeys[k], std::to_string(recipe.params[k / 2][k % 2]));
    // The first kernel's first parameter. For the candle families it selects the pattern, and for
    // the ASCTrend family it is the risk level from which the band limits are derived.
    const std::int32_t first = recipe.params[0][0];
    // Probing for "{pattern" catches both {pattern} and {patternrule}. A first parameter outside 1
    // .. 23 would index past kPatterns, so in that case both placeholders stay in the text as
    // written. Example: first = 5 inserts item 4, "gap down closing weak", together with its rule.
    if (text.find("{pattern") != std::string::npos && first >= 1 && first <= 23) {
        // The two keys differ right after "{pattern", so each call finds only its own key, and the
        // inserted rule holds no braces that a later call could match.
        Replace(text, "{patternrule}", kPatterns[first - 1].rule);
        // Inserts the short name, which in both candle families follows "Candle pattern {1}: " in
        // the title, already filled with the pattern number.
        Replace(text, "{pattern}", kPatterns[first - 1].name);
    }
    // Only the ASCTrend family (292 to 299) uses these keys. Its values follow from the risk level
    // r: x2 = 33 - r, x1 = 67 + r and p0 = 3 + 2r. Risk 3 gives 30, 70 and 9; risk 8 gives 25, 75
    // and 19. No range check is made on r here.
    if (text.find("{x") != std::string::npos || text.find("{p0}") != std::string::npos) {
        // The lower band limit falls as the risk rises; the family text reads it as the level the
        // value must drop below for a sell code.
        Replace(text, "{x2}", std::to_string(33 - first));
        // The upper band limit rises with the risk, mirroring x2 around 50: x1 + x2 is always 100
        // for any r.
        Replace(text, "{x1}", std::to_string(67 + first));
        // The default period grows by two bars per risk step, matching the "3 + 2 x risk bars"
        // stated in the ASCTrend entry text.
        Replace(text, "{p0}", std::to_string(3 + 2 * first));
    }
    return text;
}

// Turns an entry pattern into text from the entry's kernel descriptor. {v1}/{v2} become the
// starting values of parameters 0 and 1, and {r1}/{r2} become their ranges in words via RangeText.
// Example: a period with starting value 14 and range 1 to INT32_MAX turns "period: {r1}, starting
// value {v1}" into "period: from 1, starting value 14".
std::string FillEntry(const char* pattern, const KernelDescriptor& kernel) {
    // A copy again, so the literal in kEntries stays unchanged between the title and description
    // calls.
    std::string text = pattern;
    Replace(text, "{v1}", std::to_string(kernel.parameters[0].value));
    Replace(text, "{v2}", std::to_string(kernel.parameters[1].value));
    // Range texts go in after the values; none of the four keys is a prefix of another, so the
    // order of these four calls does not change the result.
    Replace(text, "{r1}", RangeText(kernel.parameters[0]));
    Replace(text, "{r2}", RangeText(kernel.parameters[1]));
    // Only the Svecha description holds {patterns}. The list is built here only when the text asks
    // for it, and it is inserted after the {v}/{r} keys, so its rules are never scanned for those
    // keys.
    if (text.find("{patterns}") != std::string::npos) {
        std::string list;
        // One line per pattern in table order, numbered from 1 to match the pattern parameter: "1,
        // nine-bar rising sequence: Nine consecutive closes ..." and so on up to 23.
        for (std::size_t k = 0; k < 23; ++k) {
            list += std::to_string(k + 1) + ", " + kPatterns[k].name + ": " + kPatterns[k].rule + "\n";
        }
        // Drops the newline after the last line so the text ends with pattern 23's rule. The loop
        // always adds 23 lines, so the list is never empty here.
        list.pop_back();
        // The placeholder follows "\n" in the Svecha text, so the inserted list starts on a line
        // of its own, and each pattern occupies one line.
        Replace(text, "{patterns}", list);
    }
    return text;
}

// Builds every text on first use and returns the same object afterwards. A function-local static
// is initialised exactly once, and C++ makes concurrent first callers wait for that
// initialisation, so the four getters may be called from several threads. Building reads
// RecipeTable() for each number and the kernel of each kNamedEntries item for each entry.
const Texts& Table() {
    // The lambda runs once, during the static's initialisation, and its result is then kept for
    // the life of the program.
    static const Texts texts = [] {
        Texts t;
        // Resizing first gives every number an empty string. That is what a number below kNumbers
        // keeps if no family's range covers it.
        t.numberTitles.resize(kNumbers);
        t.numberDescriptions.resize(kNumbers);
        for (const FamilyText& family : kFamilies) {
            // The bound n < kNumbers stops a range that runs past the catalogue from writing
            // beyond the resized vectors. If two families covered the same number, the later one
            // in kFamilies would overwrite the earlier.
            for (std::int32_t n = family.first; n <= family.last && n < kNumbers; ++n) {
                // Each number is filled from its own recipe, so a hypothetical number 44 whose
                // first parameter is 3 would read "Momentum of the close in per mille, 3 bars".
                const Recipe& recipe = RecipeTable()[static_cast<std::size_t>(n)];
                t.numberTitles[static_cast<std::size_t>(n)] = FillNumber(family.title, recipe);
                // Title and description are filled from the same recipe, so {1} reads the same in
                // both.
                t.numberDescriptions[static_cast<std::size_t>(n)] = FillNumber(family.description, recipe);
            }
        }
        // Entry slots are sized by kNamedEntryCount and start empty, so a named entry with no
        // EntryText returns empty texts rather than nullptr.
        t.entryTitles.resize(static_cast<std::size_t>(kNamedEntryCount));
        t.entryDescriptions.resize(static_cast<std::size_t>(kNamedEntryCount));
        // For each text, every named entry is scanned, and the text lands at whatever index its
        // name holds in kNamedEntries, so the order of kEntries does not matter. If two named
        // entries shared a name, both would get these texts. If two kEntries items shared a name,
        // the later one would win.
        for (const EntryText& entry : kEntries) {
            for (std::int32_t k = 0; k < kNamedEntryCount; ++k) {
                // strcmp compares the whole names, so "WILL" does not match "WILLx" or "WIL".
                if (std::strcmp(kNamedEntries[k].name, entry.name) != 0) continue;
                // Each entry's descriptor is passed by reference through kNamedEntries[k].kernel,
                // so the filled values reflect that descriptor as it stands when the texts are
                // first built.
                t.entryTitles[static_cast<std::size_t>(k)] = FillEntry(entry.title, *kNamedEntries[k].kernel);
                // Filled from the same descriptor as the title just above, so both texts show the
                // same starting values and ranges.
                t.entryDescriptions[static_cast<std::size_t>(k)] =
                    FillEntry(entry.description, *kNamedEntries[k].kernel);
            }
        }
        return t;
    }();
    // Returned by reference. The static object outlives every caller, and nothing writes to it
    // after construction.
    return texts;
}

// Bounds-checked lookup shared by the four getters. It returns nullptr for a negative index or one
// at or past the end, for example -1 or kNumbers for the number lists. A valid index whose slot
// was never filled returns "", not nullptr, so callers must treat empty and missing differently.
const char* At(const std::vector<std::string>& list, std::int32_t index) {
    // The negative test comes first, so the cast to size_t only ever sees values of 0 or more.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    // The pointer stays valid for the life of the program, because the static table is never
    // changed after it is built.
    return list[static_cast<std::size_t>(index)].c_str();
}

}  // namespace

// Title of a catalogue number, or nullptr when number lies outside 0 .. kNumbers - 1. The first
// call to any of these four functions builds every text at once.
const char* NumberTitle(std::int32_t number) { return At(Table().numberTitles, number); }
// Description of a catalogue number, with the same bounds and nullptr rule as NumberTitle; the
// text may span several sentences but holds no newline.
const char* NumberDescription(std::int32_t number) { return At(Table().numberDescriptions, number); }
// index is a position in kNamedEntries, not a catalogue number. Entries were matched to their
// texts by name when the table was built, so callers look them up by position.
const char* EntryTitle(std::int32_t index) { return At(Table().entryTitles, index); }
// Entry description by position in kNamedEntries. For Svecha it holds the 23-line pattern list
// after a newline, with no newline at the end.
const char* EntryDescription(std::int32_t index) { return At(Table().entryDescriptions, index); }

}  // namespace zentrik::catalogue
