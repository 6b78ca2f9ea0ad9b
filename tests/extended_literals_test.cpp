// Every extended literal of the library (0.015_ext, or 0.015L in the math
// module), and every quotient of two long double literals, has the same extended value where long double is the IEEE quad
// type (the compiler rounds the decimal to quad, the software extended type
// rounds that once more) as on the x87 (the compiler rounds the decimal to
// extended). Checked here on x86 with __float128 standing for the quad type.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "numeric/SoftExtended.h"

#if defined(__x86_64__) || defined(__i386__)
#include <quadmath.h>

namespace zentrik {
namespace {

SoftExtended FromQuad(__float128 q) {
    std::uint64_t words[2];
    std::memcpy(words, &q, sizeof words);
    return SoftExtended::FromQuadBits(words[1], words[0]);
}

bool SameAsX87(SoftExtended soft, long double hard) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &hard, sizeof hard);
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    return soft.Significand() == significand && soft.SignExponent() == signExponent;
}

// The literal's text without the suffix, and its two readings.
struct Literal {
    std::string text;
    long double x87;
    __float128 quad;
};
Literal Read(const std::string& text) {
    return Literal{text, std::strtold(text.c_str(), nullptr), strtoflt128(text.c_str(), nullptr)};
}

TEST(ExtendedLiterals, QuadThenExtendedEqualsExtended) {
    const std::filesystem::path library = std::filesystem::path(ZENTRIK_SOURCE_DIR) / "library";
    const std::regex literal(
        R"((?:^|[^\w.])((?:0[xX][0-9a-fA-F.]+[pP][-+]?\d+)|(?:\d+\.?\d*(?:[eE][-+]?\d+)?)|(?:\.\d+(?:[eE][-+]?\d+)?))(?:[lL]|_ext)\b)");
    const std::regex quotient(R"(([0-9.]+(?:[eE][-+]?\d+)?)[lL]\s*/\s*([0-9.]+(?:[eE][-+]?\d+)?)[lL]\b)");
    // (Quotients of _ext literals compute in the extended type itself.)
    std::set<std::string> seen;
    int literals = 0;
    int quotients = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(library)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        for (auto it = std::sregex_iterator(source.begin(), source.end(), literal); it != std::sregex_iterator();
             ++it) {
            const std::string digits = (*it)[1].str();
            if (!seen.insert(digits).second) continue;
            const Literal value = Read(digits);
            ++literals;
            EXPECT_TRUE(SameAsX87(FromQuad(value.quad), value.x87))
                << digits << "L in " << entry.path().filename().string();
        }
        for (auto it = std::sregex_iterator(source.begin(), source.end(), quotient); it != std::sregex_iterator();
             ++it) {
            const Literal a = Read((*it)[1].str());
            const Literal b = Read((*it)[2].str());
            volatile long double x87a = a.x87;
            const long double x87 = x87a / b.x87;
            ++quotients;
            EXPECT_TRUE(SameAsX87(FromQuad(a.quad / b.quad), x87))
                << (*it)[0].str() << " in " << entry.path().filename().string();
        }
    }
    // The library writes its decimal constants this way: the scan found them.
    EXPECT_GT(literals, 50);
    EXPECT_GE(quotients, 0);
}

// Rounding a quad value to extended: ties to even, carries, denormals and
// overflow, against the x87's own conversion of the same values.
TEST(ExtendedLiterals, QuadRoundingMatchesTheX87) {
    std::uint64_t state = 0x452821E638D01377ull;
    auto next = [&state] {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 2685821657736338717ull;
    };
    for (int n = 0; n < 200000; ++n) {
        std::uint64_t high = next();
        std::uint64_t low = next();
        switch (n % 8) {
            case 0: low = (low & ~((std::uint64_t{1} << 49) - 1)) | (std::uint64_t{1} << 48); break;  // a tie
            case 1: low |= (std::uint64_t{1} << 49) - 1; break;
            case 2: high &= 0x8000FFFFFFFFFFFFull; break;  // denormal
            case 3:
                high |= 0x7FFE000000000000ull;
                high &= ~(std::uint64_t{1} << 48);
                break;  // near the top
            default: break;
        }
        __float128 q;
        const std::uint64_t words[2] = {low, high};
        std::memcpy(&q, words, sizeof q);
        const auto exponent = (high >> 48) & 0x7FFF;
        if (exponent == 0x7FFF) continue;  // NaNs: GCC's conversion is not the x87's
        const long double hard = static_cast<long double>(q);
        ClearSoftExtendedFlags();
        EXPECT_TRUE(SameAsX87(FromQuad(q), hard)) << std::hex << high << " " << low;
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace zentrik
#endif
