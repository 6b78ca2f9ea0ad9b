// Runs one operation of the software extended type and the same operation on
// the x87 (long double on x86) and tells whether result and exception flags
// agree bit for bit. Shared by the unit test and the fuzz target; x86 only.
#pragma once

#if defined(__x86_64__) || defined(__i386__)

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "numeric/SoftExtended.h"

namespace zentrik::testing {

enum class SoftOp : int {
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kSqrt,
    kNegate,
    kAbs,
    kToDouble,
    kFromDouble,
    kFromInt32,
    kFromInt64,
    kToInt32,
    kToInt64,
    kEqual,
    kNotEqual,
    kLess,
    kLessEqual,
    kGreater,
    kGreaterEqual,
    kFloor,
    kCeil,
    kCount
};

inline const char* SoftOpName(SoftOp op) {
    static const char* const names[] = {"add",      "subtract",  "multiply",    "divide",     "sqrt",       "negate",
                                        "abs",      "to double", "from double", "from int32", "from int64", "to int32",
                                        "to int64", "==",        "!=",          "<",          "<=",         ">",
                                        ">=",       "floor",     "ceil"};
    return names[static_cast<int>(op)];
}

// An operand: an x87 register image, or the raw 64 bits of a double or an
// integer for the conversions from them.
struct SoftOperand {
    std::uint64_t significand;
    std::uint16_t signExponent;
};

inline long double HardValue(SoftOperand x) {
    long double v = 0;
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &x.significand, 8);
    std::memcpy(bytes + 8, &x.signExponent, 2);
    std::memcpy(&v, bytes, sizeof v);
    return v;
}
inline SoftOperand HardImage(long double v) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &v, sizeof v);
    SoftOperand x{};
    std::memcpy(&x.significand, bytes, 8);
    std::memcpy(&x.signExponent, bytes + 8, 2);
    return x;
}

// The outcome of one operation: a register image (or 64 raw result bits in
// significand for double and integer results) and the flags.
struct SoftOutcome {
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    unsigned flags = 0;
    bool operator==(const SoftOutcome&) const = default;
};

inline void ClearX87Flags() { __asm__ __volatile__("fnclex" ::: "memory"); }
inline unsigned X87Flags() {
    std::uint16_t status = 0;
    __asm__ __volatile__("fnstsw %0" : "=m"(status) : : "memory");
    return status & soft_flags::kAll;
}

// Compares a with b by fcomi (signalling) or fucomi (quiet); the carry,
// parity and zero flags as ZF << 6 | PF << 2 | CF.
inline unsigned Compared(long double a, long double b, bool signalling) {
    unsigned char carry = 0, parity = 0, zero = 0;
    if (signalling)
        __asm__ __volatile__("fcomi %%st(1), %%st\n\tsetc %0\n\tsetp %1\n\tsetz %2"
                             : "=q"(carry), "=q"(parity), "=q"(zero)
                             : "t"(a), "u"(b)
                             : "cc");
    else
        __asm__ __volatile__("fucomi %%st(1), %%st\n\tsetc %0\n\tsetp %1\n\tsetz %2"
                             : "=q"(carry), "=q"(parity), "=q"(zero)
                             : "t"(a), "u"(b)
                             : "cc");
    return static_cast<unsigned>(zero) << 6 | static_cast<unsigned>(parity) << 2 | carry;
}

// fistp of v under a truncating control word (left in place: the caller
// restores its own), into a 32- or 64-bit integer.
template <class Int>
Int Truncated(long double v) {
    static const std::uint16_t kTruncate = 0x0F7F;
    Int out = 0;
    if constexpr (sizeof(Int) == 4) {
        __asm__ __volatile__("fldcw %2\n\tfistpl %0" : "=m"(out) : "t"(v), "m"(kTruncate) : "st", "memory");
    } else {
        __asm__ __volatile__("fldcw %2\n\tfistpll %0" : "=m"(out) : "t"(v), "m"(kTruncate) : "st", "memory");
    }
    return out;
}

// frndint of v under the given control word (left in place: the caller
// restores its own).
inline long double RoundedToInteger(long double v, std::uint16_t controlWord) {
    __asm__ __volatile__("fldcw %1\n\tfrndint" : "+t"(v) : "m"(controlWord));
    return v;
}

// A comparison as the compiled code makes it on the x87: == and != by
// fucomi (quiet), the ordered ones by fcomi (signalling); unordered operands
// make every one false but !=.
inline bool HardComparison(SoftOp op, long double x, long double y) {
    const bool quiet = op == SoftOp::kEqual || op == SoftOp::kNotEqual;
    const unsigned c = Compared(x, y, !quiet);
    const bool less = c == 0x01;
    const bool equal = c == 0x40;
    const bool greater = c == 0x00;
    switch (op) {
        case SoftOp::kEqual: return equal;
        case SoftOp::kNotEqual: return !equal;
        case SoftOp::kLess: return less;
        case SoftOp::kLessEqual: return less || equal;
        case SoftOp::kGreater: return greater;
        case SoftOp::kGreaterEqual: return greater || equal;
        default: return false;
    }
}

// The operation on the x87, with its control word set to 64-bit precision,
// round to nearest, all exceptions masked (what every entry runs with).
inline SoftOutcome HardOutcome(SoftOp op, SoftOperand a, SoftOperand b) {
    std::uint16_t saved = 0;
    const std::uint16_t compute = 0x037F;
    __asm__ __volatile__("fnstcw %0" : "=m"(saved));
    __asm__ __volatile__("fldcw %0" : : "m"(compute));
    volatile long double x = HardValue(a);
    volatile long double y = HardValue(b);
    volatile long double r = 0;
    volatile double d = 0;
    volatile std::int64_t i = 0;
    std::uint64_t rawA = a.significand;
    double doubleA = 0;
    std::memcpy(&doubleA, &rawA, 8);
    volatile double dA = doubleA;
    volatile std::int32_t i32 = static_cast<std::int32_t>(rawA);
    volatile std::int64_t i64 = static_cast<std::int64_t>(rawA);
    enum { kRegister, kDouble, kInteger } kind = kRegister;
    ClearX87Flags();
    switch (op) {
        case SoftOp::kAdd: r = x + y; break;
        case SoftOp::kSubtract: r = x - y; break;
        case SoftOp::kMultiply: r = x * y; break;
        case SoftOp::kDivide: r = x / y; break;
        case SoftOp::kSqrt: {
            long double v = x;
            __asm__ __volatile__("fsqrt" : "+t"(v));
            r = v;
            break;
        }
        case SoftOp::kNegate: r = -x; break;
        case SoftOp::kAbs: {
            long double v = x;
            __asm__ __volatile__("fabs" : "+t"(v));
            r = v;
            break;
        }
        case SoftOp::kToDouble: {
            long double v = x;
            double out = 0;
            __asm__ __volatile__("fstpl %0" : "=m"(out) : "t"(v) : "st", "memory");
            d = out;
            kind = kDouble;
            break;
        }
        case SoftOp::kFromDouble: {
            const double in = dA;
            long double v;
            __asm__ __volatile__("fldl %1" : "=t"(v) : "m"(in));
            r = v;
            break;
        }
        case SoftOp::kFromInt32: r = static_cast<long double>(i32); break;
        case SoftOp::kFromInt64: r = static_cast<long double>(i64); break;
        // The instructions GCC emits for these, whatever compiles the test:
        // fistp under a truncating control word, fcomi for the ordered
        // comparisons, fucomi for equality.
        case SoftOp::kToInt32:
            i = Truncated<std::int32_t>(x);
            kind = kInteger;
            break;
        case SoftOp::kToInt64:
            i = Truncated<std::int64_t>(x);
            kind = kInteger;
            break;
        case SoftOp::kEqual:
        case SoftOp::kNotEqual:
        case SoftOp::kLess:
        case SoftOp::kLessEqual:
        case SoftOp::kGreater:
        case SoftOp::kGreaterEqual:
            i = HardComparison(op, x, y);
            kind = kInteger;
            break;
        // frndint rounding down or up, as the compiled floor and ceil do.
        case SoftOp::kFloor: r = RoundedToInteger(x, 0x077F); break;
        case SoftOp::kCeil: r = RoundedToInteger(x, 0x0B7F); break;
        case SoftOp::kCount: break;
    }
    SoftOutcome out;
    out.flags = X87Flags();
    __asm__ __volatile__("fldcw %0" : : "m"(saved));
    if (kind == kRegister) {
        const SoftOperand image = HardImage(r);
        out.significand = image.significand;
        out.signExponent = image.signExponent;
    } else if (kind == kDouble) {
        const double v = d;
        std::memcpy(&out.significand, &v, 8);
    } else {
        out.significand = static_cast<std::uint64_t>(static_cast<std::int64_t>(i));
    }
    return out;
}

inline SoftOutcome SoftResult(SoftOp op, SoftOperand a, SoftOperand b) {
    const SoftExtended x = SoftExtended::FromBits(a.significand, a.signExponent);
    const SoftExtended y = SoftExtended::FromBits(b.significand, b.signExponent);
    double doubleA = 0;
    std::memcpy(&doubleA, &a.significand, 8);
    SoftExtended r{};
    SoftOutcome out;
    bool isRegister = true;
    auto integer = [&](std::int64_t v) {
        out.significand = static_cast<std::uint64_t>(v);
        isRegister = false;
    };
    ClearSoftExtendedFlags();
    switch (op) {
        case SoftOp::kAdd: r = x + y; break;
        case SoftOp::kSubtract: r = x - y; break;
        case SoftOp::kMultiply: r = x * y; break;
        case SoftOp::kDivide: r = x / y; break;
        case SoftOp::kSqrt: r = Sqrt(x); break;
        case SoftOp::kNegate: r = -x; break;
        case SoftOp::kAbs: r = Abs(x); break;
        case SoftOp::kToDouble: {
            const double v = static_cast<double>(x);
            std::memcpy(&out.significand, &v, 8);
            isRegister = false;
            break;
        }
        case SoftOp::kFromDouble: r = SoftExtended(doubleA); break;
        case SoftOp::kFromInt32: r = SoftExtended(static_cast<std::int32_t>(a.significand)); break;
        case SoftOp::kFromInt64: r = SoftExtended(static_cast<std::int64_t>(a.significand)); break;
        case SoftOp::kToInt32: integer(static_cast<std::int32_t>(x)); break;
        case SoftOp::kToInt64: integer(static_cast<std::int64_t>(x)); break;
        case SoftOp::kEqual: integer(x == y); break;
        case SoftOp::kNotEqual: integer(!(x == y)); break;
        case SoftOp::kLess: integer(x < y); break;
        case SoftOp::kLessEqual: integer(x <= y); break;
        case SoftOp::kGreater: integer(x > y); break;
        case SoftOp::kGreaterEqual: integer(x >= y); break;
        case SoftOp::kFloor: r = Floor(x); break;
        case SoftOp::kCeil: r = Ceil(x); break;
        case SoftOp::kCount: break;
    }
    out.flags = SoftExtendedFlags();
    if (isRegister) {
        out.significand = r.Significand();
        out.signExponent = r.SignExponent();
    }
    return out;
}

inline std::string DescribeOperand(SoftOperand x) {
    char text[64];
    std::snprintf(text, sizeof text, "%04x:%016llx", x.signExponent, static_cast<unsigned long long>(x.significand));
    return text;
}
inline std::string DescribeOutcome(const SoftOutcome& o) {
    char text[80];
    std::snprintf(text, sizeof text, "%04x:%016llx flags %02x", o.signExponent,
                  static_cast<unsigned long long>(o.significand), o.flags);
    return text;
}

// Empty when both agree, else what differed.
inline std::string CompareSoftWithHard(SoftOp op, SoftOperand a, SoftOperand b) {
    const SoftOutcome hard = HardOutcome(op, a, b);
    const SoftOutcome soft = SoftResult(op, a, b);
    if (hard == soft) return std::string();
    return std::string(SoftOpName(op)) + "(" + DescribeOperand(a) + ", " + DescribeOperand(b) + "): x87 " +
           DescribeOutcome(hard) + ", software " + DescribeOutcome(soft);
}

// Whether an image is canonical (what conversions and operations produce):
// the integer bit set exactly for normals, infinities and NaNs.
inline bool CanonicalImage(SoftOperand x) {
    const unsigned exponent = x.signExponent & 0x7FFFu;
    const bool integerBit = (x.significand >> 63) != 0;
    return exponent == 0 ? !integerBit : integerBit;
}

}  // namespace zentrik::testing

#endif
