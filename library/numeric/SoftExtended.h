// The x87 extended type computed in software, for processors without an x87.
//
// A SoftExtended holds exactly what an x87 register holds: a sign, a 15-bit
// biased exponent and a 64-bit significand with an explicit integer bit. Its
// operations give the results the x87 gives with precision control at 64 bits
// and round-to-nearest-even, all exceptions masked:
//   - +, -, *, / and square root are rounded once from the exact result;
//     results below the smallest normal are denormalised and rounded at their
//     own bit position, results above the largest finite value become
//     infinities;
//   - conversion to double rounds once (fst to a 64-bit memory operand);
//     conversions from double, int32 and int64 are exact (fld, fild);
//   - conversion to an integer truncates toward zero like fistp under a
//     truncating control word, giving the integer indefinite (the smallest
//     integer of the type) for a NaN, an infinity or a value out of range;
//   - an invalid operation gives the negative quiet NaN (the "real
//     indefinite"); a NaN operand propagates, a signalling one made quiet;
//     when two NaNs meet the one with the larger significand wins;
//   - every operation raises the exception flags the x87 raises, collected in
//     a per-thread word laid out like the x87 status word (see Flags).
// Only canonical encodings are produced or expected (no pseudo-denormals,
// unnormals or pseudo-NaNs, which no conversion or operation creates).
//
// The arithmetic is integer arithmetic on the 64-bit significands with 128-bit
// intermediates, so the results depend on no floating-point unit.
#pragma once

#include <bit>
#include <cfloat>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace zentrik {

// Exception flags, bit for bit those of the x87 status word.
namespace soft_flags {
inline constexpr unsigned kInvalid = 0x01;
inline constexpr unsigned kDenormal = 0x02;
inline constexpr unsigned kZeroDivide = 0x04;
inline constexpr unsigned kOverflow = 0x08;
inline constexpr unsigned kUnderflow = 0x10;
inline constexpr unsigned kInexact = 0x20;
inline constexpr unsigned kAll = 0x3F;
}  // namespace soft_flags

namespace soft_detail {
// The flags raised on this thread since they were last cleared.
inline thread_local unsigned raisedFlags = 0;
}  // namespace soft_detail

// The flags raised by SoftExtended operations on the calling thread.
inline unsigned SoftExtendedFlags() { return soft_detail::raisedFlags; }
inline void ClearSoftExtendedFlags() { soft_detail::raisedFlags = 0; }
inline void SetSoftExtendedFlags(unsigned flags) { soft_detail::raisedFlags = flags & soft_flags::kAll; }
inline void RaiseSoftExtendedFlags(unsigned flags) { soft_detail::raisedFlags |= flags & soft_flags::kAll; }

class SoftExtended {
public:
    __extension__ typedef unsigned __int128 u128;

    // Laid out as the x87 stores a register: significand, then sign and
    // exponent (public so that the type is copied byte for byte like a long
    // double). Left uninitialised by default, like a long double.
    std::uint64_t m_;
    std::uint16_t se_;

    constexpr SoftExtended() = default;

    // Exact, like fld of a 64-bit operand: a denormal double raises the
    // denormal flag, a signalling NaN the invalid flag (and is made quiet).
    constexpr SoftExtended(double value) { *this = FromDouble(value); }
    constexpr SoftExtended(float value) : SoftExtended(static_cast<double>(value)) {}

    // Exact, like fild.
    template <std::integral I>
    requires(!std::same_as<I, bool> && sizeof(I) <= 8) constexpr SoftExtended(I value) {
        if constexpr (std::is_signed_v<I>) {
            const auto wide = static_cast<std::int64_t>(value);
            const std::uint64_t magnitude =
                wide < 0 ? 0 - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide);
            *this = FromUnsigned(wide < 0, magnitude);
        } else {
            *this = FromUnsigned(false, static_cast<std::uint64_t>(value));
        }
    }

#if LDBL_MANT_DIG == 113
    // Where long double is the IEEE quad type (64-bit ARM Linux), a long
    // double literal is rounded once to extended: 0.015L gives the value
    // the x87 build reads.
    constexpr SoftExtended(long double value) {
        const auto halves = std::bit_cast<Halves>(value);
        *this = FromQuadBits(halves.word[1], halves.word[0]);
    }
    // Exact: every extended value is a quad value.
    constexpr explicit operator long double() const {
        const auto q = ToQuadBits();
        return std::bit_cast<long double>(Halves{{static_cast<std::uint64_t>(q), static_cast<std::uint64_t>(q >> 64)}});
    }
#endif

    // Bits of the x87 register image: significand and sign/exponent word.
    static constexpr SoftExtended FromBits(std::uint64_t significand, std::uint16_t signExponent) {
        SoftExtended r{};
        r.m_ = significand;
        r.se_ = signExponent;
        return r;
    }
    constexpr std::uint64_t Significand() const { return m_; }
    constexpr std::uint16_t SignExponent() const { return se_; }

    // A quad value (sign, 15-bit exponent, 112-bit fraction; high and low
    // 64-bit words) rounded once to extended.
    static constexpr SoftExtended FromQuadBits(std::uint64_t high, std::uint64_t low) {
        const bool negative = (high >> 63) != 0;
        const auto exponent = static_cast<std::int32_t>((high >> 48) & 0x7FFF);
        const std::uint64_t fractionHigh = high & 0xFFFFFFFFFFFFull;
        if (exponent == 0x7FFF) {
            if (fractionHigh == 0 && low == 0) return Infinity(negative);
            // A NaN keeps the top 63 bits of its fraction; a signalling one
            // is made quiet.
            std::uint64_t m = kInteger | (fractionHigh << 15) | (low >> 49);
            if ((m & kQuiet) == 0) Raise(soft_flags::kInvalid);
            return FromBits(m | kQuiet, Pack(negative, 0x7FFF));
        }
        const u128 fraction = (u128{fractionHigh} << 64) | low;
        if (exponent == 0) {
            if (fraction == 0) return Zero(negative);
            // Quad and extended share the exponent range, so a quad
            // denormal is an extended denormal.
            const int shift = Clz128(fraction);
            return RoundPack(negative, 1 - (shift - 15), fraction << shift);
        }
        return RoundPack(negative, exponent, ((u128{1} << 112) | fraction) << 15);
    }
    // The quad value equal to this extended value (high word, low word).
    constexpr u128 ToQuadBits() const {
        const u128 sign = u128{se_ & 0x8000u} << 112;
        const std::int32_t e = Exponent();
        if (e == 0x7FFF) return sign | (u128{0x7FFF} << 112) | ((u128{m_} << 49) & ((u128{1} << 112) - 1));
        if (m_ == 0) return sign;
        int shift = std::countl_zero(m_);
        std::int32_t exponent = (e == 0 ? 1 : e) - shift;
        u128 significand = u128{m_ << shift} << 49;
        if (exponent <= 0) {
            significand >>= (1 - exponent);
            exponent = 0;
        }
        return sign | (u128(exponent) << 112) | (significand & ((u128{1} << 112) - 1));
    }

    // Rounded once to double, like fst to a 64-bit memory operand.
    constexpr explicit operator double() const { return ToDoubleValue(); }
    // Truncated toward zero like fistp with the truncating rounding mode.
    constexpr explicit operator std::int32_t() const {
        const std::int64_t wide = TruncateTo(31);
        return static_cast<std::int32_t>(wide);
    }
    constexpr explicit operator std::int64_t() const { return TruncateTo(63); }

    constexpr bool IsNaN() const { return Exponent() == 0x7FFF && (m_ << 1) != 0; }
    constexpr bool IsInfinity() const { return Exponent() == 0x7FFF && (m_ << 1) == 0; }
    constexpr bool IsFinite() const { return Exponent() != 0x7FFF; }
    constexpr bool SignBit() const { return (se_ & 0x8000u) != 0; }
    constexpr bool IsDenormal() const { return Exponent() == 0 && m_ != 0; }

    // fchs and fabs: the sign bit only, no flag, NaNs included.
    constexpr SoftExtended operator-() const { return FromBits(m_, static_cast<std::uint16_t>(se_ ^ 0x8000u)); }
    constexpr SoftExtended operator+() const { return *this; }
    friend constexpr bool IsNaN(SoftExtended x) { return x.IsNaN(); }
    friend constexpr bool IsInf(SoftExtended x) { return x.IsInfinity(); }
    friend constexpr bool IsFinite(SoftExtended x) { return x.IsFinite(); }
    friend constexpr bool SignBit(SoftExtended x) { return x.SignBit(); }
    friend constexpr SoftExtended CopySign(SoftExtended magnitude, SoftExtended sign) {
        return FromBits(magnitude.m_, static_cast<std::uint16_t>((magnitude.se_ & 0x7FFFu) | (sign.se_ & 0x8000u)));
    }
    friend constexpr SoftExtended Abs(SoftExtended x) {
        return FromBits(x.m_, static_cast<std::uint16_t>(x.se_ & 0x7FFFu));
    }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return Multiply(a, b); }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return Divide(a, b); }
    constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    // == and != compare quietly (fucomi: only a signalling NaN is invalid);
    // <, <=, >, >= signal on any NaN (fcomi), as compiled code does.
    friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b, false) == kEqual; }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b, true) == kLess; }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return Compare(a, b, true) == kGreater; }
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b) {
        const int c = Compare(a, b, true);
        return c == kLess || c == kEqual;
    }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) {
        const int c = Compare(a, b, true);
        return c == kGreater || c == kEqual;
    }

    // Correctly rounded square root (fsqrt). sqrt(-0) is -0; a negative
    // operand is invalid.
    friend constexpr SoftExtended Sqrt(SoftExtended x) { return SquareRoot(x); }
    // Rounded to an integral value downward, upward or toward zero (frndint
    // under the matching rounding mode: inexact when the value changes).
    friend constexpr SoftExtended Floor(SoftExtended x) { return RoundIntegral(x, kDown); }
    friend constexpr SoftExtended Ceil(SoftExtended x) { return RoundIntegral(x, kUp); }
    friend constexpr SoftExtended Trunc(SoftExtended x) { return RoundIntegral(x, kTowardZero); }
    // Rounded to the nearest integral value, ties to even, raising no
    // inexact flag (nearbyintl).
    friend constexpr SoftExtended NearbyInt(SoftExtended x) {
        const unsigned before = std::is_constant_evaluated() ? 0 : soft_detail::raisedFlags;
        const SoftExtended r = RoundIntegral(x, kNearest);
        if (!std::is_constant_evaluated())
            soft_detail::raisedFlags =
                (soft_detail::raisedFlags & ~soft_flags::kInexact) | (before & soft_flags::kInexact);
        return r;
    }

private:
    struct Halves {
        std::uint64_t word[2];
    };
    static constexpr std::uint64_t kInteger = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kQuiet = std::uint64_t{1} << 62;
    static constexpr std::int32_t kBias = 16383;
    enum : int { kLess, kEqual, kGreater, kUnordered };
    enum Direction : int { kDown, kUp, kTowardZero, kNearest };

    static constexpr void Raise(unsigned flags) {
        if (!std::is_constant_evaluated()) soft_detail::raisedFlags |= flags;
    }
    static constexpr std::uint16_t Pack(bool negative, std::int32_t exponent) {
        return static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | static_cast<unsigned>(exponent));
    }
    constexpr std::int32_t Exponent() const { return se_ & 0x7FFF; }
    static constexpr SoftExtended Zero(bool negative) { return FromBits(0, Pack(negative, 0)); }
    static constexpr SoftExtended Infinity(bool negative) { return FromBits(kInteger, Pack(negative, 0x7FFF)); }
    // The real indefinite: the negative quiet NaN of an invalid operation.
    static constexpr SoftExtended DefaultNaN() {
        Raise(soft_flags::kInvalid);
        return FromBits(kInteger | kQuiet, 0xFFFF);
    }
    static constexpr int Clz128(u128 v) {
        const auto high = static_cast<std::uint64_t>(v >> 64);
        return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(v));
    }
    // Shifts right, folding every bit shifted out into the lowest bit.
    static constexpr u128 ShiftRightJamming(u128 v, int shift) {
        if (shift <= 0) return v;
        if (shift >= 128) return v != 0 ? 1 : 0;
        return (v >> shift) | ((v << (128 - shift)) != 0 ? 1 : 0);
    }

    // The NaN result of an operation with at least one NaN operand.
    static constexpr SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) {
        const bool aNaN = a.IsNaN();
        const bool bNaN = b.IsNaN();
        const bool aSignalling = aNaN && (a.m_ & kQuiet) == 0;
        const bool bSignalling = bNaN && (b.m_ & kQuiet) == 0;
        if (aSignalling || bSignalling) Raise(soft_flags::kInvalid);
        SoftExtended r = a;
        if (aNaN && bNaN) {
            if (aSignalling != bSignalling) {
                r = aSignalling ? b : a;  // the quiet one
            } else if (a.m_ != b.m_) {
                r = a.m_ > b.m_ ? a : b;
            } else {
                // Equal significands: the positive one.
                r = a.SignBit() ? b : a;
            }
        } else if (bNaN) {
            r = b;
        }
        r.m_ |= kQuiet;
        return r;
    }
    static constexpr SoftExtended PropagateNaN(SoftExtended a) {
        if ((a.m_ & kQuiet) == 0) Raise(soft_flags::kInvalid);
        a.m_ |= kQuiet;
        return a;
    }
    // The result of a multiplication or division with an infinite or NaN
    // operand: a NaN operand's NaN; the default NaN where the form is
    // `invalid` (0 x inf, inf / inf); else `result`, the denormal flag
    // raised for a denormal operand.
    static constexpr SoftExtended NonFiniteOperand(SoftExtended a, SoftExtended b, bool invalid, SoftExtended result) {
        if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
        if (invalid) return DefaultNaN();
        if (a.IsDenormal() || b.IsDenormal()) Raise(soft_flags::kDenormal);
        return result;
    }

    // Rounds sign * significand * 2^(exponent - bias - 127) to extended,
    // where the significand has bit 127 set; denormalises below the normal
    // range and overflows to infinity above it.
    static constexpr SoftExtended RoundPack(bool negative, std::int32_t exponent, u128 significand) {
        if (exponent >= 1) [[likely]] {
            std::uint64_t m = static_cast<std::uint64_t>(significand >> 64);
            const auto rest = static_cast<std::uint64_t>(significand);
            if (rest != 0) {
                Raise(soft_flags::kInexact);
                if (rest > kInteger || (rest == kInteger && (m & 1) != 0)) {
                    if (++m == 0) {
                        m = kInteger;
                        ++exponent;
                    }
                }
            }
            if (exponent >= 0x7FFF) {
                Raise(soft_flags::kOverflow | soft_flags::kInexact);
                return Infinity(negative);
            }
            return FromBits(m, Pack(negative, exponent));
        }
        // Tiny unless rounding to 64 bits with an unbounded exponent would
        // carry up to the smallest normal.
        bool tiny = true;
        if (exponent == 0) {
            const auto top = static_cast<std::uint64_t>(significand >> 64);
            const auto rest = static_cast<std::uint64_t>(significand);
            if (top == ~std::uint64_t{0} && (rest > kInteger || (rest == kInteger))) tiny = false;
        }
        significand = ShiftRightJamming(significand, 1 - exponent);
        std::uint64_t m = static_cast<std::uint64_t>(significand >> 64);
        const auto rest = static_cast<std::uint64_t>(significand);
        if (rest != 0) {
            Raise(tiny ? soft_flags::kInexact | soft_flags::kUnderflow : soft_flags::kInexact);
            if (rest > kInteger || (rest == kInteger && (m & 1) != 0)) ++m;
        }
        // A carry into the integer bit makes the smallest normal.
        return FromBits(m, Pack(negative, (m & kInteger) != 0 ? 1 : 0));
    }

    // Finite nonzero operand as significand with bit 63 set and an exponent
    // that may fall below 1 for a denormal.
    struct Normalised {
        std::uint64_t m;
        std::int32_t e;
    };
    constexpr Normalised Normalise() const {
        const std::int32_t e = Exponent();
        if (e != 0) return {m_, e};
        const int shift = std::countl_zero(m_);
        return {m_ << shift, 1 - shift};
    }

    static constexpr SoftExtended FromUnsigned(bool negative, std::uint64_t magnitude) {
        if (magnitude == 0) return Zero(false);
        const int shift = std::countl_zero(magnitude);
        return FromBits(magnitude << shift, Pack(negative, kBias + 63 - shift));
    }

    static constexpr SoftExtended FromDouble(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const auto exponent = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & 0xFFFFFFFFFFFFFull;
        if (exponent == 0x7FF) {
            if (fraction == 0) return Infinity(negative);
            std::uint64_t m = kInteger | (fraction << 11);
            if ((m & kQuiet) == 0) Raise(soft_flags::kInvalid);
            return FromBits(m | kQuiet, Pack(negative, 0x7FFF));
        }
        if (exponent == 0) {
            if (fraction == 0) return Zero(negative);
            Raise(soft_flags::kDenormal);
            const int shift = std::countl_zero(fraction);
            return FromBits(fraction << shift, Pack(negative, kBias - 1023 + 1 - (shift - 11)));
        }
        return FromBits(kInteger | (fraction << 11), Pack(negative, exponent - 1023 + kBias));
    }

    constexpr double ToDoubleValue() const {
        const std::uint64_t sign = static_cast<std::uint64_t>(se_ & 0x8000u) << 48;
        const std::int32_t e = Exponent();
        if (e == 0x7FFF) {
            if ((m_ << 1) == 0) return std::bit_cast<double>(sign | 0x7FF0000000000000ull);
            if ((m_ & kQuiet) == 0) Raise(soft_flags::kInvalid);
            return std::bit_cast<double>(sign | 0x7FF8000000000000ull | ((m_ >> 11) & 0xFFFFFFFFFFFFFull));
        }
        if (m_ == 0) return std::bit_cast<double>(sign);
        const Normalised n = Normalise();
        std::int32_t exponent = n.e - kBias + 1023;  // double exponent field of the value
        if (exponent >= 1) [[likely]] {
            std::uint64_t m = n.m >> 11;
            const std::uint64_t rest = n.m & 0x7FF;
            if (rest != 0) {
                Raise(soft_flags::kInexact);
                if (rest > 0x400 || (rest == 0x400 && (m & 1) != 0)) {
                    if (++m == (std::uint64_t{1} << 53)) {
                        m >>= 1;
                        ++exponent;
                    }
                }
            }
            if (exponent >= 0x7FF) {
                Raise(soft_flags::kOverflow | soft_flags::kInexact);
                return std::bit_cast<double>(sign | 0x7FF0000000000000ull);
            }
            return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(exponent) << 52) |
                                         (m & 0xFFFFFFFFFFFFFull));
        }
        // Below the normal range of double: tiny unless rounding to 53 bits
        // with an unbounded exponent carries up to the smallest normal.
        const bool tiny = !(exponent == 0 && (n.m >> 10) == 0x3FFFFFFFFFFFFFull);
        const int shift = 12 - exponent;  // bits below the kept ones, >= 12
        std::uint64_t m = 0;
        bool roundUp = false;
        bool inexact = true;
        if (shift < 64) {
            m = n.m >> shift;
            const std::uint64_t rest = n.m & ((std::uint64_t{1} << shift) - 1);
            const std::uint64_t half = std::uint64_t{1} << (shift - 1);
            inexact = rest != 0;
            roundUp = rest > half || (rest == half && (m & 1) != 0);
        } else if (shift == 64) {
            roundUp = n.m > kInteger;
        }
        if (inexact) Raise(tiny ? soft_flags::kInexact | soft_flags::kUnderflow : soft_flags::kInexact);
        if (roundUp) ++m;  // a carry into bit 52 makes the smallest normal
        return std::bit_cast<double>(sign | m);
    }

    // Truncation to a signed integer of bits+1 bits.
    constexpr std::int64_t TruncateTo(int bits) const {
        const std::int64_t indefinite = bits == 63 ? INT64_MIN : static_cast<std::int64_t>(INT32_MIN);
        const std::int32_t e = Exponent();
        if (e == 0x7FFF) {
            Raise(soft_flags::kInvalid);
            return indefinite;
        }
        if (m_ == 0) return 0;
        if (e < kBias) {
            Raise(soft_flags::kInexact);
            return 0;
        }
        const std::int32_t shift = kBias + 63 - e;
        if (shift < 63 - bits) {
            Raise(soft_flags::kInvalid);
            return indefinite;
        }
        const std::uint64_t magnitude = m_ >> shift;
        const std::uint64_t limit = std::uint64_t{1} << bits;
        if (magnitude > limit || (magnitude == limit && !SignBit())) {
            Raise(soft_flags::kInvalid);
            return indefinite;
        }
        if (shift > 0 && (m_ << (64 - shift)) != 0) Raise(soft_flags::kInexact);
        return SignBit() ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    }

    static constexpr SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract) {
        const std::int32_t ea = a.Exponent();
        const std::int32_t eb = b.Exponent();
        if (ea == 0x7FFF || eb == 0x7FFF) [[unlikely]] {
            if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
            if (a.IsDenormal() || b.IsDenormal()) Raise(soft_flags::kDenormal);
            const bool signB = b.SignBit() != subtract;
            if (ea == 0x7FFF && eb == 0x7FFF) return a.SignBit() == signB ? a : DefaultNaN();
            return ea == 0x7FFF ? a : Infinity(signB);
        }
        bool signA = a.SignBit();
        bool signB = b.SignBit() != subtract;
        if (ea == 0 || eb == 0) [[unlikely]] {
            if (a.IsDenormal() || b.IsDenormal()) Raise(soft_flags::kDenormal);
            if (b.m_ == 0) {
                if (a.m_ == 0) return Zero(signA && signB);
                return a;
            }
            if (a.m_ == 0) return FromBits(b.m_, Pack(signB, eb));
        }
        // Effective exponents (a denormal counts as exponent 1) and the
        // larger magnitude first.
        std::int32_t xa = ea == 0 ? 1 : ea;
        std::int32_t xb = eb == 0 ? 1 : eb;
        std::uint64_t ma = a.m_;
        std::uint64_t mb = b.m_;
        if (xa < xb || (xa == xb && ma < mb)) {
            std::swap(xa, xb);
            std::swap(ma, mb);
            std::swap(signA, signB);
        }
        const u128 big = u128{ma} << 62;
        const u128 small = ShiftRightJamming(u128{mb} << 62, xa - xb);
        u128 sum;
        if (signA == signB) {
            sum = big + small;
        } else {
            sum = big - small;
            if (sum == 0) return Zero(false);
        }
        const int shift = Clz128(sum);
        return RoundPack(signA, xa + 2 - shift, sum << shift);
    }

    static constexpr SoftExtended Multiply(SoftExtended a, SoftExtended b) {
        const bool negative = a.SignBit() != b.SignBit();
        const std::int32_t ea = a.Exponent();
        const std::int32_t eb = b.Exponent();
        if (ea == 0x7FFF || eb == 0x7FFF) [[unlikely]] {
            const bool zeroTimesInfinity = (ea != 0x7FFF && a.m_ == 0) || (eb != 0x7FFF && b.m_ == 0);
            return NonFiniteOperand(a, b, zeroTimesInfinity, Infinity(negative));
        }
        if (ea == 0 || eb == 0) [[unlikely]] {
            if (a.IsDenormal() || b.IsDenormal()) Raise(soft_flags::kDenormal);
            if (a.m_ == 0 || b.m_ == 0) return Zero(negative);
        }
        const Normalised na = a.Normalise();
        const Normalised nb = b.Normalise();
        u128 product = u128{na.m} * nb.m;
        std::int32_t exponent = na.e + nb.e - kBias + 1;
        if ((product >> 127) == 0) {
            product <<= 1;
            --exponent;
        }
        return RoundPack(negative, exponent, product);
    }

    static constexpr SoftExtended Divide(SoftExtended a, SoftExtended b) {
        const bool negative = a.SignBit() != b.SignBit();
        const std::int32_t ea = a.Exponent();
        const std::int32_t eb = b.Exponent();
        if (ea == 0x7FFF || eb == 0x7FFF) [[unlikely]] {
            return NonFiniteOperand(a, b, ea == 0x7FFF && eb == 0x7FFF,
                                    ea == 0x7FFF ? Infinity(negative) : Zero(negative));
        }
        if (ea == 0 || eb == 0) [[unlikely]] {
            if (b.m_ == 0) {
                if (a.m_ == 0) return DefaultNaN();
                Raise(soft_flags::kZeroDivide);
                return Infinity(negative);
            }
            if ((ea == 0 && a.m_ != 0) || eb == 0) Raise(soft_flags::kDenormal);
            if (a.m_ == 0) return Zero(negative);
        }
        const Normalised na = a.Normalise();
        const Normalised nb = b.Normalise();
        std::int32_t exponent = na.e - nb.e + kBias;
        u128 significand;
        if (na.m >= nb.m) {
            // Quotient in [1, 2): 65 bits, the remainder only decides sticky.
            const u128 numerator = u128{na.m - nb.m} << 64;
            const auto q = static_cast<std::uint64_t>(numerator / nb.m);
            const auto r = static_cast<std::uint64_t>(numerator % nb.m);
            significand = (u128{1} << 127) | (u128{q} << 63) | (r != 0 ? 1 : 0);
        } else {
            // Quotient in [1/2, 1): 64 bits, one more from the remainder.
            const u128 numerator = u128{na.m} << 64;
            const auto q = static_cast<std::uint64_t>(numerator / nb.m);
            const u128 twice = u128{static_cast<std::uint64_t>(numerator % nb.m)} << 1;
            const bool half = twice >= nb.m;
            const bool sticky = twice != (half ? u128{nb.m} : u128{0});
            significand = (u128{q} << 64) | (half ? u128{kInteger} : 0) | (sticky ? 1 : 0);
            --exponent;
        }
        return RoundPack(negative, exponent, significand);
    }

    static constexpr SoftExtended SquareRoot(SoftExtended x) {
        const std::int32_t e = x.Exponent();
        if (e == 0x7FFF) {
            if (x.IsNaN()) return PropagateNaN(x);
            return x.SignBit() ? DefaultNaN() : x;
        }
        if (x.m_ == 0) return x;
        if (x.SignBit()) return DefaultNaN();
        if (e == 0) Raise(soft_flags::kDenormal);
        const Normalised n = x.Normalise();
        const std::int32_t unbiased = n.e - kBias;
        // radicand = significand * 2^(63 or 64) so that its root has 64 bits.
        const u128 radicand = u128{n.m} << ((unbiased & 1) != 0 ? 64 : 63);
        std::uint64_t root = IntegerSquareRoot(radicand);
        const u128 remainder = radicand - u128{root} * root;
        if (remainder != 0) {
            Raise(soft_flags::kInexact);
            // The root lies above root + 1/2 exactly when remainder > root.
            if (remainder > root) ++root;
        }
        return FromBits(root, Pack(false, (unbiased >> 1) + kBias));
    }
    // floor(sqrt(v)) for v in [2^126, 2^128), by Newton's method from above.
    static constexpr std::uint64_t IntegerSquareRoot(u128 v) {
        // A 32-bit root of the top 64 bits first, then full width.
        const auto top = static_cast<std::uint64_t>(v >> 64);
        std::uint64_t r = 0xFFFFFFFFull;
        for (std::uint64_t next = (r + top / r) >> 1; next < r; next = (r + top / r) >> 1) r = next;
        u128 x = (u128{r} + 1) << 32;  // above the root
        if (x > ~std::uint64_t{0}) x = ~std::uint64_t{0};
        for (u128 next = (x + v / x) >> 1; next < x; next = (x + v / x) >> 1) x = next;
        return static_cast<std::uint64_t>(x);
    }

    static constexpr SoftExtended RoundIntegral(SoftExtended x, Direction direction) {
        const std::int32_t e = x.Exponent();
        if (e == 0x7FFF) return x.IsNaN() ? PropagateNaN(x) : x;
        if (x.m_ == 0) return x;
        if (e == 0) Raise(soft_flags::kDenormal);
        if (e >= kBias + 63) return x;  // integral already
        const bool negative = x.SignBit();
        const bool away = (direction == kDown && negative) || (direction == kUp && !negative);
        if (e < kBias) {
            // |x| < 1: zero or one of the sign of x.
            Raise(soft_flags::kInexact);
            const bool one = direction == kNearest ? e == kBias - 1 && x.m_ != kInteger : away;
            return one ? FromBits(kInteger, Pack(negative, kBias)) : Zero(negative);
        }
        const std::int32_t shift = kBias + 63 - e;  // fraction bits, 1 ... 63
        const std::uint64_t fractionMask = (std::uint64_t{1} << shift) - 1;
        const std::uint64_t fraction = x.m_ & fractionMask;
        if (fraction == 0) return x;
        Raise(soft_flags::kInexact);
        std::uint64_t m = x.m_ & ~fractionMask;
        std::int32_t exponent = e;
        if (direction == kNearest) {
            const std::uint64_t half = std::uint64_t{1} << (shift - 1);
            const bool odd = ((x.m_ >> shift) & 1) != 0;
            if (fraction > half || (fraction == half && odd)) {
                m += std::uint64_t{1} << shift;
                if (m == 0) {
                    m = kInteger;
                    ++exponent;
                }
            }
        } else if (away) {
            m += std::uint64_t{1} << shift;
            if (m == 0) {
                m = kInteger;
                ++exponent;
            }
        }
        return FromBits(m, Pack(negative, exponent));
    }

    static constexpr int Compare(SoftExtended a, SoftExtended b, bool signalling) {
        if (a.IsNaN() || b.IsNaN()) [[unlikely]] {
            const bool quietOnly = (!a.IsNaN() || (a.m_ & kQuiet) != 0) && (!b.IsNaN() || (b.m_ & kQuiet) != 0);
            if (signalling || !quietOnly) Raise(soft_flags::kInvalid);
            return kUnordered;
        }
        if ((a.Exponent() == 0 && a.m_ != 0) || (b.Exponent() == 0 && b.m_ != 0)) Raise(soft_flags::kDenormal);
        const bool aZero = a.m_ == 0;
        const bool bZero = b.m_ == 0;
        if (aZero && bZero) return kEqual;
        if (a.SignBit() != b.SignBit()) return a.SignBit() ? kLess : kGreater;
        // Same sign: order the magnitudes by exponent, then significand.
        const auto magnitudeA = (u128{static_cast<std::uint16_t>(a.se_ & 0x7FFFu)} << 64) | a.m_;
        const auto magnitudeB = (u128{static_cast<std::uint16_t>(b.se_ & 0x7FFFu)} << 64) | b.m_;
        if (magnitudeA == magnitudeB) return kEqual;
        const bool aSmaller = magnitudeA < magnitudeB;
        return aSmaller != a.SignBit() ? kLess : kGreater;
    }
};

static_assert(std::is_trivially_copyable_v<SoftExtended> && std::is_trivial_v<SoftExtended>,
              "copied, stored and passed like a long double");

}  // namespace zentrik

// The limits of the type: those of the x87 extended format.
template <>
class std::numeric_limits<zentrik::SoftExtended> {
    using T = zentrik::SoftExtended;

public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr T min() noexcept { return T::FromBits(0x8000000000000000ull, 0x0001); }
    static constexpr T max() noexcept { return T::FromBits(0xFFFFFFFFFFFFFFFFull, 0x7FFE); }
    static constexpr T lowest() noexcept { return T::FromBits(0xFFFFFFFFFFFFFFFFull, 0xFFFE); }
    static constexpr T epsilon() noexcept { return T::FromBits(0x8000000000000000ull, 0x3FFF - 63); }
    static constexpr T round_error() noexcept { return T::FromBits(0x8000000000000000ull, 0x3FFE); }
    static constexpr T infinity() noexcept { return T::FromBits(0x8000000000000000ull, 0x7FFF); }
    static constexpr T quiet_NaN() noexcept { return T::FromBits(0xC000000000000000ull, 0x7FFF); }
    static constexpr T signaling_NaN() noexcept { return T::FromBits(0xA000000000000000ull, 0x7FFF); }
    static constexpr T denorm_min() noexcept { return T::FromBits(1, 0); }
};
