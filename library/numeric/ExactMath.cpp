// Correctly rounded sin, cos, atan, ln, log2 and pow in extended precision.
//
// Two paths compute each function:
//   - the correct path evaluates it in quad precision (__float128, 113-bit
//     mantissa, libquadmath) and rounds once to extended. The quad value is
//     within about 2^-112 of the exact one, so the rounding is the correct
//     one unless the exact value lies that close to a boundary between two
//     extended values.
//   - a fast path (every function, for ordinary arguments) evaluates it as a
//     pair of extended values (hi + lo, about 128 bits) together with a bound
//     on the error of that pair. Ziv's test then asks whether every value within the
//     bound rounds to the same extended value; if so that value is the
//     correctly rounded result, otherwise the correct path decides. The
//     arctangent's fast path has a second form in double-double arithmetic
//     with fused multiply-adds (ExactMathFused.cpp), taken where the
//     processor has them: it decides the same values, faster.
//
// The quad routines work in software and may leave floating-point flags
// behind (or not raise the ones the standard asks for), so the correct path
// runs with the caller's flags saved and restored, and the exceptions of the
// special cases are raised here deliberately by an extended operation that
// raises exactly that exception.
#include "ExactMath.h"

#include "ExactMathFused.h"
#include "SineRows.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(ZENTRIK_HARDWARE_EXTENDED)
#include <quadmath.h>
#endif

namespace zentrik::exact {
namespace {

// ---------------------------------------------------------------------------
// Exceptions
// ---------------------------------------------------------------------------
#if defined(ZENTRIK_HARDWARE_EXTENDED)
void RaiseInvalid() {
    volatile Extended zero = 0.0L;
    volatile Extended result = zero / zero;
    (void)result;
}
void RaiseDivideByZero() {
    volatile Extended zero = 0.0L;
    volatile Extended result = 1.0L / zero;
    (void)result;
}
void RaiseOverflow() {
    volatile Extended big = LDBL_MAX;
    volatile Extended result = big * 2.0L;
    (void)result;
}
void RaiseUnderflow() {
    volatile Extended tiny = LDBL_MIN;
    volatile Extended result = tiny * tiny;
    (void)result;
}
#else
// The software extended type keeps its flags per thread.
void RaiseInvalid() { RaiseSoftExtendedFlags(soft_flags::kInvalid); }
void RaiseDivideByZero() { RaiseSoftExtendedFlags(soft_flags::kZeroDivide); }
void RaiseOverflow() { RaiseSoftExtendedFlags(soft_flags::kOverflow | soft_flags::kInexact); }
void RaiseUnderflow() { RaiseSoftExtendedFlags(soft_flags::kUnderflow | soft_flags::kInexact); }
#endif

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();

// Keeps the caller's floating-point flags as they were across the software
// quad arithmetic.
class QuietFlags {
public:
    QuietFlags() { std::fegetenv(&env_); }
    ~QuietFlags() { std::fesetenv(&env_); }
    QuietFlags(const QuietFlags&) = delete;
    QuietFlags& operator=(const QuietFlags&) = delete;

private:
    std::fenv_t env_;
};

// The correct path's quad type: __float128 with libquadmath on x86; where
// long double is the IEEE quad type (64-bit ARM Linux), long double with the
// C library's functions of it.
#if defined(ZENTRIK_HARDWARE_EXTENDED)
using QuadFloat = __float128;
#else
static_assert(LDBL_MANT_DIG == 113, "the correct path needs long double to be the IEEE quad type");
using QuadFloat = long double;
inline QuadFloat sinq(QuadFloat x) { return sinl(x); }
inline QuadFloat cosq(QuadFloat x) { return cosl(x); }
inline QuadFloat atanq(QuadFloat x) { return atanl(x); }
inline QuadFloat logq(QuadFloat x) { return logl(x); }
inline QuadFloat log2q(QuadFloat x) { return log2l(x); }
inline QuadFloat powq(QuadFloat x, QuadFloat y) { return powl(x, y); }
#endif
inline QuadFloat Quad(Extended value) { return static_cast<QuadFloat>(value); }
inline Extended Round(QuadFloat value) { return static_cast<Extended>(value); }

// ---------------------------------------------------------------------------
// The bits of an extended value: 64-bit mantissa with its leading bit, then
// sign and 15-bit biased exponent.
// ---------------------------------------------------------------------------
struct Bits {
    std::uint64_t mantissa;
    std::uint16_t signExponent;
};

inline Bits BitsOf(Extended value) {
    Bits bits;
    std::memcpy(&bits.mantissa, &value, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return bits;
}

inline Extended FromBits(std::uint64_t mantissa, std::uint16_t signExponent) {
    Extended value = 0.0L;
    std::memcpy(&value, &mantissa, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signExponent, 2);
    return value;
}

constexpr int kExponentBias = 16383;

// The integer nearest to v (ties to even) for |v| < 2^62, read from the
// mantissa of v + 1.5 * 2^63: a conversion by the compiler would switch the
// x87 control word to truncation and back, which costs more than the rest.
inline std::int64_t NearestInteger(Extended v) {
    constexpr Extended kShifter = 0x1.8p63L;
    const Extended shifted = v + kShifter;
    return static_cast<std::int64_t>(BitsOf(shifted).mantissa - 0xC000000000000000ULL);
}

// ---------------------------------------------------------------------------
// Error-free transformations in extended arithmetic (round to nearest,
// 64-bit precision, no contraction).
// ---------------------------------------------------------------------------
struct ExtendedPair {
    Extended hi;
    Extended lo;
};

// hi + lo = a + b exactly, hi = a + b rounded (Knuth).
inline ExtendedPair TwoSum(Extended a, Extended b) {
    const Extended s = a + b;
    const Extended bb = s - a;
    const Extended e = (a - (s - bb)) + (b - bb);
    return {s, e};
}

// Veltkamp's split into two halves of at most 32 bits each.
inline void Split(Extended a, Extended& hi, Extended& lo) {
    constexpr Extended kSplitter = 4294967297.0L;  // 2^32 + 1
    const Extended t = kSplitter * a;
    hi = t - (t - a);
    lo = a - hi;
}

// hi + lo = a * b exactly (Dekker), hi = a * b rounded.
inline ExtendedPair TwoProduct(Extended a, Extended b) {
    const Extended p = a * b;
    Extended ah, al, bh, bl;
    Split(a, ah, al);
    Split(b, bh, bl);
    const Extended e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
    return {p, e};
}

// Ziv's rounding test: true when every real number within err of hi + lo
// rounds to hi (hi must be hi + lo rounded, a normal number far above the
// subnormal range).
inline bool RoundingDecided(Extended hi, Extended lo, Extended err) {
    const Bits bits = BitsOf(hi);
    const int exponent = bits.signExponent & 0x7FFF;
    // Half the distance to the neighbours: 2^(e - 64) in biased terms.
    const int halfExponent = exponent - 65;
    if (halfExponent < 1) return false;
    const Extended half = FromBits(0x8000000000000000ULL, static_cast<std::uint16_t>(halfExponent + 1));
    if (bits.mantissa != 0x8000000000000000ULL) return Abs(lo) + err < half;
    // A power of two: the neighbour of smaller magnitude is twice as near.
    const Extended outward = hi > 0.0L ? lo : -lo;
    const Extended quarter = FromBits(0x8000000000000000ULL, static_cast<std::uint16_t>(halfExponent));
    return outward + err < half && err - outward < quarter;
}

// ---------------------------------------------------------------------------
// Tables, computed in 300-bit arithmetic: each hi + lo pair is the value
// rounded to extended, then the remainder rounded to extended.
// ---------------------------------------------------------------------------
struct LogEntry {
    Extended c;   // 1 / (1 + j/128) rounded to 24 bits (1 for j = 0)
    Extended hi;  // -ln c
    Extended lo;
};

// j = -32 .. 64: c = 1/(1 + j/128) to 24 bits, -ln c as hi + lo.
constexpr LogEntry kLogTable[97] = {
    {0xaaaaab0000000000p-63L, -0x934b1189a6dc53c2p-65L, 0x823bdbd2b5572558p-131L},
    {0xa8e83f0000000000p-63L, -0x8dfcca12d35c62ddp-65L, -0xa260b06da97d6a31p-130L},
    {0xa72f050000000000p-63L, -0x88bc73613f23c0b2p-65L, 0xc759bd8e2b00471bp-130L},
    {0xa57eb50000000000p-63L, -0x8389c2fa6ac3138bp-65L, -0xc5bb534ef8c9ed93p-130L},
    {0xa3d70a0000000000p-63L, -0xfcc8e1e59d9b83edp-66L, 0xd814833fc37927cbp-132L},
    {0xa237c30000000000p-63L, -0xf29876ef38806c71p-66L, -0xebeea7db586ea39dp-132L},
    {0xa0a0a10000000000p-63L, -0xe881c1f32af32641p-66L, 0xea50231d038a141ap-132L},
    {0x9f11660000000000p-63L, -0xde843a61dec55bf7p-66L, -0x9ab24fd36116a000p-131L},
    {0x9d89d90000000000p-63L, -0xd49f6c6456ce5379p-66L, -0xbf4e2506dd6778a1p-131L},
    {0x9c09c10000000000p-63L, -0xcad2d977b80b26f4p-66L, -0xb2a8f5888d7524aap-132L},
    {0x9a90e80000000000p-63L, -0xc11e0c2a8d1deddcp-66L, 0xcb2f184f37af434dp-131L},
    {0x991f1a0000000000p-63L, -0xb780923bab554c64p-66L, -0xd2523b9f22eeaa02p-132L},
    {0x97b4260000000000p-63L, -0xadfa03daa1ed87dcp-66L, -0xa4c09475d660beb7p-133L},
    {0x964fda0000000000p-63L, -0xa489e9399da9fe73p-66L, 0xad06a0c959e6a78ap-131L},
    {0x94f2090000000000p-63L, -0x9b2fe360ac8020fdp-66L, -0x81ce5c7dc2224354p-131L},
    {0x939a860000000000p-63L, -0x91eb8af24e0fb8a4p-66L, 0xe02a7bf212efcdb0p-131L},
    {0x9249250000000000p-63L, -0x88bc77113f22bef2p-66L, 0xc62be0397417e163p-131L},
    {0x90fdbc0000000000p-63L, -0xff44894edeab28a7p-67L, 0xfa115a74746862fap-133L},
    {0x8fb8240000000000p-63L, -0xed393c1c22350280p-67L, -0xfd3e0eed6134aad3p-133L},
    {0x8e78350000000000p-63L, -0xdb563e4d6ad686c0p-67L, 0xb24264eb69139343p-132L},
    {0x8d3dcb0000000000p-63L, -0xc99af26aca4c4171p-67L, 0xa8585a220c232f88p-134L},
    {0x8c08c10000000000p-63L, -0xb8069ef756044963p-67L, -0xd7d65d41e0ea2dacp-132L},
    {0x8ad8f30000000000p-63L, -0xa6988b2903f561edp-67L, -0xfa165176bb41befbp-133L},
    {0x89ae410000000000p-63L, -0x95502c0238ba301dp-67L, -0x8e7f3d6a290b85c0p-132L},
    {0x8888890000000000p-63L, -0x842cccacf1cd2445p-67L, -0x86d8d3f10bbadafdp-133L},
    {0x8767ab0000000000p-63L, -0xe65b932eed9267b7p-68L, 0x84ecf07bd2eb921cp-134L},
    {0x864b8a0000000000p-63L, -0xc4a541a4fd9311a9p-68L, 0x8b9b33f1e66f5c88p-133L},
    {0x8534080000000000p-63L, -0xa3356ca16f1c2c64p-68L, -0xa18582cf3d70e78ap-133L},
    {0x8421080000000000p-63L, -0x820ae44f3a202381p-68L, 0x8d8df8084ccb777ap-133L},
    {0x83126f0000000000p-63L, -0xc24942c6464bcb5dp-69L, 0x80ebed0a1abda0d1p-135L},
    {0x8208210000000000p-63L, -0x8102d1c49ab33650p-69L, 0xc8f9cfa9a51aaffap-134L},
    {0x8102040000000000p-63L, -0x8080a7ac46f36946p-70L, -0xcc57d84f2f3649e1p-135L},
    {0x8000000000000000p-63L, 0.0L, 0.0L},
    {0xfe03f80000000000p-64L, 0xff015b58833c87e2p-71L, -0x896a718ce7e7d7f7p-136L},
    {0xfc0fc10000000000p-64L, 0xfe054487e01f207dp-70L, -0x92c5eb97f6a8e5a9p-138L},
    {0xfa232d0000000000p-64L, 0xbdc8d67ead88e189p-69L, 0xfea7c4d822c12655p-135L},
    {0xf83e100000000000p-64L, 0xfc14c873c19c0268p-69L, -0xe5d2dc5bc4057ecbp-135L},
    {0xf6603e0000000000p-64L, 0x9cf4370ff5ec69c8p-68L, 0xa727d55e916e74b0p-136L},
    {0xf4898d0000000000p-64L, 0xbba2cdf196e91ab2p-68L, -0xb0331e70802385b3p-133L},
    {0xf2b9d60000000000p-64L, 0xda16f048cb8eaa94p-68L, 0xd193f04a27705c06p-133L},
    {0xf0f0f10000000000p-64L, 0xf85185008b153b0cp-68L, -0xcda64eefddce5e41p-135L},
    {0xef2eb70000000000p-64L, 0x8b29b8851bd71953p-67L, 0x97129aca2014b1bfp-134L},
    {0xed73040000000000p-64L, 0x9a0eba30de8ee895p-67L, -0xcfe4934b9f5eb517p-133L},
    {0xebbdb30000000000p-64L, 0xa8d836e830c29159p-67L, 0xf133dcf0c8d11496p-133L},
    {0xea0ea10000000000p-64L, 0xb78693972b5a65dfp-67L, 0x9334fda336f099cap-133L},
    {0xe865ac0000000000p-64L, 0xc61a32f18cda28adp-67L, 0xcc0f5bb48199cae8p-132L},
    {0xe6c2b40000000000p-64L, 0xd4936c5256ab7f28p-67L, 0xbd4c546e5ebb2457p-132L},
    {0xe525980000000000p-64L, 0xe2f2a5fade3a3cafp-67L, -0x9e7807e9e3a49626p-132L},
    {0xe38e390000000000p-64L, 0xf1383a7157973f4fp-67L, 0xa87d53753f76ab31p-132L},
    {0xe1fc780000000000p-64L, 0xff648a0edf55d951p-67L, 0xe519f4e87a3d153ep-132L},
    {0xe070380000000000p-64L, 0x86bbf4668472d335p-66L, -0x88e7069e7fa1c868p-131L},
    {0xdee95c0000000000p-64L, 0x8db958097b3d3dc8p-66L, 0xc0c49208c0897cd2p-132L},
    {0xdd67c90000000000p-64L, 0x94aa9620ffa96ee0p-66L, 0xbb3295945086a5ecp-132L},
    {0xdbeb620000000000p-64L, 0x9b8fe0b0f47ba4fep-66L, 0xd96c028dbea900bap-131L},
    {0xda740e0000000000p-64L, 0xa26959c65be947bfp-66L, -0xc298b5cd65827144p-131L},
    {0xd901b20000000000p-64L, 0xa9372f2d0da1bd37p-66L, 0x803addceb88a34cfp-132L},
    {0xd794360000000000p-64L, 0xaff983053c9ea644p-66L, -0xc1e0b4e342f9a56fp-131L},
    {0xd62b810000000000p-64L, 0xb6b07e70ce90f7f3p-66L, -0xb89f5149b2da2981p-131L},
    {0xd4c77b0000000000p-64L, 0xbd5c482086c848ffp-66L, 0xdacb5d2c2cac44aap-133L},
    {0xd3680d0000000000p-64L, 0xc3fd04310648a689p-66L, 0x9bca9c9bbabd4b30p-139L},
    {0xd20d210000000000p-64L, 0xca92d407a2b5bc32p-66L, 0x980171b1a9f1687cp-134L},
    {0xd0b6a00000000000p-64L, 0xd11ddfff15ab38cap-66L, -0x8eefa3010fe82c6cp-131L},
    {0xcf64750000000000p-64L, 0xd79e48c405fff1e6p-66L, 0xe5ce517cdf949d36p-131L},
    {0xce168a0000000000p-64L, 0xde1435f16c675c70p-66L, -0xc5270ce6630aaa1dp-132L},
    {0xcccccd0000000000p-64L, 0xe47fbd3cd4d12d61p-66L, 0xbaee890aa5def406p-132L},
    {0xcb87280000000000p-64L, 0xeae10a1a7ddcbcddp-66L, -0xef3e75c2006c463bp-131L},
    {0xca45880000000000p-64L, 0xf1383af15797374fp-66L, 0xa87ea8ca94ac0086p-131L},
    {0xc907da0000000000p-64L, 0xf7856feee2ca00b1p-66L, -0xe3e417c98c908749p-132L},
    {0xc7ce0c0000000000p-64L, 0xfdc8c5eaf1f21c6bp-66L, -0xaaf291dbba08b49cp-131L},
    {0xc6980c0000000000p-64L, 0x82012db5a6824f17p-65L, 0x9fc0e2d49043d9bfp-132L},
    {0xc565c80000000000p-64L, 0x851928539c877efcp-65L, -0xc032a92382d72060p-130L},
    {0xc437300000000000p-64L, 0x882c5e8d72570cc5p-65L, -0xc914113f8eba06a9p-135L},
    {0xc30c310000000000p-64L, 0x8b3ae4bd5d30891dp-65L, -0xce344e68e82e86bdp-132L},
    {0xc1e4bc0000000000p-64L, 0x8e44c59b4ccfe41ep-65L, 0xd1c782b1c9b4e487p-131L},
    {0xc0c0c10000000000p-64L, 0x914a0f367bcb48a2p-65L, 0xa11f2dd75caa96e7p-132L},
    {0xbfa0300000000000p-64L, 0x944ad05ef4351ef6p-65L, -0xb6d05ae9a7047d40p-130L},
    {0xbe82fa0000000000p-64L, 0x974715f708e985e1p-65L, 0xcc91bda5d70a2343p-130L},
    {0xbd69100000000000p-64L, 0x9a3eed94c3eacab2p-65L, 0xad0dfdb98c3ee514p-131L},
    {0xbc52640000000000p-64L, 0x9d3262cb4a2f4f39p-65L, 0xf35cec9625e44b12p-130L},
    {0xbb3ee70000000000p-64L, 0xa0218490353f262cp-65L, 0xc129da41ba3fbcf6p-130L},
    {0xba2e8c0000000000p-64L, 0xa30c5d10e2f653e8p-65L, 0xb788d0892c8996adp-130L},
    {0xb921440000000000p-64L, 0xa5f2fc9bbbc5071ap-65L, 0xc9949cc52db9e03bp-130L},
    {0xb817030000000000p-64L, 0xa8d56be16fc16fdep-65L, 0x93d4515004a714fdp-130L},
    {0xb70fbb0000000000p-64L, 0xabb3b9b62ad3a0a9p-65L, -0xa8d5590cdc0c180ep-131L},
    {0xb60b610000000000p-64L, 0xae8ded2ac04e7cc4p-65L, 0xd8ca14755493cd21p-130L},
    {0xb509e70000000000p-64L, 0xb1641649ce3d151fp-65L, 0xf59519eaf49012c6p-130L},
    {0xb40b410000000000p-64L, 0xb436401cd8a5a3b2p-65L, 0xaf1d8139021556d4p-132L},
    {0xb30f630000000000p-64L, 0xb704763d5d0f52c5p-65L, -0xc6ad051922ed5080p-130L},
    {0xb216430000000000p-64L, 0xb9cebf15de804de7p-65L, 0x92eb540a5af7b001p-132L},
    {0xb11fd40000000000p-64L, 0xbc952a2eea3d3e21p-65L, -0xa2726302ee11442ep-130L},
    {0xb02c0b0000000000p-64L, 0xbf57c1e4157e1b36p-65L, -0xc5a184605699cd52p-130L},
    {0xaf3ade0000000000p-64L, 0xc2168e28f458d5dap-65L, -0x9d8b61dcbedc567fp-131L},
    {0xae4c410000000000p-64L, 0xc4d19d460a131dedp-65L, 0xe3767cb256206abap-131L},
    {0xad602b0000000000p-64L, 0xc788f53db3167df5p-65L, -0x8935f6b230fe3c21p-130L},
    {0xac76920000000000p-64L, 0xca3c9f7108b85a12p-65L, 0xcd528a7bf5e7a4cep-130L},
    {0xab8f6a0000000000p-64L, 0xccecabb0bf045dedp-65L, 0x92ed08cd874dfaedp-130L},
    {0xaaaaab0000000000p-64L, 0xcf991e65fcc29f96p-65L, -0x975343b695889297p-130L},
};
// 2^(j/64) for j = 0..63 as hi + lo.
constexpr ExtendedPair kExp2Table[64] = {
    {0x8000000000000000p-63L, 0.0L},
    {0x8164d1f3bc030773p-63L, 0xf7caca4f7a29bde9p-128L},
    {0x82cd8698ac2ba1d7p-63L, 0xf8a91d6d19482ffdp-129L},
    {0x843a28c3acde4046p-63L, 0xd7c976509fe8ac10p-130L},
    {0x85aac367cc487b15p-63L, -0xe8da91cf7aacf938p-129L},
    {0x871f61969e8d1010p-63L, 0xe85c9f15ed4aa559p-129L},
    {0x88980e8092da8527p-63L, 0xbbf1aed9318ceac6p-128L},
    {0x8a14d575496efd9ap-63L, 0x80ca1d92c3680c22p-131L},
    {0x8b95c1e3ea8bd6e7p-63L, -0x8373af14eb586dfdp-132L},
    {0x8d1adf5b7e5ba9e6p-63L, -0x967096d2e37ca594p-128L},
    {0x8ea4398b45cd53c0p-63L, 0xb70051321e0f5317p-129L},
    {0x9031dc431466b1dcp-63L, 0xeeb02950929d0fc5p-128L},
    {0x91c3d373ab11c336p-63L, 0xfd6d8e0ae5ac9d82p-131L},
    {0x935a2b2f13e6e92cp-63L, -0xb319afc589b6c463p-129L},
    {0x94f4efa8fef70961p-63L, 0xba2beb4495477951p-129L},
    {0x96942d3720185a00p-63L, 0x91d536d07538458ap-128L},
    {0x9837f0518db8a96fp-63L, 0x8d5a46305c85ededp-128L},
    {0x99e0459320b7fa65p-63L, -0xde7bc9a65a501a8cp-130L},
    {0x9b8d39b9d54e5539p-63L, -0xbaafd0bab86781c2p-128L},
    {0x9d3ed9a72cffb751p-63L, -0x86dacc3ebc5993d4p-129L},
    {0x9ef5326091a111aep-63L, -0xbeddc1ec288c045dp-128L},
    {0xa0b0510fb9714fc2p-63L, 0xc96e3cf6d87ecd4cp-130L},
    {0xa27043030c496819p-63L, -0xc90bf620fe6042b1p-128L},
    {0xa43515ae09e6809ep-63L, 0xd1db4831781e1eecp-131L},
    {0xa5fed6a9b15138eap-63L, 0xe5ebfb10b88380d9p-130L},
    {0xa7cd93b4e965356ap-63L, -0xc2749655f8c11aa2p-128L},
    {0xa9a15ab4ea7c0ef8p-63L, 0xa83c49d86a63f4e6p-128L},
    {0xab7a39b5a93ed337p-63L, 0xcb004764eb3c00f3p-128L},
    {0xad583eea42a14ac6p-63L, 0x93015191eb345d89p-128L},
    {0xaf3b78ad690a4375p-63L, -0x8367bf8cd132bf35p-129L},
    {0xb123f581d2ac2590p-63L, -0xf05f902d25bd44e3p-128L},
    {0xb311c412a9112489p-63L, 0xfb3c5371e6294670p-129L},
    {0xb504f333f9de6484p-63L, 0xb2fb1366ea957d3ep-128L},
    {0xb6fd91e328d17791p-63L, 0xe2cbe1bbaa834b3fp-132L},
    {0xb8fbaf4762fb9ee9p-63L, 0xdc3cbbc2b35b2d0dp-130L},
    {0xbaff5ab2133e45fbp-63L, 0xe9aa33a48b270718p-128L},
    {0xbd08a39f580c36bfp-63L, -0xaefdc09325e0a10cp-128L},
    {0xbf1799b67a731083p-63L, -0xbf517aa1a07a3d7bp-130L},
    {0xc12c4cca66709456p-63L, 0xf88afab34a010f6bp-128L},
    {0xc346ccda24976407p-63L, 0x83b21584a2e0e90ap-129L},
    {0xc5672a115506daddp-63L, 0xf8ab432593767cdep-129L},
    {0xc78d74c8abb9b15dp-63L, -0xfb17471a24ff6207p-129L},
    {0xc9b9bd866e2f27a3p-63L, -0xfe3c0dabf5dd2d04p-128L},
    {0xcbec14fef2727c5dp-63L, -0xb6f8370ba1409231p-131L},
    {0xce248c151f8480e4p-63L, -0xee53e3835069c895p-130L},
    {0xd06333daef2b2595p-63L, -0xa4ae8e6a996cabf8p-129L},
    {0xd2a81d91f12ae45ap-63L, 0x912472be1ef20143p-130L},
    {0xd4f35aabcfedfa1fp-63L, 0xb243bdff4c4c58b5p-128L},
    {0xd744fccad69d6af4p-63L, 0xe69a2ee640b4ff78p-129L},
    {0xd99d15c278afd7b6p-63L, -0xbc6109ae0f6a2a20p-134L},
    {0xdbfbb797daf23755p-63L, 0xf610356a78a6a991p-129L},
    {0xde60f4825e0e9124p-63L, -0x8be174985ee65e9cp-129L},
    {0xe0ccdeec2a94e111p-63L, 0xcb12a091ba667944p-132L},
    {0xe33f8972be8a5a51p-63L, 0x9bfe90795980eecfp-131L},
    {0xe5b906e77c8348a8p-63L, 0xf2f47a5276dd8765p-130L},
    {0xe8396a503c4bdc68p-63L, 0xf22f21a158e18fbcp-128L},
    {0xeac0c6e7dd24392fp-63L, -0xbf4a29323e46ac15p-129L},
    {0xed4f301ed9942b84p-63L, 0xc01a5b6d4c97f624p-128L},
    {0xefe4b99bdcdaf5cbp-63L, 0x8cac39ed291b7226p-128L},
    {0xf281773c59ffb13ap-63L, -0xbb3fab19b85c2da7p-130L},
    {0xf5257d152486cc2cp-63L, 0xf73a18f5db301f87p-128L},
    {0xf7d0df730ad13bb9p-63L, -0xb795b494f8248a8bp-134L},
    {0xfa83b2db722a033ap-63L, 0xf84b762862baff99p-128L},
    {0xfd3e0c0cf486c175p-63L, -0xf5818b4d9c3e23fap-128L},
};
constexpr Extended kLn2Hi = 0xb17217f7d1cf0000p-64L;  // 48 bits
constexpr Extended kLn2Mid = 0xf35793c7673007e6p-113L;
constexpr Extended kLn2Lo = -0x950bf0cbcd98d675p-180L;
constexpr Extended kLn2By64Hi = 0xb17217f7d1c00000p-70L;  // 42 bits
constexpr Extended kLn2By64Mid = 0xf79abc9e3b39803fp-114L;
constexpr Extended kLn2By64Lo = 0xbdabd03cd0c99ca6p-180L;
constexpr Extended k64ByLn2 = 0xb8aa3b295c17f0bcp-57L;
constexpr Extended kInvLn2Hi = 0xb8aa3b295c17f0bcp-63L;
constexpr Extended kInvLn2Lo = -0x82f0025f2dc582eep-128L;

// ---------------------------------------------------------------------------
// Natural logarithm as a pair of extended values.
//
// x = 2^k m with m in [0.75, 1.5); j = (m - 1) in 128ths rounded to nearest;
// c = 1/(1 + j/128) to 24 bits; r = m c - 1 (exact as a pair), |r| < 2^-7.5;
// ln x = k ln 2 - ln c + ln(1 + r), the last by its series to r^11
// (truncation below |r|^12 / 12 < 2^-86 |r|).
//
// Error of the pair (absolute): the cubic and higher terms in plain extended,
// about 5 roundings of |r|^3/3, < 2^-78.2 |r|; the low part of r left out of
// them, < 2^-79 |r|; the last addition of the small terms, < 2^-80.5 |r|; the
// constants and tables, < 2^-110 (|k| + 1) and nothing for k = 0 and j = 0;
// the exact sums' tails, < 2^-120 |ln x|. Bound used, with room to spare:
// 2^-76 |r| + 2^-100 (|k| + [j != 0]) + 2^-110 |ln x|.
// ---------------------------------------------------------------------------
struct LogResult {
    ExtendedPair value;
    Extended error;
    int k;
};

// x must be positive, finite and normal. Without the exponent the pair is
// ln m (k is still returned).
inline LogResult LogCore(Extended x, bool withExponent) {
    const Bits bits = BitsOf(x);
    int k = (bits.signExponent & 0x7FFF) - kExponentBias;
    std::uint16_t mExponent = kExponentBias;
    if (bits.mantissa >= 0xC000000000000000ULL) {  // m >= 1.5: take m / 2
        mExponent = kExponentBias - 1;
        ++k;
    }
    const Extended m = FromBits(bits.mantissa, mExponent);
    const Extended d = m - 1.0L;                                 // exact
    const int j = static_cast<int>(NearestInteger(d * 128.0L));  // -32 .. 64
    const LogEntry& entry = kLogTable[j + 32];

    Extended rHi = d;
    Extended rLo = 0.0L;
    if (j != 0) {
        const ExtendedPair product = TwoProduct(m, entry.c);
        const ExtendedPair r = TwoSum(product.hi - 1.0L, product.lo);  // product.hi - 1 exact
        rHi = r.hi;
        rLo = r.lo;
    }

    // ln(1 + r) = r - r^2/2 + r^3 P(r)
    constexpr Extended c3 = 1.0L / 3.0L, c4 = -1.0L / 4.0L, c5 = 1.0L / 5.0L, c6 = -1.0L / 6.0L, c7 = 1.0L / 7.0L,
                       c8 = -1.0L / 8.0L, c9 = 1.0L / 9.0L, c10 = -1.0L / 10.0L, c11 = 1.0L / 11.0L;
    const Extended r = rHi;
    const Extended p = c3 + r * (c4 + r * (c5 + r * (c6 + r * (c7 + r * (c8 + r * (c9 + r * (c10 + r * c11)))))));
    const Extended cubic = r * r * r * p;
    const ExtendedPair square = TwoProduct(rHi, rHi);
    const Extended halfSquareHi = square.hi * 0.5L;  // exact
    const Extended halfSquareLo = (square.lo + 2.0L * rHi * rLo) * 0.5L;

    const Extended kf = withExponent ? static_cast<Extended>(k) : 0.0L;
    const ExtendedPair a = TwoSum(kf * kLn2Hi, entry.hi);  // k ln2 hi exact
    const ExtendedPair b = TwoSum(a.hi, rHi);
    const ExtendedPair c = TwoSum(b.hi, -halfSquareHi);
    const Extended tail = (((((kf * kLn2Mid + entry.lo) + a.lo) + b.lo) + c.lo) + (rLo - halfSquareLo)) + cubic;
    const ExtendedPair sum = TwoSum(c.hi, tail);
    // The constants and tables contribute nothing for k = 0 and j = 0
    // (x near 1), where the result is about r.
    const Extended constants = Abs(kf) + (j != 0 ? 1.0L : 0.0L);
    const Extended error = 0x1p-76L * Abs(r) + 0x1p-100L * constants + 0x1p-110L * Abs(sum.hi);
    return {sum, error, k};
}

// ---------------------------------------------------------------------------
// Exponential of a pair t = hi + lo with |hi| <= 11000, as 2^q times a pair
// in [0.7, 2.9).
//
// n = t / (ln2/64) rounded, n = 64 q + i; s = t - n ln2/64 (|s| < 2^-7.4,
// exact as a pair but for 2^-92); exp(t) = 2^q 2^(i/64) exp(s), exp(s) by
// its series to s^9 (truncation < 2^-95). Relative error of the pair: the
// cubic terms in plain extended, < 2^-86; everything else below 2^-90.
// ---------------------------------------------------------------------------
struct ExpResult {
    ExtendedPair value;
    int q;
};

inline ExpResult ExpCore(ExtendedPair t) {
    const Extended nf = t.hi * k64ByLn2;
    const long n = static_cast<long>(NearestInteger(nf));  // |n| < 2^20
    const Extended nn = static_cast<Extended>(n);
    const Extended u = t.hi - nn * kLn2By64Hi;  // n ln2/64 hi exact, and the difference
    const Extended v = t.lo - nn * kLn2By64Mid;
    const ExtendedPair s = TwoSum(u, v);

    constexpr Extended e3 = 1.0L / 6.0L, e4 = 1.0L / 24.0L, e5 = 1.0L / 120.0L, e6 = 1.0L / 720.0L, e7 = 1.0L / 5040.0L,
                       e8 = 1.0L / 40320.0L, e9 = 1.0L / 362880.0L;
    const Extended x = s.hi;
    const Extended p = e3 + x * (e4 + x * (e5 + x * (e6 + x * (e7 + x * (e8 + x * e9)))));
    const Extended cubic = x * x * x * p;
    const ExtendedPair square = TwoProduct(s.hi, s.hi);
    const Extended halfSquareHi = square.hi * 0.5L;
    const Extended halfSquareLo = (square.lo + 2.0L * s.hi * s.lo) * 0.5L;
    const ExtendedPair a = TwoSum(1.0L, s.hi);
    const ExtendedPair b = TwoSum(a.hi, halfSquareHi);
    const Extended tail = (((a.lo + b.lo) + s.lo) + halfSquareLo) + cubic;
    const ExtendedPair e = TwoSum(b.hi, tail);

    const long i = n & 63;
    const int q = static_cast<int>((n - i) / 64);
    const ExtendedPair& table = kExp2Table[i];
    const ExtendedPair product = TwoProduct(table.hi, e.hi);
    const Extended rest = table.hi * e.lo + table.lo * e.hi;
    return {TwoSum(product.hi, product.lo + rest), q};
}

inline bool IsPositiveNormal(Extended x) {
    const int exponent = BitsOf(x).signExponent;  // with the sign bit: negatives fail
    return exponent >= 1 && exponent < 0x7FFF;
}

// ---------------------------------------------------------------------------
// Fast paths: true, with the result, when Ziv's test decides the rounding.
// ---------------------------------------------------------------------------
bool FastLn(Extended x, Extended& result) {
    if (!IsPositiveNormal(x)) return false;
    const LogResult log = LogCore(x, true);
    if (!RoundingDecided(log.value.hi, log.value.lo, log.error)) return false;
    result = log.value.hi;
    return true;
}

// log2 x = k + ln m / ln 2.
bool FastLog2(Extended x, Extended& result) {
    if (!IsPositiveNormal(x)) return false;
    const LogResult log = LogCore(x, false);
    const ExtendedPair product = TwoProduct(log.value.hi, kInvLn2Hi);
    const Extended rest = log.value.hi * kInvLn2Lo + log.value.lo * kInvLn2Hi;
    const ExtendedPair w = TwoSum(product.hi, product.lo + rest);
    const ExtendedPair a = TwoSum(static_cast<Extended>(log.k), w.hi);
    const ExtendedPair sum = TwoSum(a.hi, a.lo + w.lo);
    if (sum.hi == 0.0L) return false;
    const Extended error = 1.5L * log.error + 0x1p-100L * Abs(sum.hi);
    if (!RoundingDecided(sum.hi, sum.lo, error)) return false;
    result = sum.hi;
    return true;
}

// x^y = exp(y ln x) for x > 0 normal, x != 1, y finite and not zero; the
// result stays far inside the normal range (|y ln x| <= 11000).
bool FastPowPositive(Extended x, Extended y, Extended& result) {
    if (!IsPositiveNormal(x)) return false;
    const Extended absY = Abs(y);
    if (!(absY >= 0x1p-8000L && absY <= 0x1p+40L)) return false;
    const LogResult log = LogCore(x, true);
    // t = y ln x: the error of ln x times |y|; the roundings here < 2^-120 |t|.
    const ExtendedPair product = TwoProduct(y, log.value.hi);
    const ExtendedPair t = TwoSum(product.hi, product.lo + y * log.value.lo);
    if (!(Abs(t.hi) <= 11000.0L)) return false;
    const ExpResult e = ExpCore(t);
    // Relative error of exp(t): the absolute error of t, plus 2^-80 for the
    // exponential itself and the roundings of t (|t| 2^-120 < 2^-106).
    const Extended error = (absY * log.error + 0x1p-80L) * Abs(e.value.hi) * 1.01L;
    if (!RoundingDecided(e.value.hi, e.value.lo, error)) return false;
    result = e.value.hi * FromBits(0x8000000000000000ULL, static_cast<std::uint16_t>(kExponentBias + e.q));
    return true;
}

// ---------------------------------------------------------------------------
// Arctangent, for |x| in [2^-33, 2^1000], without a division for |x| <= 1.
//
// A point c = i/64 (i = 0 .. 64) next to y = |x| (for |x| <= 1) or next to
// y = 1/|x| (for |x| > 1), and the Taylor series of atan at c:
//   atan(c + t) = atan c + a1 t + a2 t^2 + ... + a11 t^11 + R,  |t| <= 2^-7,
// a_k = g_(k-1) / k for g = 1 / (1 + (c + t)^2) = sum g_n t^n; with
// c = cot(phi), a_k = (-1)^(k-1) sin^k(phi) sin(k phi) / k, so |a_k| <= 1/k
// and |R| <= |t|^12 / 12 (1 + 2^-6). The table holds, per point, atan c and
// pi/2 - atan c as pairs, a1 = 1/(1 + c^2) as a 32-bit head and a tail, and
// a2 .. a11, all computed in 300-bit arithmetic and rounded to extended (a2,
// a3 and the heads) or to double (the rest).
//
// c is y rounded to a multiple of 2^-6 (to nearest), so |t| = |y - c| <=
// 2^-7 and, for i >= 1, c/2 <= y <= 2c. The index i is taken apart from c,
// through a double, so that the table loads start early; where it names
// another point (y within 2^-46 of a half multiple of 2^-6), the row is
// looked up again from c.
//
// Exactness. y = yh + yl by Veltkamp's split (yh 32 bits, yl at most 32
// bits). yh - c is exact with at most 32 significant bits: c is a multiple
// of 2^-6 and yh one of 2^(e_y - 31) (e_y >= -7 when i >= 1; for i = 0,
// c = 0), and |yh - c| <= 2^-7 + 2^-33 y. So a1h (yh - c) and a1h yl are
// exact products, and
//   atan y = A0h + a1h (yh - c) + [A0l + a1h yl + a1l t + a2 t^2 + ...]
// with t = y - c taken as the rounded sum (yh - c) + yl in the bracket.
// A0h + a1h (yh - c) is an exact pair by the fast two-sum (|A0h| >= 0.0156 >
// 2^-7 >= |a1h (yh - c)| for i >= 1; A0h = 0 for i = 0).
//
// For |x| > 1: y = 1/|x| rounded, its remainder yLo = y ((1 - p) - e) with
// p + e = |x| y exactly (Dekker), so 1/|x| = y + yLo within 2^-126 y, and
// atan |x| = (pi/2 - atan c) - atan(c + t + yLo); yLo (at most 2^-64 y)
// enters through the first two terms of the derivative, yLo (a1 + 2 a2 t);
// the rest of it is below 2^-14 |yLo|.
//
// Error of hi + tail against the exact value, with P = t^2 (|a2| + 0.34 |t|)
// (a bound of sum_(k>=2) |a_k t^k|, as sum_(k>=3) |t|^(k-3) / k < 0.336):
//   - the polynomial a2 t^2 + ... + a11 t^11 by Estrin's scheme, its part
//     a4 + a5 t + ... + a11 t^7 (below 0.26) in double arithmetic from t
//     rounded to double: < 2^-53 t^4 for that part (four roundings of
//     2^-53 relative, the rounding of t far below); the rest in extended,
//     nine levels of rounding at most: < 9 2^-64 P; the roundings of a2 and
//     a3 < 2^-64 P, of a4 .. a11 (doubles) < 2^-53 t^4 (|a4| + 0.21 |t|) <
//     2^-55 t^4; t rounded in it: < 2^-63 P; the truncation R < 2^-66 P;
//   - the sum of the small terms and the tail: < 2^-64 P + 2^-120 |hi|;
//     the table's pairs (low parts as doubles, 2^-117 of the head) and
//     a1's tail: < 2^-112 |hi|;
//   - for |x| > 1, the rest of yLo: < 2^-13.9 |yLo|, and 1/|x| - y - yLo
//     below 2^-126 y.
// As |t| <= 2^-7 (1 + 2^-45), P <= t^2 (|a2| + 0.0027) and 2^-52.6 t^4 <=
// 2^-66 t^2; |yLo| <= 2^-64 y. Bound used: t^2 (2^-59 (|a2| + 0.0027) +
// 2^-66) (the factor from the table, rounded up) + 2^-110 |hi| (+ 2^-76 y). The test asks whether
// hi + (tail + err) and hi + (tail - err) round alike; the roundings of
// tail +- err (below 2^-64 (|tail| + err)) are within the room of the bound.
// ---------------------------------------------------------------------------
// What each point holds. The parts that need no more than a double are
// doubles, which the processor loads in one step: the heads of a1 (32 bits)
// and c, the low parts of the pairs (below 2^-64 of their heads) and a1's
// tail, and a4 .. a11.
struct AtanPoint {
    Extended atanHi;        // atan c, rounded
    Extended complementHi;  // pi/2 - atan c, rounded
    Extended a2, a3;
    double c;             // i/64
    double atanLo;        // atan c - atanHi
    double complementLo;  // pi/2 - atan c - complementHi
    double a1Hi, a1Lo;    // 1/(1 + c^2): 32-bit head, tail
    double errorScale;    // 2^-59 (|a2| + 0.0027) + 2^-66, rounded up
    double a[8];          // a4 .. a11
};

constexpr AtanPoint kAtanPoints[65] = {
    {0.0L, 0xc90fdaa22168c235p-63L, 0.0L, -0xaaaaaaaaaaaaaaabp-65L, 0.0, 0.0, -0xece675d1fc8f9000p-129,
     0x8000000000000000p-63, 0.0, 0xac3c9eecbfb17000p-129, 0.0, 0xccccccccccccd000p-66, 0.0, -0x9249249249249000p-66,
     0.0, 0xe38e38e38e38e000p-67, 0.0, -0xba2e8ba2e8ba3000p-67},
    {0xfffaaadddb94d5bcp-70L, 0xc70fe54c65b19889p-63L, -0xffe002ffc004ffa0p-70L, -0xaa6ab4a9801dfd40p-65L,
     0x8000000000000000p-69, -0xc39d4dff50450000p-137, 0x99ee93be01606000p-128, 0xfff0010000000000p-64,
     -0xfff000fff0010000p-100, 0xd60e50f63fdb5800p-128, 0xffb00dfe2036f800p-70, 0xcc0d04c24e589800p-66,
     -0xff6ad4a26bf82800p-70, -0x91499c714fd77800p-66, 0xff1062e535950800p-70, 0xe10ff03ce58a1000p-67,
     -0xfea0c7ebc62d1800p-70, -0xb731623764e96800p-67},
    {0xffeaaddd4bb12542p-69L, 0xc5102feaac39fda0p-63L, -0xff802ff004fe8070p-69L, -0xa9ab4a601df503c9p-65L,
     0x8000000000000000p-68, 0xef3aeedbb518c800p-134, -0x8a3026a46d1c2800p-128, 0xffc00ffc00000000p-64,
     0xffc00ffc00ffc000p-104, 0xaacf3fb3326bb800p-127, 0xfec0df8836e94800p-69, 0xc9d04a2e5804f800p-66,
     -0xfdad489bf79fb000p-69, -0x8e509c58f8af2800p-66, 0xfc462951921fe000p-69, 0xd9a98f5ac302d000p-67,
     -0xfa8c716620d85000p-69, -0xae5bb11eb5f4a800p-67},
    {0xbfdc0c2186d14fcfp-68L, 0xc310fa41153237b6p-63L, -0xbf28b5b7afdb0aefp-68L, -0xa86dd15b29104473p-65L,
     0xc000000000000000p-68, 0x8838435877d5b800p-134, 0x976be4099fd8e000p-128, 0xff7050d300000000p-64,
     -0xecdac4f138505000p-97, 0xea37dd72dfc79800p-127, 0xbde74e82f55ca800p-68, 0xc61e670dc4ee3800p-66,
     -0xbc19e5fa3f04c000p-68, -0x896ebf4413f64000p-66, 0xb9c34566fbe2b000p-68, 0xcd979a3ed8514800p-67,
     -0xb6e6eadc156a3800p-68, -0xa010e36b921c8000p-67},
    {0xffaaddb967ef4e37p-68L, 0xc11283b4562947c3p-63L, -0xfe02fc04fa06f809p-68L, -0xa6b4981dd43c5b10p-65L,
     0x8000000000000000p-67, -0xd361b48fc747c800p-134, 0xe6d25f4a06aac800p-131, 0xff00ff0100000000p-64,
     -0xff00ff00ff010000p-104, 0x948911e014f9c800p-126, 0xfb0de236a58b3800p-68, 0xc1042655b1a68000p-66,
     -0xf6d427f582df5000p-68, -0x82bf1b34923eb000p-66, 0xf16158869b876000p-68, 0xbd3bf7a7f9fc7800p-67,
     -0xeac3cdf057873000p-68, -0x8cf045ed2040d000p-67},
    {0x9facf873e2aceb59p-67L, 0xbf150b1ae33df37fp-63L, -0x9e108a6915b1a6e0p-67L, -0xa482ce26ba019741p-65L,
     0xa000000000000000p-67, -0xcc75e881ee326800p-132, 0xeca8473e4136c000p-129, 0xfe726d3500000000p-64,
     0xb93e8e41b94e7800p-97, 0xb3981e46ada80000p-126, 0x9b3316044b53e000p-67, 0xba930d09d4bd1000p-66,
     -0x97218afee8a84800p-67, -0xf4cccb7296d99000p-67, 0x91ed258538f4f800p-67, 0xa919af1de40bc000p-67,
     -0x8bab18e7122fa000p-67, -0xeb97da35f2fa1000p-68},
    {0xbf70c13017887461p-67L, 0xbd18ce8f1ff03aefp-63L, -0xbcab42331ae444a7p-67L, -0xa1dc7901bdccba56p-65L,
     0xc000000000000000p-67, -0xd953030f660f9000p-132, -0x88de0ab807e6d000p-128, 0xfdc504b500000000p-64,
     0xcfacbb5a7479f000p-97, 0xd232d610b2daa000p-126, 0xb7c42bc806277000p-67, 0xb2e0fa204dd07000p-66,
     -0xb0db28e8bb706000p-67, -0xe1239c56b28a9000p-67, 0xa819fbde12360800p-67, 0x91cf4b6d985a3000p-67,
     -0x9db35780de530000p-67, -0xb739cfe2365a1800p-68},
    {0xdf1cf5f3783e1befp-67L, 0xbb1e0b42e9e4e076p-63L, -0xdabc3b93acba05a1p-67L, -0x9ec666a2ddf4869bp-65L,
     0xe000000000000000p-67, 0xe3ca681661cbb000p-132, -0xc95fc2d4c8c90000p-129, 0xfcf9449e00000000p-64,
     -0x8dcdb9f67d20c800p-98, 0xf043cf7144b06800p-126, 0xd30a027d18e93000p-67, 0xaa07b03347eb3000p-66,
     -0xc8496e597b747800p-67, -0xcaeb346c81039800p-67, 0xbad1f4ce29e8b000p-67, 0xf020647a3af30800p-68,
     -0xab0c1f0395287800p-67, -0xfdd659d7d6449000p-69},
    {0xfeadd4d5617b6e33p-67L, 0xb924fd54cb510b52p-63L, -0xf82f04e86e08d8adp-67L, -0x9b461d53b70eb973p-65L,
     0x8000000000000000p-66, -0xdda19d8305ddc800p-133, -0xcf862dfce618d800p-128, 0xfc0fc0fc00000000p-64,
     0xfc0fc0fc0fc10000p-100, 0x86db4c6302ffa000p-125, 0xecd8b59c8e171800p-67, 0xa0244ca244643000p-66,
     -0xdd2aed4c200e4000p-67, -0xb297272893f32000p-67, 0xc9ca1a21729d7000p-67, 0xb93a9c31437ba800p-68,
     -0xb377366cff4b7800p-67, -0x89cc56eee214b000p-69},
    {0x8f0fd7d821b93726p-66L, 0xb72ddfa71d319b50p-63L, -0x8a7822ce9fdbdecep-66L, -0x9761c9890cd9a118p-65L,
     0x9000000000000000p-66, -0x85914dacf8bea000p-131, 0xd1f7766506807000p-131, 0xfb0921c500000000p-64,
     0xa7af198e9e002000p-100, 0x953becbd6bd71800p-125, 0x828493439b189000p-66, 0x9556b03f652f6000p-66,
     -0xef4b4f0cff18e000p-67, -0x98a2aedb5c893800p-67, 0xd4d317a9eecf7000p-67, 0x807add47276f0000p-68,
     -0xb6e7468138a7f800p-67, -0xb5d7387fd084b000p-72},
    {0x9eb77746331362c3p-66L, 0xb538ebb95b0655dcp-63L, -0x9876edbe8b4f7c9ap-66L, -0x932029feb159dd84p-65L,
     0xa000000000000000p-66, 0x8ec33a4a06c20000p-131, 0xb7b45dcdc0dff800p-128, 0xf9e621ae00000000p-64,
     -0xf8ec3b8bd6065800p-97, 0xa33ab7ad574ab800p-125, 0x8dbcaf472bf71800p-66, 0x89c0ddf49dc72800p-66,
     -0xfe83f9ca70dfb800p-67, -0xfb1a61bdda98a800p-68, 0xdbd987280f2bd800p-67, 0x8ed7090281bc9000p-69,
     -0xb57e03f642ecd800p-67, 0xae7bfeec7dbc9800p-70},
    {0xae4c08f1f6134efbp-66L, 0xb3465983e2a65855p-63L, -0xa60b7a133c68360bp-66L, -0x8e887a7e660a976bp-65L,
     0xb000000000000000p-66, -0x95658021e7a43000p-131, 0xdc39751b3eacc000p-128, 0xf8a78ce600000000p-64,
     0xe28ea920f6b64000p-97, 0xb0cf440208637800p-125, 0x98066ba4bcfc6000p-66, 0xfb0ca7df38104000p-67,
     -0x855e2a58e1337800p-66, -0xc3ad91dba742c000p-68, 0xdee5349723788800p-67, 0xf858bcef4a577800p-72,
     -0xaf88299225009800p-67, 0xbc72e47e3a96e000p-69},
    {0xbdcbda5e72d81134p-66L, 0xb1565f56530dc00ep-63L, -0xb32e1136b4f75973p-66L, -0x89a25db9bf479aafp-65L,
     0xc000000000000000p-66, 0xf6169f103938e800p-131, 0xd593e269f5223800p-129, 0xf74e3fc200000000p-64,
     0xb1c03dd38ff08800p-98, 0xbdf1db2580f2a000p-125, 0xa156545c94d85800p-66, 0xe196c7b41cc0e000p-67,
     -0x89f4d6916af66000p-66, -0x8bf9f69ae4619800p-68, 0xde1771539983f000p-67, -0x9770215eee41a000p-70,
     -0xa5779e49e0a9a000p-67, 0x8ae934469482a800p-68},
    {0xcd35474b643130e8p-66L, 0xaf6931b8b4e29c18p-63L, -0xbfd7b7c414aff30fp-66L, -0x8475c69fad03d921p-65L,
     0xd000000000000000p-66, -0x9fe184bcb7222800p-131, -0xc4ee14a2cec70000p-129, 0xf5db254600000000p-64,
     0x932d7010538d7800p-97, 0xca9b81b2e0ab3800p-125, 0xa9a3ceb40a1b9000p-66, 0xc7691ce2b16bb800p-67,
     -0x8d076166ec4fe800p-66, -0xa9dea7f64efc1000p-69, 0xd9a896ce9f87b000p-67, -0xaf0d5a29a667a800p-69,
     -0x97dc3a0f0bb19000p-67, 0xb07fdac296d1a000p-68},
    {0xdc86ba9493051023p-66L, 0xad7f034f8f082030p-63L, -0xcc0233fbcdfeb00cp-66L, -0xfe15c3286997a36bp-66L,
     0xe000000000000000p-66, -0x9de5a3e34aad1000p-134, 0xcc045ba68ee2f000p-128, 0xf44f35ae00000000p-64,
     0xcf172480d5c55000p-97, 0xd6c5fdea99f9f800p-125, 0xb0e916b12f23a800p-66, 0xaccbccf2a7980000p-67,
     -0x8e9d81b2e15c2800p-66, -0xfb664857db5cb800p-71, 0xd1e4e1401ae09000p-67, -0x84786c198a445000p-68,
     -0x875ba8e2fe682000p-67, 0xce308687ff589000p-68},
    {0xebbeaef902b9b38dp-66L, 0xab9804c301118bc3p-63L, -0xd7a8121788644889p-66L, -0xf2d3fbd8acb6c68bp-66L,
     0xf000000000000000p-66, -0xdcbab2e9a0851000p-131, 0xca4836e86b91b800p-129, 0xf2ab74e400000000p-64,
     0xdaf8b679ed659800p-98, 0xe26bdc06545f9800p-125, 0xb72330b8ca4d8800p-66, 0x9204fd1eb7922000p-67,
     -0x8ec4c06e7565f800p-66, 0x9e1db6e38a840000p-71, 0xc728cfbc343d5800p-67, -0xabe56358928f6000p-68,
     -0xe951dda0b80b2000p-68, 0xe3914e883bffc800p-68},
    {0xfadbafc96406eb15p-66L, 0xa9b464a8f4e7e4d2p-63L, -0xe2c4a6886a4c2e10p-66L, -0xe736f0129e93f2bbp-66L,
     0x8000000000000000p-65, 0xdb8f3debef443000p-131, 0xb86b75660f3ed000p-130, 0xf0f0f0f100000000p-64,
     -0xf0f0f0f0f0f0f000p-100, 0xed88707736478000p-125, 0xbc51d046c4581000p-66, 0xeeaf9353115a2000p-68,
     -0x8d8fd766be270000p-66, 0x87e1f0fe45aa4800p-69, 0xb9dd392b94567800p-67, -0xcd3a9f75d028f800p-68,
     -0xc0f8128e38e95000p-68, 0xf097452076ee2800p-68},
    {0x84ee2cbec31b12c6p-65L, 0xa7d44f7270a1fd83p-63L, -0xed540e32ad2cad32p-66L, -0xdb4f48cba7eb631cp-66L,
     0x8800000000000000p-65, -0xdc6379a3cd50b000p-131, 0xa519344b7b625000p-128, 0xef20c06c00000000p-64,
     0xb5ae623253048000p-97, 0xf817d82179280000p-125, 0xc07734ee69320800p-66, 0xba06bb258a1df000p-68,
     -0x8b15fa5b5b998000p-66, 0xe10a3bd106901800p-69, 0xaa734506b5b12800p-67, -0xe81e6bdb740d6800p-68,
     -0x971438d067b3f000p-68, 0xf58de0ff73aa2000p-68},
    {0x8c5fad185f8bc131p-65L, 0xa5f7ef5c0985d1e9p-63L, -0xf7532cc0a65889fap-66L, -0xcf2d77bb7cfd04efp-66L,
     0x9000000000000000p-65, -0xd6e2dd3901df5800p-131, -0xdb96df41de0bd800p-128, 0xed3c00ed00000000p-64,
     0xf003b4f003b4f000p-98, 0x810b7b57b929f000p-124, 0xc397fef848312000p-66, 0x86845c1ff015e000p-68,
     -0x8772118dcc31b800p-66, 0x990732d984f94000p-68, 0x996073aae5e21800p-67, -0xfc6e52ef50eed800p-68,
     -0xd9fa1bdc621ec000p-69, 0xf30acaa1ef0e1000p-68},
    {0x93c1b902bf7a2df1p-65L, 0xa41f6c61718a36b9p-63L, -0x805fd496db7ed4f5p-65L, -0xc2e192db206d0e2ap-66L,
     0x9800000000000000p-65, 0xc8b2480dfc289000p-134, -0xf996040936386800p-128, 0xeb43d57f00000000p-64,
     -0xa918c173470cf000p-103, 0x85c1b98e417c8000p-124, 0xc5bafd0ed1969000p-66, 0xa9256f74086b0000p-69,
     -0x82c1ecad34ef5000p-66, 0xbd1bc95a69ef6000p-68, 0x871add19486ff000p-67, -0x851d90cf09143800p-67,
     -0x87d4803c41a80000p-69, 0xe9df2e3ce581f800p-68},
    {0x9b13b9b83f5e5e6ap-65L, 0xa24aec3411912a9ap-63L, -0x84cbf45764ec6d6ap-65L, -0xb67b3336ae07f778p-66L,
     0xa000000000000000p-65, -0xe9512d9cb6143000p-131, 0xa6b6eaca987ac000p-128, 0xe939652000000000p-64,
     -0xe939651fe2d8d000p-99, 0x8a2dd94ecaea1800p-124, 0xc6e8f47930bda800p-66, 0x9241d99cb3441800p-70,
     -0xfa4ae9582d8b5800p-67, 0xdc84b03a7ef57800p-68, 0xe82b8ce2302e4800p-68, -0x88e1a94018c7e800p-67,
     -0xe75c89053925f000p-71, 0xdb07b7e8a13a6000p-68},
    {0xa25521b615784d45p-65L, 0xa07a92349c0aaee3p-63L, -0x88ed84110d2c0c2dp-65L, -0xaa09575cf7b3068cp-66L,
     0xa800000000000000p-65, 0x86f0ea931171b000p-130, 0xe7d08a723d5bd000p-128, 0xe71dd94b00000000p-64,
     -0xfe23526fd5918800p-99, 0x8e4f69087329b800p-124, 0xc72c65660359d000p-66, -0x92ffbe7f1f80f000p-72,
     -0xed7bc4ed7258e000p-67, 0xf71fdc7271f0b000p-68, 0xc17d4e16307f6800p-68, -0x89b62709aaaec800p-67,
     0xe3a79ef4e8c18800p-73, 0xc79c4fe24572c000p-68},
    {0xa9856cca8e6a4edbp-65L, 0x9eae7f6f7dce2e7ep-63L, -0x8cc46a197ac83c5fp-65L, -0x9d9a49a01f03dc95p-66L,
     0xb000000000000000p-65, -0xcc901108104c3000p-130, 0xf2c32564172d1800p-130, 0xe4f25c9000000000p-64,
     -0xe4f25c8ffc6c3800p-102, 0x92264f10e0c5e800p-124, 0xc6914cbe8749c000p-66, -0xd1a32617f4e6f000p-70,
     -0xdf59ff7db7922000p-67, 0x8672d1cf33e05800p-67, 0x9af55c9da7db9800p-68, -0x87dd77a6c37bc000p-67,
     0x9dfeee9bdd358800p-70, 0xb0c08b2874ca5800p-68},
    {0xb0a420184e7f0cb2p-65L, 0x9ce6d29c0dc8ff08p-63L, -0x9050e0300020cb6cp-65L, -0x913b8a43569640cdp-66L,
     0xb800000000000000p-65, -0x95c55c47bfebe000p-130, 0xaefe1c28f1b33000p-128, 0xe2b8193d00000000p-64,
     0xfd9eb13c2abb3000p-97, 0x95b2c527661e7800p-124, 0xc524e4e813c0b800p-66, -0xb9c18f555e591800p-69,
     -0xd028ec6237de7000p-67, 0x8ef33489974e6000p-67, 0xea934ea46aeb2800p-69, -0x83a5db891aa52000p-67,
     0x877b2a8d2a81c800p-69, 0x979596d1ed5c1800p-68},
    {0xb7b0ca0f26f78474p-65L, 0x9b23a81e57aae118p-63L, -0x93936e89ae0ba01dp-65L, -0x84f9bd9c66467b3bp-66L,
     0xc000000000000000p-65, -0xeab9bdba46037800p-130, -0xef132de9b31ba000p-130, 0xe070381c00000000p-64,
     0xe070381c0e070000p-100, 0x98f5538114095000p-124, 0xc2f566bed209e000p-66, -0x826b4c07e640a800p-68,
     -0xc02a60ef9937c800p-67, 0x9523f0415ed30000p-67, 0xa231cb848ead2000p-69, -0xfacb0f0397246000p-68,
     0xb712245805dfe800p-69, 0xfa5c5f74b7fd6800p-69},
    {0xbeab025b1d9fbad4p-65L, 0x99651a0b5a00d380p-63L, -0x968ce67deebfcc5fp-65L, -0xf1c13c37c184d453p-67L,
     0xc800000000000000p-65, -0xdde8f536d97de000p-130, -0xfbe3f66d1fa13800p-130, 0xde1bdf3f00000000p-64,
     0xc7a8ce0edb9d5000p-97, 0x9beecb7554bd8000p-124, 0xc011cbf36f46f000p-66, -0xa4e7ca7b6c00b800p-68,
     -0xaf9d9ef48bf13800p-67, 0x992104722ae61000p-67, 0xbba385cfe447f000p-70, -0xeaedee358829b000p-68,
     0xdd8380a3e95ea800p-69, 0xc50a034dc4107000p-69},
    {0xc59269ca50d92b6ep-65L, 0x97ab402f8d327759p-63L, -0x993e5ceabdc7a80ap-65L, -0xd9f5e43b0d8a9ca8p-67L,
     0xd000000000000000p-65, -0xbd1722dc15ebb000p-130, 0xb8d28dce07332800p-128, 0xdbbc30ed00000000p-64,
     -0xc8da04b88b0d1800p-99, 0x9ea041e223c55800p-124, 0xbc8993cfb462a000p-66, -0xc44142c396b9e000p-68,
     -0x9ebe6ab3df3a8000p-67, 0x9b0e005127e38800p-67, 0xf25bd23554c5b000p-72, -0xd86b21dd69d3b000p-68,
     0xfadf56d3a7283800p-69, 0x90eb2a6feaad3800p-69},
    {0xcc66aa2a6b58c33dp-65L, 0x95f6301786929166p-63L, -0x9ba92466ac661e68p-65L, -0xc2a50aa6afbc23d3p-67L,
     0xd800000000000000p-65, -0x9b3b817ac4992000p-131, -0xe30bcab9a5b4a000p-128, 0xd9524a9900000000p-64,
     0xfada7d1bbfb1e800p-99, 0xa10b095e1263d000p-124, 0xb86c8b3d50623000p-66, -0xe06d868332d23000p-68,
     -0x8dc44da147186800p-67, 0x9b14689a22458000p-67, -0xddde0b3b0ce4e000p-72, -0xc3f56a9f0fb29800p-68,
     0x87bd95ee24946800p-68, 0xbedf191cf4964800p-70},
    {0xd327761e611fe5b6p-65L, 0x9445fd1a8920c8c7p-63L, -0x9dcec755aa57c549p-65L, -0xabe04b22d3fcf3cfp-67L,
     0xe000000000000000p-65, 0x84f92bd2003ce000p-130, 0xd09cf44503520000p-129, 0xd6df43fd00000000p-64,
     -0xb6fa1fe524178000p-97, 0xa330ac4d10557800p-124, 0xb3ca98c049c79000p-66, -0xf96c5ff875009000p-68,
     -0xf9c40b3639286000p-68, 0x9962264affb4a000p-67, -0x9f9f812ebffa4800p-70, -0xae368dc2470e8800p-68,
     0x8df29f5e2086e000p-68, 0xc6ecb7a80743b800p-71},
    {0xd9d488ed32e3635cp-65L, 0x929ab866d4afe95ep-63L, -0x9fb101f410c70258p-65L, -0x95b7456daf9cbf60p-67L,
     0xe800000000000000p-65, 0xc3d8e5282018d000p-131, -0x8eee578e024ae000p-128, 0xd4642e4100000000p-64,
     -0xbbb589e0c8c6b000p-98, 0xa512e6eb76c4b800p-124, 0xaeb38cecf12fe000p-66, -0x87a350ce614d0000p-67,
     -0xd88a3e0d34ba8000p-68, 0x9628096413735800p-67, -0xfb54ae5e0d8c3000p-70, -0x97cb696f44c08800p-68,
     0x906bb9be68215800p-68, 0x8a62faca2c1ec800p-73},
    {0xe06da64a764f7c68p-65L, 0x90f4710f83d4e31bp-63L, -0xa151bc69c03b69b8p-65L, -0x8037a2d1b78de917p-67L,
     0xf000000000000000p-65, -0xe73849a619cd2000p-131, -0xb3186368761c4800p-129, 0xd1e2134400000000p-64,
     0x818987e41ff97000p-97, 0xa6b3a16126392000p-124, 0xa936f7b910d15000p-66, -0x9106933d8114d000p-67,
     -0xb82b6e3a68633000p-68, 0x9198687fa3971000p-67, -0xa52f4ce5ba10b000p-69, -0x81410cc95cf0f800p-68,
     0x8f95427d053e4000p-68, -0xd9ff4643b27b5000p-72},
    {0xe6f29a19609a84bap-65L, 0x8f53341bc9422106p-63L, -0xa2b304f55142e780p-65L, -0xd6da41418cd79884p-68L,
     0xf800000000000000p-65, 0xc16ef9c394db8800p-130, 0xb2620d4c3902b000p-129, 0xcf59f4f700000000p-64,
     -0xa6a68ca162c3e800p-98, 0xa814e9ecb7409800p-124, 0xa36402e2773e1000p-66, -0x98ebe539de19f800p-67,
     -0x98ecc5c5398fa800p-68, 0x8be5e3cc7ba40800p-67, -0xc6679fcbbf4e5000p-69, -0xd62591b750abc000p-69,
     0x8be50288cb21a000p-68, -0xe6a8e39c41a0a800p-71},
    {0xed63382b0dda7b45p-65L, 0x8db70c975df22363p-63L, -0xa3d70a3d70a3d70ap-65L, -0xaec33e1f671529a5p-68L,
     0x8000000000000000p-64, 0xdfc88bd978751800p-130, 0xd19aa220a39af000p-128, 0xcccccccd00000000p-64,
     -0xccccccccccccd000p-98, 0xa938ef34d6a18800p-124, 0x9d495182a9930800p-66, -0x9f623076c050c000p-67,
     -0xf610da8a6c46c000p-69, 0x85424fc94d419800p-67, -0xe17c5c46fdc06000p-69, -0xab524c122df84800p-69,
     0x85d4c84638ca2800p-68, -0xa50d3b77f9518000p-70},
    {0xf3bf5bf8bad1a21dp-65L, 0x8c2003a3f2b459aep-63L, -0xa4c015d48fec45cdp-65L, -0x883a6799aa36a488p-68L,
     0x8400000000000000p-64, -0xb08f9032f2a41800p-130, -0xca4f56dc419ec000p-128, 0xca3b8b4800000000p-64,
     0x897478ab075b4800p-98, 0xaa21facbf5e9f800p-124, 0x96f4e4c911332800p-66, -0xa47ad7d018e58800p-67,
     -0xbd5ba5e063210000p-69, 0xfbbb943b687ba800p-68, -0xf6b147218fe4b000p-69, -0x82b3463228af6000p-69,
     0xfbbb7a9406062000p-69, -0xcbe94669919f4000p-70},
    {0xfa06e85aa0a0be5cp-65L, 0x8a8e208b7940929ep-63L, -0xa57086f9259685d9p-65L, -0xc698feb9b2f9f8c6p-69L,
     0x8800000000000000p-64, 0xcda478fabb91d800p-130, -0xa9dc5927ad2c4000p-128, 0xc7a7179700000000p-64,
     0xfd134d6787e57800p-97, 0xaad26bf08b943800p-124, 0x907405bab3b32000p-66, -0xa8493926c06ee800p-67,
     -0x880440d828b55800p-69, 0xebcbf251ab2b3800p-68, -0x832fc70a3ac76800p-68, -0xb99c7b9e97b5d800p-70,
     0xe8e914aeb119b000p-69, -0xe877dd2edf704800p-70},
    {0x801ce39e0d205c9ap-64L, 0x890168d31ad893e8p-63L, -0xa5eacd9ad696c11bp-65L, -0x80061b6e19cf763ap-69L,
     0x8c00000000000000p-64, -0xb252727564d8f800p-129, -0xea500d725eda6000p-131, 0xc5104f4a00000000p-64,
     -0xe032ce3470f71800p-97, 0xab4cb2923c947800p-124, 0x89d333c097716800p-66, -0xaae235acaae4e000p-67,
     -0xac83587e95a81800p-70, 0xdb0aeabbef16d000p-68, -0x8878551a698f6000p-68, -0xe8165f7f24568000p-71,
     0xd40c9d6eb8df8800p-69, -0xfb85658d6d757000p-70},
    {0x832bf4a6d9867e2ap-64L, 0x8779e04eb4a58320p-63L, -0xa63165ab1631250ap-65L, -0xf324ad9d25e5b563p-71L,
     0x9000000000000000p-64, 0x96d41396c34a2800p-129, -0xc1dd44b45fece000p-128, 0xc278061400000000p-64,
     -0xff3d87f9ec3fd000p-98, 0xab934aa27c2ed800p-124, 0x831e17bc606e2000p-66, -0xac5bc22cf5a21800p-67,
     -0xa0e4189c3735a000p-71, 0xc9c6b4a27fb83000p-68, -0x8b6ccb356a01b800p-68, -0xd4d8d00fe39b5000p-72,
     0xbdecc9f6c9c64800p-69, -0x83049fcd9f090800p-69},
    {0x8630a2dada1ed066p-64L, 0x85f78934b4595a02p-63L, -0xa646d2be170e5584p-65L, 0xc59a0b0e34f9e2f6p-75L,
     0x9400000000000000p-64, -0xb05ec4abfb0d7000p-130, -0x94b7137bff08d000p-129, 0xbfdf05ab00000000p-64,
     0xd35bac3e65469800p-101, 0xaba8b7b57d0c0800p-124, 0xf8bef69a8f476800p-67, -0xaccc8073b91a6000p-67,
     0x80377ccfaca77000p-75, 0xb845f8d3ad366000p-68, -0x8c4b398d238ea800p-68, 0xa663f2cdf8290800p-76,
     0xa739cd8370f8c800p-69, -0x848aa194bf2f7800p-69},
    {0x892aecdfde9547b5p-64L, 0x847a6432321e1e5ap-63L, -0xa62d9bff56adbd0dp-65L, 0xfe59880f264b7ca5p-71L,
     0x9800000000000000p-64, 0x94478fc472b4b000p-132, 0x80484c1aba8cf000p-128, 0xbd460dae00000000p-64,
     -0xe005ea306d6c8000p-97, 0xab8f80f6bcab7000p-124, 0xeb4287cc1f678800p-67, -0xac4b62997a4db000p-67,
     0xa19717577e7bf800p-71, 0xa6c77f0ed9c78000p-68, -0x8b5353e2e4ef7800p-68, 0xcd3a13db7f2e8000p-72,
     0x908bb62fea577000p-69, -0x82e3a595c399d000p-69},
    {0x8c1ad445f3e09b8cp-64L, 0x8302707f2778746fp-63L, -0xa5e8487b9e2597c3p-65L, 0xf1727c49023bf73cp-70L,
     0x9c00000000000000p-64, 0x873b0030c040b000p-129, -0xba10bb015e682000p-128, 0xbaadd39c00000000p-64,
     -0xad8d9abaf3d4c800p-99, 0xab4a2d7304235000p-124, 0xddd8e29d577d0000p-67, -0xaaef589fafb0c800p-67,
     0x95f8a733aba0f000p-70, 0x95821502f075f800p-68, -0x88c4c5fcae2e0800p-68, 0xb9fd7f210f728800p-71,
     0xf4c3dd9228aca800p-70, -0xfd3d0c90a37e0000p-70},
    {0x8f005d5ef7f59f9bp-64L, 0x818fabf2a56df267p-63L, -0xa5795bc10ad3b0c1p-65L, 0xae85bf4f254e7cacp-69L,
     0xa000000000000000p-64, 0xb906bc2ccb887000p-129, 0xb4259c026fd00800p-130, 0xb81702e000000000p-64,
     0xb81702e05c0b8000p-97, 0xaadb40b870d16800p-124, 0xd0923e5314ca1000p-67, -0xa8cf08801c2da000p-67,
     0xd3ac91930b76c000p-70, 0x84a4a66d0911d000p-68, -0x84ddcd2d2e128800p-68, 0xffc8afa44ec5d000p-71,
     0xca476437e9820000p-70, -0xf08a4b836b096000p-70},
    {0x91db8f1664f350e2p-64L, 0x80221316eeef19c4p-63L, -0xa4e352d490443ac9p-65L, 0xe1067ddbf2c9844fp-69L,
     0xa400000000000000p-64, 0x8727ce0893701000p-131, -0x875834aa10b5c800p-128, 0xb5823ce300000000p-64,
     0x81655867df07d800p-99, 0xaa4537cbf641f000p-124, 0xc37d1228e252e800p-67, -0xa600909048bed000p-67,
     0x850ed35ce1fd6800p-69, 0xe8acfb842a1f2800p-69, -0xffb42b6c94de7000p-69, 0x9c560681b0d33000p-70,
     0xa2427824c8d25800p-70, -0xe0b15ffd3280a000p-70},
    {0x94ac72c9847186f6p-64L, 0xfd73427abe5ffd73p-64L, -0xa428a17b6a2ba82bp-65L, 0x8824bc9c37e8e4b1p-68L,
     0xa800000000000000p-64, 0xc6279c9fbc519800p-131, 0xe18fa306145c1000p-129, 0xb2f0192a00000000p-64,
     -0xf1d8820272485800p-98, 0xa98a8672d0296000p-124, 0xb6a621fe360c0000p-67, -0xa29953e5267e8000p-67,
     0x9cc8ec8758e98000p-69, 0xc96f4a30b1828800p-69, -0xf3e3b16f43a7f800p-69, 0xb2c037e060e59000p-70,
     0xfa561d8df68cf800p-71, -0xce9de123bace2000p-70},
    {0x97731420365e538cp-64L, 0xfaaca1240c7330dep-64L, -0xa34bafd62105e433p-65L, 0x9e2fd684c5a77154p-68L,
     0xac00000000000000p-64, -0xa85803cc1ca29000p-129, -0x891ce40bbfd9f800p-130, 0xb061258200000000p-64,
     -0xaf2c7b8005830800p-97, 0xa8ad94cd87039800p-124, 0xaa188eabe2da9800p-67, -0x9eadd03880bf0000p-67,
     0xb12dcf88d8453800p-69, 0xabc2bf12dde37800p-69, -0xe6b26b9c24c0f800p-69, 0xc39eb9ed1dc6a800p-70,
     0xb6a1ab9ca3514800p-71, -0xbb213d74807f2800p-70},
    {0x9a2f80e671bdda20p-64L, 0xf7f0345dd113aa49p-64L, -0xa24ed84a14367d44p-65L, 0xb2ae556267880f43p-68L,
     0xb000000000000000p-64, 0x844df1c4409fe800p-129, 0x8ecb9869c2d08800p-129, 0xadd5e63200000000p-64,
     0xff522a19cdc02800p-98, 0xa7b0bd417a343000p-124, 0x9ddde9499eece000p-67, -0x9a517cb1b57e4800p-67,
     0xc26b8d12007b7800p-69, 0x8fcd67e629e55800p-69, -0xd87f84f618f78800p-69, 0xcf771d8b0ad82800p-70,
     0xf38778acff1f8000p-72, -0xa6f0fb69ff0c6000p-70},
    {0x9ce1c8e6a0b8cdbap-64L, 0xf53dec5da218b6b0p-64L, -0xa13465b5ef4c01e9p-65L, 0xc5ab1c3382ba4a32p-68L,
     0xb400000000000000p-64, -0x8663b17e8b30f000p-132, -0xdc19ffa22b297000p-129, 0xab4ed63800000000p-64,
     -0xa5f45f8635f3b800p-100, 0xa6964aad5549b800p-124, 0x91fe48b8d43b4000p-67, -0x9596b0dc4827e800p-67,
     0xd0b3be5386744000p-69, 0xeb540b14b1ac0800p-70, -0xc9a091961a9dd800p-69, 0xd6d3d6b9aa760000p-70,
     0x87bdd2a6a0e0b000p-72, -0x92a659e91f265000p-70},
    {0x9f89fdc4f4b7a1edp-64L, 0xf295b77f4e19e27dp-64L, -0x9ffe91ed02cf9f22p-65L, 0xd731fa62e9b6dc32p-68L,
     0xb800000000000000p-64, -0xe96db3761f1fc800p-133, -0xde4f9a9a9a9d9000p-129, 0xa8cc678500000000p-64,
     0xb6f992370eabc000p-97, 0xa56076e468cd5000p-124, 0x868060d8bc56d000p-67, -0x908e930849c94800p-67,
     0xdc3a59862eeac800p-69, 0xbad28585c4cf6800p-70, -0xba615ce202489000p-69, 0xda401e9924d26800p-70,
     0xa72f1f08f7d19800p-74, -0xfd7e104e72775000p-71},
    {0xa22832dbcadaae09p-64L, 0xeff7826877f6d661p-64L, -0x9eaf8475290d3f4fp-65L, 0xe74f80ea5cdb1302p-68L,
     0xbc00000000000000p-64, -0xda02c7ef390a2000p-129, -0x971d6f161c2b7800p-132, 0xa64f034a00000000p-64,
     -0xfff59b0fcb610000p-100, 0xa411696c8f0af000p-124, 0xf6d335aedc423800p-68, -0x8b490d492acf1800p-67,
     0xe534a89d950be800p-69, 0x8e25d9aacc159800p-70, -0xab03fb2df649b000p-69, 0xda449271a4fb3800p-70,
     -0x9ada82e1d54b0800p-74, -0xd73d61507486d000p-71},
    {0xa4bc7d1934f70924p-64L, 0xed63382b0dda7b45p-64L, -0x9d495182a9930be1p-65L, 0xf610da8a6c46c1cdp-68L,
     0xc000000000000000p-64, 0xcd43f9522bed6800p-131, 0xdfc88bd978751800p-129, 0xa3d70a3d00000000p-64,
     0xe147ae147ae14800p-97, 0xa2ab367a0f90c000p-124, 0xe17c5c46fdc06000p-68, -0x85d4c84638ca2800p-67,
     0xebd861ebcf89f800p-69, 0xca9c99abefe33800p-71, -0x9bc111d54bc14800p-69, 0xd7648545c86d8000p-70,
     -0xd4db177983f06800p-73, -0xb32232ab4fa59000p-71},
    {0xa746f2ddb7602294p-64L, 0xead8c2668b7161d5p-64L, -0x9bcdf92d6fcbfae8p-65L, 0x81c1d3926dd80b8ap-67L,
     0xc400000000000000p-64, 0xcf6facde5ae9c000p-129, 0x8753ba9f510d6800p-130, 0xa164d4ef00000000p-64,
     -0xe047dee6d2550800p-98, 0xa12fde24d5c9b000p-124, 0xcd027323732ef800p-68, -0x803f2b13b8e3c800p-67,
     0xf05ae1bd22aa2000p-69, 0x807e3aa4c9849000p-71, -0x8cc849ba9a612800p-69, 0xd21bf5728b995000p-70,
     -0xa229b4f046adc000p-72, -0x919945181d864800p-71},
    {0xa9c7abdc4830f5c9p-64L, 0xe8580967faa08ea1p-64L, -0x9a3f66dadf171cf7p-65L, 0x87daed1d08df20ebp-67L,
     0xc800000000000000p-64, -0xdd2af694830d9800p-129, -0xfbb7f3d7981f4800p-133, 0x9ef8b41600000000p-64,
     -0x87fec20e97d48800p-97, 0x9fa14bd24514d000p-124, 0xb969b8b3bc0b8000p-68, -0xf528bea66dea4800p-68,
     0xf2f0835e30db7800p-69, 0xf7057e828ba92000p-73, -0xfc81c279763cc800p-70, 0xcade154d552dd800p-70,
     -0xcedaa3d19fcaf800p-72, -0xe5d3de23cbfd3000p-72},
    {0xac3ec0fb997dd6a2p-64L, 0xe5e0f448a953adc8p-64L, -0x989f70d796310ff9p-65L, 0x8d5ace3fb41e1bd6p-67L,
     0xcc00000000000000p-64, -0xb93b18b52a0ae000p-129, -0xcead74734a12a800p-131, 0x9c92f0e700000000p-64,
     -0xd73678deef380000p-97, 0x9e0155cefc2ec000p-124, 0xa6b49d381c8bc800p-68, -0xe9beb1c8a0059800p-68,
     0xf3cc1790a451b000p-69, 0x894ab5b6fb1e5000p-77, -0xe094a7de87bf7000p-70, 0xc214545858507000p-70,
     -0xf182c04e855a9000p-72, -0xae772cfe7957b000p-72},
    {0xaeac4c38b4d8c080p-64L, 0xe373690b8df8c3e9p-64L, -0x96efd81c89ed12c8p-65L, 0x9248983da3482618p-67L,
     0xd000000000000000p-64, 0xa392f179f2903800p-131, 0xea34cdcf86cc6800p-129, 0x9a33cd6700000000p-64,
     0x9a33cd67009a3000p-104, 0x9c51bd13efeac000p-124, 0x94e3f25cb5bb9800p-68, -0xde53c0f838fa2000p-68,
     0xf31e7625bdbe2000p-69, -0xca94d092f9ad8000p-73, -0xc5fa1f69b4d95800p-70, 0xb81dd64b8c2e6800p-70,
     -0x8596a27c795b7000p-71, -0xfa6c2687f23f2000p-73},
    {0xb110688aebdc6f6ap-64L, 0xe10f4cb956f514ffp-64L, -0x9532483b01829c78p-65L, 0x96ab6d06562c909ap-67L,
     0xd400000000000000p-64, 0x87acaf1173ed5000p-129, 0x8b6cdb1c8f832000p-129, 0x97db84c400000000p-64,
     -0xc9fb7a162bac8000p-97, 0x9a942d3267805000p-124, 0x83f718fd29e72800p-68, -0xd2f9410f5a938800p-68,
     0xf1162846fbfa7800p-69, -0xc1ee5083da947800p-72, -0xacd6605117b49800p-70, 0xad4f459ca9b5d000p-70,
     -0x8e72fdf204722000p-71, -0xa3fe330b680db800p-73},
    {0xb36b31c91f043691p-64L, 0xdeb4837b23cd4dd8p-64L, -0x9368576b2ab8ee30p-65L, 0x9a8a645f099cfb92p-67L,
     0xd800000000000000p-64, 0xb20282e888c5f000p-129, 0xc22e0e8af5550000p-130, 0x958a4ba500000000p-64,
     0xea8865a3ff6a7800p-97, 0x98ca3c6290b6a000p-124, 0xe7d859807c7cd800p-69, -0xc7be679a58027800p-68,
     0xeddf28de9def0000p-69, -0x8931bcdfbee75800p-71, -0x9542750a372d9000p-70, 0xa1f2f02f938c7000p-70,
     -0x93d95371eb159800p-71, -0xb27bf9e060c99800p-74},
    {0xb5bcc49059ecc4b0p-64L, 0xdc62f0b3e8e4bfbap-64L, -0x919386b92fd0dd52p-65L, 0x9dec825f9789208dp-67L,
     0xdc00000000000000p-64, -0xe186231438df0800p-133, -0xdece13a0b901a000p-129, 0x9340508700000000p-64,
     0xb027b055b46ee000p-98, 0x96f56bb095ce9000p-124, 0xc9805a9f50a99800p-69, -0xbcb06a9d2729b800p-68,
     0xe9a2b88faf843000p-69, -0xabbb00cdd50ed000p-71, -0xfe9b55951653f000p-71, 0x96491e3d01040800p-70,
     -0x9646f5e733729000p-71, -0xcc90b6c8ef414800p-76},
    {0xb8053e2bc2319e74p-64L, 0xda1a7718809fe5f6p-64L, -0x8fb5424cf244490fp-65L, 0xa0d8af2ef658ba33p-67L,
     0xe000000000000000p-64, -0xd3496ab7bd6ef000p-130, -0x8341c0761dd81800p-129, 0x90fdbc0900000000p-64,
     0xfdbc090fdbc09000p-100, 0x951727445841f800p-124, 0xacde4a051ba5a800p-69, -0xb1daa20069e4d000p-68,
     0xe48742bb8b919000p-69, -0xc8fbc35fd3827000p-71, -0xd5fde321ed36e800p-71, 0x8a889520c7698800p-70,
     -0x9631cc5faacdf800p-71, 0xde19ed070d3d6000p-76},
    {0xba44bc7dd470782fp-64L, 0xd7daf8c66e610c3ap-64L, -0x8dcee1c8ca91fefcp-65L, 0xa355afea7d4333ecp-67L,
     0xe400000000000000p-64, 0xca9859621285c800p-129, 0x91026197e1d55800p-130, 0x8ec2b14400000000p-64,
     -0x8ec2b143ffdc5000p-106, 0x9330c6c0308fb000p-124, 0x91e899c276d16000p-69, -0xa746a9e7f9926000p-68,
     0xdeb0512d86856800p-69, -0xe15da7031e8f3000p-71, -0xb0ac4ee5aa6ea800p-71, 0xfdbe73083bdc2800p-71,
     -0x94070949c7e53000p-71, 0x8f2f18d6917fe000p-74},
    {0xbc7b5deae98af281p-64L, 0xd5a45759594691e9p-64L, -0x8be1a8bbecd42a2fp-65L, 0xa56a20a27ffd70aap-67L,
     0xe800000000000000p-64, -0xafbb3fe45fc13800p-130, -0x9508d5dfccaef000p-129, 0x8c8f4e1b00000000p-64,
     -0xbdb367e8f07d3000p-97, 0x91438db352d1d800p-124, 0xf128b7d95aa91800p-70, -0x9cfc8550e6320800p-68,
     0xd83e8c2982144800p-69, -0xf54983ab7e8c9800p-71, -0x8e9a97154d06f000p-71, 0xe6e58c437e489000p-71,
     -0x902a601b5ffdd000p-71, 0xd59b6570b667e800p-74},
    {0xbea94144fd049aacp-64L, 0xd37673ff45cce9bdp-64L, -0x89eec7255284a692p-65L, 0xa71c6f56a6108a28p-67L,
     0xec00000000000000p-64, 0x821e2f3aa9417000p-131, 0xf291fe5f59201800p-129, 0x8a63ab8900000000p-64,
     -0xaae45432239c6800p-97, 0x8f50ac1cb8825800p-124, 0xc1aaffb5ba2bb000p-70, -0x9302c06f07d55000p-68,
     0xd14fc4c49b8f8000p-69, -0x8293095842ecd000p-70, -0xdf6659288e2aa800p-72, 0xd0c31c3dce999800p-71,
     -0x8af5a3ae87312000p-71, 0x864d4b424fbb8000p-73},
    {0xc0ce85b8ac526641p-64L, 0xd1512f8b967f1e29p-64L, -0x87f75a044a7e6521p-65L, 0xa872d7dc892fb8acp-67L,
     0xf000000000000000p-64, -0xec453a7722da0800p-129, -0xa13b5ad9b5810800p-137, 0x883fddf000000000p-64,
     0x883fddf008840000p-100, 0x8d593efbb07c1000p-124, 0x953e1421dd2ad000p-70, -0x895e925a5743a800p-68,
     0xc9ff079d8d8f7000p-69, -0x88ab6ea61041d800p-70, -0xa7b1d861ad54e000p-72, 0xbb86872e82317800p-71,
     -0x84b8b9323fa32000p-71, 0x9afbd9d57031e000p-73},
    {0xc2eb4abb661628b6p-64L, 0xcf346a88dcbb5bb4p-64L, -0x85fc6bf4101544d0p-65L, 0xa973609b92e3975ap-67L,
     0xf400000000000000p-64, -0x9918037473c89000p-129, -0xa79ce4bb118e0000p-130, 0x8623f56400000000p-64,
     -0xb052440d7e1df000p-97, 0x8b5e50eb7612f000p-124, 0xd78d1bece1388800p-71, -0x8013fdb21e88f800p-68,
     0xc264b63ab5beb800p-69, -0x8d1db361e51d7000p-70, -0xeba3809a2c923000p-73, 0xa75378f386cd2000p-71,
     -0xfb739aef69916000p-72, 0xa9b786ba84184800p-73},
    {0xc4ffaffabf8fbd55p-64L, 0xcd2005498341c715p-64L, -0x83fef5d008493fcep-65L, 0xaa23d809b734fa06p-67L,
     0xf800000000000000p-64, -0xe69785de86c3f800p-129, -0xc9ddfe6eb9722000p-134, 0x840ffdf000000000p-64,
     -0xffdefc0084100000p-98, 0x8960dac76e46f000p-124, 0x8a4fe2a881ca3800p-71, -0xee4bdfdf4d177000p-69,
     0xba96a58456ed4800p-69, -0x901745aa06883000p-70, -0x92ef2c2cef1f4800p-73, 0x94436257ecf90800p-71,
     -0xec6b78ff989de000p-72, 0xb35337e7a9600000p-73},
    {0xc70bd54ce602ee14p-64L, 0xcb13dff75cce9656p-64L, -0x81ffdf5e801048a0p-65L, 0xaa89d2d57b6c8a94p-67L,
     0xfc00000000000000p-64, -0xc1558217b06a1000p-131, -0xbc91154c10750800p-129, 0x8203ffdf00000000p-64,
     0xfe0010407ffbf000p-97, 0x8761c455e60df800p-124, 0x8513fe356201c000p-72, -0xdd2cbe66b0195000p-69,
     0xb2a840015dcba000p-69, -0x91c3069688345800p-70, -0x893bf333132de000p-74, 0x8266e32b5b375000p-71,
     -0xdcc13aac93d27800p-72, 0xb893d5d22a7e2000p-73},
    {0xc90fdaa22168c235p-64L, 0xc90fdaa22168c235p-64L, -0x8000000000000000p-65L, 0xaaaaaaaaaaaaaaabp-67L,
     0x8000000000000000p-63, -0xece675d1fc8f9000p-130, -0xece675d1fc8f9000p-130, 0x8000000000000000p-64, 0.0,
     0x8561e4f765fda800p-124, 0.0, -0xccccccccccccd000p-69, 0xaaaaaaaaaaaaa800p-69, -0x9249249249249000p-70, 0.0,
     0xe38e38e38e38e000p-72, -0xccccccccccccd000p-72, 0xba2e8ba2e8ba3000p-73},
};

// hi + lo = a + b exactly for |a| >= |b| (or a = 0), hi = a + b rounded.
inline ExtendedPair FastTwoSum(Extended a, Extended b) {
    const Extended s = a + b;
    return {s, b - (s - a)};
}

// Ziv's test on an unrounded sum: true, with result = hi + tail rounded,
// when every real number within err of hi + tail rounds alike. Rounding is
// monotonic, so it suffices that hi + (tail + err) and hi + (tail - err)
// round alike; err must leave room for the roundings of tail +- err.
inline bool SumDecided(Extended hi, Extended tail, Extended err, Extended& result) {
    const Extended up = hi + (tail + err);
    const Extended down = hi + (tail - err);
    result = up;
    return up == down;
}

// atan y (kComplement false, y in [2^-33, 1], yLo = 0) or pi/2 - atan(y +
// yLo) (kComplement true, y in (0, 1]); false where the test does not
// decide.
template <bool kComplement>
inline bool AtanNearPoint(Extended y, Extended yh, Extended yl, Extended yLo, Extended& result) {
    constexpr Extended kShifter = 0x1.8p57L;  // adding it rounds to a multiple of 2^-6
    const Extended c = (y + kShifter) - kShifter;
    const AtanPoint* row = &kAtanPoints[static_cast<int>(static_cast<double>(y) * 64.0 + 0.5)];
    // Near a half multiple of 2^-6 the double may round the other way.
    if (row->c != c) row = &kAtanPoints[static_cast<int>(static_cast<double>(c) * 64.0)];
    const AtanPoint& point = *row;
    const Extended head = yh - c;  // exact, at most 32 bits
    const Extended t = head + yl;

    // a2 t^2 + ... + a11 t^11 (Estrin), its part from a4 on in double
    // arithmetic, beside the x87's.
    const double* a = point.a;
    const Extended t2 = t * t;
    const double td = static_cast<double>(t);
    const double td2 = td * td;
    const double td4 = td2 * td2;
    const double high =
        ((a[0] + a[1] * td) + (a[2] + a[3] * td) * td2) + ((a[4] + a[5] * td) + (a[6] + a[7] * td) * td2) * td4;
    const Extended poly = t2 * ((point.a2 + point.a3 * t) + high * t2);

    Extended err = t2 * point.errorScale;

    const Extended linearHi = Extended(point.a1Hi) * head;  // exact
    const Extended linearLo = Extended(point.a1Hi) * yl;    // exact
    const Extended small = linearLo + Extended(point.a1Lo) * t;
    if (kComplement) {
        const ExtendedPair sum = FastTwoSum(point.complementHi, -linearHi);
        const Extended slope = Extended(point.a1Hi) + 2.0L * point.a2 * t;
        const Extended tail = ((point.complementLo + sum.lo) - (small + yLo * slope)) - poly;
        err += 0x1p-110L * sum.hi + 0x1p-76L * y;
        return SumDecided(sum.hi, tail, err, result);
    } else {
        const ExtendedPair sum = FastTwoSum(point.atanHi, linearHi);
        const Extended tail = ((point.atanLo + sum.lo) + small) + poly;
        err += 0x1p-110L * sum.hi;
        return SumDecided(sum.hi, tail, err, result);
    }
}

// |x| in [2^-33, 2^1000]; the result for |x|, false where the test does not
// decide.
[[gnu::always_inline]] inline bool FastAtanPositive(Extended x, Extended& result) {
    if (x <= 1.0L) {
        Extended xh, xl;
        Split(x, xh, xl);
        return AtanNearPoint<false>(x, xh, xl, 0.0L, result);
    }
    const Extended y = 1.0L / x;
    Extended xh, xl, yh, yl;
    Split(x, xh, xl);
    Split(y, yh, yl);
    const Extended p = x * y;
    const Extended e = ((xh * yh - p) + xh * yl + xl * yh) + xl * yl;
    const Extended yLo = ((1.0L - p) - e) * y;
    return AtanNearPoint<true>(y, yh, yl, yLo, result);
}

// ---------------------------------------------------------------------------
// Sine and cosine as a pair of extended values, for |x| in [2^-33, 2^10].
//
// N = x 256/pi rounded (|N| < 2^17), r = x - N pi/256 with pi/256 in three
// parts (47, 47 and 64 bits: N times either of the first two is exact, and
// x - N P1 is exact by Sterbenz's lemma), as a pair rHi + rLo, |r| <= pi/512
// (2^-7.35), error below 2^-150. With theta = N pi/256 from a table of
// sin(m pi/256), m = 0 .. 128, and the quadrant of N:
//   sin x = S + C r + S (cos r - 1) + C (sin r - r),  S = sin theta, C = cos theta
// (cos x the same with theta a quarter turn further). S + C r in pairs
// (Dekker's product); the last two terms, at most 2^-15.7 + 2^-24.6, in plain
// extended from rHi, with the first-order effect of rLo, by their series to
// r^8 and r^9 (truncation below 2^-94), their terms past r^2 / 2 and r^3 / 6
// summed in double arithmetic (error below 2^-55.6 r^4 and 2^-57.9 |r|^5,
// so below 2^-70 (|S| r^2 + |r|^3) in the result). Error of the pair: a
// few roundings of |S| r^2 / 2 and |r|^3 / 6 in the series and the tail
// sum, below 2^-61 (|S| r^2 + |r|^3); the reduction and the cross terms
// below 2^-120; the tables' low parts, held as doubles, below 2^-118 (|S| +
// |C r|), which is below 2^-116 |result| as |S| <= 2 |result| (for m >= 1
// |S| >= sin(pi/256) > 2 |r|; for m = 0, S = 0 exactly). Bound used: 2^-60
// (|S| r^2 + |r|^3) + 2^-118 + 2^-109 |result|.
// ---------------------------------------------------------------------------
constexpr Extended kInvPiBy256 = 0xa2f9836e4e44152ap-57L;
constexpr Extended kPiBy256P1 = 0xc90fdaa221680000p-70L;
constexpr Extended kPiBy256P2 = 0xc234c4c6628c0000p-118L;
constexpr Extended kPiBy256P3 = -0xfe47c65dadfb63efp-167L;

// sin(m pi/256) for m = 0..128 as hi + lo, the low part rounded to double
// (its rounding below 2^-118 of the high part).
struct SinPoint {
    Extended hi;
    double lo;
};
constexpr SinPoint kSinTable[129] = {
    {0.0L, 0.0},
    {0xc90e8fe6f63c2331p-70L, -0xe282f924c6156000p-138},
    {0xc90aafbd1b33efcap-69L, -0xeb1848d0097cc000p-135},
    {0x96c32baca2ae68b4p-68L, 0xdecb752757f29000p-134},
    {0xc8fb2f886ec09f37p-68L, 0xd42f2a9656f8a000p-133},
    {0xfb2b73cfc106ff69p-68L, -0xf5f1c95fff38c800p-136},
    {0x96a9049670cfae66p-67L, -0x88a8bf6b2c3ca000p-135},
    {0xafb68054d520c60cp-67L, -0x8b40fdb269acf800p-137},
    {0xc8bd35e14da15f0fp-67L, -0xe31a4ddad1023000p-133},
    {0xe1bc2e3cf616a7acp-67L, 0xc620ecc04df1b800p-133},
    {0xfab272b54b9871a2p-67L, 0xe08e535cadaf1800p-132},
    {0x89cf8676d7abb55cp-66L, -0xd0d346cf3e796000p-131},
    {0x964083747309d113p-66L, 0xa89a11e07c1fe800p-142},
    {0xa2abb58949f2ced8p-66L, -0xb448233ef623d800p-131},
    {0xaf10a22459fe32a6p-66L, 0xffbbceed62c7c800p-132},
    {0xbb6ecef285f98a3bp-66L, -0x8444ebf93452a000p-131},
    {0xc7c5c1e34d3055b2p-66L, 0xb991801c9f99b000p-131},
    {0xd415012d802284f1p-66L, -0x82ffe842566d5800p-132},
    {0xe05c1353f27b17e5p-66L, 0xebc61ade6ca84000p-134},
    {0xec9a7f2a2a188aebp-66L, 0xe489dc41eb233000p-131},
    {0xf8cfcbd90af8d57ap-66L, 0x8443b8974ee4b000p-131},
    {0x827dc071bfed6ffbp-65L, -0x966db92c1e620000p-134},
    {0x888e93158fb3bb05p-65L, -0xcf7d521559977800p-130},
    {0x8e9a21fa66d9ee8ep-65L, -0xd41c13519d876000p-133},
    {0x94a03176acf82d46p-65L, -0xa368b1184b281000p-130},
    {0x9aa086170c0a8d87p-65L, -0xc00be5b8187b2800p-130},
    {0xa09ae4a0bb300a19p-65L, 0xbe257d128c0f3000p-131},
    {0xa68f1213c73b5124p-65L, 0xb90c3c942bfa6000p-132},
    {0xac7cd3ad58fee7f1p-65L, -0xfdc0d58cf6201000p-130},
    {0xb263eee9f93e3088p-65L, 0xd2b4a66412176000p-130},
    {0xb8442987d22cf577p-65L, -0xc678219317243800p-130},
    {0xbe1d4988ee67380dp-65L, -0xb81bc2182e4e0800p-131},
    {0xc3ef1535754b168dp-65L, 0xc48b0a967bf77000p-131},
    {0xc9b9531de49eb968p-65L, 0x8633cb5ab61b9800p-130},
    {0xcf7bca1d476c516ep-65L, -0xafdade848aa53800p-130},
    {0xd536415b69fe4c54p-65L, 0xef911a3308e35800p-132},
    {0xdae8804f0ae6015bp-65L, 0xd8b2e5d060b8c000p-131},
    {0xe0924ec008f734fep-65L, -0xeaaed4548182f800p-130},
    {0xe63374c98e22f0b4p-65L, 0xa1cb386ff1eb4800p-131},
    {0xebcbbadc371c4aaap-65L, 0xec87bc0574a88800p-132},
    {0xf15ae9c037b1d8f0p-65L, 0xd891d3c684162000p-130},
    {0xf6e0ca977bc6ac46p-65L, -0xf7c33edee6008800p-132},
    {0xfc5d26dfc4d5cfdap-65L, 0x9f01f2444a42e000p-131},
    {0x80e7e43a61f5b6cbp-64L, 0xb94307b92e757800p-129},
    {0x839c3cc917ff6cb5p-64L, -0x8050d1d01aefe800p-129},
    {0x864b826aec4c74e6p-64L, -0xf5f79bba6c846000p-129},
    {0x88f59aa0da591422p-64L, -0x8eda6af93c4e7000p-129},
    {0x8b9a6b1ef6da4502p-64L, 0x86999d7d45603000p-130},
    {0x8e39d9cd73464365p-64L, -0x88b6602680157000p-129},
    {0x90d3ccc99f5ac58bp-64L, 0x9d1072e09b722800p-132},
    {0x93682a66e896f545p-64L, -0x9d0fbcddc31c8000p-129},
    {0x95f6d92fd79f4fbbp-64L, -0x981c796ee45a3000p-130},
    {0x987fbfe70b81a708p-64L, 0xce76422d643d3000p-131},
    {0x9b02c58832cf95c0p-64L, 0xd31729ea064d4000p-129},
    {0x9d7fd1490285c9e4p-64L, -0xed0e355b4e3a9000p-131},
    {0x9ff6ca9a2ab6a26dp-64L, 0x8b30462830462800p-130},
    {0xa267992848eeb0c0p-64L, 0xed459fb8d6689000p-130},
    {0xa4d224dcd849c5b0p-64L, 0x8f49473235e5d800p-130},
    {0xa73655df1f2f489ep-64L, 0xa4fb73acc9a34800p-131},
    {0xa99414951aacae5fp-64L, -0xbae2768095b59800p-130},
    {0xabeb49a46764fd15p-64L, 0xdf66d4044e0d4800p-131},
    {0xae3bddf3280c620dp-64L, 0xf54e05e195089800p-130},
    {0xb085baa8e966f6dbp-64L, -0xd9a97f951b5a1800p-131},
    {0xb2c8c92f83c1eb88p-64L, -0xa6c10288772c2000p-129},
    {0xb504f333f9de6484p-64L, 0xb2fb1366ea958000p-129},
    {0xb73a22a755457448p-64L, 0xff0dec77647e9000p-129},
    {0xb96841bf7ffcb21bp-64L, -0xc43c389ba8e81800p-129},
    {0xbb8f3af81b93095dp-64L, -0xc5c9efe5c5f69000p-134},
    {0xbdaef913557d76f1p-64L, -0xa6f59be15ae52800p-129},
    {0xbfc7671ab8bb84c7p-64L, -0xd8ce93c917649000p-131},
    {0xc1d8705ffcbb6e91p-64L, -0x841f1d468e9be800p-129},
    {0xc3e2007dd175f5a5p-64L, -0xaf030fd933346800p-129},
    {0xc5e40358a8ba05a7p-64L, 0x87b44bb324ce6800p-129},
    {0xc7de651f7ca06749p-64L, 0xacc6f21a1dff4800p-134},
    {0xc9d1124c931fda7bp-64L, -0xf995b7c83d2d9800p-129},
    {0xcbbbf7a63eba0dd5p-64L, 0xe1976fe66868a000p-129},
    {0xcd9f023f9c3a059ep-64L, 0x8ebcc76dc5e69000p-130},
    {0xcf7a1f794d7ca1b2p-64L, -0x80d27eee8f901800p-130},
    {0xd14d3d02313c0eedp-64L, 0xe89fd441d157e000p-129},
    {0xd31848d817d70e17p-64L, -0x88a9124687f8f800p-131},
    {0xd4db3148750d181ap-64L, -0x9cf17492537c1800p-132},
    {0xd695e4f10ea88570p-64L, 0x83f082b570612000p-132},
    {0xd84852c0a80ffcdbp-64L, 0x92e7f80198d5d000p-130},
    {0xd9f269f7aab88c29p-64L, 0xa3a0772db6ae4800p-130},
    {0xdb941a28cb71ec87p-64L, 0xb066d8c94f691000p-130},
    {0xdd2d5339ac8692fdp-64L, 0x938dc1d4ed979800p-129},
    {0xdebe05637ca94cfbp-64L, 0x963354e3fd876000p-129},
    {0xe046213392aa486cp-64L, 0xabfec0714a32e800p-129},
    {0xe1c5978c05ed8692p-64L, -0xb1757c8d073a8000p-132},
    {0xe33c59a4439cd8ecp-64L, 0xd958f8bfeb60d800p-130},
    {0xe4aa5909a08fa7b4p-64L, 0x913c2d733faa8800p-131},
    {0xe60f879fe7e2e1e5p-64L, 0xec276d1ed5606000p-129},
    {0xe76bd7a1e63b9786p-64L, 0x92894a94ea454800p-131},
    {0xe8bf3ba1f1aedfbcp-64L, -0xed1aa00984ce4000p-133},
    {0xea09a68a6e49cd62p-64L, 0xad6a2da50daf4000p-131},
    {0xeb4b0b9e4f345617p-64L, 0xe78e71b0aacd9800p-130},
    {0xec835e79946a3145p-64L, 0xfcc20463583ac000p-129},
    {0xedb29311c504d652p-64L, 0x8c0a8cb5cfdfb000p-131},
    {0xeed89db66611e308p-64L, -0xf20e7be09336a000p-129},
    {0xeff573116df1555dp-64L, 0xc55def6aa633a000p-129},
    {0xf1090827b43725fdp-64L, 0xce24fb66b650e800p-129},
    {0xf21352595e0bf351p-64L, -0xc7768bb77e19f800p-131},
    {0xf314476247088f75p-64L, -0xb56f284775455000p-129},
    {0xf40bdd5a6688662fp-64L, 0xa032f2943eb13000p-129},
    {0xf4fa0ab6316ed2ecp-64L, 0xb1e2e3f81db8c800p-131},
    {0xf5dec646f85ba1c7p-64L, -0xdce7a863625ca800p-130},
    {0xf6ba073b424b19e8p-64L, 0xb1e47d67307ff000p-130},
    {0xf78bc51f239e12c6p-64L, 0x8533ff3ba774d000p-130},
    {0xf853f7dc9186b953p-64L, -0xe148e52d9dddb800p-130},
    {0xf91297bbb1d6cdbep-64L, 0xd1f8dc9ad5241800p-129},
    {0xf9c79d63272c4628p-64L, 0x8a095c11a3365000p-129},
    {0xfa7301d859796671p-64L, 0xff0cb529fdad9000p-131},
    {0xfb14be7fbae58156p-64L, 0x85ca8d87f4a9c800p-130},
    {0xfbaccd1d0903bb0ap-64L, -0xce28bce6a3ddc800p-131},
    {0xfc3b27d38a5d49abp-64L, 0x959de3ff2d706000p-130},
    {0xfcbfc926484cd43bp-64L, -0xb83ba9658edd0000p-129},
    {0xfd3aabf84528b50cp-64L, -0xa8ca13571f12a000p-131},
    {0xfdabcb8caeba091cp-64L, -0xa718d067f0b37000p-133},
    {0xfe1323870cfe9a3ep-64L, -0xde65c4d4c4931800p-129},
    {0xfe70afeb6d33d6a2p-64L, 0xa41f3cacfdbfa800p-130},
    {0xfec46d1e89292cf0p-64L, 0x82721dfb8e4dd000p-129},
    {0xff0e57e5ead848d1p-64L, 0xf8c80aa2138e2000p-131},
    {0xff4e6d680c41d0a9p-64L, 0xf668633f1ab85800p-132},
    {0xff84ab2c738d6a03p-64L, 0xa3386292e7996000p-129},
    {0xffb10f1bcb6bef1dp-64L, 0x843d1db55eb28800p-129},
    {0xffd3977ff7bae4e9p-64L, 0xcc8c9369aa837000p-129},
    {0xffec4304266865d9p-64L, 0xacaeaa46cd2c3000p-129},
    {0xfffb10b4dc96dabcp-64L, -0x970df810bcc0e000p-129},
    {0x8000000000000000p-63L, 0.0},
};

// sin(x + shift pi/256); shift 0 gives the sine, 128 the cosine.
// |x| in [2^-33, 2^10]; false where the test does not decide.
[[gnu::always_inline]] inline bool FastSinShifted(Extended x, unsigned shift, Extended& result) {
    constexpr Extended kShifter = 0x1.8p63L;  // adding it rounds to an integer below 2^62
    const Extended nf = (x * kInvPiBy256 + kShifter) - kShifter;
    const int n = static_cast<int>(static_cast<double>(nf));                  // exact; no switch of the x87 rounding
    const ExtendedPair r0 = TwoSum(x - nf * kPiBy256P1, -(nf * kPiBy256P2));  // both products exact
    const Extended rHi = r0.hi;
    const Extended rLo = r0.lo - nf * kPiBy256P3;

    const SineRows rows = SineRowsOf(static_cast<unsigned>(n), shift);
    const SinPoint& sineEntry = kSinTable[rows.sine];
    const SinPoint& cosineEntry = kSinTable[rows.cosine];
    const Extended sHi = rows.sineSign * sineEntry.hi;
    const double sLo = rows.sineSign * sineEntry.lo;
    const Extended cHi = rows.cosineSign * cosineEntry.hi;
    const double cLo = rows.cosineSign * cosineEntry.lo;

    // The series past their first terms in double arithmetic, beside the
    // x87's: their terms are below 2^-14.7 of the first, so the double's
    // roundings stay below 2^-66 of the first terms, within the bound.
    constexpr Extended c2 = -0.5L, s3 = -1.0L / 6.0L;
    constexpr double c4 = 1.0 / 24.0, c6 = -1.0 / 720.0, c8 = 1.0 / 40320.0;
    constexpr double s5 = 1.0 / 120.0, s7 = -1.0 / 5040.0, s9 = 1.0 / 362880.0;
    const Extended z = rHi * rHi;
    const double zd = static_cast<double>(z);
    const double cosineHigh = c4 + zd * (c6 + zd * c8);
    const double sineHigh = s5 + zd * (s7 + zd * s9);
    const Extended cosineMinusOne = z * (c2 + z * cosineHigh);
    const Extended sineMinusR = rHi * z * (s3 + z * sineHigh);
    const Extended small = (sHi * cosineMinusOne + cHi * sineMinusR) - sHi * rHi * rLo;

    const ExtendedPair product = TwoProduct(cHi, rHi);
    const Extended cross = cHi * rLo + Extended(cLo) * rHi;
    const ExtendedPair b = TwoSum(sHi, product.hi);
    const Extended tail = ((((Extended(sLo) + b.lo) + product.lo) + cross) + small);
    // Ziv's test on b.hi + tail: the room of the bound (2^-60 against
    // 2^-61) holds the roundings of tail +- error, below 2^-64 |tail|.
    const Extended error = 0x1p-60L * (Abs(sHi) * z + Abs(rHi) * z) + 0x1p-118L + 0x1p-109L * Abs(b.hi);
    return SumDecided(b.hi, tail, error, result);
}

// ---------------------------------------------------------------------------
// The correct path.
// ---------------------------------------------------------------------------
Extended QuadSin(Extended x) {
    QuietFlags quiet;
    return Round(sinq(Quad(x)));
}
Extended QuadCos(Extended x) {
    QuietFlags quiet;
    return Round(cosq(Quad(x)));
}
Extended QuadAtan(Extended x) {
    QuietFlags quiet;
    return Round(atanq(Quad(x)));
}
Extended QuadLn(Extended x) {
    QuietFlags quiet;
    return Round(logq(Quad(x)));
}
Extended QuadLog2(Extended x) {
    QuietFlags quiet;
    return Round(log2q(Quad(x)));
}
// x > 0 finite, y finite: the power, raising overflow and underflow.
Extended QuadPowPositive(Extended x, Extended y) {
    Extended result;
    {
        QuietFlags quiet;
        result = Round(powq(Quad(x), Quad(y)));
    }
    if (IsInf(result)) {
        RaiseOverflow();
    } else if (Abs(result) < LDBL_MIN) {
        RaiseUnderflow();
    }
    return result;
}

// Whether a finite y is an integer, and whether an odd one.
inline bool IsInteger(Extended y) {
    const Extended absY = Abs(y);
    if (absY >= 0x1p63L) return true;
    if (absY >= 0x1p62L) return static_cast<Extended>(static_cast<std::int64_t>(y)) == y;
    return static_cast<Extended>(NearestInteger(y)) == y;
}
inline bool IsOddInteger(Extended y) {
    const Extended absY = Abs(y);
    if (absY >= 0x1p63L) return false;
    const std::int64_t n = absY >= 0x1p62L ? static_cast<std::int64_t>(y) : NearestInteger(y);
    return static_cast<Extended>(n) == y && (n & 1) != 0;
}

// Whether the processor runs the fused multiply-add forms of the fast paths
// (ExactMathFused.cpp). Read once when the library is loaded; a call before
// that takes the extended forms, which decide the same values.
#if defined(ZENTRIK_FUSED_PATHS)
const bool kFusedPaths = fused_paths::Available();
#endif

#if defined(ZENTRIK_FUSED_PATHS)
// Ziv's test on a bracket of the fused paths: true, with result = both ends
// rounded to extended, where they round alike.
[[gnu::always_inline]] inline bool BracketDecided(const fused_paths::Bracket& bracket, Extended& result) {
    const Extended up = Extended(bracket.hi) + Extended(bracket.upperTail);
    const Extended down = Extended(bracket.hi) + Extended(bracket.lowerTail);
    result = up;
    return up == down;
}

// atan x for x in [2^-33, 2^1000] in the fused form.
[[gnu::always_inline]] inline bool FusedAtanPositive(Extended x, Extended& result) {
    const double xh = static_cast<double>(x);
    const double xl = static_cast<double>(x - Extended(xh));  // both exact
    return BracketDecided(fused_paths::AtanPositive(xh, xl), result);
}
#endif

// The fast paths of sine and cosine for |x| in (0, 2^10], with the given
// form of sin(x + shift pi/256) for |x| from 2^-33: NaN, zero, infinities
// and larger values are left to the caller.
template <typename Shifted>
[[gnu::always_inline]] inline bool FastSinInForm(Extended x, Extended& result, Shifted shifted) {
    if (x != x) return false;  // a NaN, by a comparison that raises nothing
    const Extended absX = Abs(x);
    if (!(absX > 0.0L && absX <= 0x1p10L)) return false;
    // Below 2^-33 the cubic term x^3/6 lies below half the spacing of the
    // extended numbers under x (a quarter of it at a power of two), so
    // sin x rounds to x.
    if (absX < 0x1p-33L) {
        result = x;
        return true;
    }
    return shifted(x, 0u, result);
}
template <typename Shifted>
[[gnu::always_inline]] inline bool FastCosInForm(Extended x, Extended& result, Shifted shifted) {
    if (x != x) return false;
    const Extended absX = Abs(x);
    if (!(absX > 0.0L && absX <= 0x1p10L)) return false;
    // Below 2^-33, x^2/2 lies below a quarter of the spacing of the extended
    // numbers under 1, so cos x rounds to 1.
    if (absX < 0x1p-33L) {
        result = 1.0L;
        return true;
    }
    return shifted(absX, 128u, result);
}

#if defined(ZENTRIK_FUSED_PATHS)
// sin(x + shift pi/256) for |x| in [2^-33, 2^10] in the fused form.
[[gnu::always_inline]] inline bool FusedSinShifted(Extended x, unsigned shift, Extended& result) {
    const double xh = static_cast<double>(x);
    const double xl = static_cast<double>(x - Extended(xh));  // both exact
    return BracketDecided(fused_paths::SinShifted(xh, xl, shift), result);
}
#endif

// sin(x + shift pi/256), in the fused form where the processor has it.
[[gnu::always_inline]] inline bool FastSinShiftedOnThisProcessor(Extended x, unsigned shift, Extended& result) {
#if defined(ZENTRIK_FUSED_PATHS)
    if (kFusedPaths) return FusedSinShifted(x, shift, result);
#endif
    return FastSinShifted(x, shift, result);
}

[[gnu::always_inline]] inline bool FastSin(Extended x, Extended& result) {
    return FastSinInForm(x, result, [](Extended y, unsigned shift, Extended& value) {
        return FastSinShiftedOnThisProcessor(y, shift, value);
    });
}
[[gnu::always_inline]] inline bool FastCos(Extended x, Extended& result) {
    return FastCosInForm(x, result, [](Extended y, unsigned shift, Extended& value) {
        return FastSinShiftedOnThisProcessor(y, shift, value);
    });
}

// atan |x| for |x| in [2^-33, 2^1000], in the fused form where the processor
// has it.
[[gnu::always_inline]] inline bool FastAtanPositiveOnThisProcessor(Extended absX, Extended& result) {
#if defined(ZENTRIK_FUSED_PATHS)
    if (kFusedPaths) return FusedAtanPositive(absX, result);
#endif
    return FastAtanPositive(absX, result);
}

// The arctangent's fast path for |x| in (0, 2^1000], with the given form of
// it for |x| from 2^-33: NaN, zero, infinities and larger values are left to
// the caller.
template <typename Positive>
[[gnu::always_inline]] inline bool FastAtanInForm(Extended x, Extended& result, Positive positive) {
    if (x != x) return false;  // a NaN, by a comparison that raises nothing
    // The sign as a flag: x itself would have to be kept in memory across
    // a call of the positive part.
    const bool negative = x < 0.0L;
    const Extended absX = negative ? -x : x;
    if (!(absX > 0.0L && absX <= 0x1p1000L)) return false;
    // Below 2^-33 the cubic term x^3/3 lies below half the spacing of the
    // extended numbers under x (a quarter of it at a power of two), so
    // atan x rounds to x.
    if (absX < 0x1p-33L) {
        result = x;
        return true;
    }
    Extended value;
    if (!positive(absX, value)) return false;
    result = negative ? -value : value;
    return true;
}

[[gnu::always_inline]] inline bool FastAtan(Extended x, Extended& result) {
    return FastAtanInForm(x, result,
                          [](Extended absX, Extended& value) { return FastAtanPositiveOnThisProcessor(absX, value); });
}

}  // namespace

// ---------------------------------------------------------------------------
// The fast paths for ordinary arguments (positive normal x for ln and log2,
// |x| up to 2^1000 for atan, |x| up to 2^10 for sin and cos, positive normal
// bases and results far inside the normal range for pow); anything else is
// left to the correct path.
// ---------------------------------------------------------------------------
namespace fast {
bool Ln(Extended x, Extended& result) {
    if (!IsPositiveNormal(x) || x == 1.0L) return false;
    return FastLn(x, result);
}
bool Log2(Extended x, Extended& result) {
    if (!IsPositiveNormal(x) || x == 1.0L) return false;
    return FastLog2(x, result);
}
bool Atan(Extended x, Extended& result) { return FastAtan(x, result); }

namespace extended {
bool Sin(Extended x, Extended& result) {
    return FastSinInForm(x, result,
                         [](Extended y, unsigned shift, Extended& value) { return FastSinShifted(y, shift, value); });
}
bool Cos(Extended x, Extended& result) {
    return FastCosInForm(x, result,
                         [](Extended y, unsigned shift, Extended& value) { return FastSinShifted(y, shift, value); });
}
bool Atan(Extended x, Extended& result) {
    return FastAtanInForm(x, result, [](Extended absX, Extended& value) { return FastAtanPositive(absX, value); });
}
}  // namespace extended

bool FusedAvailable() {
#if defined(ZENTRIK_FUSED_PATHS)
    return fused_paths::Available();
#else
    return false;
#endif
}

namespace fused {
bool Sin(Extended x, Extended& result) {
#if defined(ZENTRIK_FUSED_PATHS)
    if (FusedAvailable()) {
        return FastSinInForm(
            x, result, [](Extended y, unsigned shift, Extended& value) { return FusedSinShifted(y, shift, value); });
    }
#endif
    (void)x;
    (void)result;
    return false;
}
bool Cos(Extended x, Extended& result) {
#if defined(ZENTRIK_FUSED_PATHS)
    if (FusedAvailable()) {
        return FastCosInForm(
            x, result, [](Extended y, unsigned shift, Extended& value) { return FusedSinShifted(y, shift, value); });
    }
#endif
    (void)x;
    (void)result;
    return false;
}
bool Atan(Extended x, Extended& result) {
#if defined(ZENTRIK_FUSED_PATHS)
    if (FusedAvailable()) {
        return FastAtanInForm(x, result, [](Extended absX, Extended& value) { return FusedAtanPositive(absX, value); });
    }
#endif
    (void)x;
    (void)result;
    return false;
}
}  // namespace fused
bool Sin(Extended x, Extended& result) { return FastSin(x, result); }
bool Cos(Extended x, Extended& result) { return FastCos(x, result); }
bool Pow(Extended x, Extended y, Extended& result) {
    if (!IsPositiveNormal(x) || x == 1.0L || !IsFinite(y) || y == 0.0L) return false;
    return FastPowPositive(x, y, result);
}
}  // namespace fast

// ---------------------------------------------------------------------------
// Special values, then the fast path where there is one, then the correct path.
// ---------------------------------------------------------------------------
template <Path path>
Extended OnPath<path>::Sin(Extended x) {
    Extended result;
    if (path == Path::kFast && FastSin(x, result)) return result;
    if (IsNaN(x)) return x;
    if (IsInf(x)) {
        RaiseInvalid();
        return kNaN;
    }
    if (x == 0.0L) return x;
    return QuadSin(x);
}

template <Path path>
Extended OnPath<path>::Cos(Extended x) {
    Extended result;
    if (path == Path::kFast && FastCos(x, result)) return result;
    if (IsNaN(x)) return x;
    if (IsInf(x)) {
        RaiseInvalid();
        return kNaN;
    }
    if (x == 0.0L) return 1.0L;
    return QuadCos(x);
}

namespace {

// The special values and the correct path of the arctangent.
Extended AtanBeyondFastPath(Extended x) {
    if (IsNaN(x)) return x;
    if (x == 0.0L) return x;
    return QuadAtan(x);
}

// The arctangent with its fast path, compiled with GCC's first instruction
// scheduling pass, which orders its operations for the x87's eight
// registers: without it the compiler spills 80-bit values to memory and
// reads them back, a slow round trip. Only the order of the operations
// moves, never an operation.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC push_options
#pragma GCC optimize("schedule-insns", "sched-pressure")
#endif
Extended AtanWithFastPath(Extended x) {
    Extended result;
    if (FastAtan(x, result)) return result;
    return AtanBeyondFastPath(x);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC pop_options
#endif

}  // namespace

template <Path path>
Extended OnPath<path>::Atan(Extended x) {
    if constexpr (path == Path::kFast) {
        return AtanWithFastPath(x);  // a tail call: x stays where it was passed
    } else {
        return AtanBeyondFastPath(x);
    }
}

namespace {

// The special values shared by ln and log2; true when they decide.
inline bool LogSpecial(Extended x, Extended& result) {
    if (IsNaN(x)) {
        result = x;
        return true;
    }
    if (x == 0.0L) {
        RaiseDivideByZero();
        result = -kInfinity;
        return true;
    }
    if (x < 0.0L) {
        RaiseInvalid();
        result = kNaN;
        return true;
    }
    if (IsInf(x)) {
        result = x;
        return true;
    }
    if (x == 1.0L) {
        result = 0.0L;
        return true;
    }
    return false;
}

}  // namespace

template <Path path>
Extended OnPath<path>::Ln(Extended x) {
    Extended result;
    if (LogSpecial(x, result)) return result;
    if (path == Path::kFast && fast::Ln(x, result)) return result;
    return QuadLn(x);
}

template <Path path>
Extended OnPath<path>::Log2(Extended x) {
    Extended result;
    if (LogSpecial(x, result)) return result;
    if (path == Path::kFast && fast::Log2(x, result)) return result;
    return QuadLog2(x);
}

template <Path path>
Extended OnPath<path>::Pow(Extended x, Extended y) {
    if (y == 0.0L) return 1.0L;
    if (x == 1.0L) return 1.0L;
    if (IsNaN(x)) return x;
    if (IsNaN(y)) return y;
    if (IsInf(y)) {
        const Extended absX = Abs(x);
        if (absX == 1.0L) return 1.0L;
        return ((absX < 1.0L) == (y < 0.0L)) ? kInfinity : 0.0L;
    }
    if (x > 0.0L && !IsInf(x)) {
        Extended result;
        if (path == Path::kFast && fast::Pow(x, y, result)) return result;
        return QuadPowPositive(x, y);
    }
    const bool odd = IsOddInteger(y);
    if (x == 0.0L) {
        if (y < 0.0L) {
            RaiseDivideByZero();
            return odd ? CopySign(kInfinity, x) : kInfinity;
        }
        return odd ? x : 0.0L;
    }
    if (IsInf(x)) {
        if (x > 0.0L) return y < 0.0L ? 0.0L : kInfinity;
        if (y < 0.0L) return odd ? -0.0L : 0.0L;
        return odd ? -kInfinity : kInfinity;
    }
    Extended base = x;
    bool negate = false;
    if (x < 0.0L) {
        if (!IsInteger(y)) {
            RaiseInvalid();
            return kNaN;
        }
        base = -x;
        negate = odd;
    }
    Extended result;
    if (!(path == Path::kFast && fast::Pow(base, y, result))) result = QuadPowPositive(base, y);
    return negate ? -result : result;
}

template struct OnPath<Path::kFast>;
template struct OnPath<Path::kQuad>;

}  // namespace zentrik::exact
