/*
 * Builds the recipe table of all catalogue numbers once from the rows and runs a number's recipe
 * on a call frame. Each row's parameter rules are resolved per number into a Recipe; faulty
 * numbers are counted and left without a row. RunRecipe runs the one or two stages in order, each
 * through RunStage, which may copy a kept output from a StageCache and raise the floating-point
 * flags that run raised. It then applies the row's post-processing form into R. FirstDefinedBar,
 * StableFrom and FrameColumns read the same recipes to report warm-up bars and the frame series a
 * number needs, which Indikator and the batch entry use to build only those series.
 */
#include "Catalogue.h"

#include "StageCache.h"

#include <algorithm>

#include "frame/Frame.h"
#include "frame/Platform.h"
#include "numeric/Extended.h"

namespace zentrik::catalogue {
namespace {

// Every recipe starts with a null row, so a number that no row resolves stays without a recipe.
struct BuiltTable {
    std::array<Recipe, kNumbers> recipes{};
    std::int32_t faults = 0;
};

// Position of `period` in kPeriodTable, or -1 when it is not one of its periods.
std::int32_t PeriodIndex(std::int32_t period) {
    const auto* at = std::find(kPeriodTable.begin(), kPeriodTable.end(), period);
    return at == kPeriodTable.end() ? -1 : static_cast<std::int32_t>(at - kPeriodTable.begin());
}

// The parameter of member `number` of `row`; false when the rule does not
// give one.
bool ResolveArg(const ArgRule& rule, const Row& row, std::int32_t number, std::int32_t& value) {
    switch (rule.kind) {
        case ArgRule::Kind::Unused: value = 0; return true;
        case ArgRule::Kind::Fixed: value = rule.a; return true;
        case ArgRule::Kind::Periods: {
            const std::int32_t from = PeriodIndex(rule.a);
            const std::int32_t to = PeriodIndex(rule.b);
            // The stretch must span exactly the row's members: for a row 10 .. 12 with Periods(5,
            // 13), from = 1 and to = 3, so member 11 gets kPeriodTable[2] = 8.
            if (from < 0 || to < 0 || to - from != row.last - row.first) return false;
            value = kPeriodTable[static_cast<std::size_t>(from + number - row.first)];
            return true;
        }
        case ArgRule::Kind::Linear: {
            // Computed in 64 bits so that a product outside int32 is refused instead of wrapping:
            // Linear(2, 3) gives member 10 the value 23.
            const std::int64_t v = std::int64_t{rule.a} * number + rule.b;
            if (v < INT32_MIN || v > INT32_MAX) return false;
            value = static_cast<std::int32_t>(v);
            return true;
        }
    }
    // Reached only for a kind value outside the enum.
    return false;
}

// Resolves both parameters of each present stage and lets the kernel refuse them. A row with no
// first kernel is accepted only when its form computes R itself.
bool ResolveRecipe(const Row& row, std::int32_t number, Recipe& recipe) {
    recipe.row = &row;
    for (std::size_t s = 0; s < 2; ++s) {
        const Stage& stage = row.stages[s];
        if (stage.kernel == nullptr) continue;
        for (std::size_t k = 0; k < 2; ++k) {
            if (!ResolveArg(stage.args[k], row, number, recipe.params[s][k])) return false;
        }
        if (!stage.kernel->Accepts(recipe.params[s])) return false;
    }
    return row.stages[0].kernel != nullptr || row.post.form != Form::Direct;
}

BuiltTable Build() {
    BuiltTable table;
    for (const Row& row : kRows) {
        // Numbers outside 0 .. kNumbers - 1 and numbers already claimed by an earlier row are
        // counted as faults; the first row to claim a number keeps it.
        for (std::int32_t a = row.first; a <= row.last; ++a) {
            if (a < 0 || a >= kNumbers) {
                ++table.faults;
                continue;
            }
            Recipe& recipe = table.recipes[static_cast<std::size_t>(a)];
            // Resolved into a separate recipe so that a failing rule leaves the table entry with a
            // null row rather than half filled.
            Recipe resolved;
            if (recipe.row != nullptr || !ResolveRecipe(row, a, resolved)) {
                ++table.faults;
                continue;
            }
            recipe = resolved;
        }
    }
    return table;
}

const BuiltTable& Table() {
    // A function-local static, so the table is built on first use and C++ makes that
    // initialization happen once even with concurrent first callers.
    static const BuiltTable table = Build();
    return table;
}

// Only R, S1 and S2 can be written; every other slot gives null, which RunStage reads as "no
// output" or "no second output".
double* Writable(const Frame& frame, Slot slot) {
    switch (slot) {
        case Slot::R: return frame.R;
        case Slot::S1: return frame.S1;
        case Slot::S2: return frame.S2;
        default: return nullptr;
    }
}

const double* Readable(const Frame& frame, Slot slot) {
    switch (slot) {
        case Slot::None: return nullptr;
        case Slot::R: return frame.R;
        case Slot::C: return frame.C;
        case Slot::H: return frame.H;
        case Slot::L: return frame.L;
        case Slot::O: return frame.O;
        case Slot::D: return frame.D;
        case Slot::S1: return frame.S1;
        case Slot::S2: return frame.S2;
    }
    return nullptr;
}

void RunStage(const Stage& stage, const std::int32_t* params, const Frame& frame, StageCache* cache) {
    double* out = Writable(frame, stage.into);
    // A stage is kept only when its output depends on nothing but the kernel, its parameters and
    // the price columns: close bound to C, no aux input, no second output and no signal writes.
    const bool cacheable = cache != nullptr && out != nullptr && stage.close == Slot::C && stage.aux == Slot::None &&
                           stage.second == Slot::None && (stage.kernel->outputs & kWritesSignals) == 0;
    unsigned before = 0;
    if (cacheable) {
        unsigned flags = 0;
        if (cache->CopyInto(stage.kernel, params, out, frame.n, flags)) {
            // A copied output raises the flags its first run raised, so the status matches a
            // computed run.
            platform::RaiseFlags(flags);
            return;
        }
        // The flags of this run alone go with its output.
        before = platform::TakeRaisedFlags();
    }
    // `before` holds the flags raised so far, taken out so that `raised` covers only this kernel
    // run; both are raised again afterwards and only `raised` is kept with the output.
    KernelRun run;
    run.out = Writable(frame, stage.into);
    run.second = Writable(frame, stage.second);
    run.signals = frame.N;
    run.open = frame.O;
    run.high = frame.H;
    run.low = frame.L;
    run.close = Readable(frame, stage.close);
    run.time = frame.D;
    run.aux = Readable(frame, stage.aux);
    run.count = frame.n;
    run.last = frame.last;
    run.pointSize = frame.pointSize;
    run.p[0] = params[0];
    run.p[1] = params[1];
    stage.kernel->run(run);
    if (cacheable) {
        const unsigned raised = platform::TakeRaisedFlags();
        platform::RaiseFlags(before | raised);
        cache->Keep(stage.kernel, params, out, frame.n, raised);
    }
}

// The first bar a form writes: the forms that look one bar back never start
// before bar 1.
std::int32_t FormStart(const Post& post) {
    // Change and CrossingProduct read X[i - 1], so they start at bar 1 even when the row gives
    // from = 0.
    const bool looksBack = post.form == Form::Change || post.form == Form::CrossingProduct;
    return looksBack ? std::max(post.from, 1) : post.from;
}

}  // namespace

const std::array<Recipe, kNumbers>& RecipeTable() { return Table().recipes; }

std::int32_t CountTableFaults() { return Table().faults; }

std::int32_t FirstDefinedBar(std::int32_t number, std::int32_t count) {
    // Out-of-range numbers or an empty history report count clipped at 0, that is, no defined bar.
    if (number < 0 || number >= kNumbers || count < 1) return std::max(count, 0);
    const Recipe& recipe = RecipeTable()[static_cast<std::size_t>(number)];
    if (recipe.row == nullptr) return count;
    const Row& row = *recipe.row;
    std::int32_t bar = 0;
    if (row.post.form == Form::Direct) {
        // The stage that writes R.
        for (std::size_t s = 0; s < 2; ++s) {
            const Stage& stage = row.stages[s];
            if (stage.kernel != nullptr && stage.into == Slot::R) {
                bar = stage.kernel->FirstDefinedBar(recipe.params[s], count);
            }
        }
    } else {
        bar = FormStart(row.post);
    }
    return std::clamp(bar, 0, count);
}

namespace {

// The stable bar of a series of the frame that `row` writes or reads, before
// clipping: a price column is its own from bar 0; a series a stage writes is
// that stage's (its first or its second output alike). A stage that reads a
// series written by the other stage (as its close or as its second input)
// starts its own warm-up only where that input is stable, so the two add.
std::int64_t SeriesStableFrom(const Recipe& recipe, Slot slot, std::int32_t count, bool& approximate, int depth = 0) {
    // Price columns are stable from bar 0; depth past 2 also gives 0, which stops a chain of
    // stages reading each other.
    const Row& row = *recipe.row;
    if (slot == Slot::None || slot == Slot::C || slot == Slot::H || slot == Slot::L || slot == Slot::O ||
        slot == Slot::D || depth > 2) {
        return 0;
    }
    std::int64_t bar = 0;
    for (std::size_t s = 0; s < 2; ++s) {
        const Stage& stage = row.stages[s];
        if (stage.kernel == nullptr || (stage.into != slot && stage.second != slot)) continue;
        const KernelDescriptor& kernel = *stage.kernel;
        approximate = approximate || kernel.stable.approximate;
        const std::int32_t first = kernel.firstBar(recipe.params[s], count);
        // A kernel without its own stable rule falls back to its first defined bar.
        std::int64_t own = kernel.stable.bars != nullptr ? kernel.stable.bars(recipe.params[s], count) : first;
        std::int64_t input = 0;
        for (const Slot read : {stage.close, stage.aux}) {
            if (read != Slot::C && read != Slot::None) {
                input = std::max(input, SeriesStableFrom(recipe, read, count, approximate, depth + 1));
            }
        }
        // Example: stage 0 writes S1 stable from 10 and stage 1 reads S1 as its close with its own
        // figure 5, so R is stable from 15 unless stage 1's first bar is later.
        bar = std::max({bar, std::int64_t{first}, own + input});
    }
    return bar;
}

}  // namespace

std::int32_t StableFrom(std::int32_t number, std::int32_t count, bool* approximate) {
    bool settles = false;
    // Starts at count, so an unknown number or one without a recipe reports no stable bar.
    std::int64_t bar = std::max(count, 0);
    if (number >= 0 && number < kNumbers && count >= 1) {
        const Recipe& recipe = RecipeTable()[static_cast<std::size_t>(number)];
        if (recipe.row != nullptr) {
            const Post& post = recipe.row->post;
            switch (post.form) {
                case Form::Direct: bar = SeriesStableFrom(recipe, Slot::R, count, settles); break;
                case Form::Change:  // one bar more than the series it differences
                    bar = SeriesStableFrom(recipe, post.x, count, settles) + 1;
                    break;
                case Form::Spread:
                    bar = std::max(SeriesStableFrom(recipe, post.x, count, settles),
                                   SeriesStableFrom(recipe, post.y, count, settles));
                    break;
                case Form::CrossingProduct:  // the later of the two, one bar back as well
                    bar = std::max(SeriesStableFrom(recipe, post.x, count, settles),
                                   SeriesStableFrom(recipe, post.y, count, settles)) +
                          1;
                    break;
                case Form::SignalCopy: {
                    // The signal stage writes no frame series: its own figure.
                    for (std::size_t s = 0; s < 2; ++s) {
                        const Stage& stage = recipe.row->stages[s];
                        if (stage.kernel == nullptr) continue;
                        settles = settles || stage.kernel->stable.approximate;
                        bar = stage.kernel->StableFrom(recipe.params[s], count);
                    }
                    break;
                }
            }
            // Raised to the first defined bar, then clipped to 0 .. count, which also keeps the
            // 64-bit sum within int32.
            bar = std::max<std::int64_t>(bar, FirstDefinedBar(number, count));
        }
    }
    if (approximate != nullptr) *approximate = settles;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(bar, 0, std::max(count, 0)));
}

namespace {

// The column of a frame series; R and None have none.
unsigned ColumnOf(Slot slot) {
    switch (slot) {
        case Slot::C: return kCloseColumn;
        case Slot::H: return kHighColumn;
        case Slot::L: return kLowColumn;
        case Slot::O: return kOpenColumn;
        case Slot::D: return kTimeColumn;
        case Slot::S1: return kWorkColumn;
        case Slot::S2: return kSecondWorkColumn;
        case Slot::None:
        case Slot::R: break;
    }
    return 0u;
}

}  // namespace

unsigned FrameColumns(const Recipe& recipe) {
    if (recipe.row == nullptr) return 0u;
    const Row& row = *recipe.row;
    unsigned columns = 0u;
    for (const Stage& stage : row.stages) {
        if (stage.kernel == nullptr) continue;
        // The price fields the kernel reads (column bits are input bits);
        // its close is whatever series the stage binds to it.
        unsigned inputs = stage.kernel->inputs & kPriceColumns;
        if (stage.close != Slot::C) {
            inputs &= ~static_cast<unsigned>(kCloseColumn);
            columns |= ColumnOf(stage.close);
        }
        columns |= inputs | ColumnOf(stage.into) | ColumnOf(stage.second) | ColumnOf(stage.aux);
        if (stage.kernel->outputs & kWritesSignals) columns |= kSignalColumn;
    }
    columns |= ColumnOf(row.post.x) | ColumnOf(row.post.y);
    // The form reads N, so the signal series must be made even when no stage writes signals.
    if (row.post.form == Form::SignalCopy) columns |= kSignalColumn;
    return columns;
}

// Stages run in order because stage 1 may read what stage 0 wrote into S1 or S2; the form runs
// last over what they left.
void RunRecipe(const Recipe& recipe, const Frame& frame, StageCache* cache) {
    if (recipe.row == nullptr) return;
    const Row& row = *recipe.row;
    for (std::size_t s = 0; s < 2; ++s) {
        if (row.stages[s].kernel != nullptr) RunStage(row.stages[s], recipe.params[s], frame, cache);
    }

    double* R = frame.R;
    const double* X = Readable(frame, row.post.x);
    const double* Y = Readable(frame, row.post.y);
    const std::int32_t from = FormStart(row.post);
    switch (row.post.form) {
        case Form::Direct: break;
        case Form::Change:
            // The difference is formed in Extended precision and rounded to double once; bars
            // before `from` keep the zero R was cleared to.
            for (std::int32_t i = from; i < frame.n; ++i) R[i] = ToDouble(Extended(X[i]) - X[i - 1]);
            break;
        case Form::Spread:
            for (std::int32_t i = from; i < frame.n; ++i) R[i] = ToDouble(Extended(X[i]) - Y[i]);
            break;
        case Form::CrossingProduct:
            for (std::int32_t i = from; i < frame.n; ++i) {
                R[i] = ToDouble((Extended(X[i]) - Y[i]) * (Extended(X[i - 1]) - Y[i - 1]));
            }
            break;
        case Form::SignalCopy:
            // The integer signal is copied as a double.
            for (std::int32_t i = from; i < frame.n; ++i) R[i] = static_cast<double>(frame.N[i]);
            break;
    }
}

}  // namespace zentrik::catalogue

using namespace zentrik;

// Fills `result` with number's series over `count` bars and returns the entry's status.
extern "C" ZENTRIK_API int32_t ZENTRIK_CALL Indikator(int32_t number, double* result, int32_t count, const Bar* bars) {
    // Only the series the recipe uses are made; a number without a recipe
    // costs the frame and the cleared result.
    const catalogue::Recipe* recipe = number >= 0 && number < catalogue::kNumbers
                                          ? &catalogue::RecipeTable()[static_cast<std::size_t>(number)]
                                          : nullptr;
    const unsigned columns = recipe != nullptr ? catalogue::FrameColumns(*recipe) : 0u;
    // The callback receives the columns built for `columns` and wraps them with the caller's
    // result in a frame; no cache is passed, so every stage is computed.
    return RunIndicatorEntry(result, count, bars, columns, true, [&](const PriceColumns& c) {
        if (recipe == nullptr) return;
        const catalogue::Frame frame{result, c.close, c.high,    c.low, c.open, c.time,
                                     c.work, c.work2, c.signals, count, c.last, c.pointSize};
        catalogue::RunRecipe(*recipe, frame);
    });
}
