// The catalogue of Indikator: one recipe per number 0 .. 460.
//
// To find number a: search library/catalogue/Recipes.cpp for a. Its row names
// the descriptor of the kernel it runs (library/kernels/Descriptors.cpp,
// which calls the kernel), the parameters of every member and the
// post-processing form. Captions.cpp holds the caption of every number.
//
// A recipe is data: one or two kernel stages that write series of the call
// frame, then one post-processing form that turns them into the result.
// Rows run one kernel over a stretch of numbers; a parameter is fixed, runs
// through the period table, or is a linear function of the number.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Captions.h"
#include "registry/Descriptors.h"
#include "zentrik/zentrik.h"

namespace zentrik::catalogue {

inline constexpr std::int32_t kNumbers = ZENTRIK_CATALOGUE_SIZE;

// The eleven standard periods.
inline constexpr std::array<std::int32_t, 11> kPeriodTable = {3, 5, 8, 13, 21, 34, 55, 89, 127, 216, 343};

// The arrays of one Indikator call, count + 5 elements each (R: count). An
// array that the recipe does not use (FrameColumns) may be null.
struct Frame {
    double* R;          // the caller's result, cleared to 0
    const double* C;    // close
    const double* H;    // high
    const double* L;    // low
    const double* O;    // open
    const double* D;    // time
    double* S1;         // scratch series, zero-filled
    double* S2;         // scratch series, zero-filled
    std::int32_t* N;    // integer signal series, zero-filled
    std::int32_t n;     // count
    std::int32_t last;  // count - 1
    double pointSize;   // the point size of this call
};

// A series of the frame, named as the recipe tables name them.
enum class Slot : std::uint8_t { None, R, C, H, L, O, D, S1, S2 };

// How a member's number becomes a kernel parameter.
struct ArgRule {
    enum class Kind : std::uint8_t { Unused, Fixed, Periods, Linear };
    Kind kind = Kind::Unused;
    std::int32_t a = 0;
    std::int32_t b = 0;
};
// The same value for every member.
constexpr ArgRule Fixed(std::int32_t value) { return {ArgRule::Kind::Fixed, value, 0}; }
// The period table from `from` to `to`, one period per member in order;
// both must be periods of the table, and the stretch as long as the row.
constexpr ArgRule Periods(std::int32_t from, std::int32_t to) { return {ArgRule::Kind::Periods, from, to}; }
// factor * a + offset for member a (a candle pattern a - 176: Linear(1, -176)).
constexpr ArgRule Linear(std::int32_t factor, std::int32_t offset) { return {ArgRule::Kind::Linear, factor, offset}; }

// One kernel run: which descriptor, its parameters, and which frame series
// it writes and reads where they are not the plain price columns.
struct Stage {
    const KernelDescriptor* kernel = nullptr;
    ArgRule args[2] = {};
    Slot into = Slot::R;       // the kernel's output
    Slot second = Slot::None;  // its second output or working series
    Slot close = Slot::C;      // the series it reads as its close
    Slot aux = Slot::None;     // its second input series

    // A copy with one of the series set.
    template <Slot Stage::*Member>
    constexpr Stage With(Slot slot) const {
        Stage s = *this;
        s.*Member = slot;
        return s;
    }

    constexpr Stage Into(Slot slot) const { return With<&Stage::into>(slot); }
    constexpr Stage Second(Slot slot) const { return With<&Stage::second>(slot); }
    constexpr Stage Reading(Slot slot) const { return With<&Stage::close>(slot); }
    constexpr Stage Aux(Slot slot) const { return With<&Stage::aux>(slot); }
};
constexpr Stage Run(const KernelDescriptor& kernel, ArgRule first = {}, ArgRule second = {}) {
    return Stage{&kernel, {first, second}};
}

// Post-processing forms; each writes R[i] for i = from .. n - 1.
enum class Form : std::uint8_t {
    Direct,           // the last stage wrote R itself
    Change,           // R[i] = X[i] - X[i-1]
    Spread,           // R[i] = X[i] - Y[i]
    CrossingProduct,  // R[i] = (X[i] - Y[i]) * (X[i-1] - Y[i-1])
    SignalCopy,       // R[i] = N[i]
};
struct Post {
    Form form = Form::Direct;
    Slot x = Slot::None;
    Slot y = Slot::None;
    std::int32_t from = 0;
};
constexpr Post Direct() { return {}; }
constexpr Post Change(Slot x, std::int32_t from) { return {Form::Change, x, Slot::None, from}; }
constexpr Post Spread(Slot x, Slot y, std::int32_t from) { return {Form::Spread, x, y, from}; }
constexpr Post CrossingProduct(Slot x, Slot y, std::int32_t from) { return {Form::CrossingProduct, x, y, from}; }
constexpr Post SignalCopy(std::int32_t from) { return {Form::SignalCopy, Slot::None, Slot::None, from}; }

// One row of the recipe table: the numbers first .. last.
struct Row {
    std::int32_t first;
    std::int32_t last;
    Stage stages[2];
    Post post = Direct();
};

// Every row, in number order (Recipes.cpp).
extern const std::span<const Row> kRows;

// The selected recipe of one number.
struct Recipe {
    const Row* row = nullptr;        // null: the number has no recipe
    std::int32_t params[2][2] = {};  // per stage, per parameter
};

// The table of all numbers, built once from the rows.
const std::array<Recipe, kNumbers>& RecipeTable();

// Faults of the rows: numbers claimed twice, outside 0 .. 460 or by no row,
// parameter rules that leave the period table or a kernel's accepted range,
// stages without a kernel. Empty (0) when the table is sound.
std::int32_t CountTableFaults();

// The first bar that number `number` defines on a history of `count` bars
// (bars before it read 0.0); count when it defines none.
std::int32_t FirstDefinedBar(std::int32_t number, std::int32_t count);

// The first bar from which number `number`'s value is its own on a history
// of `count` bars (registry/Descriptors.h, StableRule), combined over its
// stages and form: a stage reading another stage's series adds its own
// figure to that series'; a change or crossing product adds one bar; a spread
// takes the later of its two series. Never before FirstDefinedBar; count when
// no bar is. *approximate (when not null) is set when a recursion or a state
// machine takes part (the figure is then the rule's bound, not exact).
std::int32_t StableFrom(std::int32_t number, std::int32_t count, bool* approximate = nullptr);

// Outputs of kernel runs kept for reuse between the numbers of one batch:
// a stage whose output depends only on its kernel, its parameters and the
// price columns (not on a scratch series) is run once and copied after.
class StageCache;

// The ColumnMask bits of the frame series that `recipe` reads or writes
// besides R: the price columns its stages and its form read, S1 and S2 (the
// work columns) and N (the signal column). 0 when it has no row.
unsigned FrameColumns(const Recipe& recipe);

// Runs one recipe on the frame. R, S1, S2 and N must hold zeros (as freshly
// allocated); with a cache, stage outputs found there are copied instead of
// computed, bit for bit the same.
void RunRecipe(const Recipe& recipe, const Frame& frame, StageCache* cache = nullptr);

}  // namespace zentrik::catalogue
