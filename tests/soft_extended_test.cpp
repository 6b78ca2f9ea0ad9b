// The software extended type against the x87: every operation on random
// operands over the whole range, on the boundary values of the format, on
// halfway and near-boundary cases built for each operation, and on the values
// a kernel-like chain meets on the test histories. Results and exception flags
// must be identical. Off x86 the type is checked on pinned values.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Histories.h"
#include "numeric/Extended.h"
#include "numeric/SoftExtended.h"

#if defined(ZENTRIK_HARDWARE_EXTENDED)
#include "SoftExtendedCheck.h"
#endif

namespace zentrik {
namespace {

struct Random {  // xorshift64*
    std::uint64_t state;
    std::uint64_t Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 2685821657736338717ull;
    }
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>((Next() >> 32) % n); }
};

std::uint64_t DoubleBits(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    return bits;
}

// Pinned values that hold on every platform.
TEST(SoftExtended, PinnedValues) {
    using S = SoftExtended;
    ClearSoftExtendedFlags();
    const S third = S(1) / S(3);
    EXPECT_EQ(third.Significand(), 0xAAAAAAAAAAAAAAABull);
    EXPECT_EQ(third.SignExponent(), 0x3FFD);
    EXPECT_EQ(SoftExtendedFlags(), soft_flags::kInexact);
    const S tenth = S(1) / S(10);
    EXPECT_EQ(tenth.Significand(), 0xCCCCCCCCCCCCCCCDull);
    EXPECT_EQ(tenth.SignExponent(), 0x3FFB);
    EXPECT_EQ(DoubleBits(static_cast<double>(tenth)), DoubleBits(0.1));
    const S two = Sqrt(S(2));
    EXPECT_EQ(two.Significand(), 0xB504F333F9DE6484ull);
    EXPECT_EQ(two.SignExponent(), 0x3FFF);

    // Nearest integral value, ties to even, no inexact flag.
    ClearSoftExtendedFlags();
    for (const auto& [in, out] : {std::pair{0.5, 0.0},
                                  {1.5, 2.0},
                                  {2.5, 2.0},
                                  {-0.75, -1.0},
                                  {-0.25, -0.0},
                                  {12345.5000001, 12346.0},
                                  {4503599627370497.5, 4503599627370498.0}}) {
        const S r = NearbyInt(S(in));
        EXPECT_EQ(DoubleBits(static_cast<double>(r)), DoubleBits(out)) << in;
    }
    EXPECT_EQ(SoftExtendedFlags(), 0u);
    ClearSoftExtendedFlags();
    const S nan = S(0) / S(0);
    EXPECT_EQ(nan.Significand(), 0xC000000000000000ull);
    EXPECT_EQ(nan.SignExponent(), 0xFFFF);
    EXPECT_EQ(SoftExtendedFlags(), soft_flags::kInvalid);
    ClearSoftExtendedFlags();
    const S inf = S(1) / S(-0.0);
    EXPECT_TRUE(inf.IsInfinity());
    EXPECT_TRUE(inf.SignBit());
    EXPECT_EQ(SoftExtendedFlags(), soft_flags::kZeroDivide);
    ClearSoftExtendedFlags();
    EXPECT_EQ(static_cast<std::int32_t>(S(3e9)), INT32_MIN);
    EXPECT_EQ(SoftExtendedFlags(), soft_flags::kInvalid);
    EXPECT_EQ(static_cast<std::int32_t>(S(-2.75)), -2);
    EXPECT_EQ(static_cast<std::int64_t>(S(-9.2233720368547758e18)), INT64_MIN);
    ClearSoftExtendedFlags();
    const S big = S(1.0e308) * S(1.0e308);  // finite in extended
    EXPECT_FALSE(big.IsInfinity());
    EXPECT_EQ(DoubleBits(static_cast<double>(big)), DoubleBits(__builtin_inf()));
    EXPECT_EQ(SoftExtendedFlags(), soft_flags::kInexact | soft_flags::kOverflow);
    ClearSoftExtendedFlags();
}

// The comparisons with the x87 need the hardware type beside the software
// one: they are compiled where Extended is the x87's long double.
#if defined(ZENTRIK_HARDWARE_EXTENDED)

using testing::CanonicalImage;
using testing::CompareSoftWithHard;
using testing::SoftOp;
using testing::SoftOperand;

constexpr int kOpCount = static_cast<int>(SoftOp::kCount);

// Stops a loop after a few reported differences.
struct Mismatches {
    int count = 0;
    void Check(SoftOp op, SoftOperand a, SoftOperand b) {
        const std::string difference = CompareSoftWithHard(op, a, b);
        if (difference.empty()) return;
        if (++count <= 20) ADD_FAILURE() << difference;
    }
};

SoftOperand Image(std::uint64_t significand, unsigned signExponent) {
    return SoftOperand{significand, static_cast<std::uint16_t>(signExponent)};
}
SoftOperand FromDouble(double v) {
    const SoftExtended x(v);
    return Image(x.Significand(), x.SignExponent());
}

// Canonical operand with a random significand and exponent; now and then a
// denormal, a zero, an infinity or a NaN.
SoftOperand RandomOperand(Random& random) {
    const std::uint64_t bits = random.Next();
    const unsigned sign = (bits & 1) != 0 ? 0x8000u : 0u;
    const unsigned kind = random.Below(64);
    if (kind == 0) return Image(0, sign);
    if (kind == 1) return Image(0x8000000000000000ull, sign | 0x7FFFu);
    if (kind == 2) return Image(0x8000000000000000ull | (random.Next() >> random.Below(64)) | 1, sign | 0x7FFFu);
    if (kind <= 5) return Image(random.Next() >> (1 + random.Below(63)), sign);
    std::uint64_t significand = random.Next() | 0x8000000000000000ull;
    if (kind <= 9) significand &= ~((std::uint64_t{1} << random.Below(64)) - 1);  // short significands
    unsigned exponent;
    if (kind <= 20)
        exponent = 1 + random.Below(0x7FFE);
    else if (kind <= 30)
        exponent = 0x3FFF - 80 + random.Below(160);  // the range the kernels use
    else if (kind <= 36)
        exponent = 1 + random.Below(100);  // near the denormals
    else if (kind <= 42)
        exponent = 0x7FFE - random.Below(100);  // near overflow
    else
        exponent = 0x3FFF - 20 + random.Below(40);
    return Image(significand, sign | exponent);
}

// A second operand close to the first: equal, one ulp apart, a few exponents
// apart, or at the exponent that makes a sum cancel or round at a halfway.
SoftOperand Near(Random& random, SoftOperand a) {
    const unsigned exponent = a.signExponent & 0x7FFFu;
    if (exponent == 0 || exponent == 0x7FFF) return a;
    SoftOperand b = a;
    switch (random.Below(6)) {
        case 0: b.significand += random.Below(5) - 2; break;
        case 1: b.significand ^= random.Next() >> (random.Below(64)); break;
        case 2: {
            const int shift = static_cast<int>(random.Below(70));
            const int e = static_cast<int>(exponent) - shift;
            if (e >= 1) b.signExponent = static_cast<std::uint16_t>((a.signExponent & 0x8000u) | unsigned(e));
            break;
        }
        case 3: {
            // Half an ulp of a, give or take a little: a halfway sum.
            const int e = static_cast<int>(exponent) - 64;
            if (e >= 1)
                b = Image(0x8000000000000000ull + random.Below(3) - 1, (a.signExponent & 0x8000u) | unsigned(e));
            break;
        }
        case 4: b.signExponent ^= 0x8000u; break;
        default: {
            const int e = static_cast<int>(exponent) - 63;
            if (e >= 1) b = Image(0xC000000000000000ull | (random.Next() >> 2), unsigned(e) | (random.Below(2) << 15));
            break;
        }
    }
    b.significand |= (b.signExponent & 0x7FFFu) != 0 ? 0x8000000000000000ull : 0;
    return b;
}

std::vector<SoftOperand> BoundaryValues() {
    std::vector<SoftOperand> values;
    for (unsigned sign : {0u, 0x8000u}) {
        values.push_back(Image(0, sign));                               // zero
        values.push_back(Image(0x8000000000000000ull, sign | 0x7FFF));  // infinity
        values.push_back(Image(0xC000000000000000ull, sign | 0x7FFF));  // quiet NaN
        values.push_back(Image(0xC000000000000001ull, sign | 0x7FFF));  // quiet NaN, payload
        values.push_back(Image(0xFFFFFFFFFFFFFFFFull, sign | 0x7FFF));  // largest quiet NaN
        values.push_back(Image(0x8000000000000001ull, sign | 0x7FFF));  // signalling NaN
        values.push_back(Image(0xA5A5A5A5A5A5A5A5ull, sign | 0x7FFF));  // signalling, payload
        values.push_back(Image(0xBFFFFFFFFFFFFFFFull, sign | 0x7FFF));  // largest signalling NaN
        values.push_back(Image(0x8000000000000000ull, sign | 1));       // smallest normal
        values.push_back(Image(0xFFFFFFFFFFFFFFFFull, sign | 1));
        values.push_back(Image(0xFFFFFFFFFFFFFFFFull, sign | 0x7FFE));  // largest finite
        values.push_back(Image(0x8000000000000000ull, sign | 0x7FFE));
        values.push_back(Image(0x8000000000000000ull, sign | 0x3FFF));           // one
        values.push_back(Image(0xC000000000000000ull, sign | 0x3FFF));           // 1.5
        values.push_back(Image(0xFFFFFFFFFFFFFFFFull, sign | 0x3FFE));           // just below one
        values.push_back(Image(0x8000000000000001ull, sign | 0x3FFF));           // just above one
        values.push_back(Image(0x8000000000000000ull, sign | (0x3FFF + 31)));    // 2^31
        values.push_back(Image(0xFFFFFFFF00000000ull, sign | (0x3FFF + 31)));    // 2^32 - 1
        values.push_back(Image(0xFFFFFFFE00000000ull, sign | (0x3FFF + 30)));    // 2^31 - 1
        values.push_back(Image(0xFFFFFFFF00000000ull, sign | (0x3FFF + 30)));    // 2^31 - 0.5
        values.push_back(Image(0x8000000000000000ull, sign | (0x3FFF + 63)));    // 2^63
        values.push_back(Image(0xFFFFFFFFFFFFFFFFull, sign | (0x3FFF + 62)));    // 2^63 - 0.5
        values.push_back(Image(0xFFFFFFFFFFFFFFFFull, sign | (0x3FFF + 63)));    // 2^64 - 1
        values.push_back(Image(0x8000000000000000ull, sign | 0x3FFE));           // 0.5
        values.push_back(Image(0xA000000000000000ull, sign | 0x4000));           // 2.5
        values.push_back(Image(0xFFFFFFFFFFFFF800ull, sign | (0x3FFF + 1023)));  // largest double
        values.push_back(Image(0xFFFFFFFFFFFFFC00ull, sign | (0x3FFF + 1023)));  // halfway to 2^1024
        values.push_back(Image(0xFFFFFFFFFFFFFBFFull, sign | (0x3FFF + 1023)));
        values.push_back(Image(0x8000000000000000ull, sign | (0x3FFF - 1022)));  // smallest normal double
        values.push_back(Image(0xFFFFFFFFFFFFFC00ull, sign | (0x3FFF - 1023)));  // rounds up to it
        values.push_back(Image(0xFFFFFFFFFFFFF800ull, sign | (0x3FFF - 1023)));  // largest denormal double
        values.push_back(Image(0x8000000000000000ull, sign | (0x3FFF - 1074)));  // smallest denormal double
        values.push_back(Image(0x8000000000000000ull, sign | (0x3FFF - 1075)));  // half of it
        values.push_back(Image(0x8000000000000001ull, sign | (0x3FFF - 1075)));
        for (int shift = 0; shift < 64; ++shift) {
            values.push_back(Image(std::uint64_t{1} << shift >> 1 << 1 | (shift == 0), sign));  // denormal 2^k
            values.push_back(Image(0x7FFFFFFFFFFFFFFFull >> shift, sign));                      // all ones
        }
    }
    for (SoftOperand& v : values) v.significand &= (v.signExponent & 0x7FFFu) == 0 ? 0x7FFFFFFFFFFFFFFFull : ~0ull;
    return values;
}

const std::vector<SoftOp>& TwoOperandOps() {
    static const std::vector<SoftOp> ops = {
        SoftOp::kAdd,      SoftOp::kSubtract, SoftOp::kMultiply,  SoftOp::kDivide,  SoftOp::kEqual,
        SoftOp::kNotEqual, SoftOp::kLess,     SoftOp::kLessEqual, SoftOp::kGreater, SoftOp::kGreaterEqual};
    return ops;
}
const std::vector<SoftOp>& OneOperandOps() {
    static const std::vector<SoftOp> ops = {SoftOp::kSqrt,    SoftOp::kNegate,  SoftOp::kAbs,   SoftOp::kToDouble,
                                            SoftOp::kToInt32, SoftOp::kToInt64, SoftOp::kFloor, SoftOp::kCeil};
    return ops;
}

TEST(SoftExtended, BoundaryPairsMatchTheX87) {
    const std::vector<SoftOperand> values = BoundaryValues();
    Mismatches mismatches;
    for (const SoftOperand& a : values) {
        for (SoftOp op : OneOperandOps()) mismatches.Check(op, a, a);
        for (const SoftOperand& b : values)
            for (SoftOp op : TwoOperandOps()) mismatches.Check(op, a, b);
    }
    EXPECT_EQ(mismatches.count, 0);
}

TEST(SoftExtended, RandomPairsMatchTheX87) {
    Random random{0x243F6A8885A308D3ull};
    Mismatches mismatches;
    constexpr int kPairs = 1500000;
    for (int n = 0; n < kPairs && mismatches.count < 20; ++n) {
        const SoftOperand a = RandomOperand(random);
        const SoftOperand b = random.Below(3) == 0 ? Near(random, a) : RandomOperand(random);
        for (SoftOp op : TwoOperandOps()) mismatches.Check(op, a, b);
        for (SoftOp op : OneOperandOps()) mismatches.Check(op, a, b);
    }
    EXPECT_EQ(mismatches.count, 0);
}

// Products and quotients whose exact value lies at or next to a halfway
// point, or near the largest finite value or the smallest normal.
TEST(SoftExtended, HalfwayAndBoundaryProductsMatchTheX87) {
    Random random{0x13198A2E03707344ull};
    Mismatches mismatches;
    for (int n = 0; n < 1000000 && mismatches.count < 20; ++n) {
        const std::uint64_t ma = random.Next() | 0x8000000000000000ull;
        std::uint64_t mb;
        switch (random.Below(4)) {
            case 0: mb = 0xC000000000000000ull; break;  // 1.5: odd * 1.5 ends in a half
            case 1: {
                // About 2^127 / ma: the product sits at the normalisation step.
                const SoftExtended::u128 target = (static_cast<SoftExtended::u128>(1) << 127) / ma;
                mb = static_cast<std::uint64_t>(target) + random.Below(5) - 2;
                if ((mb >> 63) == 0) mb = 0x8000000000000000ull;
                break;
            }
            case 2: {
                // About (2^128 - 1) / ma: the rounded product may carry out.
                const SoftExtended::u128 target = ~static_cast<SoftExtended::u128>(0) / ma;
                mb = static_cast<std::uint64_t>(target) - random.Below(3);
                if ((mb >> 63) == 0) mb = ~0ull;
                break;
            }
            default: mb = random.Next() | 0x8000000000000000ull; break;
        }
        // Exponents that put the result near the top, the bottom of the
        // normal range (and into the denormals), or near one.
        unsigned ea, eb;
        const unsigned where = random.Below(3);
        const int spread = static_cast<int>(random.Below(140)) - 70;
        if (where == 0) {
            ea = 0x3FFF + 0x1FFF + 10;
            eb = static_cast<unsigned>(0x7FFE + 0x3FFF - static_cast<int>(ea) + spread / 35);
        } else if (where == 1) {
            ea = 0x3FFF - 0x1FFF;
            eb = static_cast<unsigned>(1 + 0x3FFF - static_cast<int>(ea) + spread);
        } else {
            ea = 0x3FFF + random.Below(8);
            eb = 0x3FFF - random.Below(8);
        }
        const unsigned sa = random.Below(2) << 15;
        const unsigned sb = random.Below(2) << 15;
        const SoftOperand a = Image(ma, sa | ea);
        const SoftOperand b = Image(mb, sb | eb);
        mismatches.Check(SoftOp::kMultiply, a, b);
        mismatches.Check(SoftOp::kDivide, a, b);
        // A quotient at the boundary: a = b * (near one) scaled.
        const SoftOperand c = Image(mb, sb | static_cast<unsigned>(0x3FFF + static_cast<int>(eb) - 0x3FFF + spread));
        mismatches.Check(SoftOp::kDivide, b, c);
        mismatches.Check(SoftOp::kToDouble, Image(ma, sa | static_cast<unsigned>(0x3FFF - 1022 + spread / 2)), a);
        mismatches.Check(SoftOp::kSqrt, Image(ma & ~0xFFFFull, sa | eb), a);
    }
    EXPECT_EQ(mismatches.count, 0);
}

TEST(SoftExtended, ConversionsMatchTheX87) {
    Random random{0xA4093822299F31D0ull};
    Mismatches mismatches;
    const double specials[] = {0.0,
                               -0.0,
                               1.0,
                               -1.0,
                               4.9406564584124654e-324,
                               2.2250738585072009e-308,
                               2.2250738585072014e-308,
                               1.7976931348623157e308,
                               __builtin_inf(),
                               -__builtin_inf(),
                               __builtin_nan(""),
                               __builtin_nans(""),
                               0.1,
                               110.25};
    for (double d : specials) mismatches.Check(SoftOp::kFromDouble, Image(DoubleBits(d), 0), Image(0, 0));
    for (int n = 0; n < 400000 && mismatches.count < 20; ++n) {
        std::uint64_t bits = random.Next();
        if (random.Below(8) == 0) bits &= 0x800FFFFFFFFFFFFFull;   // denormals
        if (random.Below(16) == 0) bits |= 0x7FF0000000000000ull;  // NaNs
        mismatches.Check(SoftOp::kFromDouble, Image(bits, 0), Image(0, 0));
        std::uint64_t integer = random.Next() >> random.Below(64);
        if (random.Below(2) != 0) integer = 0 - integer;
        mismatches.Check(SoftOp::kFromInt32, Image(integer, 0), Image(0, 0));
        mismatches.Check(SoftOp::kFromInt64, Image(integer, 0), Image(0, 0));
    }
    for (std::int64_t edge : {std::int64_t{0}, std::int64_t{INT32_MIN}, std::int64_t{INT32_MAX}, INT64_MIN, INT64_MAX})
        mismatches.Check(SoftOp::kFromInt64, Image(static_cast<std::uint64_t>(edge), 0), Image(0, 0));
    EXPECT_EQ(mismatches.count, 0);
}

// Sums, averages, ratios and roots as the kernels form them from the prices
// of the test histories, chained so that the intermediates are extended.
TEST(SoftExtended, HistoryChainsMatchTheX87) {
    Mismatches mismatches;
    for (const auto& shape : {testing::kYenPair, testing::kEuroPair}) {
        const std::vector<Bar> bars = testing::MakeHistory(20000, shape);
        SoftOperand sum = FromDouble(0.0);
        SoftOperand average = FromDouble(bars[0].close);
        const SoftOperand alpha = FromDouble(2.0 / 15.0);
        const SoftOperand one = FromDouble(1.0);
        for (std::size_t i = 1; i < bars.size() && mismatches.count < 20; ++i) {
            const SoftOperand high = FromDouble(bars[i].high);
            const SoftOperand low = FromDouble(bars[i].low);
            const SoftOperand close = FromDouble(bars[i].close);
            const SoftOperand previous = FromDouble(bars[i - 1].close);
            auto step = [&](SoftOp op, SoftOperand a, SoftOperand b) {
                mismatches.Check(op, a, b);
                const testing::SoftOutcome o = testing::SoftResult(op, a, b);
                return Image(o.significand, o.signExponent);
            };
            const SoftOperand range = step(SoftOp::kSubtract, high, low);
            const SoftOperand move = step(SoftOp::kSubtract, close, previous);
            const SoftOperand ratio = step(SoftOp::kDivide, move, step(SoftOp::kAdd, range, FromDouble(1e-20)));
            sum = step(SoftOp::kAdd, sum, step(SoftOp::kMultiply, move, move));
            const SoftOperand root = step(SoftOp::kSqrt, sum, sum);
            average = step(SoftOp::kAdd, step(SoftOp::kMultiply, alpha, close),
                           step(SoftOp::kMultiply, step(SoftOp::kSubtract, one, alpha), average));
            for (SoftOperand v : {ratio, root, average, range, sum}) {
                mismatches.Check(SoftOp::kToDouble, v, v);
                mismatches.Check(SoftOp::kLess, v, previous);
                mismatches.Check(SoftOp::kToInt32, step(SoftOp::kMultiply, v, FromDouble(1000.0)), v);
            }
            average =
                FromDouble(static_cast<double>(SoftExtended::FromBits(average.significand, average.signExponent)));
        }
    }
    EXPECT_EQ(mismatches.count, 0);
}

TEST(SoftExtended, CanonicalOperandsOnly) {
    for (const SoftOperand& v : BoundaryValues()) EXPECT_TRUE(CanonicalImage(v)) << testing::DescribeOperand(v);
}

#endif

}  // namespace
}  // namespace zentrik
