// The Jurik-style adaptive average.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Histories.h"
#include "kernels/JurikAverage.h"
#include "numeric/ExactMath.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

// A value the kernel never produces for these inputs; any bar still holding it was not written.
constexpr double kUntouched = -7.0;

std::vector<double> RunJma(const std::vector<double>& series, std::int32_t length, std::int32_t phase,
                           std::int32_t window) {
    std::vector<double> result(series.size(), kUntouched);
    JurikAverage(result.data(), series.data(), length, phase, window, static_cast<std::int32_t>(series.size()));
    return result;
}

// One output bar written plainly from the rules: the window run afresh, every
// power computed (no shortcut for w = 1, alpha recomputed at each step).
double ReferenceBar(const std::vector<double>& x, std::int32_t length, std::int32_t phase, std::int32_t window,
                    std::int32_t t) {
    using exact::Pow;
    // Half of length - 1, with a floor of 1e-10 for length 1. Length 21, for example, gives 10.
    const double lp = length >= 1.0000000002 ? ToDouble(Extended(length - 1) * 0.5) : 1e-10;
    const double phi = phase < -100 ? 0.5 : phase > 100 ? 2.5 : ToDouble(Extended(phase / 100) + 1.5);
    // For length 21: log2(sqrt(10)) + 2 is about 3.661 = g, so e is about 1.661, q about 11.58, sd
    // about 0.9205 and ld = 9 / 11.
    const Extended lg = exact::Log2(Sqrt(Extended(lp))) + 2;
    const double g = lg < 0 ? 0.0 : ToDouble(lg);
    const double e = ToDouble(std::max(Extended(g) - 2, Extended(0.5)));
    const double q = ToDouble(Sqrt(Extended(lp)) * g);
    const double sd = ToDouble(Extended(q) / (Extended(q) + 1));
    const double ld = ToDouble(Extended(0.9) * lp / (Extended(0.9) * lp + 2));

    double buffer[62] = {};
    int m = 0, c = 0;
    long k = 0, n = 0;
    double A = 0, B = 0, W = 0, MA1 = 0, Det0 = 0, Det1 = 0, J = 0;
    // Only the window bars before t are read, from t - window (or 0) to t - 1, and the run starts
    // afresh for each t. Bar t's own price is never used.
    for (std::int32_t j = std::max(0, t - window); j < t; ++j) {
        const double p = x[static_cast<std::size_t>(j)];
        ++k;
        if (m < 61) buffer[++m] = p;
        if (k <= 30) continue;
        int r = 0;
        // On the 31st window bar, r is 29 if any two of the first 30 buffered prices differ, and 0
        // if all are equal. Both bands start from the first buffered price or from the current
        // one.
        if (k == 31) {
            for (int i = 1; i < 30; ++i) r = buffer[i] != buffer[i + 1] ? 29 : r;
            A = B = r == 29 ? buffer[1] : p;
        }
        // With r = 29 the loop replays buffer[2] to buffer[30] and then the current price, 30
        // samples on this bar. With r = 0 only the current price is taken.
        for (int h = r; h >= 0; --h) {
            const double s = h > 0 ? buffer[31 - h] : p;
            ++n;
            const double d1 = ToDouble(Extended(s) - A), d2 = ToDouble(Extended(s) - B);
            const double v = std::max(std::fabs(d1), std::fabs(d2));
            // The first 127 samples only settle the bands. Each one's weight w is v^e clamped to 1
            // .. g, and the last w is kept as W for the filter.
            if (n <= 127) {
                const double w = ToDouble(std::max(Extended(1.0L), std::min(Pow(v, e), Extended(g))));
                const double f = ToDouble(Pow(sd, Sqrt(Extended(w))));
                A = d1 > 0 ? s : ToDouble(Extended(s) - Extended(d1) * f);
                B = d2 < 0 ? s : ToDouble(Extended(s) - Extended(d2) * f);
                W = w;
                continue;
            }
            c = std::min(c + 1, 31);
            if (c > 30) continue;
            A = d1 > 0 ? s : ToDouble(Extended(s) - Extended(d1) * sd);
            B = d2 < 0 ? s : ToDouble(Extended(s) - Extended(d2) * sd);
            J = p;
            // At the 30th post-settling sample the filter state starts. Det1 interpolates between
            // the floor and ceiling of q: q near 11.58 gives l = 11, u = 12 and fr about 0.58.
            if (c == 30) {
                MA1 = p;
                const double u = std::ceil(std::max(std::ceil(q), 1.0));
                const double l = std::ceil(std::max(std::floor(q), 1.0));
                const double fr = u == l ? 1.0 : ToDouble((Extended(q) - l) / (Extended(u) - l));
                const int iu = static_cast<int>(std::min(u, 29.0)), il = static_cast<int>(std::min(l, 29.0));
                Det1 = ToDouble((1 - Extended(fr)) * (Extended(p) - buffer[m - il]) / l +
                                Extended(fr) * (Extended(p) - buffer[m - iu]) / u);
            }
        }
        // From the 31st count on, every bar runs the adaptive filter with alpha = ld^W, where W
        // stays fixed at the last settling weight.
        if (c == 31) {
            const double alpha = ToDouble(Pow(ld, W));
            MA1 = ToDouble((1 - Extended(alpha)) * p + Extended(alpha) * MA1);
            Det0 = ToDouble((Extended(p) - MA1) * (1 - Extended(ld)) + Extended(ld) * Det0);
            const double MA2 = ToDouble(Extended(phi) * Det0 + MA1);
            const Extended square = Extended(alpha) * -2 + Extended(alpha) * alpha + 1;
            Det1 = ToDouble((Extended(MA2) - J) * square + Extended(alpha) * alpha * Det1);
            J = ToDouble(Extended(J) + Det1);
        }
    }
    return J;
}

std::vector<double> Closes(int count, const testing::HistoryShape& shape) {
    return testing::Closes(testing::MakeHistory(count, shape));
}

// Counts up to 200 and non-positive lengths or windows leave every bar untouched. With 201 bars
// only bar 200 is written, and a constant 5 gives 5.
TEST(JurikAverage, WritesNothingUpToBar200OrForUnusableParameters) {
    struct Case {
        int count, length, window;
    };
    for (const Case& c : {Case{1, 21, 300}, Case{150, 21, 300}, Case{200, 21, 300}, Case{400, 0, 300},
                          Case{400, -5, 300}, Case{400, 21, 0}, Case{400, 21, -1}}) {
        const std::vector<double> result =
            RunJma(std::vector<double>(static_cast<std::size_t>(c.count), 5.0), c.length, 0, c.window);
        EXPECT_TRUE(std::all_of(result.begin(), result.end(), [](double v) { return v == kUntouched; }))
            << c.count << " bars, length " << c.length << ", window " << c.window;
    }
    const std::vector<double> one = RunJma(std::vector<double>(201, 5.0), 21, 0, 300);
    EXPECT_EQ(std::count(one.begin(), one.end(), kUntouched), 200);
    EXPECT_EQ(one[200], 5.0);
}

TEST(JurikAverage, MatchesTheRulesToTheLastBit) {
    struct Case {
        testing::HistoryShape shape;
        int length, phase, window;
    };
    // Band volatilities below 1 (yen, euro), mostly beyond the full speed
    // (index) and in between (moves around 1.5).
    const testing::HistoryShape index{9500.0, 25.0, 1, 0x1234567ull};
    const testing::HistoryShape between{500.0, 1.5, 2, 0x7654321ull};
    for (const Case& c :
         {Case{testing::kYenPair, 21, 0, 300}, Case{testing::kEuroPair, 21, 0, 300}, Case{between, 21, 0, 300},
          Case{between, 55, 0, 300}, Case{testing::kYenPair, 3, 150, 300}, Case{index, 21, 0, 300},
          Case{index, 127, -150, 250}, Case{index, 1, 50, 300}, Case{testing::kYenPair, 8, 0, 170}}) {
        const std::vector<double> x = Closes(700, c.shape);
        const std::vector<double> result = RunJma(x, c.length, c.phase, c.window);
        // Bars are compared bit for bit against the plain rebuild: every bar up to 319, then every
        // seventh.
        for (int t = 200; t < 700; t += (t < 320 ? 1 : 7)) {
            ASSERT_EQ(result[static_cast<std::size_t>(t)], ReferenceBar(x, c.length, c.phase, c.window, t))
                << "bar " << t << ", length " << c.length << ", window " << c.window;
        }
    }
}

TEST(JurikAverage, OutputBarsDependOnlyOnTheirWindow) {
    // Bars up to the window length share one run from bar 0; later bars run
    // alone, on threads for a long history. Every bar is what a shorter
    // history ending at it gives.
    const std::vector<double> x = Closes(9000, testing::kYenPair);
    const std::vector<double> full = RunJma(x, 21, 0, 300);
    // Bars 200 to 302 fall on both sides of the window length of 300; 4500 and 8999 lie deep in
    // the long history.
    for (int t : {200, 250, 300, 301, 302, 4500, 8999}) {
        const std::vector<double> head(x.begin(), x.begin() + t + 1);
        EXPECT_EQ(RunJma(head, 21, 0, 300)[static_cast<std::size_t>(t)], full[static_cast<std::size_t>(t)]) << t;
        EXPECT_EQ(full[static_cast<std::size_t>(t)], ReferenceBar(x, 21, 0, 300, t)) << t;
    }
}

TEST(JurikAverage, ConstantSeriesGivesTheConstant) {
    for (double price : {1.1, 110.25, 9500.0}) {
        const std::vector<double> result = RunJma(std::vector<double>(260, price), 21, 0, 300);
        for (int t = 200; t < 260; ++t) EXPECT_EQ(result[static_cast<std::size_t>(t)], price) << t;
    }
}

TEST(JurikAverage, EqualOpeningPricesStartTheFilter29BarsLater) {
    // Bar 200 from windows of w bars (bars 200 - w .. 199). Until the filter
    // runs, the result is the last price of the settling phase (bar 199);
    // the filter's first step changes it. Varying opening prices start the
    // filter at window bar 158, equal ones at bar 187.
    struct Case {
        bool flatStart;
        int lastUnfiltered;
    };
    // Varying prices: r = 29 makes the sample count n = k - 1 at window bar k, settling ends at k
    // = 128, c reaches 30 at bar 158 and the filter first runs at 159. Equal prices: n = k - 30,
    // so those steps come 29 bars later, at 187 and 188. A window of 128 ends before c starts, so
    // J is still 0.
    for (const Case& c : {Case{false, 158}, Case{true, 187}}) {
        std::vector<double> x = Closes(201, testing::kYenPair);
        if (c.flatStart) std::fill(x.begin(), x.begin() + 80, x[0]);
        EXPECT_EQ(RunJma(x, 21, 0, c.lastUnfiltered)[200], x[199]);
        EXPECT_NE(RunJma(x, 21, 0, c.lastUnfiltered + 1)[200], x[199]);
        EXPECT_EQ(RunJma(x, 21, 0, 128)[200], 0.0);  // no settling sample yet
    }
}

TEST(JurikAverage, FaultsRaisedOnWorkerThreadsReachTheCaller) {
    std::vector<double> x = Closes(9000, testing::kYenPair);
    // Alternating extremes near the end: the band's differences overflow.
    for (int i = 8800; i < 8900; ++i) x[static_cast<std::size_t>(i)] = i % 2 == 0 ? 1e308 : -1e308;
    // The flags are cleared first so that only flags raised by this run are tested.
    ClearFloatingPointFlags();
    RunJma(x, 21, 0, 300);
    EXPECT_TRUE(TestFloatingPointFlags(FE_OVERFLOW));
    ClearFloatingPointFlags();
}

}  // namespace
}  // namespace zentrik
