/*
 * Implements the efficiency ratio and drives the Kaufman and MESA averages. Each average loop
 * advances a state object bar by bar and copies its value into result only from the first written
 * bar on, so earlier bars just warm the state.
 */
#include "AdaptiveAverages.h"

#include <algorithm>
#include <cmath>

#include "HilbertPipeline.h"
#include "HilbertSteps.h"
#include "RecurrenceSteps.h"
#include "numeric/ExactMath.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

// |a - b| formed in extended precision.
Extended AbsDifference(double a, double b) { return KaufmanMove(a, b); }

}  // namespace

double EfficiencyRatio(const double* series, const double* /*unused*/, std::int32_t n, std::int32_t i) {
    if (n < 1) return 0.0;
    // Formed in 64 bits so that a large n with a small i cannot wrap.
    const std::int64_t first = std::int64_t{i} - n;
    if (first < 0) return 0.0;
    const double net = ToDouble(AbsDifference(series[i - 1], series[first]));
    double path = 0.0;
    // Example: series 1, 3, 2 with n = 3 and i = 3 gives net = |2 - 1| = 1 and path = |3 - 1| + |2
    // - 3| = 3. The ratio is then 1 / 4 = 0.25.
    for (std::int64_t j = first + 1; j <= std::int64_t{i} - 1; ++j) {
        path = ToDouble(Extended(path) + AbsDifference(series[j], series[j - 1]));
    }
    const Extended total = Extended(net) + path;
    // The total is zero only when every value in the window is equal.
    if (total == 0.0_ext) return 0.0;
    return ToDouble(Extended(net) / total);
}

template <class Source>
static void KaufmanAdaptiveAverageOf(double* result, Source series, std::int32_t last) {
    if (last < kKaufmanFirstWritten) return;
    KaufmanState state;
    state.Start(series);
    // Start seeds the state before the loop, and each Step advances it over bar b in order.
    for (std::int32_t b = kKaufmanWindow + 1; b <= last; ++b) {
        state.Step(series, b);
        if (b >= kKaufmanFirstWritten) result[b] = state.average;
    }
}
void KaufmanAdaptiveAverage(double* result, const double* series, std::int32_t last) {
    KaufmanAdaptiveAverageOf(result, series, last);
}
// Shares the template, so reading closes in place follows exactly the steps of the array form.
void KaufmanAdaptiveAverage(double* result, CloseOfBars series, std::int32_t last) {
    KaufmanAdaptiveAverageOf(result, series, last);
}

void MesaAdaptiveAverage(double* result, const double* series, std::int32_t last) {
    if (last < kMesaFirstBar) return;
    // Computed once and given both to the pipeline and to Phase, so the two use the same constant.
    const double degreesPerRadian = MesaDegreesPerRadian();
    HilbertPipeline pipeline(series, last, kMesaBase, kMesaWarmUp, degreesPerRadian);
    MesaState state;
    // h.bar names the bar that the pipeline has just completed.
    while (pipeline.Step()) {
        const HilbertState& h = pipeline.State();
        const double average = state.Step(MesaState::Phase(h, degreesPerRadian), series[h.bar]);
        if (h.bar >= kMesaFirstWritten) result[h.bar] = average;
    }
}

}  // namespace zentrik
