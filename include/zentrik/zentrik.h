/*
 * zentrik: technical-analysis indicators over a caller's history of price bars.
 *
 * One public header for C and C++. Every entry is exported under its plain
 * (undecorated) name; on 32-bit Windows the entries use the stdcall
 * convention, everywhere else the platform's C convention.
 *
 * The build derives the list of exported symbols from the declarations
 * below (every line of the form "ZENTRIK_API <type> ZENTRIK_CALL <Name>("),
 * so this header is the one list of entries.
 *
 * Windows: define WIN32_LEAN_AND_MEAN before including <windows.h> in the
 * same unit; the full <windows.h> brings a macro DMI that clashes with the
 * entry of that name.
 *
 * Ownership: every array and record passed in belongs to the caller. The
 * library never keeps a pointer beyond the call.
 *
 * Threads: calls from several threads at once are safe, without locks on
 * the computing path: every call computes with its own point size and its
 * own arrays, and each quote import has its own field table. Two values stay
 * process-wide, with "the latest call wins": the point size of the latest
 * indicator call (readable by nothing in this header) and the working
 * directory recorded last, where Protokol writes.
 *
 * Floating point: every entry saves the caller's floating-point state (x87
 * control word and status flags, SSE control and status register), computes
 * with 64-bit x87 precision, round-to-nearest and all exceptions masked, and
 * restores the caller's state exactly before it returns. No signal handler is
 * installed and no trap can fire inside the library. The indicator entries
 * then report what the computation raised:
 *   a division by zero        -> ZENTRIK_EZeroDivide    (45)
 *   an invalid operation      -> ZENTRIK_EInvalidOp     (19)
 *   an overflow               -> ZENTRIK_EOverflow      (29)
 * checked in that order when several were raised; inexact results and
 * underflow are not reported. The result array keeps what was computed
 * (it may then hold infinities or not-a-number values).
 */
#ifndef ZENTRIK_ZENTRIK_H
#define ZENTRIK_ZENTRIK_H

/* Every declaration stays on one line, where the build reads the entries
 * and their argument sizes: the formatter leaves this header as it is. */
/* clang-format off */

#include <stddef.h>
#include <stdint.h>

/* The version of this header. The build refuses to configure when these
 * differ from the project version in CMakeLists.txt; ZentrikVersion() reports
 * the version of the library actually loaded. */
#define ZENTRIK_VERSION_MAJOR 1
#define ZENTRIK_VERSION_MINOR 0
#define ZENTRIK_VERSION_PATCH 0
#define ZENTRIK_VERSION "1.0.0"

#if defined(_WIN32) && !defined(_WIN64) && (defined(__i386__) || defined(_M_IX86))
#define ZENTRIK_CALL __stdcall
#else
#define ZENTRIK_CALL
#endif

#if defined(ZENTRIK_BUILDING_LIBRARY)
#if defined(_WIN32)
#define ZENTRIK_API __declspec(dllexport)
#else
#define ZENTRIK_API __attribute__((visibility("default")))
#endif
#else
#if defined(_WIN32) && !defined(ZENTRIK_STATIC)
#define ZENTRIK_API __declspec(dllimport)
#else
#define ZENTRIK_API
#endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------
 * Records
 * ------------------------------------------------------------------------ */

/* One price bar, 48 bytes. Note that the low comes before the high. */
typedef struct Bar {
    double time;     /* offset  0: days since 1899-12-30 00:00; fraction = time of day */
    double open;     /* offset  8 */
    double low;      /* offset 16 */
    double high;     /* offset 24 */
    double close;    /* offset 32 */
    int32_t volume;  /* offset 40: tick count */
    int32_t reserved;/* offset 44: never read or written by the library */
} Bar;

/* One trade of a mechanical trading system, 64 bytes. */
typedef struct Trade {
    double openTime;        /* offset  0 */
    double closeTime;       /* offset  8 */
    uint8_t closed;         /* offset 16: non-zero = counted */
    uint8_t unused17[7];    /* offset 17 */
    double openPrice;       /* offset 24 */
    double closePrice;      /* offset 32 */
    int32_t unused40;       /* offset 40 */
    int32_t direction;      /* offset 44: 1 = buy, anything else = sell */
    int32_t spread;         /* offset 48: costs in points */
    int32_t unused52;       /* offset 52 */
    double point;           /* offset 56: price step, e.g. 0.01 or 0.0001 */
} Trade;

/* Statistics of a trade list, 144 bytes, filled by KachestvoMTS. */
typedef struct TradeStats {
    double yearFactor;        /* offset   0 */
    int32_t tradeCount;       /* offset   8 */
    int32_t buyCount;         /* offset  12 */
    int32_t buyWins;          /* offset  16 */
    int32_t buyLosses;        /* offset  20 */
    double buyAverage;        /* offset  24 */
    int32_t sellCount;        /* offset  32 */
    int32_t sellWins;         /* offset  36 */
    int32_t sellLosses;       /* offset  40 */
    int32_t unused44;         /* offset  44: never written */
    double sellAverage;       /* offset  48 */
    double averageResult;     /* offset  56 */
    double profitFactor;      /* offset  64 */
    double maxDrawdown;       /* offset  72 */
    int32_t maxLossStreak;    /* offset  80 */
    int32_t unused84;         /* offset  84: never written */
    double grossProfit;       /* offset  88 */
    double grossLoss;         /* offset  96 */
    double meanToDeviation;   /* offset 104 */
    double runsZ;             /* offset 112 */
    double pessimisticReturn; /* offset 120 */
    double tStatistic;        /* offset 128 */
    double tConfidence;       /* offset 136 */
} TradeStats;

#if defined(__cplusplus)
#define ZENTRIK_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define ZENTRIK_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

ZENTRIK_STATIC_ASSERT(sizeof(Bar) == 48, "Bar is 48 bytes");
ZENTRIK_STATIC_ASSERT(offsetof(Bar, time) == 0, "Bar.time at 0");
ZENTRIK_STATIC_ASSERT(offsetof(Bar, open) == 8, "Bar.open at 8");
ZENTRIK_STATIC_ASSERT(offsetof(Bar, low) == 16, "Bar.low at 16");
ZENTRIK_STATIC_ASSERT(offsetof(Bar, high) == 24, "Bar.high at 24");
ZENTRIK_STATIC_ASSERT(offsetof(Bar, close) == 32, "Bar.close at 32");
ZENTRIK_STATIC_ASSERT(offsetof(Bar, volume) == 40, "Bar.volume at 40");
ZENTRIK_STATIC_ASSERT(offsetof(Bar, reserved) == 44, "Bar.reserved at 44");

ZENTRIK_STATIC_ASSERT(sizeof(Trade) == 64, "Trade is 64 bytes");
ZENTRIK_STATIC_ASSERT(offsetof(Trade, openTime) == 0, "Trade.openTime at 0");
ZENTRIK_STATIC_ASSERT(offsetof(Trade, closeTime) == 8, "Trade.closeTime at 8");
ZENTRIK_STATIC_ASSERT(offsetof(Trade, closed) == 16, "Trade.closed at 16");
ZENTRIK_STATIC_ASSERT(offsetof(Trade, openPrice) == 24, "Trade.openPrice at 24");
ZENTRIK_STATIC_ASSERT(offsetof(Trade, closePrice) == 32, "Trade.closePrice at 32");
ZENTRIK_STATIC_ASSERT(offsetof(Trade, direction) == 44, "Trade.direction at 44");
ZENTRIK_STATIC_ASSERT(offsetof(Trade, spread) == 48, "Trade.spread at 48");
ZENTRIK_STATIC_ASSERT(offsetof(Trade, point) == 56, "Trade.point at 56");

ZENTRIK_STATIC_ASSERT(sizeof(TradeStats) == 144, "TradeStats is 144 bytes");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, yearFactor) == 0, "yearFactor at 0");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, tradeCount) == 8, "tradeCount at 8");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, buyCount) == 12, "buyCount at 12");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, buyWins) == 16, "buyWins at 16");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, buyLosses) == 20, "buyLosses at 20");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, buyAverage) == 24, "buyAverage at 24");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, sellCount) == 32, "sellCount at 32");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, sellWins) == 36, "sellWins at 36");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, sellLosses) == 40, "sellLosses at 40");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, sellAverage) == 48, "sellAverage at 48");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, averageResult) == 56, "averageResult at 56");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, profitFactor) == 64, "profitFactor at 64");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, maxDrawdown) == 72, "maxDrawdown at 72");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, maxLossStreak) == 80, "maxLossStreak at 80");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, grossProfit) == 88, "grossProfit at 88");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, grossLoss) == 96, "grossLoss at 96");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, meanToDeviation) == 104, "meanToDeviation at 104");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, runsZ) == 112, "runsZ at 112");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, pessimisticReturn) == 120, "pessimisticReturn at 120");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, tStatistic) == 128, "tStatistic at 128");
ZENTRIK_STATIC_ASSERT(offsetof(TradeStats, tConfidence) == 136, "tConfidence at 136");

/* ------------------------------------------------------------------------
 * Status codes of the indicator entries
 *
 * 0 is success. 2 to 45 name the kind of failure (the code is the kind's
 * position in this list plus 2), 46 any other failure.
 *
 * Calls the library refuses before touching any memory:
 *   a null result or bars pointer      -> ZENTRIK_EAccessViolation (3)
 *   a count below 1                    -> ZENTRIK_ERangeError      (34)
 *   a parameter that would make a kernel reach outside the arrays (for
 *   instance a negative period)         -> ZENTRIK_ERangeError      (34)
 * Allocation failure                   -> ZENTRIK_EOutOfMemory     (27)
 * ------------------------------------------------------------------------ */
enum ZentrikStatus {
    ZENTRIK_OK = 0,
    ZENTRIK_EAbort = 2,
    ZENTRIK_EAccessViolation = 3,
    ZENTRIK_EBitsError = 4,
    ZENTRIK_EClassNotFound = 5,
    ZENTRIK_EControlC = 6,
    ZENTRIK_EConvertError = 7,
    ZENTRIK_EDivByZero = 8,
    ZENTRIK_EExternalException = 9,
    ZENTRIK_EFCreateError = 10,
    ZENTRIK_EFOpenError = 11,
    ZENTRIK_EInOutError = 12,
    ZENTRIK_EIntError = 13,
    ZENTRIK_EIntOverflow = 14,
    ZENTRIK_EInvalidCast = 15,
    ZENTRIK_EInvalidGraphic = 16,
    ZENTRIK_EInvalidGraphicOperation = 17,
    ZENTRIK_EInvalidImage = 18,
    ZENTRIK_EInvalidOp = 19,
    ZENTRIK_EInvalidOperation = 20,
    ZENTRIK_EInvalidPointer = 21,
    ZENTRIK_EListError = 22,
    ZENTRIK_EMathError = 23,
    ZENTRIK_EMenuError = 24,
    ZENTRIK_EMethodNotFound = 25,
    ZENTRIK_EOpenError = 26,
    ZENTRIK_EOutOfMemory = 27,
    ZENTRIK_EOutOfResources = 28,
    ZENTRIK_EOverflow = 29,
    ZENTRIK_EPrinter = 30,
    ZENTRIK_EPrivilege = 31,
    ZENTRIK_EPropReadOnly = 32,
    ZENTRIK_EPropWriteOnly = 33,
    ZENTRIK_ERangeError = 34,
    ZENTRIK_EReadError = 35,
    ZENTRIK_EResNotFound = 36,
    ZENTRIK_EStackOverflow = 37,
    ZENTRIK_EStreamError = 38,
    ZENTRIK_EStringListError = 39,
    ZENTRIK_EThread = 40,
    ZENTRIK_EUnderflow = 41,
    ZENTRIK_EVariantError = 42,
    ZENTRIK_EWriteError = 43,
    ZENTRIK_EFileError = 44,
    ZENTRIK_EZeroDivide = 45,
    ZENTRIK_EOther = 46
};

/* Number of catalogue entries reachable through Indikator (0 .. 460). */
#define ZENTRIK_CATALOGUE_SIZE 461

/* Bars that HistoryKotCSV / HistoryKotPRN store at most (their callers'
 * arrays have no stated size; the demo viewer holds this many). */
#define ZENTRIK_HISTORY_CAPACITY 1101

/* ------------------------------------------------------------------------
 * Indicator entries
 *
 * Every indicator entry records the current working directory, sets the
 * library's point size from the close of bar count / 3 (0.01 when it is at
 * least 30, else 0.0001), clears result[0 .. count-1] to 0.0 and then fills
 * the bars that its indicator defines. Returns a status code above.
 *
 * Parameters: every value is accepted and behaves as the indicator defines
 * (windows are clipped at bar 0; a length below 1 is an empty window, which
 * may give a floating-point fault status), except these, which return
 * ZENTRIK_ERangeError before anything is computed (EntryInfo below gives
 * every entry's accepted ranges). PCR, Momentum, CG, CGO and Prognoz leave
 * the result array untouched then; the others clear it to 0.0.
 * Accepted values of those (a build test checks this table against the
 * library's own):
 *   PCR, Momentum, CG, CGO    period >= 0
 *   Prognoz                   0 <= period <= 2147483637
 *   Mediana, FishTrans        period >= 1
 *   Volatil                   0 <= length <= 299
 *   JMA                       length >= 1, window >= 1
 *   ARoondMin, ARoondMax      period >= 1
 *   Keltner                   1 <= period <= count
 *   ASCTrend                  0 <= risk <= 32
 * Large periods are safe but cost count x period operations where the
 * indicator sums each window afresh.
 * ------------------------------------------------------------------------ */

/* Catalogue: indicator `number` (0 .. 460). Any other number: status 0 and
 * an all-zero result. */
ZENTRIK_API int32_t ZENTRIK_CALL Indikator(int32_t number, double *result, int32_t count, const Bar *bars);

/* Catalogue numbers numbers[0 .. k-1] over one history: the result of
 * numbers[j] goes to results[j * count .. j * count + count - 1] and is, bit
 * for bit, what Indikator(numbers[j], ...) writes; statuses[j] (when
 * statuses is not NULL) receives its status. The history's columns are
 * filled once, a kernel run that several numbers share runs once, and the
 * numbers are spread over `threads` threads (values below 1 count as 1, at
 * most ZENTRIK_BATCH_MAX_THREADS). Returns 0 when every number succeeded,
 * else the first failing number's status; 3 for a null numbers, results or bars and 34 for a count
 * or k below 1, both before anything is touched. Working memory besides the
 * caller's arrays: the history's columns, at most 64 MiB of kernel runs kept
 * for sharing (all threads together; past that they are computed again),
 * and per thread its working series and the scratch blocks any thread keeps
 * (up to 64 MiB). */
#define ZENTRIK_BATCH_MAX_THREADS 64
ZENTRIK_API int32_t ZENTRIK_CALL IndikatorBatch(const int32_t *numbers, int32_t k, double *results, int32_t count, const Bar *bars, int32_t threads, int32_t *statuses);

/* Simple, exponential and weighted moving averages of the closes. */
ZENTRIK_API int32_t ZENTRIK_CALL Srednee(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL SredneeX(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL SredneeW(double *result, int32_t count, const Bar *bars, int32_t period);

/* Price helpers, range and momentum oscillators. */
ZENTRIK_API int32_t ZENTRIK_CALL TypPrice(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL Rasmax(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL StochOsc(double *result, int32_t count, const Bar *bars, int32_t rangeLength, int32_t averageLength);
ZENTRIK_API int32_t ZENTRIK_CALL PCR(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL WILL(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL Osnovn(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL Momentum(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL MACD(double *result, int32_t count, const Bar *bars, int32_t fastPeriod, int32_t slowPeriod);
ZENTRIK_API int32_t ZENTRIK_CALL RSI(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL CCI(double *result, int32_t count, const Bar *bars, int32_t averageLength, int32_t deviationLength);
ZENTRIK_API int32_t ZENTRIK_CALL CG(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL CGO(double *result, int32_t count, const Bar *bars, int32_t period);

/* Directional movement, parabolic and stop lines. */
ZENTRIK_API int32_t ZENTRIK_CALL AvgDirMov(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL DMI(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL ADX(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL PlusDM(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL MinusDM(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL Parabolic(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL SAR(double *result, int32_t count, const Bar *bars);

/* Adaptive averages, regression and forecast. */
ZENTRIK_API int32_t ZENTRIK_CALL KAMA(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL MAMA(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL Regress(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL TSF(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL Prognoz(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL UgolLog(double *result, int32_t count, const Bar *bars);

/* Candle patterns and trend lines. */
ZENTRIK_API int32_t ZENTRIK_CALL Svecha(double *result, int32_t count, const Bar *bars, int32_t pattern);
ZENTRIK_API int32_t ZENTRIK_CALL Trend(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL TrendMode(double *result, int32_t count, const Bar *bars);

/* Window statistics and normalising transforms. Mediana: the median of the
 * closes of the `period` bars before each bar, from bar `period` on.
 * FishTrans: Fisher transform of the median price within its `period`-bar
 * range. TSI: true strength index of the closes, -1 .. 1. Volatil: variance
 * of 5 * (length / 5 + 1) simple averages of the median price. IAC:
 * accelerator oscillator of the median price. */
ZENTRIK_API int32_t ZENTRIK_CALL Mediana(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL FishTrans(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL TSI(double *result, int32_t count, const Bar *bars, int32_t momentumPeriod, int32_t smoothingPeriod);
ZENTRIK_API int32_t ZENTRIK_CALL Volatil(double *result, int32_t count, const Bar *bars, int32_t length);
ZENTRIK_API int32_t ZENTRIK_CALL IAC(double *result, int32_t count, const Bar *bars);

/* BrainTrend-1 trend lines from bar 200 on: the first line (BrainTrend1) and
 * the second (BrainTrend2) of one run. */
ZENTRIK_API int32_t ZENTRIK_CALL BrainTrend1(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL BrainTrend2(double *result, int32_t count, const Bar *bars);

/* Jurik-style average (length, and the window of bars each value is
 * computed from), support/resistance oscillator, Aroon lines, Keltner line,
 * ultimate oscillator and Williams' range over 96 bars. */
ZENTRIK_API int32_t ZENTRIK_CALL JMA(double *result, int32_t count, const Bar *bars, int32_t length, int32_t window);
ZENTRIK_API int32_t ZENTRIK_CALL WSO(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL ARoondMin(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL ARoondMax(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL Keltner(double *result, int32_t count, const Bar *bars, int32_t period);
ZENTRIK_API int32_t ZENTRIK_CALL Ultima(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL WPR(double *result, int32_t count, const Bar *bars);

/* Weighted close and the DX index. */
ZENTRIK_API int32_t ZENTRIK_CALL WCLPrice(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL DX(double *result, int32_t count, const Bar *bars);

/* Signal systems: 0.0 for no signal, 1.0 or 2.0 for the system's two kinds
 * of signal. Murash works in steps of the point size; ASCTrend takes a risk
 * level. */
ZENTRIK_API int32_t ZENTRIK_CALL Fractal(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL TrendTrigger(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL Murash(double *result, int32_t count, const Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL ASCTrend(double *result, int32_t count, const Bar *bars, int32_t risk);

/* ------------------------------------------------------------------------
 * Metadata: what every catalogue number and every named entry computes
 *
 * The texts are the library's own and live as long as the library is
 * loaded. firstBar is the first bar whose value the indicator defines on a
 * history of `count` bars with the given parameters; bars before it read
 * 0.0 (or a lead-in the indicator documents); it equals count when the
 * history is too short for any value. The first bar whose value is the
 * indicator's own (stableFrom) is in ZentrikIndicatorInfo2 below.
 * ------------------------------------------------------------------------ */

/* Bar fields an indicator reads. */
#define ZENTRIK_INPUT_OPEN 1u
#define ZENTRIK_INPUT_HIGH 2u
#define ZENTRIK_INPUT_LOW 4u
#define ZENTRIK_INPUT_CLOSE 8u
#define ZENTRIK_INPUT_TIME 16u

typedef struct ZentrikParameterInfo {
    const char *name;  /* "period", "fastPeriod", ... (an ASCII identifier) */
    int32_t minimum;   /* accepted range, inclusive: a named entry returns */
    int32_t maximum;   /* ZENTRIK_ERangeError for any other value          */
    int32_t value;     /* the value the catalogue passes, or a starting value for a named entry */
} ZentrikParameterInfo;

typedef struct ZentrikIndicatorInfo {
    const char *name;      /* the named entry ("Srednee"), or "Indikator" for a catalogue number */
    const char *caption;   /* UTF-8; for a catalogue number the viewer's text ("0 - ...") */
    const char *kernel;    /* the kernel it runs ("SimpleAverage"; two joined by ", ") */
    int32_t number;        /* the catalogue number, or -1 for a named entry */
    uint32_t inputs;       /* ZENTRIK_INPUT_* bits */
    int32_t parameterCount;/* 0, 1 or 2 */
    ZentrikParameterInfo parameters[2];
    int32_t firstBar;      /* see above */
} ZentrikIndicatorInfo;

/* Catalogue numbers: 461. */
ZENTRIK_API int32_t ZENTRIK_CALL IndikatorCount(void);
/* Fills *info for catalogue number `number` on `count` bars. Returns 0, 3
 * (ZENTRIK_EAccessViolation) for a null info, 34 (ZENTRIK_ERangeError) for
 * a number outside 0 .. 460 or a count below 1. The parameters are those the
 * catalogue passes to the (last) kernel. */
ZENTRIK_API int32_t ZENTRIK_CALL IndikatorInfo(int32_t number, int32_t count, ZentrikIndicatorInfo *info);
/* Named indicator entries. */
ZENTRIK_API int32_t ZENTRIK_CALL EntryCount(void);
/* Fills *info for named entry `index` (0 .. EntryCount() - 1) on `count`
 * bars with `parameters` (parameterCount values; NULL takes each
 * parameter's `value`). Returns 0, 3 or 34 as IndikatorInfo; 34 also for
 * parameters outside their ranges (info is then filled with firstBar =
 * count). The ranges are those accepted on `count` bars (Keltner's period
 * at most count). */
ZENTRIK_API int32_t ZENTRIK_CALL EntryInfo(int32_t index, int32_t count, const int32_t *parameters, ZentrikIndicatorInfo *info);
/* The index of the named entry `name` (exact, case-sensitive), or -1. */
ZENTRIK_API int32_t ZENTRIK_CALL EntryIndex(const char *name);

/* The metadata with its English texts. ZentrikIndicatorInfo2 holds a whole
 * ZentrikIndicatorInfo followed by appended fields; later versions of this
 * header only append. The caller passes the size of its own structure
 * (sizeof(ZentrikIndicatorInfo2)) as infoSize and the library writes exactly
 * that many bytes, no more: a program built with an older header keeps
 * working with a newer library, and the fields it does not know stay
 * unwritten. infoSize below sizeof(ZentrikIndicatorInfo) returns 34
 * (ZENTRIK_ERangeError) without writing; otherwise the statuses are those of
 * IndikatorInfo and EntryInfo. IndikatorInfo and EntryInfo themselves are
 * unchanged. */
typedef struct ZentrikIndicatorInfo2 {
    ZentrikIndicatorInfo info; /* as IndikatorInfo / EntryInfo fill it */
    const char *title;         /* English title, one line, unique among all numbers and entries */
    const char *description;   /* English description: what it measures, formula in words, inputs,
                                  unit and usual range, sign convention, parameters (UTF-8, may hold
                                  line breaks) */
    /* Appended after the texts: */
    int32_t stableFrom;        /* the first bar whose value is the indicator's own on a history of `count`
                                  bars: no carried price, zero fill or window reaching before bar 0, no
                                  stage whose input is still warming up (a value there and later reads no
                                  bar more than stableFrom bars back); at least firstBar, count when no
                                  bar is. Each kernel states it as a rule of its parameters; a number
                                  combines its stages (a stage reading another's output adds its own
                                  figure to the input's; a change adds one bar) */
    int32_t stableIsApproximate; /* 1 when a recursion takes part (exponential, Wilder, adaptive, Jurik-style
                                  averages) or a path-dependent state (stops, trend systems, signal codes):
                                  the value never forgets its start exactly; stableFrom is then where the
                                  start's weight has fallen to 2^-30 of the value (per-bar decay r: the
                                  smallest k with r^k <= 2^-30 after the recursion's first bar), or for an
                                  adaptive factor or a state a bound its tests reach. 0: from stableFrom
                                  on the value is exactly the same whatever came earlier */
} ZentrikIndicatorInfo2;

ZENTRIK_API int32_t ZENTRIK_CALL IndikatorInfo2(int32_t number, int32_t count, ZentrikIndicatorInfo2 *info, int32_t infoSize);
ZENTRIK_API int32_t ZENTRIK_CALL EntryInfo2(int32_t index, int32_t count, const int32_t *parameters, ZentrikIndicatorInfo2 *info, int32_t infoSize);

/* ------------------------------------------------------------------------
 * Quote files
 * ------------------------------------------------------------------------ */

/* Load a CSV (2009.01.02,08:00,o,h,l,c,v) or PRN (header line, then
 * 20090102,0800,o,h,l,c,v) quote history into bars[], each price through
 * Okrug(price, digits): rounded to `digits` decimals (0 .. 5; any other
 * value leaves it unrounded), and 0.0 beyond +-1e8 whatever the digits.
 * A UTF-8 byte-order mark at the start of the file is skipped.
 * Stores at most ZENTRIK_HISTORY_CAPACITY bars. Returns 0 when the file is
 * missing or unreadable (also for a null fileName or bars), 1 after a
 * completed load, also when it stored no bar.
 * Records are whitespace-separated (LF or CR LF lines); a record keeps its
 * first 1175 characters, the text after each comma its first 255, and the
 * fields after the 30th are dropped. Loading ends at the first record whose
 * first character is not a digit. A record with a bad date or time (month,
 * day, hour, minute out of range, year outside 1 .. 9999, a part that is not
 * its two or four digits) is skipped, as is a record whose time equals that
 * of the bar stored just before. Missing fields read as empty, a price or
 * volume that is not a number as 0; the volume is cut to its integer part
 * and saturated to the int32_t range. fileName goes to fopen unchanged. */
ZENTRIK_API int32_t ZENTRIK_CALL HistoryKotCSV(const char *fileName, int32_t digits, Bar *bars);
ZENTRIK_API int32_t ZENTRIK_CALL HistoryKotPRN(const char *fileName, int32_t digits, Bar *bars);

/* As above with the caller's capacity: returns the number of bars stored
 * (loading stops when it reaches capacity; bars is not touched beyond it),
 * or -1 when the file cannot be read, fileName is null, capacity < 0, or
 * bars is null with capacity > 0 (nothing is written then). bars may be
 * null when capacity is 0. */
ZENTRIK_API int32_t ZENTRIK_CALL HistoryKotCSVEx(const char *fileName, int32_t digits, Bar *bars, int32_t capacity);
ZENTRIK_API int32_t ZENTRIK_CALL HistoryKotPRNEx(const char *fileName, int32_t digits, Bar *bars, int32_t capacity);

/* Round to `digits` decimals (0 .. 5), halves away from zero, computed in
 * 64-bit extended precision. 0, not-a-number and values beyond +-1e8 give
 * 0.0 whatever the digits (the infinities too); otherwise digits outside
 * 0 .. 5 return the value unchanged. */
ZENTRIK_API double ZENTRIK_CALL Okrug(double value, int32_t digits);

/* Pair names: "USDJPY" <-> "USD/JPY". Write the zero-terminated result to
 * out (truncated to fit, always terminated when outSize > 0) and return its
 * full length, as snprintf does. A null name reads as empty; with a null out
 * or outSize <= 0 nothing is written. KotSlesh keeps a name that has a "/"
 * and otherwise gives characters 1-3, "/", 4-6; KotNoSlesh keeps a name
 * without "/" and otherwise gives characters 1-3 and 5-7. A character is a
 * byte: a name in UTF-8 with letters of more than one byte is cut inside
 * them (pair names are ASCII). The cut to outSize - 1 is by bytes too. */
ZENTRIK_API int32_t ZENTRIK_CALL KotSlesh(const char *name, char *out, int32_t outSize);
ZENTRIK_API int32_t ZENTRIK_CALL KotNoSlesh(const char *name, char *out, int32_t outSize);

/* Append "text DD.MM.YY HH:MM:SS " to protokol.dat in the working directory
 * recorded last (the process's current directory before any recording).
 * Local time; a null text writes an empty text; a journal that cannot be
 * opened loses the line without failing the call. */
ZENTRIK_API void ZENTRIK_CALL Protokol(const char *text);

/* ------------------------------------------------------------------------
 * Trading-system evaluation and spreadsheet export
 * ------------------------------------------------------------------------ */

/* Statistics of the trades with closed != 0, results in tenths of a point
 * after costs. Writes tradeCount; with more than 5 counted trades also every
 * other field (unused44 and unused84 never): 0 where a quotient has nothing
 * to divide by, yearFactor 0 for a zero time span, tStatistic t rounded to
 * 2 decimals, tConfidence the two-sided Student probability of the unrounded
 * t. A null pointer or a negative count writes nothing; when the working
 * memory cannot be allocated only tradeCount = 0 is written. */
ZENTRIK_API void ZENTRIK_CALL KachestvoMTS(const Trade *trades, int32_t count, TradeStats *stats);

/* Writes table[i][j] to row i + 1, column j + 1 of the one worksheet
 * "Экспорт данных" (UTF-8) of a new .xlsx workbook at path, replacing a file
 * of that name. Each cell holds the value of its text with 15 significant
 * digits (0.1, 1E-6); not-a-number and the infinities are the texts "NAN",
 * "INF", "-INF" (as is "1.79769313486232E308", beyond the double range).
 * 0 rows or columns give a workbook without cells. Returns ZENTRIK_OK, or
 * one of these, leaving no file behind that the call created:
 *   a null path, a null table with rows > 0,
 *   a null row pointer                   -> ZENTRIK_EAccessViolation (3)
 *   negative rows or columns, more than
 *   1048576 rows or 16384 columns        -> ZENTRIK_ERangeError      (34)
 *   a path that cannot be created        -> ZENTRIK_EFCreateError    (10)
 *   a build without the workbook writer  -> ZENTRIK_EClassNotFound   (5)
 *   failed allocation                    -> ZENTRIK_EOutOfMemory     (27)
 *   any other failure while writing      -> ZENTRIK_EWriteError      (43) */
ZENTRIK_API int32_t ZENTRIK_CALL ToExcelFile(const double *const *table, int32_t rows, int32_t columns, const char *path);
/* Windows: hands the table to the spreadsheet application by automation.
 * Elsewhere: writes it as ToExcelFile does to a new file
 * "zentrik-YYYYMMDD-HHMMSS.xlsx" (local time; "-2", "-3" ... appended rather
 * than replacing a file) in the working directory recorded last (else the
 * current directory) and, when $DISPLAY or $WAYLAND_DISPLAY is set, starts
 * xdg-open on it without waiting. Never fails the caller: a table that
 * ToExcelFile refuses, or any failure, leaves no file and opens nothing. */
ZENTRIK_API void ZENTRIK_CALL ToExcel(const double *const *table, int32_t rows, int32_t columns);

/* ------------------------------------------------------------------------
 * Version
 * ------------------------------------------------------------------------ */

/* The version of the loaded library as major * 10000 + minor * 100 + patch
 * (1.0.0 is 10000). A program built with this header may compare it with
 * ZENTRIK_VERSION_MAJOR: the shared library keeps its major version in its
 * file name (libzentrik.so.1). */
ZENTRIK_API int32_t ZENTRIK_CALL ZentrikVersion(void);

/* ------------------------------------------------------------------------
 * Working memory
 * ------------------------------------------------------------------------ */

/* The entries take their working memory from a store kept per thread: a
 * thread keeps up to 64 MiB of the memory its calls freed and reuses it in
 * its next calls, and gives it back when it ends. ZentrikReleaseMemory gives
 * back what the calling thread keeps now, for a long-lived thread that has
 * finished its calls; later calls on it simply allocate again. Results never
 * depend on it. */
ZENTRIK_API void ZENTRIK_CALL ZentrikReleaseMemory(void);

/* ------------------------------------------------------------------------
 * Checked quote import, bar times and the worksheet name (for tools)
 * ------------------------------------------------------------------------ */

/* Why ZentrikCheckQuotes stopped. */
#define ZENTRIK_QUOTES_END 0       /* every record was read */
#define ZENTRIK_QUOTES_FULL 1      /* a record followed when the capacity was reached */
#define ZENTRIK_QUOTES_NOT_A_DATE 2/* a record whose first character is not a digit (a header, text) */

typedef struct ZentrikQuoteCheck {
    int32_t stored;        /* bars stored in bars[0 .. stored-1] */
    int32_t stop;          /* ZENTRIK_QUOTES_* */
    int64_t stopLine;      /* line (from 1) of the record at which loading stopped; 0 at the end */
    int64_t malformed;     /* malformed fields in the records read: a date or time that is not one
                              (the record is skipped), a price or volume that is not a number
                              (it reads as 0) */
    int64_t line;          /* line of the first malformed field, 0 when there is none */
    int32_t field;         /* its field: 1 date, 2 time, 3 open, 4 high, 5 low, 6 close, 7 volume */
    int32_t reserved;
    const char *fieldName; /* "date", "time", "open", "high", "low", "close", "volume"; "" for none */
    char text[64];         /* its text (the first 63 bytes), zero-terminated; "" for a missing field */
} ZentrikQuoteCheck;

/* The quote import of HistoryKotCSVEx (prn = 0) or HistoryKotPRNEx
 * (prn != 0) over `length` bytes of text in memory, storing exactly the same
 * bars, and reporting in *check what it stored, where it stopped and the
 * fields it could not read. Returns ZENTRIK_OK; ZENTRIK_EAccessViolation (3)
 * for a null check, a null text with length > 0 or null bars with
 * capacity > 0; ZENTRIK_ERangeError (34) for a negative length or capacity;
 * ZENTRIK_EOutOfMemory (27). */
ZENTRIK_API int32_t ZENTRIK_CALL ZentrikCheckQuotes(const char *text, int32_t length, int32_t prn, int32_t digits, Bar *bars, int32_t capacity, ZentrikQuoteCheck *check);

/* The bar time (days since 1899-12-30 plus the time of day) of a date and
 * time as the quote import reads them: "2009.01.02" and "08:00" (prn = 0)
 * or "20090102" and "0800" (prn != 0). Returns ZENTRIK_OK; 3 for a null
 * pointer; 34, leaving *barTime, when they are not a valid date and time. */
ZENTRIK_API int32_t ZENTRIK_CALL ZentrikBarTime(const char *date, const char *time, int32_t prn, double *barTime);

/* "YYYY.MM.DD HH:MM" of a bar time, the time of day rounded to the minute,
 * written to out as KotSlesh writes; returns its length (16), or -1 (out
 * receives "") when barTime is not finite or lies outside the years
 * 1 .. 9999. */
ZENTRIK_API int32_t ZENTRIK_CALL ZentrikBarTimeText(double barTime, char *out, int32_t outSize);

/* The name of the worksheet that ToExcelFile writes (UTF-8). */
ZENTRIK_API const char * ZENTRIK_CALL ZentrikSheetName(void);

/* ------------------------------------------------------------------------
 * Many histories, many parameter sets
 *
 * One indicator over k histories, or one named entry over k parameter sets
 * of one history, in one call. Each item's result and status are, bit for
 * bit, those of its own single call (statuses[i], when statuses is not
 * NULL, receives item i's status). Items are spread over `threads` threads
 * (values below 1 count as 1, at most 64); within a thread the recurrences
 * of several items run interleaved. Each returns 0 when every item
 * succeeded, else the first failing item's status; 3 for a null array
 * argument and 34 for k below 1 (or a bad index or count), both before
 * anything is touched.
 * ------------------------------------------------------------------------ */

/* Catalogue number `number` over histories h = 0 .. k-1: bars[h][0 ..
 * counts[h]-1] into results[h][0 .. counts[h]-1], as Indikator(number,
 * results[h], counts[h], bars[h]) (a null bars[h] or results[h] gives that
 * history status 3, a count below 1 status 34). */
ZENTRIK_API int32_t ZENTRIK_CALL IndikatorMany(int32_t number, int32_t k, const Bar* const* bars, const int32_t* counts, double* const* results, int32_t threads, int32_t* statuses);
/* Named entry `index` (EntryIndex) with `parameters` (its parameterCount
 * values; NULL takes each parameter's value) over k histories, as
 * IndikatorMany; an index outside 0 .. EntryCount() - 1 returns 34. */
ZENTRIK_API int32_t ZENTRIK_CALL EntryMany(int32_t index, const int32_t* parameters, int32_t k, const Bar* const* bars, const int32_t* counts, double* const* results, int32_t threads, int32_t* statuses);
/* Named entry `index` over one history for k parameter sets: set j is
 * parameters[2 * j], parameters[2 * j + 1] (the second is ignored by
 * entries with one parameter, both by entries without), its result goes to
 * results[j * count .. j * count + count - 1]. */
ZENTRIK_API int32_t ZENTRIK_CALL EntryGrid(int32_t index, int32_t k, const int32_t* parameters, double* results, int32_t count, const Bar* bars, int32_t threads, int32_t* statuses);

#ifdef __cplusplus
}
#endif

/* clang-format on */

#endif /* ZENTRIK_ZENTRIK_H */
