/*
 * Slides over candidate bars, adds each confirmed swing high and swing low to its own six-slot
 * queue, and scores the close four bars later against each full queue; until a queue fills, its
 * output stays 0.
 */
#include "SupportResistanceOscillator.h"

#include "numeric/Extended.h"

namespace zentrik {
namespace {

constexpr int kLevels = 6;

// 1/6 rounded to extended precision.
constexpr Extended kOneSixth = 1.0L / 6.0L;

// The latest levels, oldest first; when full, a new level pushes the oldest out.
struct Levels {
    double value[kLevels] = {};
    int held = 0;

    // Appends while fewer than six are held, then shifts every level down one slot and drops
    // value[0], so the queue stays oldest first: after seven adds it holds the second through
    // seventh.
    void Add(double level) {
        if (held < kLevels) {
            value[held++] = level;
            return;
        }
        for (int k = 1; k < kLevels; ++k) value[k - 1] = value[k];
        value[kLevels - 1] = level;
    }
};

}  // namespace

void SupportResistanceOscillator(double* resistance, double* support, const double* high, const double* low,
                                 const double* close, std::int32_t last) {
    for (std::int32_t i = 0; i <= last; ++i) {
        resistance[i] = 0.0;
        support[i] = 0.0;
    }
    Levels resistanceLevels;
    Levels supportLevels;
    for (std::int32_t i = 5; i <= last - 4; ++i) {
        // Five bars before and four after; equal values do not spoil a swing.
        bool swingHigh = true;
        bool swingLow = true;
        // The negated tests mean a not-a-number on either side spoils the swing.
        for (std::int32_t j = i - 5; j <= i + 4; ++j) {
            if (j == i) continue;
            if (!(high[i] >= high[j])) swingHigh = false;
            if (!(low[i] <= low[j])) swingLow = false;
        }
        if (swingHigh) resistanceLevels.Add(high[i]);
        if (swingLow) supportLevels.Add(low[i]);

        // A swing at i is known only once bar i + 4 is read, so its score lands there.
        const double c = close[i + 4];
        if (resistanceLevels.held == kLevels) {
            int above = 0;
            for (double level : resistanceLevels.value) above += c > level ? 1 : 0;
            // A close above four of the six levels gives 4 * 100 / 6, about 66.67.
            resistance[i + 4] = ToDouble(static_cast<Extended>(above) * 100.0L * kOneSixth);
        }
        if (supportLevels.held == kLevels) {
            int below = 0;
            for (double level : supportLevels.value) below += c < level ? 1 : 0;
            support[i + 4] = ToDouble(static_cast<Extended>(below) * 100.0L * kOneSixth);
        }
    }
}

}  // namespace zentrik
