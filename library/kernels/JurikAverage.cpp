#include "JurikAverage.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "numeric/ExactMath.h"
#include "numeric/Extended.h"

namespace zentrik {
namespace {

constexpr std::int32_t kFirstOutput = 200;
constexpr std::int32_t kBufferSize = 61;     // prices kept from the start of a window
constexpr std::int32_t kQuietBars = 30;      // bars that only fill the buffer
constexpr std::int64_t kAdaptiveSamples = 127;
constexpr std::int32_t kSettled = 31;        // the settling counter's final value

// Greater (smaller) of two values; the second when they compare equal.
Extended Larger(Extended a, Extended b) { return a > b ? a : b; }
Extended Smaller(Extended a, Extended b) { return a < b ? a : b; }

std::uint64_t BitsOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

double OfBits(std::uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// The smallest double v > 1 with Pow(v, e) >= g. The correctly rounded power
// never decreases as v grows (e > 0), so every v at or above it has a power
// of at least g, and every v below it a power under g. Found by bisection
// over the ordered bit patterns of positive doubles; 10^6 is far above it
// (g <= 18 and e >= 0.5 for every length).
double FullSpeedVolatility(double e, double g) {
    if (!(g > 1.0)) return HUGE_VAL;
    std::uint64_t below = BitsOf(1.0);  // Pow(1, e) = 1 < g
    std::uint64_t reaches = BitsOf(1e6);
    if (!(exact::Pow(1e6, e) >= g)) return HUGE_VAL;  // not expected; then always compute
    while (reaches - below > 1) {
        const std::uint64_t middle = below + (reaches - below) / 2;
        if (exact::Pow(OfBits(middle), e) >= g) {
            reaches = middle;
        } else {
            below = middle;
        }
    }
    return OfBits(reaches);
}

// The constants of one call, the same for every output bar.
struct Parameters {
    double phaseFactor;  // phi
    double g;            // upper limit of the band speed
    double e;            // volatility exponent
    double q;
    double sd;           // fixed band factor
    double ld;           // base of the filter factor
    // The smallest volatility whose power v^e reaches g (the band speed is
    // then g); infinite when g <= 1 (the speed is then always 1).
    double fullSpeed;
    // Filter start: the two look-back lengths around q and their blend.
    double u, l, fr;
    std::int32_t iu, il;
};

Parameters MakeParameters(std::int32_t length, std::int32_t phase) {
    Parameters k{};
    const double lp = length >= 1.0000000002 ? ToDouble(static_cast<Extended>(std::int64_t{length} - 1) * 0.5)
                                             : 1e-10;
    if (phase < -100) {
        k.phaseFactor = 0.5;
    } else if (phase > 100) {
        k.phaseFactor = 2.5;
    } else {
        k.phaseFactor = ToDouble(static_cast<Extended>(phase / 100) + Extended(1.5));
    }
    const Extended rootLp = std::sqrt(Extended(lp));
    const Extended logRoot = exact::Log2(rootLp) + 2.0L;
    k.g = logRoot < 0.0L ? 0.0 : ToDouble(logRoot);
    k.e = ToDouble(Larger(Extended(k.g) - 2.0L, Extended(0.5)));
    k.q = ToDouble(rootLp * k.g);
    k.sd = ToDouble(Extended(k.q) / (Extended(k.q) + 1.0L));
    k.ld = ToDouble(Extended(0.9) * lp / (Extended(0.9) * lp + 2.0L));
    k.fullSpeed = FullSpeedVolatility(k.e, k.g);

    k.u = ToDouble(std::ceil(Larger(std::ceil(Extended(k.q)), 1.0L)));
    k.l = ToDouble(std::ceil(Larger(std::floor(Extended(k.q)), 1.0L)));
    k.fr = k.u == k.l ? 1.0 : ToDouble((Extended(k.q) - k.l) / (Extended(k.u) - k.l));
    k.iu = static_cast<std::int32_t>(std::min(k.u, 29.0));
    k.il = static_cast<std::int32_t>(std::min(k.l, 29.0));
    return k;
}

// The band speed w = max(1, min(v^e, g)) of a volatility v and the factor
// sd^sqrt(w) that goes with it, remembered across the windows of one call.
// For v <= 1 the power is at most 1 (e > 0), so w = 1; from the full-speed
// volatility on it is at least g, so w = g; only the volatilities in between
// need the power itself. The band levels jump to the price whenever it
// leaves the band, so neighbouring windows meet the same price differences
// again and again. Both powers are pure functions (correctly rounded), so a
// remembered value has the bits a fresh computation would give; the flags a
// computation raises stay raised, so skipping its repetitions on this
// thread reports the same faults.
class BandSpeedMemo {
public:
    explicit BandSpeedMemo(const Parameters& k) : k_(k) {}

    void Lookup(double v, double& w, double& f) {
        if (v <= 1.0 || v >= k_.fullSpeed) {
            Slot& slot = v <= 1.0 ? slow_ : full_;
            if (!slot.used) Fill(slot, v <= 1.0 ? 1.0 : k_.g);
            w = slot.w;
            f = slot.f;
            return;
        }
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Slot& slot = slots_[((bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits)];
        if (!slot.used || slot.v != bits) {
            slot.v = bits;
            Fill(slot, ToDouble(Larger(1.0L, Smaller(exact::Pow(v, k_.e), Extended(k_.g)))));
        }
        w = slot.w;
        f = slot.f;
    }

private:
    static constexpr int kSlotBits = 10;
    struct Slot {
        std::uint64_t v = 0;
        double w = 0.0, f = 0.0;
        bool used = false;
    };

    void Fill(Slot& slot, double w) const {
        slot.used = true;
        slot.w = w;
        slot.f = ToDouble(exact::Pow(k_.sd, std::sqrt(Extended(w))));
    }

    const Parameters& k_;
    Slot slow_, full_;  // w = 1 and w = g
    Slot slots_[std::size_t{1} << kSlotBits];
};

// The whole state of one window run, reset for every output bar.
class WindowRun {
public:
    WindowRun(const Parameters& k, BandSpeedMemo& memo) : k_(k), memo_(memo) {}

    // Processes the next bar of the window, with price p.
    void Step(double p) {
        ++bars_;
        if (buffered_ < kBufferSize) buffer_[++buffered_] = p;
        if (bars_ <= kQuietBars) return;
        std::int32_t replay = 0;
        if (bars_ == kQuietBars + 1) {
            // A window that opens with movement replays its first 30 prices.
            for (std::int32_t m = 1; m < kQuietBars; ++m) {
                if (buffer_[m] != buffer_[m + 1]) replay = 29;
            }
            a_ = b_ = replay == 29 ? buffer_[1] : p;
        }
        if (counter_ < kSettled) {
            for (std::int32_t h = replay; h >= 0; --h) Sample(h > 0 ? buffer_[kQuietBars + 1 - h] : p, p);
        }
        if (counter_ == kSettled) Filter(p);
    }

    double J() const { return j_; }

private:
    void Sample(double s, double p) {
        ++samples_;
        const double d1 = ToDouble(Extended(s) - a_);
        const double d2 = ToDouble(Extended(s) - b_);
        if (samples_ <= kAdaptiveSamples) {
            const double v = ToDouble(Larger(std::fabs(Extended(d1)), std::fabs(Extended(d2))));
            double w;
            double f;
            memo_.Lookup(v, w, f);
            a_ = d1 > 0.0 ? s : ToDouble(Extended(s) - Extended(d1) * f);
            b_ = d2 < 0.0 ? s : ToDouble(Extended(s) - Extended(d2) * f);
            w_ = w;
            return;
        }
        counter_ = std::min(counter_ + 1, kSettled);
        if (counter_ > kSettled - 1) return;  // the band is settled
        a_ = d1 > 0.0 ? s : ToDouble(Extended(s) - Extended(d1) * k_.sd);
        b_ = d2 < 0.0 ? s : ToDouble(Extended(s) - Extended(d2) * k_.sd);
        j_ = p;
        if (counter_ == kSettled - 1) Start(p);
    }

    void Start(double p) {
        ma1_ = p;
        const double* price = buffer_;
        det1_ = ToDouble((1.0L - k_.fr) * (Extended(p) - price[buffered_ - k_.il]) / k_.l +
                         Extended(k_.fr) * (Extended(p) - price[buffered_ - k_.iu]) / k_.u);
        // The filter factor depends only on the final band speed, fixed by now.
        alpha_ = w_ == 1.0 ? k_.ld : ToDouble(exact::Pow(k_.ld, w_));
        const Extended alpha = alpha_;
        alphaSquared_ = alpha * alpha_;
        oneMinusAlphaSquared_ = alpha * -2.0L + alpha * alpha_ + 1.0L;
        oneMinusAlpha_ = 1.0L - alpha_;
        oneMinusLd_ = 1.0L - k_.ld;
    }

    void Filter(double p) {
        ma1_ = ToDouble(oneMinusAlpha_ * p + Extended(alpha_) * ma1_);
        det0_ = ToDouble((Extended(p) - ma1_) * oneMinusLd_ + Extended(k_.ld) * det0_);
        const double ma2 = ToDouble(Extended(k_.phaseFactor) * det0_ + ma1_);
        det1_ = ToDouble((Extended(ma2) - j_) * oneMinusAlphaSquared_ + alphaSquared_ * det1_);
        j_ = ToDouble(Extended(j_) + det1_);
    }

    const Parameters& k_;
    BandSpeedMemo& memo_;
    double buffer_[kBufferSize + 1] = {};  // entries 1 .. 61
    std::int32_t buffered_ = 0;
    std::int64_t bars_ = 0;
    std::int64_t samples_ = 0;
    std::int32_t counter_ = 0;
    double a_ = 0.0, b_ = 0.0;  // band levels
    double w_ = 0.0;            // last band speed of the adaptive phase (W)
    double ma1_ = 0.0, det0_ = 0.0, det1_ = 0.0, j_ = 0.0;
    double alpha_ = 0.0;
    Extended alphaSquared_ = 0.0L, oneMinusAlphaSquared_ = 0.0L, oneMinusAlpha_ = 0.0L, oneMinusLd_ = 0.0L;
};

// Output bars first .. end - 1, each from its own window of `window` bars.
void OwnWindows(double* result, const double* series, const Parameters& k, std::int32_t window,
                std::int32_t first, std::int32_t end) {
    // Two neighbouring output bars run side by side: their filter chains
    // are independent, so the processor overlaps them.
    BandSpeedMemo memo(k);
    std::int32_t t = first;
    for (; t + 1 < end; t += 2) {
        WindowRun a(k, memo), b(k, memo);
        const double* from = series + (t - window);
        for (std::int32_t j = 0; j < window; ++j) {
            a.Step(from[j]);
            b.Step(from[j + 1]);
        }
        result[t] = a.J();
        result[t + 1] = b.J();
    }
    for (; t < end; ++t) {
        WindowRun run(k, memo);
        for (std::int32_t j = t - window; j < t; ++j) run.Step(series[j]);
        result[t] = run.J();
    }
}

// Bar steps below which threads cost more than they save.
constexpr std::int64_t kParallelWork = std::int64_t{1} << 20;

// Runs OwnWindows over [first, end) on several threads. Each thread starts
// from the caller's floating-point environment (precision, rounding, masks)
// and the flags it raises are raised again on the calling thread, so the
// results and the reported faults are those of a single-threaded run.
void OwnWindowsInParallel(double* result, const double* series, const Parameters& k, std::int32_t window,
                          std::int32_t first, std::int32_t end, unsigned threads) {
    std::fenv_t environment;
    std::fegetenv(&environment);
#if defined(__i386__) || defined(__x86_64__)
    std::uint16_t controlWord = 0;
    __asm__ __volatile__("fnstcw %0" : "=m"(controlWord));
#endif
    const std::int64_t total = std::int64_t{end} - first;
    std::vector<int> raised(threads, 0);
    std::vector<std::thread> workers;
    workers.reserve(threads);
    auto part = [&](unsigned p) {
        const auto from = static_cast<std::int32_t>(first + total * p / threads);
        const auto to = static_cast<std::int32_t>(first + total * (p + 1) / threads);
        return std::pair<std::int32_t, std::int32_t>(from, to);
    };
    for (unsigned p = 1; p < threads; ++p) {
        try {
            workers.emplace_back([&, p] {
                std::fesetenv(&environment);
#if defined(__i386__) || defined(__x86_64__)
                __asm__ __volatile__("fldcw %0" : : "m"(controlWord));
#endif
                std::feclearexcept(FE_ALL_EXCEPT);
                const auto [from, to] = part(p);
                OwnWindows(result, series, k, window, from, to);
                raised[p] = std::fetestexcept(FE_ALL_EXCEPT);
            });
        } catch (...) {
            // No thread to be had: this part runs on the calling thread.
            const auto [from, to] = part(p);
            OwnWindows(result, series, k, window, from, to);
        }
    }
    const auto [from, to] = part(0);
    OwnWindows(result, series, k, window, from, to);
    for (std::thread& worker : workers) worker.join();
    int flags = 0;
    for (int r : raised) flags |= r;
    flags &= FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
    if (flags != 0) std::feraiseexcept(flags);
}

}  // namespace

void JurikAverage(double* result, const double* series, std::int32_t length, std::int32_t phase,
                  std::int32_t window, std::int32_t count) {
    if (count <= kFirstOutput || length < 1 || window < 1) return;
    const Parameters k = MakeParameters(length, phase);

    // Output bars up to `window` all have windows starting at bar 0: one run
    // from bar 0 yields them in turn.
    const std::int32_t sharedEnd = std::min(window, count - 1);
    if (sharedEnd >= kFirstOutput) {
        BandSpeedMemo memo(k);
        WindowRun run(k, memo);
        for (std::int32_t j = 0; j < sharedEnd; ++j) {
            run.Step(series[j]);
            if (j + 1 >= kFirstOutput) result[j + 1] = run.J();
        }
    }

    const std::int32_t first = std::max(kFirstOutput, sharedEnd + 1);
    if (first >= count) return;
    const std::int64_t work = (std::int64_t{count} - first) * window;
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    const auto threads = static_cast<unsigned>(
        std::min<std::int64_t>({hardware, 16, std::max<std::int64_t>(1, work / kParallelWork)}));
    if (threads <= 1) {
        OwnWindows(result, series, k, window, first, count);
    } else {
        OwnWindowsInParallel(result, series, k, window, first, count, threads);
    }
}

}  // namespace zentrik
