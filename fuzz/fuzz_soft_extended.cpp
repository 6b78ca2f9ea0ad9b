// The software extended type against the x87 on fuzzed operands: an
// operation code and two register images per input; any difference in the
// result or the exception flags aborts with both outcomes printed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "SoftExtendedCheck.h"

using zentrik::testing::SoftOp;
using zentrik::testing::SoftOperand;

namespace {

SoftOperand TakeOperand(const std::uint8_t* bytes) {
    SoftOperand x{};
    std::memcpy(&x.significand, bytes, 8);
    std::memcpy(&x.signExponent, bytes + 8, 2);
    // Only canonical images: the integer bit set exactly when the exponent
    // is not zero (conversions and operations make no others).
    if ((x.signExponent & 0x7FFFu) == 0)
        x.significand &= 0x7FFFFFFFFFFFFFFFull;
    else
        x.significand |= 0x8000000000000000ull;
    return x;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kRecord = 1 + 10 + 10;
    for (std::size_t at = 0; at + kRecord <= size; at += kRecord) {
        const auto op = static_cast<SoftOp>(data[at] % static_cast<unsigned>(SoftOp::kCount));
        SoftOperand a = TakeOperand(data + at + 1);
        const SoftOperand b = TakeOperand(data + at + 11);
        // The conversions from double and integers read raw bits.
        if (op == SoftOp::kFromDouble || op == SoftOp::kFromInt32 || op == SoftOp::kFromInt64)
            std::memcpy(&a.significand, data + at + 1, 8);
        const std::string difference = zentrik::testing::CompareSoftWithHard(op, a, b);
        if (!difference.empty()) {
            std::fprintf(stderr, "software extended differs from the x87: %s\n", difference.c_str());
            std::abort();
        }
    }
    return 0;
}
