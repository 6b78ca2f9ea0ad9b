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
//     correctly rounded result, otherwise the correct path decides.
//
// The quad routines work in software and may leave floating-point flags
// behind (or not raise the ones the standard asks for), so the correct path
// runs with the caller's flags saved and restored, and the exceptions of the
// special cases are raised here deliberately by an extended operation that
// raises exactly that exception.
#include "ExactMath.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <quadmath.h>

namespace zentrik::exact {
namespace {

// ---------------------------------------------------------------------------
// Exceptions
// ---------------------------------------------------------------------------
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

inline __float128 Quad(Extended value) { return static_cast<__float128>(value); }
inline Extended Round(__float128 value) { return static_cast<Extended>(value); }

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
    if (bits.mantissa != 0x8000000000000000ULL) return std::fabs(lo) + err < half;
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

// atan(i/64) for i = 0..64 as hi + lo.
constexpr ExtendedPair kAtanTable[65] = {
    {0.0L, 0.0L},
    {0xfffaaadddb94d5bcp-70L, -0xc39d4dff5044fdbfp-137L},
    {0xffeaaddd4bb12542p-69L, 0xef3aeedbb518c427p-134L},
    {0xbfdc0c2186d14fcfp-68L, 0x8838435877d5bb1cp-134L},
    {0xffaaddb967ef4e37p-68L, -0xd361b48fc747cabbp-134L},
    {0x9facf873e2aceb59p-67L, -0xcc75e881ee326413p-132L},
    {0xbf70c13017887461p-67L, -0xd953030f660f9313p-132L},
    {0xdf1cf5f3783e1befp-67L, 0xe3ca681661cbb3ddp-132L},
    {0xfeadd4d5617b6e33p-67L, -0xdda19d8305ddc422p-133L},
    {0x8f0fd7d821b93726p-66L, -0x85914dacf8bea0ccp-131L},
    {0x9eb77746331362c3p-66L, 0x8ec33a4a06c1fd0bp-131L},
    {0xae4c08f1f6134efbp-66L, -0x95658021e7a42cd8p-131L},
    {0xbdcbda5e72d81134p-66L, 0xf6169f103938e90fp-131L},
    {0xcd35474b643130e8p-66L, -0x9fe184bcb722298bp-131L},
    {0xdc86ba9493051023p-66L, -0x9de5a3e34aad0fd8p-134L},
    {0xebbeaef902b9b38dp-66L, -0xdcbab2e9a0850e31p-131L},
    {0xfadbafc96406eb15p-66L, 0xdb8f3debef442fcbp-131L},
    {0x84ee2cbec31b12c6p-65L, -0xdc6379a3cd50b175p-131L},
    {0x8c5fad185f8bc131p-65L, -0xd6e2dd3901df59ccp-131L},
    {0x93c1b902bf7a2df1p-65L, 0xc8b2480dfc288f49p-134L},
    {0x9b13b9b83f5e5e6ap-65L, -0xe9512d9cb6143360p-131L},
    {0xa25521b615784d45p-65L, 0x86f0ea931171b3c7p-130L},
    {0xa9856cca8e6a4edbp-65L, -0xcc901108104c2e7ep-130L},
    {0xb0a420184e7f0cb2p-65L, -0x95c55c47bfebe07bp-130L},
    {0xb7b0ca0f26f78474p-65L, -0xeab9bdba460376fap-130L},
    {0xbeab025b1d9fbad4p-65L, -0xdde8f536d97ddfb4p-130L},
    {0xc59269ca50d92b6ep-65L, -0xbd1722dc15ebae44p-130L},
    {0xcc66aa2a6b58c33dp-65L, -0x9b3b817ac49920f2p-131L},
    {0xd327761e611fe5b6p-65L, 0x84f92bd2003ce26dp-130L},
    {0xd9d488ed32e3635cp-65L, 0xc3d8e5282018d175p-131L},
    {0xe06da64a764f7c68p-65L, -0xe73849a619cd1ff1p-131L},
    {0xe6f29a19609a84bap-65L, 0xc16ef9c394db8591p-130L},
    {0xed63382b0dda7b45p-65L, 0xdfc88bd978751a07p-130L},
    {0xf3bf5bf8bad1a21dp-65L, -0xb08f9032f2a4180cp-130L},
    {0xfa06e85aa0a0be5cp-65L, 0xcda478fabb91d984p-130L},
    {0x801ce39e0d205c9ap-64L, -0xb252727564d8f4d3p-129L},
    {0x832bf4a6d9867e2ap-64L, 0x96d41396c34a2b82p-129L},
    {0x8630a2dada1ed066p-64L, -0xb05ec4abfb0d720ap-130L},
    {0x892aecdfde9547b5p-64L, 0x94478fc472b4afb9p-132L},
    {0x8c1ad445f3e09b8cp-64L, 0x873b0030c040b242p-129L},
    {0x8f005d5ef7f59f9bp-64L, 0xb906bc2ccb886e8fp-129L},
    {0x91db8f1664f350e2p-64L, 0x8727ce08937010ffp-131L},
    {0x94ac72c9847186f6p-64L, 0xc6279c9fbc5197c8p-131L},
    {0x97731420365e538cp-64L, -0xa85803cc1ca2929bp-129L},
    {0x9a2f80e671bdda20p-64L, 0x844df1c4409fe77ap-129L},
    {0x9ce1c8e6a0b8cdbap-64L, -0x8663b17e8b30ee3ap-132L},
    {0x9f89fdc4f4b7a1edp-64L, -0xe96db3761f1fc40cp-133L},
    {0xa22832dbcadaae09p-64L, -0xda02c7ef390a1e34p-129L},
    {0xa4bc7d1934f70924p-64L, 0xcd43f9522bed64f7p-131L},
    {0xa746f2ddb7602294p-64L, 0xcf6facde5ae9c032p-129L},
    {0xa9c7abdc4830f5c9p-64L, -0xdd2af694830d9814p-129L},
    {0xac3ec0fb997dd6a2p-64L, -0xb93b18b52a0ae218p-129L},
    {0xaeac4c38b4d8c080p-64L, 0xa392f179f2903850p-131L},
    {0xb110688aebdc6f6ap-64L, 0x87acaf1173ed4f6ap-129L},
    {0xb36b31c91f043691p-64L, 0xb20282e888c5f274p-129L},
    {0xb5bcc49059ecc4b0p-64L, -0xe186231438df0551p-133L},
    {0xb8053e2bc2319e74p-64L, -0xd3496ab7bd6eef0bp-130L},
    {0xba44bc7dd470782fp-64L, 0xca9859621285c70cp-129L},
    {0xbc7b5deae98af281p-64L, -0xafbb3fe45fc135c0p-130L},
    {0xbea94144fd049aacp-64L, 0x821e2f3aa94173e8p-131L},
    {0xc0ce85b8ac526641p-64L, -0xec453a7722da0bb6p-129L},
    {0xc2eb4abb661628b6p-64L, -0x9918037473c88c0ap-129L},
    {0xc4ffaffabf8fbd55p-64L, -0xe69785de86c3fbbdp-129L},
    {0xc70bd54ce602ee14p-64L, -0xc1558217b06a0e40p-131L},
    {0xc90fdaa22168c235p-64L, -0xece675d1fc8f8cbbp-130L},
};
constexpr Extended kHalfPiHi = 0xc90fdaa22168c235p-63L;
constexpr Extended kHalfPiLo = -0xece675d1fc8f8cbbp-129L;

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
    const Extended d = m - 1.0L;                                // exact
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
    constexpr Extended c3 = 1.0L / 3.0L, c4 = -1.0L / 4.0L, c5 = 1.0L / 5.0L, c6 = -1.0L / 6.0L,
                       c7 = 1.0L / 7.0L, c8 = -1.0L / 8.0L, c9 = 1.0L / 9.0L, c10 = -1.0L / 10.0L,
                       c11 = 1.0L / 11.0L;
    const Extended r = rHi;
    const Extended p =
        c3 + r * (c4 + r * (c5 + r * (c6 + r * (c7 + r * (c8 + r * (c9 + r * (c10 + r * c11)))))));
    const Extended cubic = r * r * r * p;
    const ExtendedPair square = TwoProduct(rHi, rHi);
    const Extended halfSquareHi = square.hi * 0.5L;  // exact
    const Extended halfSquareLo = (square.lo + 2.0L * rHi * rLo) * 0.5L;

    const Extended kf = withExponent ? static_cast<Extended>(k) : 0.0L;
    const ExtendedPair a = TwoSum(kf * kLn2Hi, entry.hi);  // k ln2 hi exact
    const ExtendedPair b = TwoSum(a.hi, rHi);
    const ExtendedPair c = TwoSum(b.hi, -halfSquareHi);
    const Extended tail =
        (((((kf * kLn2Mid + entry.lo) + a.lo) + b.lo) + c.lo) + (rLo - halfSquareLo)) + cubic;
    const ExtendedPair sum = TwoSum(c.hi, tail);
    // The constants and tables contribute nothing for k = 0 and j = 0
    // (x near 1), where the result is about r.
    const Extended constants = std::fabs(kf) + (j != 0 ? 1.0L : 0.0L);
    const Extended error = 0x1p-76L * std::fabs(r) + 0x1p-100L * constants + 0x1p-110L * std::fabs(sum.hi);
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

    constexpr Extended e3 = 1.0L / 6.0L, e4 = 1.0L / 24.0L, e5 = 1.0L / 120.0L, e6 = 1.0L / 720.0L,
                       e7 = 1.0L / 5040.0L, e8 = 1.0L / 40320.0L, e9 = 1.0L / 362880.0L;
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
    const Extended error = 1.5L * log.error + 0x1p-100L * std::fabs(sum.hi);
    if (!RoundingDecided(sum.hi, sum.lo, error)) return false;
    result = sum.hi;
    return true;
}

// x^y = exp(y ln x) for x > 0 normal, x != 1, y finite and not zero; the
// result stays far inside the normal range (|y ln x| <= 11000).
bool FastPowPositive(Extended x, Extended y, Extended& result) {
    if (!IsPositiveNormal(x)) return false;
    const Extended absY = std::fabs(y);
    if (!(absY >= 0x1p-8000L && absY <= 0x1p+40L)) return false;
    const LogResult log = LogCore(x, true);
    // t = y ln x: the error of ln x times |y|; the roundings here < 2^-120 |t|.
    const ExtendedPair product = TwoProduct(y, log.value.hi);
    const ExtendedPair t = TwoSum(product.hi, product.lo + y * log.value.lo);
    if (!(std::fabs(t.hi) <= 11000.0L)) return false;
    const ExpResult e = ExpCore(t);
    // Relative error of exp(t): the absolute error of t, plus 2^-80 for the
    // exponential itself and the roundings of t (|t| 2^-120 < 2^-106).
    const Extended error = (absY * log.error + 0x1p-80L) * std::fabs(e.value.hi) * 1.01L;
    if (!RoundingDecided(e.value.hi, e.value.lo, error)) return false;
    result = e.value.hi * FromBits(0x8000000000000000ULL, static_cast<std::uint16_t>(kExponentBias + e.q));
    return true;
}

// ---------------------------------------------------------------------------
// Arctangent as a pair of extended values, for x in [2^-33, 2^1000].
//
// Reduction with a point c = i/64 (i = 0 .. 64) of a table:
//   x <= 1: i = 64 x rounded, atan x = atan c + atan d, d = (x - c) / (1 + c x);
//   x > 1:  i = 64 / x rounded, atan x = (pi/2 - atan c) - atan d,
//           d = (1/x - c) / (1 + c/x) = (1 - c x) / (x + c);
// |d| <= 2^-7 (1 + 2^-60) in both cases. c has at most 7 significant bits,
// so with x = xh + xl split in two 32-bit halves the products c xh and c xl
// are exact, and so are (small exponent ranges, see below) 1 + c xh, x - c
// and 1 - c xh: numerator N and denominator D are exact pairs.
//
// d as q + e: q = N.hi / D.hi rounded; the residual N.hi - q D.hi is an
// extended number, formed exactly with Dekker's product; with the low parts
// e = (residual + N.lo - q D.lo) / D.hi, |e| <= 3 2^-64 |q|, relative error
// of e below 2^-62.
//
// atan d = d + d^3 P(d^2): the polynomial taken at q to the d^11 term
// (truncation below 2^-87 |q|), in plain extended (relative error below
// 5 2^-64 of |q|^3 / 3, < 2^-77.2 |q|); e enters as e (1 - q^2), the
// derivative of atan at q, which leaves out less than 2^-90 |q|. The tail
// sum of the small terms adds below 2^-79.5 |q| + 2^-125 |atan x|; the
// tables (300-bit values rounded to a pair) below 2^-127 |atan x|.
// Bound used: 2^-75 |q| + 2^-110 |atan x|.
//
// Exactness (e_x the exponent of x, x in [2^e_x, 2^(e_x + 1))):
//   x <= 1, i >= 1: x >= 2^-8, c xh is a multiple of 2^(e_x - 37) >= 2^-45
//     below 4, so 1 + c xh fits in 64 bits; x - c is exact since
//     c/2 <= x <= 2c (|x - c| <= 1/128 <= c/2).
//   x > 1, i >= 1: x <= 128, c xh and 1 are multiples of 2^(e_x - 37) and
//     |1 - c xh| < 2, so 1 - c xh fits in 64 bits; x + c and N.hi - c xl
//     become exact pairs by the two-sum.
//   i = 0: c = 0 and everything is trivially exact.
// ---------------------------------------------------------------------------

// (pi/2 - atan(i/64)) for i = 0..64 as hi + lo.
constexpr ExtendedPair kAtanComplementTable[65] = {
    {0xc90fdaa22168c235p-63L, -0xece675d1fc8f8cbbp-129L},
    {0xc70fe54c65b19889p-63L, 0x99ee93be01605c21p-128L},
    {0xc5102feaac39fda0p-63L, -0x8a3026a46d1c296ep-128L},
    {0xc310fa41153237b6p-63L, 0x976be4099fd8e2b6p-128L},
    {0xc11283b4562947c3p-63L, 0xe6d25f4a06aac66ap-131L},
    {0xbf150b1ae33df37fp-63L, 0xeca8473e4136bfc7p-129L},
    {0xbd18ce8f1ff03aefp-63L, -0x88de0ab807e6cd2cp-128L},
    {0xbb1e0b42e9e4e076p-63L, -0xc95fc2d4c8c90337p-129L},
    {0xb924fd54cb510b52p-63L, -0xcf862dfce618d83dp-128L},
    {0xb72ddfa71d319b50p-63L, 0xd1f7766506806ddfp-131L},
    {0xb538ebb95b0655dcp-63L, 0xb7b45dcdc0dffa01p-128L},
    {0xb3465983e2a65855p-63L, 0xdc39751b3eacbf3dp-128L},
    {0xb1565f56530dc00ep-63L, 0xd593e269f5223901p-129L},
    {0xaf6931b8b4e29c18p-63L, -0xc4ee14a2cec70259p-129L},
    {0xad7f034f8f082030p-63L, 0xcc045ba68ee2ede2p-128L},
    {0xab9804c301118bc3p-63L, 0xca4836e86b91b6d1p-129L},
    {0xa9b464a8f4e7e4d2p-63L, 0xb86b75660f3ecea4p-130L},
    {0xa7d44f7270a1fd83p-63L, 0xa519344b7b624fd1p-128L},
    {0xa5f7ef5c0985d1e9p-63L, -0xdb96df41de0bdb24p-128L},
    {0xa41f6c61718a36b9p-63L, -0xf99604093638689bp-128L},
    {0xa24aec3411912a9ap-63L, 0xa6b6eaca987ac00ep-128L},
    {0xa07a92349c0aaee3p-63L, 0xe7d08a723d5bccb1p-128L},
    {0x9eae7f6f7dce2e7ep-63L, 0xf2c32564172d1507p-130L},
    {0x9ce6d29c0dc8ff08p-63L, 0xaefe1c28f1b331c1p-128L},
    {0x9b23a81e57aae118p-63L, -0xef132de9b31ba27dp-130L},
    {0x99651a0b5a00d380p-63L, -0xfbe3f66d1fa139c3p-130L},
    {0x97ab402f8d327759p-63L, 0xb8d28dce07332533p-128L},
    {0x95f6301786929166p-63L, -0xe30bcab9a5b4a23fp-128L},
    {0x9445fd1a8920c8c7p-63L, 0xd09cf4450352020ep-129L},
    {0x929ab866d4afe95ep-63L, -0x8eee578e024ae08cp-128L},
    {0x90f4710f83d4e31bp-63L, -0xb3186368761c44bfp-129L},
    {0x8f53341bc9422106p-63L, 0xb2620d4c3902b07cp-129L},
    {0x8db70c975df22363p-63L, 0xd19aa220a39af321p-128L},
    {0x8c2003a3f2b459aep-63L, -0xca4f56dc419ec05bp-128L},
    {0x8a8e208b7940929ep-63L, -0xa9dc5927ad2c3cbfp-128L},
    {0x890168d31ad893e8p-63L, -0xea500d725eda5fa1p-131L},
    {0x8779e04eb4a58320p-63L, -0xc1dd44b45fecdc1fp-128L},
    {0x85f78934b4595a02p-63L, -0x94b7137bff08d3b7p-129L},
    {0x847a6432321e1e5ap-63L, 0x80484c1aba8ceea7p-128L},
    {0x8302707f2778746fp-63L, -0xba10bb015e681f7fp-128L},
    {0x818fabf2a56df267p-63L, 0xb4259c026fd0096bp-130L},
    {0x80221316eeef19c4p-63L, -0x875834aa10b5c87ep-128L},
    {0xfd73427abe5ffd73p-64L, 0xe18fa306145c0d53p-129L},
    {0xfaaca1240c7330dep-64L, -0x891ce40bbfd9f441p-130L},
    {0xf7f0345dd113aa49p-64L, 0x8ecb9869c2d08bcbp-129L},
    {0xf53dec5da218b6b0p-64L, -0xdc19ffa22b296ef4p-129L},
    {0xf295b77f4e19e27dp-64L, -0xde4f9a9a9a9d907bp-129L},
    {0xeff7826877f6d661p-64L, -0x971d6f161c2b7438p-132L},
    {0xed63382b0dda7b45p-64L, 0xdfc88bd978751a07p-129L},
    {0xead8c2668b7161d5p-64L, 0x8753ba9f510d6625p-130L},
    {0xe8580967faa08ea1p-64L, -0xfbb7f3d7981f4a75p-133L},
    {0xe5e0f448a953adc8p-64L, -0xcead74734a12aa8ep-131L},
    {0xe373690b8df8c3e9p-64L, 0xea34cdcf86cc6531p-129L},
    {0xe10f4cb956f514ffp-64L, 0x8b6cdb1c8f8323dbp-129L},
    {0xdeb4837b23cd4dd8p-64L, 0xc22e0e8af55501a2p-130L},
    {0xdc62f0b3e8e4bfbap-64L, -0xdece13a0b9019c66p-129L},
    {0xda1a7718809fe5f6p-64L, -0x8341c0761dd81536p-129L},
    {0xd7daf8c66e610c3ap-64L, 0x91026197e1d55871p-130L},
    {0xd5a45759594691e9p-64L, -0x9508d5dfccaef1dcp-129L},
    {0xd37673ff45cce9bdp-64L, 0xf291fe5f5920164bp-129L},
    {0xd1512f8b967f1e29p-64L, -0xa13b5ad9b5810507p-137L},
    {0xcf346a88dcbb5bb4p-64L, -0xa79ce4bb118e0162p-130L},
    {0xcd2005498341c715p-64L, -0xc9ddfe6eb9721fbfp-134L},
    {0xcb13dff75cce9656p-64L, -0xbc91154c1075092bp-129L},
    {0xc90fdaa22168c235p-64L, -0xece675d1fc8f8cbbp-130L},
};

// hi + lo = a + b exactly for |a| >= |b| (or a = 0), hi = a + b rounded.
inline ExtendedPair FastTwoSum(Extended a, Extended b) {
    const Extended s = a + b;
    return {s, b - (s - a)};
}

// Ziv's test in arithmetic form: every real number within err of hi + lo
// rounds to hi, where hi = hi + lo rounded and err >= 2^-110 |hi| with a
// little room (hi a normal number far above the subnormal range). The
// interval of numbers that round to hi is convex; hi + (lo + err) and
// hi + (lo - err), with the two sums rounded outward by less than the room
// in err, both rounding to hi puts the whole interval inside it. Needs no
// access to the bits, so nothing goes through memory.
inline bool RoundingDecidedByAddition(Extended hi, Extended lo, Extended err) {
    const Extended up = lo + err;
    const Extended down = lo - err;
    return hi + up == hi && hi + down == hi;
}

// x in [2^-33, 2^1000]; false where the test does not decide.
bool FastAtanPositive(Extended x, Extended& result) {
    constexpr Extended kShifter = 0x1.8p63L;  // adding it rounds to an integer below 2^62
    Extended xh, xl;
    Split(x, xh, xl);
    const bool inverted = x > 1.0L;
    Extended c, nHi, nLo, dHi, dLo;
    int i;
    if (!inverted) {
        const Extended k = (x * 64.0L + kShifter) - kShifter;  // 64 x rounded
        i = static_cast<int>(static_cast<double>(k));  // exact; no switch of the x87 rounding
        c = k * 0x1p-6L;
        nHi = x - c;  // exact
        nLo = 0.0L;
        const ExtendedPair d = FastTwoSum(1.0L + c * xh, c * xl);  // 1 + c xh exact
        dHi = d.hi;
        dLo = d.lo;
    } else {
        const Extended k = (64.0L / x + kShifter) - kShifter;  // 64 / x rounded
        i = static_cast<int>(static_cast<double>(k));  // exact; no switch of the x87 rounding
        c = k * 0x1p-6L;
        const ExtendedPair n = TwoSum(1.0L - c * xh, -(c * xl));  // 1 - c xh exact
        nHi = n.hi;
        nLo = n.lo;
        const ExtendedPair d = FastTwoSum(x, c);
        dHi = d.hi;
        dLo = d.lo;
    }
    const Extended q = nHi / dHi;
    const Extended inverse = 1.0L / dHi;
    const ExtendedPair qd = TwoProduct(q, dHi);
    const Extended residual = ((nHi - qd.hi) - qd.lo + nLo) - q * dLo;  // the first two steps exact
    const Extended e = residual * inverse;

    constexpr Extended a3 = -1.0L / 3.0L, a5 = 1.0L / 5.0L, a7 = -1.0L / 7.0L, a9 = 1.0L / 9.0L,
                       a11 = -1.0L / 11.0L;
    const Extended z = q * q;
    const Extended z2 = z * z;
    const Extended p = (a3 + a5 * z) + z2 * ((a7 + a9 * z) + z2 * a11);
    const Extended cubic = q * z * p;
    const Extended linear = e - e * z;

    ExtendedPair sum;
    if (inverted) {
        const ExtendedPair& table = kAtanComplementTable[i];
        const ExtendedPair b = TwoSum(table.hi, -q);
        const Extended tail = ((table.lo + b.lo) - linear) - cubic;
        sum = FastTwoSum(b.hi, tail);
    } else {
        const ExtendedPair& table = kAtanTable[i];
        const ExtendedPair b = TwoSum(table.hi, q);
        const Extended tail = ((table.lo + b.lo) + linear) + cubic;
        sum = FastTwoSum(b.hi, tail);
    }
    const Extended error = 0x1p-75L * std::fabs(q) + 0x1p-110L * std::fabs(sum.hi);
    if (!RoundingDecidedByAddition(sum.hi, sum.lo, error)) return false;
    result = sum.hi;
    return true;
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
// r^8 and r^9 (truncation below 2^-94). Error of the pair: a few roundings
// of |S| r^2 / 2 and |r|^3 / 6 in the series and the tail sum, below
// 2^-61 (|S| r^2 + |r|^3); the tables, the reduction and the cross terms
// below 2^-120. Bound used: 2^-60 (|S| r^2 + |r|^3) + 2^-118 + 2^-110 |result|.
// ---------------------------------------------------------------------------
constexpr Extended kInvPiBy256 = 0xa2f9836e4e44152ap-57L;
constexpr Extended kPiBy256P1 = 0xc90fdaa221680000p-70L;
constexpr Extended kPiBy256P2 = 0xc234c4c6628c0000p-118L;
constexpr Extended kPiBy256P3 = -0xfe47c65dadfb63efp-167L;

// sin(m pi/256) for m = 0..128 as hi + lo.
constexpr ExtendedPair kSinTable[129] = {
    {0.0L, 0.0L},
    {0xc90e8fe6f63c2331p-70L, -0xe282f924c615603fp-138L},
    {0xc90aafbd1b33efcap-69L, -0xeb1848d0097cc34fp-135L},
    {0x96c32baca2ae68b4p-68L, 0xdecb752757f28f01p-134L},
    {0xc8fb2f886ec09f37p-68L, 0xd42f2a9656f8a2e2p-133L},
    {0xfb2b73cfc106ff69p-68L, -0xf5f1c95fff38cb05p-136L},
    {0x96a9049670cfae66p-67L, -0x88a8bf6b2c3ca3bfp-135L},
    {0xafb68054d520c60cp-67L, -0x8b40fdb269acf4b9p-137L},
    {0xc8bd35e14da15f0fp-67L, -0xe31a4ddad10231dcp-133L},
    {0xe1bc2e3cf616a7acp-67L, 0xc620ecc04df1b987p-133L},
    {0xfab272b54b9871a2p-67L, 0xe08e535cadaf146ep-132L},
    {0x89cf8676d7abb55cp-66L, -0xd0d346cf3e796378p-131L},
    {0x964083747309d113p-66L, 0xa89a11e07c1fe7f8p-142L},
    {0xa2abb58949f2ced8p-66L, -0xb448233ef623db40p-131L},
    {0xaf10a22459fe32a6p-66L, 0xffbbceed62c7c432p-132L},
    {0xbb6ecef285f98a3bp-66L, -0x8444ebf934529c5bp-131L},
    {0xc7c5c1e34d3055b2p-66L, 0xb991801c9f99b0a0p-131L},
    {0xd415012d802284f1p-66L, -0x82ffe842566d57f7p-132L},
    {0xe05c1353f27b17e5p-66L, 0xebc61ade6ca83ccbp-134L},
    {0xec9a7f2a2a188aebp-66L, 0xe489dc41eb233076p-131L},
    {0xf8cfcbd90af8d57ap-66L, 0x8443b8974ee4b31bp-131L},
    {0x827dc071bfed6ffbp-65L, -0x966db92c1e61ff0dp-134L},
    {0x888e93158fb3bb05p-65L, -0xcf7d5215599779f4p-130L},
    {0x8e9a21fa66d9ee8ep-65L, -0xd41c13519d8762bbp-133L},
    {0x94a03176acf82d46p-65L, -0xa368b1184b281159p-130L},
    {0x9aa086170c0a8d87p-65L, -0xc00be5b8187b273cp-130L},
    {0xa09ae4a0bb300a19p-65L, 0xbe257d128c0f302cp-131L},
    {0xa68f1213c73b5124p-65L, 0xb90c3c942bfa62cep-132L},
    {0xac7cd3ad58fee7f1p-65L, -0xfdc0d58cf6200f84p-130L},
    {0xb263eee9f93e3088p-65L, 0xd2b4a66412176137p-130L},
    {0xb8442987d22cf577p-65L, -0xc678219317243890p-130L},
    {0xbe1d4988ee67380dp-65L, -0xb81bc2182e4e07fep-131L},
    {0xc3ef1535754b168dp-65L, 0xc48b0a967bf770dep-131L},
    {0xc9b9531de49eb968p-65L, 0x8633cb5ab61b9707p-130L},
    {0xcf7bca1d476c516ep-65L, -0xafdade848aa53a38p-130L},
    {0xd536415b69fe4c54p-65L, 0xef911a3308e35a58p-132L},
    {0xdae8804f0ae6015bp-65L, 0xd8b2e5d060b8c0c0p-131L},
    {0xe0924ec008f734fep-65L, -0xeaaed4548182f62bp-130L},
    {0xe63374c98e22f0b4p-65L, 0xa1cb386ff1eb4733p-131L},
    {0xebcbbadc371c4aaap-65L, 0xec87bc0574a889fdp-132L},
    {0xf15ae9c037b1d8f0p-65L, 0xd891d3c684161e3bp-130L},
    {0xf6e0ca977bc6ac46p-65L, -0xf7c33edee60085cdp-132L},
    {0xfc5d26dfc4d5cfdap-65L, 0x9f01f2444a42e346p-131L},
    {0x80e7e43a61f5b6cbp-64L, 0xb94307b92e757843p-129L},
    {0x839c3cc917ff6cb5p-64L, -0x8050d1d01aefea82p-129L},
    {0x864b826aec4c74e6p-64L, -0xf5f79bba6c845ce7p-129L},
    {0x88f59aa0da591422p-64L, -0x8eda6af93c4e6f68p-129L},
    {0x8b9a6b1ef6da4502p-64L, 0x86999d7d45602f0fp-130L},
    {0x8e39d9cd73464365p-64L, -0x88b6602680156f31p-129L},
    {0x90d3ccc99f5ac58bp-64L, 0x9d1072e09b722921p-132L},
    {0x93682a66e896f545p-64L, -0x9d0fbcddc31c7d23p-129L},
    {0x95f6d92fd79f4fbbp-64L, -0x981c796ee45a311bp-130L},
    {0x987fbfe70b81a708p-64L, 0xce76422d643d2e33p-131L},
    {0x9b02c58832cf95c0p-64L, 0xd31729ea064d4087p-129L},
    {0x9d7fd1490285c9e4p-64L, -0xed0e355b4e3a8cc4p-131L},
    {0x9ff6ca9a2ab6a26dp-64L, 0x8b30462830462a80p-130L},
    {0xa267992848eeb0c0p-64L, 0xed459fb8d6688d37p-130L},
    {0xa4d224dcd849c5b0p-64L, 0x8f49473235e5d72fp-130L},
    {0xa73655df1f2f489ep-64L, 0xa4fb73acc9a34515p-131L},
    {0xa99414951aacae5fp-64L, -0xbae2768095b59421p-130L},
    {0xabeb49a46764fd15p-64L, 0xdf66d4044e0d4a61p-131L},
    {0xae3bddf3280c620dp-64L, 0xf54e05e195089593p-130L},
    {0xb085baa8e966f6dbp-64L, -0xd9a97f951b5a1973p-131L},
    {0xb2c8c92f83c1eb88p-64L, -0xa6c10288772c214fp-129L},
    {0xb504f333f9de6484p-64L, 0xb2fb1366ea957d3ep-129L},
    {0xb73a22a755457448p-64L, 0xff0dec77647e92d4p-129L},
    {0xb96841bf7ffcb21bp-64L, -0xc43c389ba8e81649p-129L},
    {0xbb8f3af81b93095dp-64L, -0xc5c9efe5c5f69261p-134L},
    {0xbdaef913557d76f1p-64L, -0xa6f59be15ae52547p-129L},
    {0xbfc7671ab8bb84c7p-64L, -0xd8ce93c917648c43p-131L},
    {0xc1d8705ffcbb6e91p-64L, -0x841f1d468e9be852p-129L},
    {0xc3e2007dd175f5a5p-64L, -0xaf030fd93334649dp-129L},
    {0xc5e40358a8ba05a7p-64L, 0x87b44bb324ce64d6p-129L},
    {0xc7de651f7ca06749p-64L, 0xacc6f21a1dff4b17p-134L},
    {0xc9d1124c931fda7bp-64L, -0xf995b7c83d2d9bb5p-129L},
    {0xcbbbf7a63eba0dd5p-64L, 0xe1976fe66868a37bp-129L},
    {0xcd9f023f9c3a059ep-64L, 0x8ebcc76dc5e692a6p-130L},
    {0xcf7a1f794d7ca1b2p-64L, -0x80d27eee8f901a35p-130L},
    {0xd14d3d02313c0eedp-64L, 0xe89fd441d157df24p-129L},
    {0xd31848d817d70e17p-64L, -0x88a9124687f8f914p-131L},
    {0xd4db3148750d181ap-64L, -0x9cf17492537c1975p-132L},
    {0xd695e4f10ea88570p-64L, 0x83f082b570611d70p-132L},
    {0xd84852c0a80ffcdbp-64L, 0x92e7f80198d5d28fp-130L},
    {0xd9f269f7aab88c29p-64L, 0xa3a0772db6ae46b2p-130L},
    {0xdb941a28cb71ec87p-64L, 0xb066d8c94f690fefp-130L},
    {0xdd2d5339ac8692fdp-64L, 0x938dc1d4ed979559p-129L},
    {0xdebe05637ca94cfbp-64L, 0x963354e3fd875cdap-129L},
    {0xe046213392aa486cp-64L, 0xabfec0714a32e6cep-129L},
    {0xe1c5978c05ed8692p-64L, -0xb1757c8d073a7f00p-132L},
    {0xe33c59a4439cd8ecp-64L, 0xd958f8bfeb60d467p-130L},
    {0xe4aa5909a08fa7b4p-64L, 0x913c2d733faa8ae4p-131L},
    {0xe60f879fe7e2e1e5p-64L, 0xec276d1ed560625fp-129L},
    {0xe76bd7a1e63b9786p-64L, 0x92894a94ea454979p-131L},
    {0xe8bf3ba1f1aedfbcp-64L, -0xed1aa00984ce3c1dp-133L},
    {0xea09a68a6e49cd62p-64L, 0xad6a2da50daf411ap-131L},
    {0xeb4b0b9e4f345617p-64L, 0xe78e71b0aacd9574p-130L},
    {0xec835e79946a3145p-64L, 0xfcc20463583ac302p-129L},
    {0xedb29311c504d652p-64L, 0x8c0a8cb5cfdfaefbp-131L},
    {0xeed89db66611e308p-64L, -0xf20e7be093369fcap-129L},
    {0xeff573116df1555dp-64L, 0xc55def6aa633a3a8p-129L},
    {0xf1090827b43725fdp-64L, 0xce24fb66b650e62bp-129L},
    {0xf21352595e0bf351p-64L, -0xc7768bb77e19f9ccp-131L},
    {0xf314476247088f75p-64L, -0xb56f2847754552bbp-129L},
    {0xf40bdd5a6688662fp-64L, 0xa032f2943eb12dcap-129L},
    {0xf4fa0ab6316ed2ecp-64L, 0xb1e2e3f81db8c62bp-131L},
    {0xf5dec646f85ba1c7p-64L, -0xdce7a863625ca52dp-130L},
    {0xf6ba073b424b19e8p-64L, 0xb1e47d67307ff08bp-130L},
    {0xf78bc51f239e12c6p-64L, 0x8533ff3ba774cf29p-130L},
    {0xf853f7dc9186b953p-64L, -0xe148e52d9dddb916p-130L},
    {0xf91297bbb1d6cdbep-64L, 0xd1f8dc9ad52417a4p-129L},
    {0xf9c79d63272c4628p-64L, 0x8a095c11a3365301p-129L},
    {0xfa7301d859796671p-64L, 0xff0cb529fdad91bcp-131L},
    {0xfb14be7fbae58156p-64L, 0x85ca8d87f4a9c8bbp-130L},
    {0xfbaccd1d0903bb0ap-64L, -0xce28bce6a3ddc620p-131L},
    {0xfc3b27d38a5d49abp-64L, 0x959de3ff2d705da5p-130L},
    {0xfcbfc926484cd43bp-64L, -0xb83ba9658edd031ap-129L},
    {0xfd3aabf84528b50cp-64L, -0xa8ca13571f12a213p-131L},
    {0xfdabcb8caeba091cp-64L, -0xa718d067f0b3720dp-133L},
    {0xfe1323870cfe9a3ep-64L, -0xde65c4d4c4931622p-129L},
    {0xfe70afeb6d33d6a2p-64L, 0xa41f3cacfdbfab08p-130L},
    {0xfec46d1e89292cf0p-64L, 0x82721dfb8e4dd3dfp-129L},
    {0xff0e57e5ead848d1p-64L, 0xf8c80aa2138e1fc3p-131L},
    {0xff4e6d680c41d0a9p-64L, 0xf668633f1ab85899p-132L},
    {0xff84ab2c738d6a03p-64L, 0xa3386292e7995cd6p-129L},
    {0xffb10f1bcb6bef1dp-64L, 0x843d1db55eb28a7cp-129L},
    {0xffd3977ff7bae4e9p-64L, 0xcc8c9369aa83738ap-129L},
    {0xffec4304266865d9p-64L, 0xacaeaa46cd2c2e65p-129L},
    {0xfffb10b4dc96dabcp-64L, -0x970df810bcc0e23cp-129L},
    {0x8000000000000000p-63L, 0.0L},
};

// The sign of the sine in each quadrant of theta.
constexpr Extended kQuadrantSign[4] = {1.0L, 1.0L, -1.0L, -1.0L};

// sin(x + shift pi/256); shift 0 gives the sine, 128 the cosine.
// |x| in [2^-33, 2^10]; false where the test does not decide.
bool FastSinShifted(Extended x, unsigned shift, Extended& result) {
    constexpr Extended kShifter = 0x1.8p63L;  // adding it rounds to an integer below 2^62
    const Extended nf = (x * kInvPiBy256 + kShifter) - kShifter;
    const int n = static_cast<int>(static_cast<double>(nf));  // exact; no switch of the x87 rounding
    const ExtendedPair r0 = TwoSum(x - nf * kPiBy256P1, -(nf * kPiBy256P2));  // both products exact
    const Extended rHi = r0.hi;
    const Extended rLo = r0.lo - nf * kPiBy256P3;

    const unsigned j = (static_cast<unsigned>(n) + shift) & 511u;
    const unsigned quadrant = j >> 7;
    const unsigned m = j & 127u;
    const bool odd = (quadrant & 1u) != 0;
    const ExtendedPair& sineEntry = kSinTable[odd ? 128u - m : m];
    const ExtendedPair& cosineEntry = kSinTable[odd ? m : 128u - m];
    const Extended sineSign = kQuadrantSign[quadrant];
    const Extended cosineSign = kQuadrantSign[(quadrant + 1u) & 3u];
    const Extended sHi = sineSign * sineEntry.hi, sLo = sineSign * sineEntry.lo;
    const Extended cHi = cosineSign * cosineEntry.hi, cLo = cosineSign * cosineEntry.lo;

    constexpr Extended c2 = -0.5L, c4 = 1.0L / 24.0L, c6 = -1.0L / 720.0L, c8 = 1.0L / 40320.0L;
    constexpr Extended s3 = -1.0L / 6.0L, s5 = 1.0L / 120.0L, s7 = -1.0L / 5040.0L, s9 = 1.0L / 362880.0L;
    const Extended z = rHi * rHi;
    const Extended z2 = z * z;
    const Extended cosineMinusOne = z * ((c2 + c4 * z) + z2 * (c6 + c8 * z));
    const Extended sineMinusR = rHi * z * ((s3 + s5 * z) + z2 * (s7 + s9 * z));
    const Extended small = (sHi * cosineMinusOne + cHi * sineMinusR) - sHi * rHi * rLo;

    const ExtendedPair product = TwoProduct(cHi, rHi);
    const Extended cross = cHi * rLo + cLo * rHi;
    const ExtendedPair b = TwoSum(sHi, product.hi);
    const Extended tail = ((((sLo + b.lo) + product.lo) + cross) + small);
    const ExtendedPair sum = FastTwoSum(b.hi, tail);
    const Extended error =
        0x1p-60L * (std::fabs(sHi) * z + std::fabs(rHi) * z) + 0x1p-118L + 0x1p-110L * std::fabs(sum.hi);
    if (!RoundingDecidedByAddition(sum.hi, sum.lo, error)) return false;
    result = sum.hi;
    return true;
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
    if (std::isinf(result)) {
        RaiseOverflow();
    } else if (std::fabs(result) < LDBL_MIN) {
        RaiseUnderflow();
    }
    return result;
}

// Whether a finite y is an integer, and whether an odd one.
inline bool IsInteger(Extended y) {
    const Extended absY = std::fabs(y);
    if (absY >= 0x1p63L) return true;
    if (absY >= 0x1p62L) return static_cast<Extended>(static_cast<std::int64_t>(y)) == y;
    return static_cast<Extended>(NearestInteger(y)) == y;
}
inline bool IsOddInteger(Extended y) {
    const Extended absY = std::fabs(y);
    if (absY >= 0x1p63L) return false;
    const std::int64_t n = absY >= 0x1p62L ? static_cast<std::int64_t>(y) : NearestInteger(y);
    return static_cast<Extended>(n) == y && (n & 1) != 0;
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
bool Atan(Extended x, Extended& result) {
    const Extended absX = std::fabs(x);
    if (!(absX > 0.0L && absX <= 0x1p1000L)) return false;
    // Below 2^-33 the cubic term x^3/3 lies below half the spacing of the
    // extended numbers under x (a quarter of it at a power of two), so
    // atan x rounds to x.
    if (absX < 0x1p-33L) {
        result = x;
        return true;
    }
    if (!FastAtanPositive(absX, result)) return false;
    if (x < 0.0L) result = -result;
    return true;
}
bool Sin(Extended x, Extended& result) {
    const Extended absX = std::fabs(x);
    if (!(absX > 0.0L && absX <= 0x1p10L)) return false;
    // Below 2^-33 the cubic term x^3/6 lies below half the spacing of the
    // extended numbers under x (a quarter of it at a power of two), so
    // sin x rounds to x.
    if (absX < 0x1p-33L) {
        result = x;
        return true;
    }
    return FastSinShifted(x, 0u, result);
}
bool Cos(Extended x, Extended& result) {
    const Extended absX = std::fabs(x);
    if (!(absX > 0.0L && absX <= 0x1p10L)) return false;
    // Below 2^-33, x^2/2 lies below a quarter of the spacing of the extended
    // numbers under 1, so cos x rounds to 1.
    if (absX < 0x1p-33L) {
        result = 1.0L;
        return true;
    }
    return FastSinShifted(absX, 128u, result);
}
bool Pow(Extended x, Extended y, Extended& result) {
    if (!IsPositiveNormal(x) || x == 1.0L || !std::isfinite(y) || y == 0.0L) return false;
    return FastPowPositive(x, y, result);
}
}  // namespace fast

namespace {

// ---------------------------------------------------------------------------
// Special values, then the fast path where there is one, then the correct path.
// ---------------------------------------------------------------------------
template <bool kFast>
Extended SinOf(Extended x) {
    if (std::isnan(x)) return x;
    if (std::isinf(x)) {
        RaiseInvalid();
        return kNaN;
    }
    if (x == 0.0L) return x;
    Extended result;
    if (kFast && fast::Sin(x, result)) return result;
    return QuadSin(x);
}

template <bool kFast>
Extended CosOf(Extended x) {
    if (std::isnan(x)) return x;
    if (std::isinf(x)) {
        RaiseInvalid();
        return kNaN;
    }
    if (x == 0.0L) return 1.0L;
    Extended result;
    if (kFast && fast::Cos(x, result)) return result;
    return QuadCos(x);
}

template <bool kFast>
Extended AtanOf(Extended x) {
    if (std::isnan(x)) return x;
    if (x == 0.0L) return x;
    Extended result;
    if (kFast && fast::Atan(x, result)) return result;
    return QuadAtan(x);
}

// The special values shared by ln and log2; true when they decide.
inline bool LogSpecial(Extended x, Extended& result) {
    if (std::isnan(x)) {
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
    if (std::isinf(x)) {
        result = x;
        return true;
    }
    if (x == 1.0L) {
        result = 0.0L;
        return true;
    }
    return false;
}

template <bool kFast>
Extended LnOf(Extended x) {
    Extended result;
    if (LogSpecial(x, result)) return result;
    if (kFast && fast::Ln(x, result)) return result;
    return QuadLn(x);
}

template <bool kFast>
Extended Log2Of(Extended x) {
    Extended result;
    if (LogSpecial(x, result)) return result;
    if (kFast && fast::Log2(x, result)) return result;
    return QuadLog2(x);
}

template <bool kFast>
Extended PowOf(Extended x, Extended y) {
    if (y == 0.0L) return 1.0L;
    if (x == 1.0L) return 1.0L;
    if (std::isnan(x)) return x;
    if (std::isnan(y)) return y;
    if (std::isinf(y)) {
        const Extended absX = std::fabs(x);
        if (absX == 1.0L) return 1.0L;
        return ((absX < 1.0L) == (y < 0.0L)) ? kInfinity : 0.0L;
    }
    if (x > 0.0L && !std::isinf(x)) {
        Extended result;
        if (kFast && fast::Pow(x, y, result)) return result;
        return QuadPowPositive(x, y);
    }
    const bool odd = IsOddInteger(y);
    if (x == 0.0L) {
        if (y < 0.0L) {
            RaiseDivideByZero();
            return odd ? std::copysign(kInfinity, x) : kInfinity;
        }
        return odd ? x : 0.0L;
    }
    if (std::isinf(x)) {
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
    if (!(kFast && fast::Pow(base, y, result))) result = QuadPowPositive(base, y);
    return negate ? -result : result;
}

}  // namespace

Extended Sin(Extended x) { return SinOf<true>(x); }
Extended Cos(Extended x) { return CosOf<true>(x); }
Extended Atan(Extended x) { return AtanOf<true>(x); }
Extended Ln(Extended x) { return LnOf<true>(x); }
Extended Log2(Extended x) { return Log2Of<true>(x); }
Extended Pow(Extended x, Extended y) { return PowOf<true>(x, y); }

namespace reference {
Extended Sin(Extended x) { return SinOf<false>(x); }
Extended Cos(Extended x) { return CosOf<false>(x); }
Extended Atan(Extended x) { return AtanOf<false>(x); }
Extended Ln(Extended x) { return LnOf<false>(x); }
Extended Log2(Extended x) { return Log2Of<false>(x); }
Extended Pow(Extended x, Extended y) { return PowOf<false>(x, y); }
}  // namespace reference

}  // namespace zentrik::exact
