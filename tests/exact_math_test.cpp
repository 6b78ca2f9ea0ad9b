// Correctly rounded transcendental functions: the reference vectors, the
// fast paths against the quad-precision path, pinned values, special values
// and floating-point exceptions.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "numeric/ExactMath.h"
#include "numeric/Extended.h"

#if defined(ZENTRIK_HAVE_MPFR)
#include <mpfr.h>
#endif

namespace zentrik {
namespace {

namespace ex = exact;
using ref = exact::reference;

// The ten significant bytes of an extended value.
bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// Prints in the %La hexadecimal form, so a failure message shows every mantissa bit; a decimal
// print could show two values that differ only in the last bit as equal.
std::string Hex(Extended value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", static_cast<long double>(value));
    return text;
}

// Inexact and underflow are outside this mask, so results that round or reach the subnormal range,
// such as pow 10 -5000 giving 0, do not count; SpecialValuesAndExceptions checks exactly these
// three flags.
constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Each data line names a function, then the argument, then (for pow only) a second argument, then
// the expected value; both the public function and the reference path must give the expected bits.
TEST(ExactMath, MatchesEveryReferenceVector) {
    std::ifstream in(std::string(ZENTRIK_TEST_DATA_DIR) + "/math-vectors.txt");
    ASSERT_TRUE(in) << "tests/data/math-vectors.txt";
    std::string line;
    int checked = 0;
    int mismatches = 0;
    while (std::getline(in, line)) {
        // Blank and '#' lines are skipped before anything is parsed, so they never count toward
        // `checked`.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string function, first, second, third;
        fields >> function >> first >> second >> third;
        // strtold reads decimal or hexadecimal text; a field it cannot parse turns into 0 instead
        // of stopping the test, so only the bit comparison would notice it.
        const Extended x = std::strtold(first.c_str(), nullptr);
        Extended expected, fast, correct;
        // Pow lines carry four fields: the exponent is in the second and the expected value in the
        // third.
        if (function == "pow") {
            const Extended y = std::strtold(second.c_str(), nullptr);
            expected = std::strtold(third.c_str(), nullptr);
            fast = ex::Pow(x, y);
            correct = ref::Pow(x, y);
        } else {
            expected = std::strtold(second.c_str(), nullptr);
            if (function == "sin") {
                fast = ex::Sin(x), correct = ref::Sin(x);
            } else if (function == "cos") {
                fast = ex::Cos(x), correct = ref::Cos(x);
            } else if (function == "atan") {
                fast = ex::Atan(x), correct = ref::Atan(x);
            } else if (function == "ln") {
                fast = ex::Ln(x), correct = ref::Ln(x);
            } else if (function == "log2") {
                fast = ex::Log2(x), correct = ref::Log2(x);
            } else {
                // An unknown name is reported and skipped before `checked` is incremented, so the
                // count at the end fails as well.
                ADD_FAILURE() << "unknown function in: " << line;
                continue;
            }
        }
        ++checked;
        // A line counts as one mismatch whether the public value, the reference value or both
        // differ from the expected bits.
        if (!SameBits(fast, expected) || !SameBits(correct, expected)) {
            // Only the first 20 mismatches are printed; the rest are still counted for the check
            // below.
            if (++mismatches <= 20) {
                ADD_FAILURE() << line << "\n  fast " << Hex(fast) << ", quad path " << Hex(correct);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    // Pinning the count makes a truncated file, or one with lines added, fail even when every line
    // read matches.
    EXPECT_EQ(checked, 21751);
}

// Fast paths against the quad-precision path on random arguments from the
// kernels' ranges; no fault flag may be raised on the way.
class RandomArguments : public ::testing::Test {
protected:
    // A fixed seed makes every run draw the same arguments, so a failure repeats with the same
    // values.
    std::mt19937_64 random_{20260101};
    // The shifted draw has at most 63 bits, which fit the extended mantissa exactly, so scaling by
    // 2^-63 gives a unit value in [0, 1) with no rounding.
    Extended Uniform(Extended low, Extended high) {
        // 64 random bits for the fraction, so that every mantissa bit varies.
        const Extended unit = static_cast<Extended>(random_() >> 1) * 0x1p-63L;
        return low + (high - low) * unit;
    }
    // Roughly logarithmically uniform in [low, high], every mantissa bit random.
    Extended LogUniform(Extended low, Extended high) {
        // The top exponent is one less because the scale is later multiplied by a factor in [1,
        // 2); for 1e-6 .. 1e6 the exponents are about -19.93 and 18.93, and 2^18.93 times at most
        // 2 comes back to about 1e6.
        const double lowExponent = std::log2(static_cast<double>(low));
        const double highExponent = std::log2(static_cast<double>(high)) - 1.0;
        const double scale = std::exp2(static_cast<double>(Uniform(lowExponent, highExponent)));
        // The scale is a double and carries few random low bits; multiplying by a fresh value in
        // [1, 2) makes every mantissa bit random.
        return static_cast<Extended>(scale) * Uniform(1.0L, 2.0L);
    }
    // Flags are cleared once before the test body and checked once after it, so a flag raised by
    // any call in the whole test fails it, without naming the call.
    void SetUp() override { ClearFloatingPointFlags(); }
    void TearDown() override { EXPECT_EQ(TestFloatingPointFlags(kFaultFlags), 0) << "a fault flag was raised"; }
};

// Unary draws fill y with 0, and the unary lambdas ignore it.
struct Pair {
    Extended x, y;
};

// Runs the fast path alone on count drawn arguments: where it decides, its
// value must be the quad path's; it must decide for at least minimumShare of
// the arguments. The public function must give the quad path's value always.
template <typename Draw, typename Fast, typename Public, typename Correct>
void CompareWithQuadPath(const char* what, int count, double minimumShare, Draw draw, Fast fast, Public function,
                         Correct correct) {
    // `decided` counts arguments where the fast path returned true; `differences` counts arguments
    // where the decided fast value or the public value differs from the reference value.
    int decided = 0;
    int differences = 0;
    for (int i = 0; i < count; ++i) {
        const auto [x, y] = draw();
        const Extended expected = correct(x, y);
        Extended value;
        // The fast path returns whether it could give the result; `value` is compared only when it
        // returned true.
        const bool fastDecided = fast(x, y, value);
        if (fastDecided) ++decided;
        const Extended publicValue = function(x, y);
        if ((fastDecided && !SameBits(value, expected)) || !SameBits(publicValue, expected)) {
            if (++differences <= 5) {
                ADD_FAILURE() << what << "(" << Hex(x) << ", " << Hex(y) << "): fast " << Hex(value) << ", public "
                              << Hex(publicValue) << ", quad path " << Hex(expected);
            }
        }
    }
    EXPECT_EQ(differences, 0) << what;
    // For example, a share of 0.99 over 200000 draws needs the fast path to decide at least 198000
    // times.
    EXPECT_GE(decided, minimumShare * count) << what << ": the fast path decided " << decided << " of " << count;
}

// The fast paths of sine, cosine and arctangent in each form that this
// processor runs: the extended one everywhere, the fused multiply-add one
// where it has them.
struct FastForm {
    // Each pointer returns whether that form decided and, if it did, writes the result through its
    // reference argument.
    const char* name;
    bool (*Sin)(Extended, Extended&);
    bool (*Cos)(Extended, Extended&);
    bool (*Atan)(Extended, Extended&);
};
// The extended form is always listed and the fused form only where FusedAvailable() holds, so on
// other processors each loop over the forms runs once.
std::vector<FastForm> FastForms() {
    std::vector<FastForm> forms{
        {"extended", ex::fast::extended::Sin, ex::fast::extended::Cos, ex::fast::extended::Atan}};
    if (ex::fast::FusedAvailable()) {
        forms.push_back({"fused", ex::fast::fused::Sin, ex::fast::fused::Cos, ex::fast::fused::Atan});
    }
    return forms;
}
// The returned string is a temporary; the c_str() taken from it stays valid until the end of the
// full expression, which covers the whole CompareWithQuadPath call it is passed to.
std::string Named(const FastForm& form, const char* what) { return std::string(form.name) + " " + what; }

// Expands to the fast, public and reference arguments of CompareWithQuadPath; the fast lambda
// captures `form` by reference and the unnamed second argument is ignored.
#define ZENTRIK_FORM(form, function)                                        \
    [&](Extended x, Extended, Extended& r) { return form.function(x, r); }, \
        [](Extended x, Extended) { return ex::function(x); }, [](Extended x, Extended) { return ref::function(x); }

// The same three arguments for functions that have a single fast form, reached as ex::fast::name.
#define ZENTRIK_UNARY(name)                                                 \
    [](Extended x, Extended, Extended& r) { return ex::fast::name(x, r); }, \
        [](Extended x, Extended) { return ex::name(x); }, [](Extended x, Extended) { return ref::name(x); }
// Like ZENTRIK_UNARY, but each lambda passes both x and y on.
#define ZENTRIK_POW                                                             \
    [](Extended x, Extended y, Extended& r) { return ex::fast::Pow(x, y, r); }, \
        [](Extended x, Extended y) { return ex::Pow(x, y); }, [](Extended x, Extended y) { return ref::Pow(x, y); }

TEST_F(RandomArguments, LnFastPathMatchesQuadPath) {
    CompareWithQuadPath(
        "ln 1e-6..1e6", 200000, 0.99,
        [&] {
            return Pair{LogUniform(1e-6L, 1e6L), 0};
        },
        ZENTRIK_UNARY(Ln));
    CompareWithQuadPath(
        "ln 0.5..2", 100000, 0.99,
        [&] {
            return Pair{Uniform(0.5L, 2.0L), 0};
        },
        ZENTRIK_UNARY(Ln));
    CompareWithQuadPath(
        "ln near 1", 100000, 0.99,
        [&] {
            // Arguments of the form 1 + d with |d| between 2^-56 and 2^-6, either sign; here ln x
            // is small, close to d itself.
            return Pair{1.0L + Uniform(-1.0L, 1.0L) * LogUniform(0x1p-56L, 0x1p-6L), 0};
        },
        ZENTRIK_UNARY(Ln));
}

TEST_F(RandomArguments, Log2FastPathMatchesQuadPath) {
    CompareWithQuadPath(
        "log2 1e-6..1e6", 100000, 0.99,
        [&] {
            return Pair{LogUniform(1e-6L, 1e6L), 0};
        },
        ZENTRIK_UNARY(Log2));
    CompareWithQuadPath(
        "log2 near 1", 50000, 0.99,
        [&] {
            return Pair{1.0L + Uniform(-1.0L, 1.0L) * LogUniform(0x1p-56L, 0x1p-6L), 0};
        },
        ZENTRIK_UNARY(Log2));
}

TEST_F(RandomArguments, AtanFastPathMatchesQuadPath) {
    for (const FastForm& form : FastForms()) {
        CompareWithQuadPath(
            Named(form, "atan -1e6..1e6").c_str(), 100000, 0.99,
            [&] {
                return Pair{Uniform(-1e6L, 1e6L), 0};
            },
            ZENTRIK_FORM(form, Atan));
        CompareWithQuadPath(
            Named(form, "atan 1e-6..1e6").c_str(), 100000, 0.99,
            [&] {
                // The lowest random bit picks the sign.
                return Pair{(random_() & 1 ? 1 : -1) * LogUniform(1e-6L, 1e6L), 0};
            },
            ZENTRIK_FORM(form, Atan));
        CompareWithQuadPath(
            Named(form, "atan 2^-60..2^-6").c_str(), 50000, 0.99,
            [&] {
                return Pair{(random_() & 1 ? 1 : -1) * LogUniform(0x1p-60L, 0x1p-6L), 0};
            },
            ZENTRIK_FORM(form, Atan));
    }
}

// The arctangent's fast path splits its range at the table points i/64 and
// 64/i, at 1, at 2^-33 (below it atan x rounds to x) and at 2^1000; the
// roundings of 64 x and 64 / x turn at the midpoints between table points.
// Arguments on and near all of these, of both signs, some a few ulps away,
// some up to 2^-6 away; powers of two (where the spacing below halves); and
// the whole range from subnormal to the largest finite value.
TEST_F(RandomArguments, AtanFastPathMatchesQuadPathAtItsEdges) {
    for (const FastForm& form : FastForms()) {
        const auto sign = [&] { return random_() & 1 ? 1.0L : -1.0L; };
        // An offset of 0 .. 2^-70 .. 2^-6 in size, either sign.
        const auto offset = [&] { return sign() * ScaleB(Uniform(0.0L, 1.0L), -static_cast<int>(random_() % 64) - 6); };
        // A whole number from -8 to 8 times 2^-63, the spacing of extended values in [1, 2); so
        // point * (1 + ulps()) moves a point by up to 8 units in its last place.
        const auto ulps = [&] { return static_cast<Extended>(static_cast<int>(random_() % 17) - 8) * 0x1p-63L; };
        CompareWithQuadPath(
            Named(form, "atan near i/64").c_str(), 120000, 0.98,
            [&] {
                // i / 64 for i = 0 .. 64 covers the table points in [0, 1].
                return Pair{sign() * (static_cast<Extended>(random_() % 65) / 64.0L + offset()), 0};
            },
            ZENTRIK_FORM(form, Atan));
        CompareWithQuadPath(
            Named(form, "atan near 64/i").c_str(), 120000, 0.98,
            [&] {
                // 64 / i for i = 1 .. 64 covers the table points in [1, 64]; the offset is
                // relative here.
                return Pair{sign() * (64.0L / static_cast<Extended>(1 + random_() % 64)) * (1.0L + offset()), 0};
            },
            ZENTRIK_FORM(form, Atan));
        CompareWithQuadPath(
            Named(form, "atan near the midpoints").c_str(), 120000, 0.98,
            [&] {
                // half is j + 0.5 for j = 0 .. 128, so point is a midpoint (j + 0.5) / 64 or 64 /
                // (j + 0.5).
                const Extended half = static_cast<Extended>(random_() % 129) + 0.5L;
                const Extended point = random_() & 1 ? half / 64.0L : 64.0L / half;
                return Pair{sign() * point * (1.0L + offset()), 0};
            },
            ZENTRIK_FORM(form, Atan));
        CompareWithQuadPath(
            Named(form, "atan a few ulps from table points, 1 and powers of two").c_str(), 120000, 0.9,
            [&] {
                const int pick = static_cast<int>(random_() % 3);
                const Extended point = pick == 0   ? static_cast<Extended>(random_() % 65) / 64.0L
                                       : pick == 1 ? 64.0L / static_cast<Extended>(1 + random_() % 64)
                                                   : ScaleB(1.0L, static_cast<int>(random_() % 100) - 50);
                // A zero point would stay zero after the multiplication, so it is replaced by
                // 2^-20.
                return Pair{sign() * (point == 0.0L ? 0x1p-20L : point * (1.0L + ulps())), 0};
            },
            ZENTRIK_FORM(form, Atan));
        CompareWithQuadPath(
            Named(form, "atan near 2^-33 and 2^1000").c_str(), 60000, 0.7,
            [&] {
                const Extended point = random_() & 1 ? 0x1p-33L : 0x1p1000L;
                return Pair{sign() * point * (1.0L + offset() + ulps()), 0};
            },
            ZENTRIK_FORM(form, Atan));
        CompareWithQuadPath(
            Named(form, "atan over the whole range").c_str(), 120000, 0.5,
            [&] {
                // The exponent runs from -16445 to 16320, so with the factor in [1, 2) the draws
                // start at the smallest subnormal.
                const int exponent = static_cast<int>(random_() % 32766) - 16382 - 63;
                return Pair{sign() * ScaleB(Uniform(1.0L, 2.0L), exponent), 0};
            },
            ZENTRIK_FORM(form, Atan));
    }
    // Signed zeros, infinities, extreme finite values and the smallest subnormals: the public
    // function must always match the reference, and each fast form only where it decides.
    for (const Extended x : std::initializer_list<Extended>{
             0.0L, -0.0L, std::numeric_limits<Extended>::infinity(), -std::numeric_limits<Extended>::infinity(),
             std::numeric_limits<Extended>::denorm_min(), -std::numeric_limits<Extended>::denorm_min(),
             std::numeric_limits<Extended>::min(), std::numeric_limits<Extended>::max(),
             -std::numeric_limits<Extended>::max()}) {
        EXPECT_TRUE(SameBits(ex::Atan(x), ref::Atan(x))) << Hex(x);
        for (const FastForm& form : FastForms()) {
            Extended value;
            if (form.Atan(x, value)) {
                EXPECT_TRUE(SameBits(value, ref::Atan(x))) << form.name << " " << Hex(x);
            }
        }
    }
    // A NaN is checked only for being NaN, since its payload bits are not compared.
    EXPECT_TRUE(IsNaN(ex::Atan(std::numeric_limits<Extended>::quiet_NaN())));
}

// Sine and cosine: the trend mode's angles (a phase in degrees times the
// radians per degree), the whole fast range up to 2^10, arguments on and near
// the table points N pi/256 and the midpoints between them, near the zeros
// and extrema (multiples of pi/2), and around 2^-33 where the sine turns
// into x.
TEST_F(RandomArguments, SinCosFastPathsMatchQuadPath) {
    constexpr Extended kPi = 3.14159265358979323846264338327950288L;
    const auto sign = [&] { return random_() & 1 ? 1.0L : -1.0L; };
    // Its size runs from 1 down to about 2^-69 of a step, so near() lands up to one step either
    // side of its grid point.
    const auto offset = [&] { return sign() * ScaleB(Uniform(0.0L, 1.0L), -static_cast<int>(random_() % 70)); };
    // For example, near(pi/256, 0, 82000) reaches about 82000 * 0.01227 = 1006, and near(pi/2, 0,
    // 650) about 1021, both inside the fast range up to 2^10.
    const auto near = [&](Extended step, Extended shift, unsigned count) {
        return sign() * ((static_cast<Extended>(random_() % count) + shift) * step + offset() * step);
    };
    // Both lambdas share random_ by reference, so each CompareWithQuadPath call takes fresh
    // arguments and sine and cosine do not see the same draws.
    const auto both = [&](const char* what, int count, double share, auto draw) {
        for (const FastForm& form : FastForms()) {
            CompareWithQuadPath(Named(form, what).c_str(), count, share, draw, ZENTRIK_FORM(form, Sin));
            CompareWithQuadPath(Named(form, what).c_str(), count, share, draw, ZENTRIK_FORM(form, Cos));
        }
    };
    both("sin/cos of phase angles", 100000, 0.99, [&] {
        return Pair{(Uniform(-400.0L, 400.0L)) * 0.0174532925199432957692L, 0};
    });
    both("sin/cos up to 2^10", 100000, 0.99, [&] { return Pair{sign() * LogUniform(0x1p-40L, 0x1p10L), 0}; });
    both("sin/cos near N pi/256", 60000, 0.9, [&] { return Pair{near(kPi / 256.0L, 0.0L, 82000), 0}; });
    both("sin/cos near (N + 1/2) pi/256", 60000, 0.95, [&] { return Pair{near(kPi / 256.0L, 0.5L, 82000), 0}; });
    both("sin/cos near N pi/2", 60000, 0.5, [&] { return Pair{near(kPi / 2.0L, 0.0L, 650), 0}; });
    both("sin/cos near 2^-33 and 2^10", 60000, 0.5, [&] {
        // The factor offset() * 2^-8 keeps each argument within a relative 2^-8 of 2^-33 or 2^10.
        return Pair{sign() * (random_() & 1 ? 0x1p-33L : 0x1p10L) * (1.0L + offset() * 0x1p-8L), 0};
    });
    // These fixed arguments are checked only through the public functions against the reference.
    for (const Extended x : std::initializer_list<Extended>{0.0L, -0.0L, std::numeric_limits<Extended>::denorm_min(),
                                                            std::numeric_limits<Extended>::min(), 0x1p-33L, -0x1p-33L,
                                                            0x1p10L, -0x1p10L, kPi, -kPi, kPi / 2.0L, 1.0L}) {
        EXPECT_TRUE(SameBits(ex::Sin(x), ref::Sin(x))) << "sin " << Hex(x);
        EXPECT_TRUE(SameBits(ex::Cos(x), ref::Cos(x))) << "cos " << Hex(x);
    }
}

TEST_F(RandomArguments, PowFastPathMatchesQuadPath) {
    CompareWithQuadPath(
        "pow 0..1, 0..1000", 250000, 0.98,
        [&] {
            return Pair{Uniform(0.0L, 1.0L), Uniform(0.0L, 1000.0L)};
        },
        ZENTRIK_POW);
    CompareWithQuadPath(
        "pow 0.5..2, -50..50", 250000, 0.99,
        [&] {
            return Pair{Uniform(0.5L, 2.0L), Uniform(-50.0L, 50.0L)};
        },
        ZENTRIK_POW);
    // Integral exponents (exact powers among them), small dyadic bases, bases
    // close to 1.
    CompareWithQuadPath(
        "pow integral exponents", 50000, 0.9,
        [&] {
            // Casting to int truncates toward zero, so every draw in (-1, 1) becomes 0 and that
            // exponent comes up about twice as often as any other.
            return Pair{Uniform(0.5L, 2.0L), static_cast<Extended>(static_cast<int>(Uniform(-40.0L, 40.0L)))};
        },
        ZENTRIK_POW);
    CompareWithQuadPath(
        "pow dyadic bases", 50000, 0.5,
        [&] {
            // Bases k / 8 for k = 1 .. 64, from 0.125 to 8, all exact in binary, so many of the
            // results are exact too.
            return Pair{static_cast<Extended>(1 + (random_() % 64)) / 8.0L, Uniform(0.0L, 6.0L)};
        },
        ZENTRIK_POW);
    CompareWithQuadPath(
        "pow near 1", 50000, 0.98,
        [&] {
            return Pair{1.0L + Uniform(-1.0L, 1.0L) * LogUniform(0x1p-60L, 0x1p-6L), Uniform(-1000.0L, 1000.0L)};
        },
        ZENTRIK_POW);
}

#undef ZENTRIK_UNARY
#undef ZENTRIK_POW

TEST_F(RandomArguments, SinCosRaiseNoFault) {
    for (int i = 0; i < 2000; ++i) {
        const Extended angle = Uniform(-1e4L, 1e4L);
        const Extended s = ex::Sin(angle), c = ex::Cos(angle);
        // Only the identity sin^2 + cos^2 = 1 to within 1e-18 is checked here; the flags are
        // checked by TearDown after the loop.
        EXPECT_LE(Abs(s * s + c * c - 1.0L), 1e-18L);
    }
}

#if defined(ZENTRIK_HAVE_MPFR)
// MPFR rounds correctly to any precision: at 64 bits its results are the
// correctly rounded extended values.
class AgainstMpfr : public RandomArguments {
protected:
    void SetUp() override {
        RandomArguments::SetUp();
        // 64 bits of precision equal the extended mantissa, so x_ and y_ hold the arguments
        // exactly; the null pointer ends the argument list.
        mpfr_inits2(64, x_, y_, result_, static_cast<mpfr_ptr>(nullptr));
    }
    void TearDown() override {
        // The MPFR values are freed before the base TearDown checks the flags.
        mpfr_clears(x_, y_, result_, static_cast<mpfr_ptr>(nullptr));
        RandomArguments::TearDown();
    }
    using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    Extended Exact(Unary function, Extended x) {
        // The result is rounded to nearest at 64 bits and converted back, which gives the
        // correctly rounded extended value.
        mpfr_set_ld(x_, x, MPFR_RNDN);
        function(result_, x_, MPFR_RNDN);
        return mpfr_get_ld(result_, MPFR_RNDN);
    }
    Extended ExactPow(Extended x, Extended y) {
        mpfr_set_ld(x_, x, MPFR_RNDN);
        mpfr_set_ld(y_, y, MPFR_RNDN);
        mpfr_pow(result_, x_, y_, MPFR_RNDN);
        return mpfr_get_ld(result_, MPFR_RNDN);
    }
    mpfr_t x_, y_, result_;
};

TEST_F(AgainstMpfr, EveryFunction) {
    int differences = 0;
    const auto check = [&](const char* what, Extended x, Extended y, Extended value, Extended exact) {
        if (!SameBits(value, exact) && ++differences <= 10) {
            ADD_FAILURE() << what << "(" << Hex(x) << ", " << Hex(y) << "): " << Hex(value) << ", MPFR " << Hex(exact);
        }
    };
    for (int i = 0; i < 3000; ++i) {
        // Odd i draws angles from one turn and even i from ±1e4; the other arguments below
        // alternate on the parity of i in the same way.
        const Extended angle = i % 2 ? Uniform(0.0L, 6.283185307179586L) : Uniform(-1e4L, 1e4L);
        check("sin", angle, 0, ex::Sin(angle), Exact(mpfr_sin, angle));
        check("cos", angle, 0, ex::Cos(angle), Exact(mpfr_cos, angle));
        // For even i, i % 4 is 2 (positive sign) or 0 (negative sign), so both signs of the
        // log-uniform slopes occur.
        const Extended slope = i % 2 ? Uniform(-1e6L, 1e6L) : (i % 4 ? 1 : -1) * LogUniform(1e-6L, 1e6L);
        check("atan", slope, 0, ex::Atan(slope), Exact(mpfr_atan, slope));
        const Extended positive = i % 2 ? LogUniform(1e-6L, 1e6L) : Uniform(0.5L, 2.0L);
        check("ln", positive, 0, ex::Ln(positive), Exact(mpfr_log, positive));
        check("log2", positive, 0, ex::Log2(positive), Exact(mpfr_log2, positive));
        const Extended base = i % 2 ? Uniform(0.0L, 1.0L) : Uniform(0.5L, 2.0L);
        const Extended exponent = i % 2 ? Uniform(0.0L, 1000.0L) : Uniform(-50.0L, 50.0L);
        check("pow", base, exponent, ex::Pow(base, exponent), ExactPow(base, exponent));
    }
    EXPECT_EQ(differences, 0);
}
#endif

// The library takes the fused multiply-add forms of its fast paths exactly
// where the processor has fused multiply-adds, so that the tests above run
// both forms on such a processor and the extended one elsewhere.
TEST(ExactMath, FusedFormsRunWhereTheProcessorHasFusedMultiplyAdds) {
#if defined(__x86_64__) || defined(__i386__)
    // Fills in the processor data that __builtin_cpu_supports reads.
    __builtin_cpu_init();
    EXPECT_EQ(ex::fast::FusedAvailable(), __builtin_cpu_supports("fma") != 0);
    Extended value = 0.0L;
    // Each fused entry point must decide on 0.5 where fused forms are available and must return
    // false where they are not.
    EXPECT_EQ(ex::fast::fused::Atan(0.5L, value), ex::fast::FusedAvailable());
    EXPECT_EQ(ex::fast::fused::Sin(0.5L, value), ex::fast::FusedAvailable());
    EXPECT_EQ(ex::fast::fused::Cos(0.5L, value), ex::fast::FusedAvailable());
#else
    // On other processors no fused form is taken at all.
    EXPECT_FALSE(ex::fast::FusedAvailable());
#endif
}

TEST(ExactMath, PinnedValues) {
    struct Case {
        const char* what;
        Extended value;
        Extended expected;
    };
    const Case cases[] = {
        {"ln 2", ex::Ln(2.0L), 0xb.17217f7d1cf79acp-4L},
        {"ln 10", ex::Ln(10.0L), 0x9.35d8dddaaa8ac17p-2L},
        {"log2 10", ex::Log2(10.0L), 0xd.49a784bcd1b8afep-2L},
        {"log2 8", ex::Log2(8.0L), 3.0L},
        {"atan 1", ex::Atan(1.0L), 0xc.90fdaa22168c235p-4L},
        {"atan inf", ex::Atan(std::numeric_limits<Extended>::infinity()), 0xc.90fdaa22168c235p-3L},
        {"sin 1", ex::Sin(1.0L), 0xd.76aa47848677021p-4L},
        {"cos 1", ex::Cos(1.0L), 0x8.a51407da8345c92p-4L},
        {"pow 2 0.5", ex::Pow(2.0L, 0.5L), 0xb.504f333f9de6484p-3L},
        {"pow 0.5 3", ex::Pow(0.5L, 3.0L), 0.125L},
        {"pow -2 3", ex::Pow(-2.0L, 3.0L), -8.0L},
        {"pow 10 -2", ex::Pow(10.0L, -2.0L), 0xa.3d70a3d70a3d70ap-10L},
    };
    // Each value is compared by bits against its literal, including exact results such as log2 8 =
    // 3 and pow 0.5 3 = 0.125.
    for (const Case& c : cases) EXPECT_TRUE(SameBits(c.value, c.expected)) << c.what << ": " << Hex(c.value);
}

TEST(ExactMath, SpecialValuesAndExceptions) {
    constexpr Extended inf = std::numeric_limits<Extended>::infinity();
    constexpr Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    // The value the table expects for atan -inf, negated.
    constexpr Extended pi2 = 0xc.90fdaa22168c235p-3L;
    struct Case {
        const char* what;
        Extended (*fast)(Extended, Extended);
        Extended (*correct)(Extended, Extended);
        Extended x, y;
        // Where expected is NaN, any NaN is accepted, because the payload is not compared.
        Extended expected;  // NaN: any NaN
        // Compared with equality, so a missing flag and an extra flag from the mask fail alike.
        int flags;          // exactly these of invalid, divide by zero, overflow
    };
// Here the macros yield only the public and reference lambdas; having no captures, they convert to
// the function pointers stored in Case.
#define ZENTRIK_UNARY(name) \
    [](Extended x, Extended) { return ex::name(x); }, [](Extended x, Extended) { return ref::name(x); }
#define ZENTRIK_POW \
    [](Extended x, Extended y) { return ex::Pow(x, y); }, [](Extended x, Extended y) { return ref::Pow(x, y); }
    const Case cases[] = {
        {"ln 0", ZENTRIK_UNARY(Ln), 0.0L, 0, -inf, FE_DIVBYZERO},
        {"ln -0", ZENTRIK_UNARY(Ln), -0.0L, 0, -inf, FE_DIVBYZERO},
        {"ln -1", ZENTRIK_UNARY(Ln), -1.0L, 0, nan, FE_INVALID},
        {"ln -inf", ZENTRIK_UNARY(Ln), -inf, 0, nan, FE_INVALID},
        {"ln inf", ZENTRIK_UNARY(Ln), inf, 0, inf, 0},
        {"ln nan", ZENTRIK_UNARY(Ln), nan, 0, nan, 0},
        {"ln 1", ZENTRIK_UNARY(Ln), 1.0L, 0, 0.0L, 0},
        {"ln smallest subnormal", ZENTRIK_UNARY(Ln), 0x1p-16445L, 0, -0xb.21b38b6aa03736cp+10L, 0},
        {"log2 0", ZENTRIK_UNARY(Log2), 0.0L, 0, -inf, FE_DIVBYZERO},
        {"log2 -2", ZENTRIK_UNARY(Log2), -2.0L, 0, nan, FE_INVALID},
        {"log2 nan", ZENTRIK_UNARY(Log2), nan, 0, nan, 0},
        {"sin inf", ZENTRIK_UNARY(Sin), inf, 0, nan, FE_INVALID},
        {"sin nan", ZENTRIK_UNARY(Sin), nan, 0, nan, 0},
        {"sin -0", ZENTRIK_UNARY(Sin), -0.0L, 0, -0.0L, 0},
        {"cos -inf", ZENTRIK_UNARY(Cos), -inf, 0, nan, FE_INVALID},
        {"cos nan", ZENTRIK_UNARY(Cos), nan, 0, nan, 0},
        {"atan -inf", ZENTRIK_UNARY(Atan), -inf, 0, -pi2, 0},
        {"atan nan", ZENTRIK_UNARY(Atan), nan, 0, nan, 0},
        {"atan -0", ZENTRIK_UNARY(Atan), -0.0L, 0, -0.0L, 0},
        {"pow -8 1/3", ZENTRIK_POW, -8.0L, 1.0L / 3.0L, nan, FE_INVALID},
        {"pow -0.5 2.5", ZENTRIK_POW, -0.5L, 2.5L, nan, FE_INVALID},
        {"pow 0 -1", ZENTRIK_POW, 0.0L, -1.0L, inf, FE_DIVBYZERO},
        {"pow -0 -3", ZENTRIK_POW, -0.0L, -3.0L, -inf, FE_DIVBYZERO},
        {"pow -0 -2", ZENTRIK_POW, -0.0L, -2.0L, inf, FE_DIVBYZERO},
        {"pow -0 3", ZENTRIK_POW, -0.0L, 3.0L, -0.0L, 0},
        {"pow 0 0.5", ZENTRIK_POW, 0.0L, 0.5L, 0.0L, 0},
        {"pow 10 5000", ZENTRIK_POW, 10.0L, 5000.0L, inf, FE_OVERFLOW},
        {"pow -10 5001", ZENTRIK_POW, -10.0L, 5001.0L, -inf, FE_OVERFLOW},
        {"pow 2 16384", ZENTRIK_POW, 2.0L, 16384.0L, inf, FE_OVERFLOW},
        {"pow 2 16384.5", ZENTRIK_POW, 2.0L, 16384.5L, inf, FE_OVERFLOW},
        {"pow 2 16383.5", ZENTRIK_POW, 2.0L, 16383.5L, 0xb.504f333f9de6484p+16380L, 0},
        {"pow 2 16383", ZENTRIK_POW, 2.0L, 16383.0L, 0x1p16383L, 0},
        {"pow 10 -5000", ZENTRIK_POW, 10.0L, -5000.0L, 0.0L, 0},
        {"pow nan 0", ZENTRIK_POW, nan, 0.0L, 1.0L, 0},
        {"pow 1 nan", ZENTRIK_POW, 1.0L, nan, 1.0L, 0},
        {"pow nan 2", ZENTRIK_POW, nan, 2.0L, nan, 0},
        {"pow 2 nan", ZENTRIK_POW, 2.0L, nan, nan, 0},
        {"pow -1 inf", ZENTRIK_POW, -1.0L, inf, 1.0L, 0},
        {"pow 0.5 -inf", ZENTRIK_POW, 0.5L, -inf, inf, 0},
        {"pow 2 -inf", ZENTRIK_POW, 2.0L, -inf, 0.0L, 0},
        {"pow 0.5 inf", ZENTRIK_POW, 0.5L, inf, 0.0L, 0},
        {"pow -inf 3", ZENTRIK_POW, -inf, 3.0L, -inf, 0},
        {"pow -inf -3", ZENTRIK_POW, -inf, -3.0L, -0.0L, 0},
        {"pow -inf 2", ZENTRIK_POW, -inf, 2.0L, inf, 0},
        {"pow inf -1", ZENTRIK_POW, inf, -1.0L, 0.0L, 0},
        {"pow -3 -2", ZENTRIK_POW, -3.0L, -2.0L, 1.0L / 9.0L, 0},
        {"pow 2 -16400", ZENTRIK_POW, 2.0L, -16400.0L, 0x1p-16400L, 0},
    };
#undef ZENTRIK_UNARY
#undef ZENTRIK_POW
    for (const Case& c : cases) {
        // Runs the public path and the reference path on the same case, and each must give the
        // expected value and flags.
        for (auto* function : {c.fast, c.correct}) {
            // Cleared before every call, so each flag set found after it comes from that call
            // alone.
            ClearFloatingPointFlags();
            const Extended value = function(c.x, c.y);
            const int flags = TestFloatingPointFlags(kFaultFlags);
            if (IsNaN(c.expected)) {
                EXPECT_TRUE(IsNaN(value)) << c.what << ": " << Hex(value);
            } else {
                EXPECT_TRUE(SameBits(value, c.expected)) << c.what << ": " << Hex(value);
            }
            EXPECT_EQ(flags, c.flags) << c.what;
        }
    }
    // Leaves no flag set from the NaN and overflow cases for later tests in the same process.
    ClearFloatingPointFlags();
}

}  // namespace
}  // namespace zentrik
