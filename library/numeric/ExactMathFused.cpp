#include "ExactMathFused.h"

#if defined(ZENTRIK_FUSED_PATHS)

#include <cmath>
#include <cstdint>
#include <cstring>

#include "SineRows.h"

namespace zentrik::exact::fused_paths {
namespace {

// The fused multiply-add as the processor's instruction: these functions
// are compiled for processors that have it.
#define ZENTRIK_FUSED [[gnu::target("fma")]]

// ---------------------------------------------------------------------------
// The arctangent of x in [2^-33, 2^1000].
//
// u = 2^-53. The caller passes x = xh + xl exactly. For xh <= 1, y = x and
// yh + yl = xh + xl (|yl| <= u yh); for xh > 1, y = 1/x: yh = 1/xh rounded,
// whose remainder 1 - xh yh is a double, so the first fused multiply-add
// gives it exactly; rho = (1 - xh yh) - xl yh rounded (|rho| <= 2^-52),
// yl = rho yh rounded, and 1/x = yh / (1 - rho') = yh (1 + rho' + rho'^2 /
// (1 - rho')) gives |yh + yl - 1/x| < 2^-102 y. Then atan x = pi/2 - atan y.
//
// The point c = i/64 nearest to yh (i = 0 .. 64) comes from yh + 1.5 2^46,
// which rounds yh to a multiple of 2^-6 and holds i in its last bits. As in
// the extended path, th = yh - c is exact (Sterbenz's lemma, c/2 <= yh <=
// 2c for i >= 1; c = 0 for i = 0), |th| <= 2^-7, and t = y - c = th + tl
// with tl = yl, |tl| <= 2^-52 y. With the Taylor coefficients a_k of atan at
// c (|a_k| <= 1/k, truncation after a11 below |t|^12 / 12 (1 + 2^-6)):
//   atan y = A + a1 t + a2 t^2 + a3 t^3 + sum_(k>=4) a_k t^k,
// A, a1, a2 and a3 held as pairs of doubles (hi + lo within 2^-106 of the
// value), a4 .. a11 as doubles, all computed in 300-bit arithmetic. Each of
// the first three terms as a pair, its head rounded and the head's error
// exactly by a fused multiply-add:
//   - a1 t = p1 + p1Lo: p1 = a1h th; a1h tl + a1l th rounded (below 2^-52 y
//     + 2^-60, error below 2^-104 y + 2^-112).
//   - a2 t^2 = p2 + p2Lo: t^2 = s + sLo, s = th^2 rounded, sLo its error plus
//     2 th tl (below 2^-58 y); p2 = a2h s; a2h sLo + a2l s below 2^-67.
//   - a3 t^3 = p3 + p3Lo: t^3 = t3 + t3Lo, t3 = th s rounded, t3Lo its error
//     plus th (s's error) + 3 s tl; p3 = a3h t3; a3h t3Lo + a3l t3 below
//     2^-72.
//   - the rest, R = t^4 (a4 + a5 t + ... + a11 t^7) by Estrin's scheme with
//     fused multiply-adds from td = th + tl rounded: |R| <= B4 = 0.2516 t^4,
//     its error below 12 u B4 (td's rounding, k u on the kth term; t^4; two
//     levels of the scheme; the product).
//   - A + p1 + p2 + p3 = h + e0 + e1 + e2 by three fast two-sums: |A| >=
//     atan(1/64) > 2^-7 >= |p1| for i >= 1, and |A + p1| > 2^-7.1 > |p2| +
//     |p3|; for i = 0, A, a2 and a1l are 0 and a1h is 1, so h0 = th and |th|
//     > |p3|; for the complement pi/2 - atan c >= pi/4.
//   - the tail: A's low part, the two-sums' errors, the low parts of the
//     products and R summed in double (below 4 u |h| + |R| + 2^-50 |h|; its
//     roundings below 2 u |R| + 2^-104 |h|).
// Error of h + tail: below 14 u B4, plus the pairs, the products' tails, the
// summation and the rest of y, below 2^-101 |h|, plus the truncation, below
// t^12 / 11.8. Bound used: 2^-50 |td|^4 + |td|^12 / 8 + 2^-100 |h|, whose
// room holds the roundings of tail +- error (below u (|tail| + error)). The
// caller's test (Ziv's) adds tail +- error to h in extended arithmetic, each
// sum rounded once: where both round alike, so does every value between
// them.
// ---------------------------------------------------------------------------
struct AtanPoint {
    double atanHi, atanLo;              // atan c
    double complementHi, complementLo;  // pi/2 - atan c
    double a1Hi, a1Lo;                  // 1 / (1 + c^2)
    double a2Hi, a2Lo;
    double a3Hi, a3Lo;
    double a[8];  // a4 .. a11
};

// c = i/64, i = 0 .. 64.
// clang-format off
constexpr AtanPoint kAtanPoints[65] = {
    {0.0, 0.0, 0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54, 0x1p+0, 0.0, 0.0, 0.0, -0x1.5555555555555p-2, -0x1.5555555555555p-56,
     {0.0, 0x1.999999999999ap-3, 0.0, -0x1.2492492492492p-3, 0.0, 0x1.c71c71c71c71cp-4, 0.0, -0x1.745d1745d1746p-4}},
    {0x1.fff555bbb729bp-7, -0x1.220c39d4dff5p-61, 0x1.8e1fca98cb633p+0, 0x1.1299ee93be016p-56, 0x1.ffe001ffe002p-1, -0x1.ffe001ffe002p-61, -0x1.ffc005ff800ap-7, 0x1.7fe401ffdc028p-64, -0x1.54d56953003cp-2, 0x1.5fe1ad2a77aeap-56,
     {0x1.ff601bfc406dfp-7, 0x1.981a09849cb13p-3, -0x1.fed5a944d7f05p-7, -0x1.229338e29faefp-3, 0x1.fe20c5ca6b2a1p-7, 0x1.c21fe079cb142p-4, -0x1.fd418fd78c5a3p-7, -0x1.6e62c46ec9d2dp-4}},
    {0x1.ffd55bba97625p-6, -0x1.5ec431444912cp-60, 0x1.8a205fd55874p+0, -0x1.30228c09a91b4p-54, 0x1.ff801ff801ff8p-1, 0x1.ff801ff801ff8p-61, -0x1.ff005fe009fdp-6, -0x1.bf8023f602bf4p-63, -0x1.535694c03beap-2, -0x1.e4b5884584ce9p-56,
     {0x1.fd81bf106dd29p-6, 0x1.93a0945cb009fp-3, -0x1.fb5a9137ef3f6p-6, -0x1.1ca138b1f15e5p-3, 0x1.f88c52a3243fcp-6, 0x1.b3531eb58605ap-4, -0x1.f518e2cc41b0ap-6, -0x1.5cb7623d6be95p-4}},
    {0x1.7fb818430da2ap-5, -0x1.86ef8f794f105p-63, 0x1.8621f4822a647p+0, -0x1.26d12837ecc05p-57, 0x1.fee0a1a513254p-1, -0x1.3c4e1414b45a9p-55, -0x1.7e516b6f5fb61p-5, -0x1.77b21cc04c91p-59, -0x1.50dba2b652209p-2, 0x1.c663d97253316p-56,
     {0x1.7bce9d05eab95p-5, 0x1.8c3cce1b89dc7p-3, -0x1.7833cbf47e098p-5, -0x1.12dd7e8827ec8p-3, 0x1.73868acdf7c56p-5, 0x1.9b2f347db0a29p-4, -0x1.6dcdd5b82ad47p-5, -0x1.4021c6d72439p-4}},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60, 0x1.82250768ac529p+0, -0x1.e78c96d05afcbp-58, 0x1.fe01fe01fe02p-1, -0x1.fe01fe01fe02p-57, -0x1.fc05f809f40dfp-5, -0x1.1ec15e819e41ep-65, -0x1.4d69303ba878bp-2, -0x1.88164ca46bd7ep-56,
     {0x1.f61bc46d4b167p-5, 0x1.82084cab634dp-3, -0x1.eda84feb05beap-5, -0x1.057e3669247d6p-3, 0x1.e2c2b10d370ecp-5, 0x1.7a77ef4ff3f8fp-4, -0x1.d5879be0af0e6p-5, -0x1.19e08bda4081ap-4}},
    {0x1.3f59f0e7c559dp-4, 0x1.ac4ce285df847p-58, 0x1.7e2a1635c67bep+0, 0x1.bf9d9508e7c82p-54, 0x1.fce4da6ab93e9p-1, -0x1.be46b18a97736p-57, -0x1.3c2114d22b635p-4, 0x1.2033c6950679fp-59, -0x1.49059c4d74033p-2, 0x1.7dd7cd7e376aap-58,
     {0x1.36662c0896a7cp-4, 0x1.75261a13a97a2p-3, -0x1.2e4315fdd1509p-4, -0x1.e99996e52db32p-4, 0x1.23da4b0a71e9fp-4, 0x1.52335e3bc8178p-4, -0x1.175631ce245f4p-4, -0x1.d72fb46be5f42p-5}},
    {0x1.7ee182602f10fp-4, -0x1.cfb654c0c3d98p-58, 0x1.7a319d1e3fe07p+0, 0x1.775dc87d51fep-54, 0x1.fb8a096acfaccp-1, -0x1.2962e18495af3p-55, -0x1.7956846635c89p-4, 0x1.ac468a6bfd498p-58, -0x1.43b8f2037b997p-2, -0x1.2ad53e2f12373p-56,
     {0x1.6f8857900c4eep-4, 0x1.65c1f4409ba0ep-3, -0x1.61b651d176e0cp-4, -0x1.c24738ad65152p-4, 0x1.5033f7bc246c1p-4, 0x1.239e96db30b46p-4, -0x1.3b66af01bca6p-4, -0x1.6e739fc46cb43p-5}},
    {0x1.be39ebe6f07c3p-4, 0x1.f7b8f29a05987p-58, 0x1.763c1685d3c9cp+0, 0x1.d736a03d2b373p-57, 0x1.f9f2893bb9192p-1, 0x1.8260b7cd1bdabp-56, -0x1.b578772759741p-4, 0x1.2f93fa6767247p-58, -0x1.3d8ccd45bbe91p-2, 0x1.648392edc0762p-57,
     {0x1.a61404fa31d26p-4, 0x1.540f60668fd66p-3, -0x1.9092dcb2f6e8fp-4, -0x1.95d668d902073p-4, 0x1.75a3e99c53d16p-4, 0x1.e040c8f475e61p-5, -0x1.56183e072a50fp-4, -0x1.fbacb3afac892p-6}},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59, 0x1.7249faa996a21p+0, 0x1.a8cc1e7480c68p-54, 0x1.f81f81f81f82p-1, -0x1.f81f81f81f82p-55, -0x1.f05e09d0dc11bp-4, -0x1.5a1991d821725p-60, -0x1.368c3aa76e1d7p-2, -0x1.72d4cc796f8cdp-57,
     {0x1.d9b16b391c2e3p-4, 0x1.4048994488c86p-3, -0x1.ba55da98401c8p-4, -0x1.652e4e5127e64p-4, 0x1.93943442e53aep-4, 0x1.7275386286f75p-5, -0x1.66ee6cd9fe96fp-4, -0x1.1398adddc4296p-6}},
    {0x1.1e1fafb043727p-3, -0x1.b485914dacf8cp-59, 0x1.6e5bbf4e3a633p+0, 0x1.a8068fbbb3283p-54, 0x1.f612438a14f5ep-1, 0x1.98e9e001f6124p-56, -0x1.14f0459d3fb7cp-3, 0x1.31efa4cc99cb2p-58, -0x1.2ec3931219b34p-2, -0x1.186976e004611p-57,
     {0x1.0509268736312p-3, 0x1.2aad607eca5ecp-3, -0x1.de969e19fe31cp-4, -0x1.31455db6b9127p-4, 0x1.a9a62f53dd9eep-4, 0x1.00f5ba8e4edep-5, -0x1.6dce8d02714ffp-4, -0x1.6bae70ffa1096p-9}},
    {0x1.3d6eee8c6626cp-3, 0x1.61a3b0ce9281bp-57, 0x1.6a71d772b60cbp+0, -0x1.11d212e88c8fdp-54, 0x1.f3cc435b0713cp-1, 0x1.1d0a7e69ea094p-55, -0x1.30eddb7d169fp-3, 0x1.b3394ae999b97p-57, -0x1.264053fd62b3cp-2, 0x1.3e339c0736df9p-56,
     {0x1.1b795e8e57ee3p-3, 0x1.1381bbe93b8e5p-3, -0x1.fd07f394e1bf7p-4, -0x1.f634c37bb5315p-5, 0x1.b7b30e501e57bp-4, 0x1.1dae120503792p-6, -0x1.6afc07ec85d9bp-4, 0x1.5cf7fdd8fb793p-7}},
    {0x1.5c9811e3ec26ap-3, -0x1.054ab2c010f3dp-58, 0x1.668cb307c54cbp+0, 0x1.55b872ea367d6p-57, 0x1.f14f19cce28ebp-1, -0x1.b7c252708cd6ep-55, -0x1.4c16f42678d07p-3, 0x1.f55bac1560017p-58, -0x1.1d10f4fccc153p-2, 0x1.295881bcc361dp-58,
     {0x1.300cd74979f8cp-3, 0x1.f6194fbe70208p-4, -0x1.0abc54b1c266fp-3, -0x1.875b23b74e858p-5, 0x1.bdca692e46f11p-4, 0x1.f0b179de94aefp-9, -0x1.5f1053244a013p-4, 0x1.78e5c8fc752dcp-6}},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58, 0x1.62acbeaca61b8p+0, 0x1.c6ac9f134fa91p-60, 0x1.ee9c7f8458e02p-1, -0x1.163807ba71fe1p-57, -0x1.665c226d69eebp-3, -0x1.72a33fdb5eea8p-58, -0x1.1344bb737e8f3p-2, -0x1.57b7062badf41p-56,
     {0x1.42aca8b929b0bp-3, 0x1.c32d8f683981cp-4, -0x1.13e9ad22d5eccp-3, -0x1.17f3ed35c8c33p-5, 0x1.bc2ee2a73307ep-4, -0x1.2ee042bddc834p-7, -0x1.4aef3c93c1534p-4, 0x1.15d2688d29055p-5}},
    {0x1.9a6a8e96c8626p-3, 0x1.cf601e7b4348ep-59, 0x1.5ed2637169c54p+0, -0x1.f4189dc29459ep-54, 0x1.ebb64a8c932d7p-1, 0x1.0538d79aae302p-61, -0x1.7faf6f88295fep-3, -0x1.87a81932909e9p-57, -0x1.08eb8d3f5a07bp-2, -0x1.20a05fb7d6aaap-57,
     {0x1.53479d6814372p-3, 0x1.8ed239c562d77p-4, -0x1.1a0ec2cdd89fdp-3, -0x1.53bd4fec9df82p-6, 0x1.b3512d9d3f0f6p-4, -0x1.5e1ab4534ccf5p-6, -0x1.2fb8741e17632p-4, 0x1.60ffb5852da34p-5}},
    {0x1.b90d7529260a2p-3, 0x1.17b10d2e0e5abp-61, 0x1.5afe069f1e104p+0, 0x1.8330116e9a3b9p-58, 0x1.e89e6b5ccf172p-1, 0x1.20357153be26ap-55, -0x1.980467f79bfd6p-3, -0x1.799eef5d60955p-63, -0x1.fc2b8650d32f4p-3, -0x1.b59de4d01b49ep-57,
     {0x1.61d22d625e475p-3, 0x1.599799e54f3p-4, -0x1.1d3b0365c2b85p-3, -0x1.f6cc90afb6b97p-8, 0x1.a3c9c28035c12p-4, -0x1.08f0d8331488ap-5, -0x1.0eb751c5fcd04p-4, 0x1.9c610d0ffeb12p-5}},
    {0x1.d77d5df205736p-3, 0x1.c648d1534597ep-57, 0x1.5730098602231p+0, 0x1.e1994906dd0d7p-54, 0x1.e556e9c86d7c6p-1, -0x1.30c2534c9abfdp-55, -0x1.af50242f10c89p-3, -0x1.11261f8576d95p-59, -0x1.e5a7f7b1596d9p-3, 0x1.74baa78f7ae18p-58,
     {0x1.6e466171949b1p-3, 0x1.2409fa3d6f244p-4, -0x1.1d8980dceacbfp-3, 0x1.3c3b6dc71508p-8, 0x1.8e519f78687abp-4, -0x1.57cac6b1251ecp-5, -0x1.d2a3bb4170164p-5, 0x1.c7229d1077ff9p-5}},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57, 0x1.5368c951e9cfdp+0, -0x1.96f47948a99f1p-54, 0x1.e1e1e1e1e1e1ep-1, 0x1.e1e1e1e1e1e1ep-57, -0x1.c5894d10d4986p-3, 0x1.f00e2c4a6886ap-58, -0x1.ce6de0253d27ep-3, -0x1.5d7643c5fce89p-57,
     {0x1.78a3a08d88b02p-3, 0x1.dd5f26a622b44p-5, -0x1.1b1faecd7c4ep-3, 0x1.0fc3e1fc8b549p-6, 0x1.73ba725728acfp-4, -0x1.9a753eeba051fp-5, -0x1.81f0251c71d2ap-5, 0x1.e12e8a40eddc5p-5}},
    {0x1.09dc597d86362p-2, 0x1.62e47390cb865p-56, 0x1.4fa89ee4e144p+0, -0x1.3e56b9b2ed212p-54, 0x1.de4180d8b5ae6p-1, 0x1.1929823f66cfp-56, -0x1.daa81c655a596p-3, 0x1.66d0d6a90480bp-57, -0x1.b69e91974fd6cp-3, -0x1.8e199ec28723fp-57,
     {0x1.80ee69dcd2641p-3, 0x1.740d764b143bep-5, -0x1.162bf4b6b733p-3, 0x1.c21477a20d203p-6, 0x1.54e68a0d6b625p-4, -0x1.d03cd7b6e81adp-5, -0x1.2e2871a0cf67ep-5, 0x1.eb1bc1fee7544p-5}},
    {0x1.18bf5a30bf178p-2, 0x1.30ca4748b1bf9p-57, 0x1.4befdeb8130bap+0, 0x1.e89234905f11p-55, 0x1.da7801da7801ep-1, -0x1.61ff8961ff896p-55, -0x1.eea659814cb11p-3, -0x1.f984534cb01cap-58, -0x1.9e5aef76f9fa1p-3, 0x1.88b7aa3ee6a86p-57,
     {0x1.872ffdf090624p-3, 0x1.0d08b83fe02bcp-5, -0x1.0ee4231b98637p-3, 0x1.320e65b309f28p-5, 0x1.32c0e755cbc43p-4, -0x1.f8dca5dea1ddbp-5, -0x1.b3f437b8c43d8p-6, 0x1.e6159543de1c2p-5}},
    {0x1.278372057ef46p-2, -0x1.077cdd36dfc81p-56, 0x1.483ed8c2e3147p+0, -0x1.477ccb02049b2p-55, 0x1.d687aafdfd5bap-1, -0x1.82e68e19d8d3dp-56, -0x1.00bfa92db6fdbp-2, 0x1.854cdc0af523fp-56, -0x1.85c325b640da2p-3, 0x1.d5bdd5e6f23d6p-58,
     {0x1.8b75fa1da32d2p-3, 0x1.524adee810d6p-6, -0x1.0583d95a69deap-3, 0x1.7a3792b4d3decp-5, 0x1.0e35ba3290dfep-4, -0x1.0a3b219e12287p-4, -0x1.0fa90078835p-6, 0x1.d3be5c79cb03fp-5}},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57, 0x1.4495d86823225p+0, 0x1.4d29adbab2a62p-54, 0x1.d272ca3fc5b1ap-1, 0x1.ae01d272ca3fcp-55, -0x1.0997e8aec9d8ep-2, 0x1.4aeda72595f36p-56, -0x1.6cf6666d5c0ffp-3, 0x1.10e2a3ca66cc1p-59,
     {0x1.8dd1e8f2617b5p-3, 0x1.2483b33966883p-7, -0x1.f495d2b05b16bp-4, 0x1.b9096074fdeafp-5, 0x1.d05719c4605c9p-5, -0x1.11c35280318fdp-4, -0x1.ceb9120a724bep-8, 0x1.b60f6fd14274cp-5}},
    {0x1.44aa436c2af0ap-2, -0x1.5d5e43c55b3bap-56, 0x1.40f5246938156p+0, -0x1.1c8c17bac6e15p-55, 0x1.ce3bb295c0773p-1, -0x1.26fd591851b41p-55, -0x1.11db08221a582p-2, 0x1.e9654a9f31d11p-56, -0x1.5412aeb9ef661p-3, 0x1.73faf5e60433cp-58,
     {0x1.8e58cacc06b3ap-3, -0x1.25ff7cfe3f01ep-9, -0x1.daf789dae4b1cp-4, 0x1.ee3fb8e4e3e16p-5, 0x1.82fa9c2c60fedp-5, -0x1.136c4e13555d9p-4, 0x1.c74f3de9d1831p-10, 0x1.8f389fc48ae58p-5}},
    {0x1.530ad9951cd4ap-2, -0x1.2566480884082p-57, 0x1.3d5cfedefb9c6p+0, -0x1.81e1a79b537d2p-55, 0x1.c9e4b91ff8d87p-1, -0x1.723ff1b0da37p-56, -0x1.1988d432f5908p-2, 0x1.d065ef8714cdap-56, -0x1.3b3493403e07cp-3, 0x1.b571d2717fbbp-57,
     {0x1.8d22997d0e938p-3, -0x1.a3464c2fe9cdep-7, -0x1.beb3fefb6f244p-4, 0x1.0ce5a39e67c0bp-4, 0x1.35eab93b4fb73p-5, -0x1.0fbaef4d86f78p-4, 0x1.3bfddd37ba6b1p-7, 0x1.61811650e994bp-5}},
    {0x1.614840309cfe2p-2, -0x1.a725715711fp-56, 0x1.39cda5381b92p+0, -0x1.ef5101e3d70e5p-56, 0x1.c570327afd9ebp-1, 0x1.3c2abb32c1d72p-57, -0x1.20a1c06000419p-2, -0x1.b5fe7f51a3a28p-56, -0x1.22771486ad2c8p-3, -0x1.99ab5f84a7eaep-59,
     {0x1.8a49c9d027817p-3, -0x1.73831eaabcb23p-6, -0x1.a051d8c46fbcep-4, 0x1.1de669132e9ccp-4, 0x1.d5269d48d5d65p-6, -0x1.074bb712354a4p-4, 0x1.0ef6551a55039p-6, 0x1.2f2b2da3dab83p-5}},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56, 0x1.3647503caf55cp+0, 0x1.17e21d9a42c9ap-55, 0x1.c0e070381c0ep-1, 0x1.c0e070381c0ep-55, -0x1.2726dd135c174p-2, -0x1.d352de0951cf8p-61, -0x1.09f37b38cc8cfp-3, -0x1.9db81ae75327fp-57,
     {0x1.85eacd7da413cp-3, -0x1.04d6980fcc815p-5, -0x1.8054c1df326f9p-4, 0x1.2a47e082bda6p-4, 0x1.446397091d5a4p-6, -0x1.f5961e072e48cp-5, 0x1.6e2448b00bbfdp-6, 0x1.f4b8bee96ffadp-6}},
    {0x1.7d5604b63b3f7p-2, 0x1.69c885c2b249ap-56, 0x1.32ca3416b401ap+0, 0x1.bff041c0992ep-54, 0x1.bc37be7ec7a8dp-1, -0x1.f12462b0e2727p-57, -0x1.2d19ccfbdd7fap-2, 0x1.d0b115e00c582p-56, -0x1.e382786f8309bp-4, 0x1.d64e9fa6c56a7p-58,
     {0x1.802397e6de8dep-3, -0x1.49cf94f6d8017p-5, -0x1.5f3b3de917e27p-4, 0x1.324208e455cc2p-4, 0x1.77470b9fc88fep-7, -0x1.d5dbdc6b10536p-5, 0x1.bb070147d2bd5p-6, 0x1.8a14069b8820ep-6}},
    {0x1.8b24d394a1b25p-2, 0x1.b6d0ba3748fa8p-56, 0x1.2f56805f1a64fp+0, -0x1.4d472d7231f8dp-56, 0x1.b77861d9cdc98p-1, -0x1.2e22c345bd7a8p-57, -0x1.327cb9d57b8f5p-2, -0x1.35343753cc4f1p-62, -0x1.b3ebc8761b154p-4, 0x1.abeec8c168fddp-58,
     {0x1.7913279f68c54p-3, -0x1.888285872d73cp-5, -0x1.3d7cd567be75p-4, 0x1.361c00a24fc71p-4, 0x1.e4b7a46aa98b6p-9, -0x1.b0d643bad3a76p-5, 0x1.f5beada74e507p-6, 0x1.21d654dfd55a7p-6}},
    {0x1.98cd5454d6b18p-2, 0x1.9e6c988fd0a77p-56, 0x1.2bec602f0d252p+0, 0x1.658e7a1aa32d2p-55, 0x1.b2a495323eb6ap-1, -0x1.7220270cc9678p-58, -0x1.375248cd58cc4p-2, 0x1.978a3da42aa4ep-57, -0x1.854a154d5f784p-4, -0x1.e9a15b33b3d0dp-58,
     {0x1.70d9167aa0c46p-3, -0x1.c0db0d0665a46p-5, -0x1.1b889b428e30dp-4, 0x1.3628d134448bp-4, -0x1.bbbc167619c9cp-9, -0x1.87ead53e1f653p-5, 0x1.0f7b2bdc4928dp-5, 0x1.7dbe3239e92c9p-7}},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56, 0x1.288bfa3512419p+0, 0x1.8e684e7a2281bp-56, 0x1.adbe87f94905ep-1, 0x1.adbe87f94905ep-61, -0x1.3b9d8eab54af9p-2, 0x1.5b97d54fd0941p-56, -0x1.57c09645a7f9ep-4, -0x1.e79f609320811p-58,
     {0x1.67953180938f2p-3, -0x1.f2d8bff0ea012p-5, -0x1.f388166c7250cp-5, 0x1.32c44c95ff694p-4, -0x1.3f3f025d7ff49p-7, -0x1.5c6d1b848e1d1p-5, 0x1.1be53ebc410dcp-5, 0x1.8dd96f500e877p-8}},
    {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca504p-56, 0x1.253570cda95fdp+0, 0x1.5db888d438feep-55, 0x1.a8c85c81a2254p-1, -0x1.3c1918d67728bp-55, -0x1.3f6203e8218ep-2, -0x1.2bf3252bd43efp-56, -0x1.2b6e8adb5f398p-4, 0x1.402876b74d451p-60,
     {0x1.5d6719d9e25fcp-3, -0x1.0f46a19cc29ap-4, -0x1.b1147c1a6975p-5, 0x1.2c5012c826e6bp-4, -0x1.f6a95cbc1b186p-7, -0x1.2f96d2de89811p-5, 0x1.20d7737cd042bp-5, 0x1.14c5f594583d9p-10}},
    {0x1.c0db4c94ec9fp-2, -0x1.cc1ce70934c34p-56, 0x1.21e8e21f07a9cp+0, 0x1.8d699cf392f14p-54, 0x1.a3c4268881898p-1, 0x1.f907fe5c3bd97p-55, -0x1.42a378d38076dp-2, -0x1.b83547e19d62dp-57, -0x1.006f45a36f1bdp-4, -0x1.1701eca398c09p-59,
     {0x1.526def7221a2ap-3, -0x1.220d267b0229ap-4, -0x1.7056dc74d0c66p-5, 0x1.2330d0ff472e2p-4, -0x1.4a5e99cb74216p-6, -0x1.02821992b9e1fp-5, 0x1.1f2a84fa0a7c8p-5, -0x1.b3fe8c8764f6ap-9}},
    {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56, 0x1.1ea6683792844p+0, 0x1.062c9883530e4p-55, 0x1.9eb3e9edacaccp-1, -0x1.942c587d23ca5p-55, -0x1.456609eaa285dp-2, 0x1.fe8e652cf85b4p-59, -0x1.adb4828319af3p-5, -0x1.07b4631b456bp-61,
     {0x1.46c805c4ee7c2p-3, -0x1.31d7ca73bc33fp-4, -0x1.31d98b8a731f5p-5, 0x1.17cbc798f7481p-4, -0x1.8ccf3f977e9cap-6, -0x1.ac4b236ea1578p-6, 0x1.17ca051196434p-5, -0x1.cd51c73883415p-8}},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56, 0x1.1b6e192ebbe44p+0, 0x1.b1b466a88828ep-54, 0x1.999999999999ap-1, -0x1.999999999999ap-55, -0x1.47ae147ae147bp-2, 0x1.eb851eb851eb8p-58, -0x1.5d867c3ece2a5p-5, -0x1.a485cd7b900afp-60,
     {0x1.3a92a30553261p-3, -0x1.3ec460ed80a18p-4, -0x1.ec21b514d88d8p-6, 0x1.0a849f929a833p-4, -0x1.c2f8b88dfb80cp-6, -0x1.56a498245bf09p-6, 0x1.0ba9908c71945p-5, -0x1.4a1a76eff2a3p-7}},
    {0x1.e77eb7f175a34p-2, 0x1.0e53dc1bf3435p-56, 0x1.18400747e568bp+0, 0x1.ad9ad85491df3p-55, 0x1.9477169044ba4p-1, -0x1.d53e292d5fbc1p-56, -0x1.49802ba91fd89p-2, 0x1.1963ec3c8c4f3p-56, -0x1.1074cf33546d5p-5, 0x1.bc296c71ad288p-59,
     {0x1.2de9c99222665p-3, -0x1.48f5afa031cb1p-4, -0x1.7ab74bc0c642p-6, 0x1.f7772876d0f75p-5, -0x1.ed628e431fc96p-6, -0x1.05668c64515ecp-6, 0x1.f776f5280c0c4p-6, -0x1.97d28cd3233e8p-7}},
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57, 0x1.151c4116f2812p+0, 0x1.4ed588e9b614bp-54, 0x1.8f4e2f2efd135p-1, -0x1.4c3c0d4218911p-56, -0x1.4ae10df24b2d1p-2, 0x1.13b1279d0ac37p-56, -0x1.8d31fd7365f3fp-6, -0x1.8bf3b62531dc5p-62,
     {0x1.20e80b7567664p-3, -0x1.5092724d80dddp-4, -0x1.100881b0516abp-6, 0x1.d797e4a356567p-5, -0x1.065f8e14758edp-5, -0x1.7338f73d2f6bbp-7, 0x1.d1d2295d62336p-6, -0x1.d0efba5dbee09p-7}},
    {0x1.0039c73c1a40cp-1, -0x1.b32c949c9d593p-55, 0x1.1202d1a635b12p+0, 0x1.f3f8ad7f946d1p-54, 0x1.8a209e931fcd3p-1, 0x1.cb8f08e68c94cp-57, -0x1.4bd59b35ad2d8p-2, -0x1.1ac1acaa606b4p-57, -0x1.000c36dc339efp-6, 0x1.c62e2aeaeaa73p-61,
     {0x1.13a667812ee2dp-3, -0x1.55c46b5955c9cp-4, -0x1.5906b0fd2b503p-7, 0x1.b615d577de2dap-5, -0x1.10f0aa34d31ecp-5, -0x1.d02cbefe48adp-8, 0x1.a8193add71bf1p-6, -0x1.f70acb1adaeaep-7}},
    {0x1.0657e94db30dp-1, -0x1.d5b495f6349e6p-56, 0x1.0ef3c09d694bp+0, 0x1.8fcf88aed2e8p-54, 0x1.84f00c2780614p-1, -0x1.fe7b0ff3d87fap-56, -0x1.4c62cb562c625p-2, 0x1.7b2c3a78e848cp-56, -0x1.e6495b3a4bcb7p-8, 0x1.4eb89e3f2b0a5p-62,
     {0x1.063c2f78c0dc4p-3, -0x1.58b78459eb443p-4, -0x1.41c831386e6b4p-8, 0x1.938d6944ff706p-5, -0x1.16d9966ad4037p-5, -0x1.a9b1a01fc736ap-9, 0x1.7bd993ed938c9p-6, -0x1.06093f9b3e121p-6}},
    {0x1.0c6145b5b43dap-1, 0x1.974fa13b5404fp-58, 0x1.0bef126968b2bp+0, 0x1.00ed691d90802p-54, 0x1.7fbe0b560d35cp-1, -0x1.4f066ae5a0887p-55, -0x1.4c8da57c2e1cbp-2, 0x1.3de0ee0a3774cp-56, 0x1.8b34161c69f3cp-12, 0x1.7b2e27b200371p-66,
     {0x1.f17ded351e8edp-4, -0x1.599900e77234cp-4, 0x1.006ef99f594eep-12, 0x1.708bf1a75a6ccp-5, -0x1.1896731a471d5p-5, 0x1.4cc7e59bf0521p-13, 0x1.4e739b06e1f19p-6, -0x1.091543297e5efp-6}},
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58, 0x1.08f4c864643c4p+0, -0x1.a5bfdbd9f2a2cp-55, 0x1.7a8c1b5b1ffa1p-1, 0x1.73e4a4e005ea3p-55, -0x1.4c5b37fead5b8p-2, 0x1.7958e55abc25ap-56, 0x1.fcb3101e4c97p-8, -0x1.ad968c5337fdap-62,
     {0x1.d6850f983ecf1p-4, -0x1.5896c532f49b6p-4, 0x1.432e2eaefcf7fp-8, 0x1.4d8efe1db38fp-5, -0x1.16a6a7c5c9defp-5, 0x1.9a7427b6fe5dp-9, 0x1.21176c5fd4aeep-6, -0x1.05c74b2b8733ap-6}},
    {0x1.1835a88be7c13p-1, 0x1.c621cec00c301p-55, 0x1.0604e0fe4ef0fp+0, -0x1.c8ae842ec057ap-54, 0x1.755ba737d49cap-1, -0x1.abaf3d4cb44c6p-55, -0x1.4bd090f73c4b3p-2, 0x1.e9ebfa9936e0bp-60, 0x1.e2e4f8920477fp-7, -0x1.889e30360e009p-63,
     {0x1.bbb1c53aaefap-4, -0x1.55deb13f5f619p-4, 0x1.2bf14e675741ep-7, 0x1.2b042a05e0ebfp-5, -0x1.11898bf95c5c1p-5, 0x1.73fafe421ee51p-8, 0x1.e987bb2451595p-7, -0x1.fa7a192146fcp-7}},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58, 0x1.031f57e54adbep+0, 0x1.338b4259c027p-54, 0x1.702e05c0b817p-1, 0x1.702e05c0b817p-56, -0x1.4af2b78215a76p-2, -0x1.81c2eab3a13d8p-58, 0x1.5d0b7e9e4a9dp-6, -0x1.aa02aebf91fc7p-60,
     {0x1.a1247ca629942p-4, -0x1.519e1100385b4p-4, 0x1.a759232616ed8p-7, 0x1.09494cda1223ap-5, -0x1.09bb9a5a5c251p-5, 0x1.ff915f489d8bap-8, 0x1.948ec86fd304p-7, -0x1.e1149706d612cp-7}},
    {0x1.23b71e2cc9e6ap-1, 0x1.c421c9f38224ep-57, 0x1.0044262dddde3p+0, 0x1.c3bc53e5aaf7ap-55, 0x1.6b0479c620595p-1, 0x1.867df07d7f0c2p-55, -0x1.49c6a5a920887p-2, -0x1.6454737bcc433p-56, 0x1.c20cfbb7e5931p-6, -0x1.d86f54db6bef2p-60,
     {0x1.86fa2451c4a5dp-4, -0x1.4c012120917dap-4, 0x1.0a1da6b9c3fadp-6, 0x1.d159f708543e5p-6, -0x1.ff6856d929bcep-6, 0x1.38ac0d0361a66p-7, 0x1.4484f04991a4bp-7, -0x1.c162bffa65014p-7}},
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56, 0x1.fae684f57ccp-1, -0x1.46479c173e7afp-55, 0x1.65e032538713cp-1, -0x1.0139242c09163p-57, -0x1.485142f6d4575p-2, -0x1.563414568af3fp-60, 0x1.104979386fd1dp-5, -0x1.a756a230a452fp-59,
     {0x1.6d4c43fc6c18p-4, -0x1.4532a7ca4cfdp-4, 0x1.3991d90eb1d3p-6, 0x1.92de946163051p-6, -0x1.e7c762de874ffp-6, 0x1.65806fc0c1cb2p-7, 0x1.f4ac3b1bed19fp-8, -0x1.9d3bc247759c4p-7}},
    {0x1.2ee628406cbcap-1, 0x1.c5d5e9ff0cf8dp-55, 0x1.f559424818e66p-1, 0x1.bbbb718dfa201p-57, 0x1.60c24b0350d38p-1, 0x1.1ffe9f3db4fcbp-55, -0x1.46975fac420bdp-2, 0x1.e6994850528ap-56, 0x1.3c5fad098b4eep-5, 0x1.53c41aa6a6874p-60,
     {0x1.54311d57c5b53p-4, -0x1.3d5ba071017ep-4, 0x1.625b9f11b08a7p-6, 0x1.57857e25bbc6fp-6, -0x1.cd64d7384981fp-6, 0x1.873d73da3b8d5p-7, 0x1.6d43573946a29p-8, -0x1.76427ae900fe5p-7}},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55, 0x1.efe068bba2275p-1, 0x1.24a3b2e61a70bp-55, 0x1.5babcc647fa91p-1, 0x1.4339b8056eaf3p-55, -0x1.449db094286dp-2, 0x1.5e178512b1c7bp-56, 0x1.655caac4cf102p-5, -0x1.7a1e461e8206ap-61,
     {0x1.3bbbd2933dd9cp-4, -0x1.34a2f9636afc9p-4, 0x1.84d71a2400f6fp-6, 0x1.1f9acfcc53cabp-6, -0x1.b0ff09ec31ef1p-6, 0x1.9eee3b1615b05p-7, 0x1.e70ef159fe3fp-9, -0x1.4de1f6d3fe18cp-7}},
    {0x1.39c391cd4171ap-1, -0x1.2304331d8bf46p-55, 0x1.ea7bd8bb44317p-1, -0x1.506e0cffd1159p-56, 0x1.569dac6feb417p-1, 0x1.03ce50625e45p-55, -0x1.4268cb6bde98p-2, -0x1.e8f76e8258561p-57, 0x1.8b56386705749p-5, 0x1.18e14e6172281p-59,
     {0x1.23fc9171a8768p-4, -0x1.2b2d61b8904fdp-4, 0x1.a1677ca70ce88p-6, 0x1.d6a8162963581p-7, -0x1.9341232c353bbp-6, 0x1.ada7ad7354ecp-7, 0x1.0f7ba54d41c16p-9, -0x1.254cb3d23e4cap-7}},
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644fp-56, 0x1.e52b6efe9c33cp-1, 0x1.3e486c1959596p-55, 0x1.5198cf0ab6f99p-1, 0x1.1b8755e1ffabap-56, -0x1.3ffd23da059f4p-2, 0x1.bba8e77eee53dp-58, 0x1.ae63f4c5d36dcp-5, -0x1.e6e4e2a3994d6p-59,
     {0x1.0d00c1b178adap-4, -0x1.211d261093929p-4, 0x1.b874b30c5dd59p-6, 0x1.75a50b0b899edp-7, -0x1.74c2b9c404912p-6, 0x1.b4803d3249a4dp-7, 0x1.4e5e3e11efa33p-11, -0x1.fafc209ce4eeap-8}},
    {0x1.445065b795b56p-1, -0x1.f76d0163f79c8p-56, 0x1.dfef04d0efedbp-1, -0x1.9f0971d6f161cp-56, 0x1.4c9e0693e0015p-1, -0x1.b0fcb60fff59bp-56, -0x1.3d5f08ea521a8p-2, 0x1.61573b5bcc402p-58, 0x1.ce9f01d4b9b62p-5, 0x1.81226f2c93cfbp-59,
     {0x1.eda66b5db8847p-5, -0x1.16921a92559e3p-4, 0x1.ca69513b2a17dp-6, 0x1.1c4bb355982b3p-7, -0x1.5607f65bec936p-6, 0x1.b48924e349f67p-7, -0x1.35b505c3aa961p-11, -0x1.ae7ac2a0e90dap-8}},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56, 0x1.dac670561bb4fp-1, 0x1.a2b7f222f65e2p-55, 0x1.47ae147ae147bp-1, -0x1.eb851eb851eb8p-57, -0x1.3a92a30553261p-2, -0x1.f06f694467382p-56, 0x1.ec21b514d88d8p-5, 0x1.cd061f45873a6p-60,
     {0x1.c2f8b88dfb80cp-5, -0x1.0ba9908c71945p-4, 0x1.d7b0c3d79f13fp-6, 0x1.95393357dfc67p-8, -0x1.378223aa97829p-6, 0x1.aec90a8b90dbp-7, -0x1.a9b62ef307e0dp-10, -0x1.664465569f4b2p-8}},
    {0x1.4e8de5bb6ec04p-1, 0x1.4a33dbeb3796cp-55, 0x1.d5b184cd16e2cp-1, 0x1.d521d4eea7d44p-56, 0x1.42c9a9dd8fdc1p-1, 0x1.192daaf80050bp-58, -0x1.379bf25adf97fp-2, -0x1.7401920cd3651p-56, 0x1.0383a724dbb01p-4, 0x1.c4e67eb93e538p-58,
     {0x1.9a04e646e65dfp-5, -0x1.007e562771c79p-4, 0x1.e0b5c37a45544p-6, 0x1.00fc754993092p-8, -0x1.1990937534c25p-6, 0x1.a437eae51732ap-7, -0x1.445369e08d5b8p-9, -0x1.23328a303b0c9p-8}},
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55, 0x1.d0b012cff5412p-1, -0x1.5f07ddbf9ebccp-56, 0x1.3df1682b78014p-1, -0x1.074bea43ff61p-56, -0x1.347ecdb5be2e4p-2, 0x1.848c88a0e9303p-56, 0x1.0fb5da3a11be4p-4, 0x1.d68f209dd0d69p-60,
     {0x1.72d371677817p-5, -0x1.ea517d4cdbd49p-5, 0x1.e5e106bc61b6fp-6, 0x1.ee0afd0517524p-10, -0x1.f90384f2ec799p-7, 0x1.95bc2a9aaa5bbp-7, -0x1.9db547a33f95fp-9, -0x1.cba7bc4797fa6p-9}},
    {0x1.587d81f732fbbp-1, -0x1.5e5c9d8c5a95p-56, 0x1.cbc1e89152a76p-1, -0x1.1c0cead74734ap-55, 0x1.3925e1cd28c98p-1, 0x1.c84431ffec6dap-55, -0x1.313ee1af2c622p-2, 0x1.a0e9bbc3f7ac8p-63, 0x1.1ab59c7f683c3p-4, 0x1.eaf1712c045p-58,
     {0x1.4d693a7039179p-5, -0x1.d37d6391400b3p-5, 0x1.e7982f2148a36p-6, 0x1.12956b6df63cap-14, -0x1.c1294fbd0f7eep-7, 0x1.8428a8b0b0a0ep-7, -0x1.e305809d0ab52p-9, -0x1.5cee59fcf2af6p-9}},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57, 0x1.c6e6d2171bf18p-1, 0x1.f4ba8d3373e1bp-55, 0x1.34679ace01346p-1, 0x1.e6b3804d19e6bp-55, -0x1.2ddfb03913da2p-2, -0x1.63ec89a19adbdp-56, 0x1.2491307b46905p-4, -0x1.e7be8d6f0307fp-59,
     {0x1.29c7e4b96b773p-5, -0x1.bca781f071f44p-5, 0x1.e63cec4b7b7c4p-6, -0x1.9529a125f35bp-10, -0x1.8bf43ed369b2bp-7, 0x1.703bac97185cdp-7, -0x1.0b2d44f8f2b6ep-8, -0x1.f4d84d0fe47e4p-10}},
    {0x1.6220d115d7b8ep-1, -0x1.2b785350ee8c1p-57, 0x1.c21e9972adea3p-1, -0x1.805d24c938dc2p-55, 0x1.2fb7098736048p-1, 0x1.7a7514df7c4fap-55, -0x1.2a64907603054p-2, 0x1.c41ebf564247cp-56, 0x1.2d56da0cac592p-4, 0x1.331384e757ddfp-60,
     {0x1.07ee31fa53ce5p-5, -0x1.a5f2821eb5271p-5, 0x1.e22c508df7f4fp-6, -0x1.83dca107b528fp-9, -0x1.59acc0a22f693p-7, 0x1.5a9e8b39536bap-7, -0x1.1ce5fbe408e44p-8, -0x1.47fc6616d01b7p-10}},
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56, 0x1.bd6906f6479aap-1, -0x1.13e7ba3e2ea15p-55, 0x1.2b14974aea886p-1, 0x1.68ffda9d6d16ap-55, -0x1.26d0aed65571ep-2, 0x1.cf972476fb5f2p-57, 0x1.3514c8be1339fp-4, 0x1.c8c0f3f722216p-58,
     {0x1.cfb0b300f8f9bp-6, -0x1.8f7ccf34b004fp-5, 0x1.dbbe51bd3bdep-6, -0x1.126379bf7dcebp-8, -0x1.2a84ea146e5b2p-7, 0x1.43e5e05f2718ep-7, -0x1.27b2a6e3d62b3p-8, -0x1.64f7f3c0c1933p-11}},
    {0x1.6b798920b3d99p-1, -0x1.a80386188c50ep-55, 0x1.b8c5e167d1c98p-1, -0x1.19bd9c274172p-58, 0x1.2680a10e5813ep-1, -0x1.f54972242a6bcp-55, -0x1.23270d725fa1cp-2, 0x1.572825c781b14p-56, 0x1.3bd904bf2f124p-4, 0x1.1ae9c6a14ed74p-60,
     {0x1.9300b53ea1533p-6, -0x1.7960d53a4e537p-5, 0x1.d345711f5f086p-6, -0x1.5776019baa1dap-8, -0x1.fd36ab2a2ca7ep-8, 0x1.2c923c7a02081p-7, -0x1.2c8debce66e52p-8, -0x1.99216d91de829p-13}},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56, 0x1.b434ee31013fdp-1, -0x1.0520d0701d877p-55, 0x1.21fb78121fb78p-1, 0x1.21fb78121fb78p-57, -0x1.1f6a8499e4889p-2, -0x1.0e9346d4e0249p-57, 0x1.41b15e5decb17p-4, 0x1.194f4ab3541e6p-58,
     {0x1.59bc940a374b5p-6, -0x1.63b54400d3c9ap-5, 0x1.c90e857717232p-6, -0x1.91f786bfa704ep-8, -0x1.abfbc643da6ddp-8, 0x1.15112a418ed31p-7, -0x1.2c6398bf559bfp-8, 0x1.bc33da0e1a7acp-13}},
    {0x1.748978fba8e0fp-1, 0x1.7b2a6165884a1p-59, 0x1.afb5f18cdcc22p-1, -0x1.e2eddfb3cd03cp-55, 0x1.1d856287ffb8ap-1, -0x1.58a1ffee27a9dp-57, -0x1.1b9dc3919524p-2, 0x1.04646551dc6bfp-57, 0x1.46ab5fd4fa866p-4, 0x1.f62a7c2febe43p-58,
     {0x1.23d13384eda2cp-6, -0x1.4e8d53cff324cp-5, 0x1.bd60a25b0d0adp-6, -0x1.c2bb4e063d1e6p-8, -0x1.61589dcb54dd5p-8, 0x1.fb7ce61077b85p-8, -0x1.280e12938fca6p-8, 0x1.1e5e31ad22ffcp-11}},
    {0x1.78f6bbd5d315ep-1, 0x1.406a08980374p-55, 0x1.ab48aeb2b28d2p-1, 0x1.e8b57b951019bp-56, 0x1.191e9c35424cap-1, -0x1.fa3c1f4be863fp-55, -0x1.17c35177d9a85p-2, -0x1.17b816a99d546p-56, 0x1.4ad44144fffaep-4, 0x1.538b3dccca2a3p-60,
     {0x1.e2516fb2b5523p-7, -0x1.39f90aa1cc641p-5, 0x1.b07d185304289p-6, -0x1.ea930756fd193p-8, -0x1.1d352e2a9a0dep-8, 0x1.cdcb1886fc912p-8, -0x1.2054c036bffbap-8, 0x1.ab36cae16ccfdp-11}},
    {0x1.7d528289fa093p-1, 0x1.560821e2f3aa9p-55, 0x1.a6ece7fe8b99dp-1, 0x1.bd7948ff2fac9p-56, 0x1.14c75711551bbp-1, -0x1.0c88e71970f2cp-55, -0x1.13dd8e4aa5095p-2, 0x1.6dd31b4b7ae12p-57, 0x1.4e38dead4c211p-4, 0x1.13fb0e392a31ep-58,
     {0x1.8355ff6b74576p-7, -0x1.260580de0faaap-5, 0x1.a29f8989371fp-6, -0x1.052612b085d9ap-7, -0x1.beccb2511c555p-9, 0x1.a186387b9d333p-8, -0x1.15eb475d0e624p-8, 0x1.0c9a96849f77p-10}},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56, 0x1.a2a25f172cfe4p-1, -0x1.d700509dad6cep-56, 0x1.107fbbe01108p-1, -0x1.107fbbe01108p-55, -0x1.0feeb40894fcdp-2, 0x1.6fbb9c155af9ap-56, 0x1.50e5afb9125f7p-4, 0x1.577622f3313bp-60,
     {0x1.2a7c2843ba55ap-7, -0x1.12bd24b4ae875p-5, 0x1.93fe0f3b1b1eep-6, -0x1.1156dd4c2083bp-7, -0x1.4f63b0c35aa9cp-9, 0x1.770d0e5d0462fp-8, -0x1.097172647f464p-8, 0x1.35f7b3aae063cp-10}},
    {0x1.85d69576cc2c5p-1, 0x1.6b66e7fc8b8c3p-57, 0x1.9e68d511b976bp-1, 0x1.d9eb0c63689ddp-55, 0x1.0c47eac74fadcp-1, -0x1.035f877bb1887p-55, -0x1.0bf8d7e8202a9p-2, 0x1.980481f4d2357p-56, 0x1.52e6c13725c73p-4, -0x1.4c3aff5b19dedp-60,
     {0x1.af1a37d9c2711p-8, -0x1.0027fb643d11fp-5, 0x1.84c96c756b7d7p-6, -0x1.1a3b66c3ca3aep-7, -0x1.d747013459246p-10, 0x1.4ea6f1e70d9a4p-8, -0x1.f6e735ded322cp-9, 0x1.536f0d7508309p-10}},
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55, 0x1.9a400a9306839p-1, -0x1.d6064eeff375dp-57, 0x1.081ffbdf80108p-1, 0x1.ffbdf801082p-57, -0x1.07fdeba010928p-2, 0x1.8d37f7bae0295p-60, 0x1.5447b0136e69fp-4, 0x1.0316a0dda278dp-58,
     {0x1.149fc55103947p-8, -0x1.dc97bfbe9a2eep-6, 0x1.752d4b08adda9p-6, -0x1.202e8b540d106p-7, -0x1.25de5859de3e9p-10, 0x1.2886c4afd9f21p-8, -0x1.d8d6f1ff313bcp-9, 0x1.66a66fcf52cp-10}},
    {0x1.8e17aa99cc05ep-1, -0x1.ec182ab042f61p-56, 0x1.9627bfeeb99d3p-1, -0x1.aa5e488aa6084p-56, 0x1.0407ffbefe001p-1, 0x1.01ffefbf80041p-59, -0x1.03ffbebd00209p-2, -0x1.3ff3cb9004112p-58, 0x1.5513a5aaf6d91p-4, 0x1.4a20dc0516ddbp-58,
     {0x1.0a27fc6ac4038p-9, -0x1.ba597ccd6032ap-6, 0x1.65508002bb974p-6, -0x1.23860d2d1068bp-7, -0x1.1277e666265bcp-11, 0x1.04cdc656b66eap-8, -0x1.b982755927a4fp-9, 0x1.7127aba454fc4p-10}},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55, 0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55, 0x1p-1, 0.0, -0x1p-2, 0.0, 0x1.5555555555555p-4, 0x1.5555555555555p-58,
     {0.0, -0x1.999999999999ap-6, 0x1.5555555555555p-6, -0x1.2492492492492p-7, 0.0, 0x1.c71c71c71c71cp-9, -0x1.999999999999ap-9, 0x1.745d1745d1746p-10}}
};
// clang-format on

// ---------------------------------------------------------------------------
// Sine and cosine of x, |x| in [2^-33, 2^10].
//
// u = 2^-53. The caller passes x = xh + xl exactly (|xl| <= 2^-43). N =
// xh 256/pi rounded to an integer (|N| < 2^17; the rounded product may
// name the neighbour of the nearest integer only within 2^-36 of a half),
// r = x - N pi/256 with pi/256 = P1 + P2 + P3 (36, 36 and 53 bits, within
// 2^-137): N P1 and N P2 are exact, xh - N P1 is exact (Sterbenz's lemma, or
// a difference below xh's own range for N = 1), b + be = xl - N P2 and
// rh + re = (xh - N P1) + b by two-sums, rl = (re + be) - N P3 rounded; so
// r = rh + rl within 2^-111.5 and |r| <= pi/512 (1 + 2^-35) < 2^-7.3. With
// theta = N pi/256 from a table of sin(m pi/256), m = 0 .. 128, as pairs of
// doubles (within 2^-106, computed in 400-bit arithmetic) and the quadrant of
// N, S = sin theta and C = cos theta as pairs:
//   sin x = S + C r + S (cos r - 1) + C (sin r - r)
// (cos x the same with theta a quarter turn further). As pairs, each head
// rounded and its error exactly by a fused multiply-add:
//   - C r = p1 + p1Lo: p1 = Ch rh; Ch rl + Cl rh rounded.
//   - -S r^2 / 2 = p2 + p2Lo: r^2 = s + sLo, s = rh^2 rounded, sLo its error
//     plus 2 rh rl; p2 = Sh (-s/2); the rest of the product rounded.
//   - -C r^3 / 6 = p3 + p3Lo: r^3 = t3 + t3Lo (t3 = rh s rounded, t3Lo its
//     error, rh sLo and rl s); v = -t3/6 as a pair from -1/6 as a pair; p3 =
//     Ch v; the rest of the products rounded.
//   - the rest of the series, S (r^4/24 - r^6/720 + r^8/40320) and
//     C (r^5/120 - r^7/5040 + r^9/362880), in double from rh and s
//     (truncation below 2^-95; error below 8 u of each, 2^-54 |S| s^2 and
//     2^-56 |rh| s^2, rl's share included).
//   - S + p1 + p2 + p3 = h + e0 + e1 + e2 by three fast two-sums: for m >= 1
//     |Sh| >= sin(pi/256) > 2^-6.4 > |p1| (<= 2^-7.3), and |h0| > 2^-7.4 >
//     |p2| + |p3|; for m = 0, S = 0, h0 = p1 and |p1| > |p3|.
//   - the tail: S's low part, the errors of the sums, the low parts of the
//     products and the rest, summed in double.
// Error of h + tail: the rest's error, below 2^-54 s^2 (|Sh| + |rh|); r's,
// below 2^-111.5 (times |C| <= 1); the tables' pairs, the products' tails
// and the summation, below 2^-102 |h| (|S| <= 2 |h| for m >= 1, as |S| >
// 2 |r|; |r| <= 1.01 |h| for m = 0). Bound used: 2^-53 s^2 (|Sh| + |rh|) +
// 2^-100 |h| + 2^-110, whose room holds the roundings of tail +- error.
// ---------------------------------------------------------------------------
constexpr double kInvPiBy256 = 0x1.45f306dc9c883p+6;
constexpr double kPiBy256P1 = 0x1.921fb5444p-7;
constexpr double kPiBy256P2 = 0x1.68c234c4cp-46;
constexpr double kPiBy256P3 = 0x1.98a2e03707345p-84;
constexpr double kMinusSixthHi = -0x1.5555555555555p-3;  // -1/6 as a pair
constexpr double kMinusSixthLo = -0x1.5555555555555p-57;

struct SinPoint {
    double hi, lo;
};
// sin(m pi/256), m = 0 .. 128.
// clang-format off
constexpr SinPoint kSinTable[129] = {
    {0.0, 0.0},
    {0x1.921d1fcdec784p-7, 0x1.9878ebe836d9dp-61},
    {0x1.92155f7a3667ep-6, -0x1.b1d63091a013p-64},
    {0x1.2d865759455cdp-5, 0x1.686f65ba93acp-61},
    {0x1.91f65f10dd814p-5, -0x1.912bd0d569a9p-61},
    {0x1.f656e79f820ep-5, -0x1.2e1ebe392bffep-61},
    {0x1.2d52092ce19f6p-4, -0x1.9a088a8bf6b2cp-59},
    {0x1.5f6d00a9aa419p-4, -0x1.f4022d03f6c9ap-59},
    {0x1.917a6bc29b42cp-4, -0x1.e2718d26ed688p-60},
    {0x1.c3785c79ec2d5p-4, -0x1.4f39df133fb21p-61},
    {0x1.f564e56a9730ep-4, 0x1.a2704729ae56dp-59},
    {0x1.139f0cedaf577p-3, -0x1.523434d1b3cfap-57},
    {0x1.2c8106e8e613ap-3, 0x1.13000a89a11ep-58},
    {0x1.45576b1293e5ap-3, -0x1.285a24119f7b1p-58},
    {0x1.5e214448b3fc6p-3, 0x1.531ff779ddac6p-57},
    {0x1.76dd9de50bf31p-3, 0x1.1d5eeec501b2fp-57},
    {0x1.8f8b83c69a60bp-3, -0x1.26d19b9ff8d82p-57},
    {0x1.a82a025b00451p-3, -0x1.87905ffd084adp-57},
    {0x1.c0b826a7e4f63p-3, -0x1.af1439e521935p-62},
    {0x1.d934fe5454311p-3, 0x1.75b92277107adp-57},
    {0x1.f19f97b215f1bp-3, -0x1.42deef11da2c4p-57},
    {0x1.04fb80e37fdaep-2, -0x1.412cdb72583ccp-63},
    {0x1.111d262b1f677p-2, 0x1.824c20ab7aa9ap-56},
    {0x1.1d3443f4cdb3ep-2, -0x1.720d41c13519ep-57},
    {0x1.294062ed59f06p-2, -0x1.5d28da2c4612dp-56},
    {0x1.35410c2e18152p-2, -0x1.3cb002f96e062p-56},
    {0x1.4135c94176601p-2, 0x1.0c97c4afa2518p-56},
    {0x1.4d1e24278e76ap-2, 0x1.2417218792858p-57},
    {0x1.58f9a75ab1fddp-2, -0x1.efdc0d58cf62p-62},
    {0x1.64c7ddd3f27c6p-2, 0x1.10d2b4a664121p-58},
    {0x1.7088530fa459fp-2, -0x1.44b19e0864c5dp-56},
    {0x1.7c3a9311dcce7p-2, 0x1.9a3f21ef3e8d9p-62},
    {0x1.87de2a6aea963p-2, -0x1.72cedd3d5a61p-57},
    {0x1.9372a63bc93d7p-2, 0x1.684319e5ad5b1p-57},
    {0x1.9ef7943a8ed8ap-2, 0x1.6da81290bdbabp-57},
    {0x1.aa6c82b6d3fcap-2, -0x1.d5f106ee5ccf7p-56},
    {0x1.b5d1009e15ccp-2, 0x1.5b362cb974183p-57},
    {0x1.c1249d8011ee7p-2, -0x1.813aabb515206p-56},
    {0x1.cc66e9931c45ep-2, 0x1.6850e59c37f8fp-58},
    {0x1.d79775b86e389p-2, 0x1.550ec87bc0575p-56},
    {0x1.e2b5d3806f63bp-2, 0x1.e0d891d3c6841p-58},
    {0x1.edc1952ef78d6p-2, -0x1.dd0f7c33edee6p-56},
    {0x1.f8ba4dbf89abap-2, -0x1.2ec1fc1b776b8p-60},
    {0x1.01cfc874c3eb7p-1, -0x1.34a35e7c2368cp-56},
    {0x1.073879922ffeep-1, -0x1.a5a014347406cp-55},
    {0x1.0c9704d5d898fp-1, -0x1.8d3d7de6ee9b2p-55},
    {0x1.11eb3541b4b23p-1, -0x1.ef23b69abe4f1p-55},
    {0x1.1734d63dedb49p-1, -0x1.7eef2ccc50575p-55},
    {0x1.1c73b39ae68c8p-1, 0x1.b25dd267f66p-55},
    {0x1.21a799933eb59p-1, -0x1.3a7b177c68fb2p-55},
    {0x1.26d054cdd12dfp-1, -0x1.5da743ef3770cp-55},
    {0x1.2bedb25faf3eap-1, -0x1.14981c796ee46p-58},
    {0x1.30ff7fce17035p-1, -0x1.efcc626f74a6fp-57},
    {0x1.36058b10659f3p-1, -0x1.1fcb3a35857e7p-55},
    {0x1.3affa292050b9p-1, 0x1.e3e25e3954964p-56},
    {0x1.3fed9534556d4p-1, 0x1.36916608c5061p-55},
    {0x1.44cf325091dd6p-1, 0x1.8076a2cfdc6b3p-57},
    {0x1.49a449b9b0939p-1, -0x1.27ee16d719b94p-55},
    {0x1.4e6cabbe3e5e9p-1, 0x1.3c293edceb327p-57},
    {0x1.5328292a35596p-1, -0x1.a12eb89da0257p-56},
    {0x1.57d69348cecap-1, -0x1.75720992bfbb2p-55},
    {0x1.5c77bbe65018cp-1, 0x1.069ea9c0bc32ap-55},
    {0x1.610b7551d2cdfp-1, -0x1.251b352ff2a37p-56},
    {0x1.6591925f0783dp-1, 0x1.c3d64fbf5de23p-55},
    {0x1.6a09e667f3bcdp-1, -0x1.bdd3413b26456p-55},
    {0x1.6e74454eaa8afp-1, -0x1.dbc03c84e226ep-55},
    {0x1.72d0837efff96p-1, 0x1.0d4ef0f1d915cp-55},
    {0x1.771e75f037261p-1, 0x1.5cfce8d84068fp-56},
    {0x1.7b5df226aafafp-1, -0x1.0f537acdf0ad7p-56},
    {0x1.7f8ece3571771p-1, -0x1.9c8d8ce93c917p-55},
    {0x1.83b0e0bff976ep-1, -0x1.6f420f8ea3475p-56},
    {0x1.87c400fba2ebfp-1, -0x1.2dabc0c3f64cdp-55},
    {0x1.8bc806b151741p-1, -0x1.2c5e12ed1336dp-55},
    {0x1.8fbcca3ef940dp-1, -0x1.6dfa99c86f2f1p-57},
    {0x1.93a22499263fbp-1, 0x1.3d419a920df0bp-55},
    {0x1.9777ef4c7d742p-1, -0x1.15479a240665ep-55},
    {0x1.9b3e047f38741p-1, -0x1.30ee286712474p-55},
    {0x1.9ef43ef29af94p-1, 0x1.b1dfcb60445c2p-56},
    {0x1.a29a7a0462782p-1, -0x1.128bb015df175p-56},
    {0x1.a63091b02fae2p-1, -0x1.e911152248d1p-56},
    {0x1.a9b66290ea1a3p-1, 0x1.9f630e8b6dac8p-60},
    {0x1.ad2bc9e21d511p-1, -0x1.47fbe07bea548p-55},
    {0x1.b090a581502p-1, -0x1.926da300ffccep-55},
    {0x1.b3e4d3ef55712p-1, -0x1.eb6b8bf11a493p-55},
    {0x1.b728345196e3ep-1, -0x1.bc69f324e6d61p-55},
    {0x1.ba5aa673590d2p-1, 0x1.7ea4e370753b6p-55},
    {0x1.bd7c0ac6f952ap-1, -0x1.825a732ac700ap-55},
    {0x1.c08c426725549p-1, 0x1.b157fd80e2946p-58},
    {0x1.c38b2f180bdb1p-1, -0x1.6e0b1757c8d07p-56},
    {0x1.c678b3488739bp-1, 0x1.d86cac7c5ff5bp-57},
    {0x1.c954b213411f5p-1, -0x1.2fb761e946603p-58},
    {0x1.cc1f0f3fcfc5cp-1, 0x1.e57613b68f6abp-56},
    {0x1.ced7af43cc773p-1, -0x1.e7b6bb5ab58aep-58},
    {0x1.d17e7743e35dcp-1, -0x1.101da3540130ap-58},
    {0x1.d4134d14dc93ap-1, -0x1.4ef5295d25af2p-55},
    {0x1.d696173c9e68bp-1, -0x1.e8c61c6393d55p-56},
    {0x1.d906bcf328d46p-1, 0x1.457e610231ac2p-56},
    {0x1.db6526238a09bp-1, -0x1.adee7eae6946p-56},
    {0x1.ddb13b6ccc23cp-1, 0x1.83c37c6107db3p-55},
    {0x1.dfeae622dbe2bp-1, -0x1.514ea88425567p-55},
    {0x1.e212104f686e5p-1, -0x1.014c76c126527p-55},
    {0x1.e426a4b2bc17ep-1, 0x1.a873889744882p-55},
    {0x1.e6288ec48e112p-1, -0x1.16b56f2847754p-57},
    {0x1.e817bab4cd10dp-1, -0x1.d0afe686b5e0ap-56},
    {0x1.e9f4156c62ddap-1, 0x1.760b1e2e3f81ep-55},
    {0x1.ebbd8c8df0b74p-1, 0x1.c6c8c615e7277p-56},
    {0x1.ed740e7684963p-1, 0x1.e82c791f59cc2p-56},
    {0x1.ef178a3e473c2p-1, 0x1.6310a67fe774fp-55},
    {0x1.f0a7efb9230d7p-1, 0x1.52c7adc6b4989p-56},
    {0x1.f2252f7763adap-1, -0x1.20cb81c8d94abp-55},
    {0x1.f38f3ac64e589p-1, -0x1.d7bafb51f72e6p-56},
    {0x1.f4e603b0b2f2dp-1, -0x1.8ee01e695ac05p-56},
    {0x1.f6297cff75cbp-1, 0x1.562172a361fd3p-56},
    {0x1.f7599a3a12077p-1, 0x1.84f31d743195cp-55},
    {0x1.f8764fa714ba9p-1, 0x1.ab256778ffcb6p-56},
    {0x1.f97f924c9099bp-1, -0x1.e2ae0eea5963bp-55},
    {0x1.fa7557f08a517p-1, -0x1.7a0a8ca13571fp-55},
    {0x1.fb5797195d741p-1, 0x1.1bfac7397cc08p-56},
    {0x1.fc26470e19fd3p-1, 0x1.1ec8668ecaceep-55},
    {0x1.fce15fd6da67bp-1, -0x1.5dd6f830d4c09p-56},
    {0x1.fd88da3d12526p-1, -0x1.87df6378811c7p-55},
    {0x1.fe1cafcbd5b09p-1, 0x1.a23e3202a884ep-57},
    {0x1.fe9cdad01883ap-1, 0x1.521ecd0c67e35p-57},
    {0x1.ff095658e71adp-1, 0x1.01a8ce18a4b9ep-55},
    {0x1.ff621e3796d7ep-1, -0x1.c57bc2e24aa15p-57},
    {0x1.ffa72effef75dp-1, -0x1.8b4cdcdb25956p-55},
    {0x1.ffd886084cd0dp-1, -0x1.1354d4556e4cbp-55},
    {0x1.fff62169b92dbp-1, 0x1.5dda3c81fbd0dp-55},
    {0x1p+0, 0.0}
};
// clang-format on

}  // namespace

bool Available() {
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("fma") != 0;
    }();
    return available;
}

// The bracket's three doubles are stored one by one: the caller loads each
// into the x87, and a load of half of a wider store (GCC would pair two of
// them) waits for the store to reach the cache instead of being forwarded.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC push_options
#pragma GCC optimize("no-tree-slp-vectorize")
#endif
ZENTRIK_FUSED Bracket AtanPositive(double xh, double xl) {
    const bool complement = xh > 1.0;
    double yh = xh;
    double yl = xl;
    if (complement) {
        yh = 1.0 / xh;
        const double remainder = std::fma(-xh, yh, 1.0);  // exact
        yl = std::fma(-xl, yh, remainder) * yh;
    }

    constexpr double kShifter = 0x1.8p46;  // adding it rounds to a multiple of 2^-6
    const double shifted = yh + kShifter;
    const double c = shifted - kShifter;
    std::uint64_t shiftedBits;
    std::memcpy(&shiftedBits, &shifted, sizeof shiftedBits);
    const AtanPoint& point = kAtanPoints[shiftedBits & 127u];
    const double th = yh - c;  // exact
    const double tl = yl;
    const double td = th + tl;

    // sum_(k>=4) a_k t^k.
    const double* a = point.a;
    const double td2 = td * td;
    const double td4 = td2 * td2;
    const double low = std::fma(std::fma(a[3], td, a[2]), td2, std::fma(a[1], td, a[0]));
    const double high = std::fma(std::fma(a[7], td, a[6]), td2, std::fma(a[5], td, a[4]));
    const double rest = td4 * std::fma(high, td4, low);

    // a1 t, a2 t^2 and a3 t^3 as pairs.
    const double p1 = point.a1Hi * th;
    const double p1Lo = std::fma(point.a1Hi, th, -p1) + std::fma(point.a1Hi, tl, point.a1Lo * th);
    const double s = th * th;
    const double sError = std::fma(th, th, -s);
    const double sLo = sError + 2.0 * th * tl;
    const double p2 = point.a2Hi * s;
    const double p2Lo = std::fma(point.a2Hi, s, -p2) + std::fma(point.a2Hi, sLo, point.a2Lo * s);
    const double t3 = th * s;
    const double t3Lo = std::fma(th, s, -t3) + std::fma(th, sError, 3.0 * s * tl);
    const double p3 = point.a3Hi * t3;
    const double p3Lo = std::fma(point.a3Hi, t3, -p3) + std::fma(point.a3Hi, t3Lo, point.a3Lo * t3);

    const double sign = complement ? -1.0 : 1.0;
    const double headHi = complement ? point.complementHi : point.atanHi;
    const double headLo = complement ? point.complementLo : point.atanLo;
    const double q1 = sign * p1;
    const double h0 = headHi + q1;
    const double e0 = q1 - (h0 - headHi);
    const double q2 = sign * p2;
    const double h1 = h0 + q2;
    const double e1 = q2 - (h1 - h0);
    const double q3 = sign * p3;
    const double h = h1 + q3;
    const double e2 = q3 - (h - h1);
    const double tail = (((headLo + e0) + e1) + e2) + sign * (((p1Lo + p2Lo) + p3Lo) + rest);
    const double td12 = td4 * td4 * td4;
    const double error = 0x1p-50 * td4 + 0.125 * td12 + 0x1p-100 * h;

    return {h, tail + error, tail - error};
}

ZENTRIK_FUSED Bracket SinShifted(double xh, double xl, unsigned shift) {
    constexpr double kShifter = 0x1.8p52;  // adding it rounds to an integer
    const double shifted = std::fma(xh, kInvPiBy256, kShifter);
    const double nf = shifted - kShifter;
    std::uint64_t shiftedBits, shifterBits;
    std::memcpy(&shiftedBits, &shifted, sizeof shiftedBits);
    std::memcpy(&shifterBits, &kShifter, sizeof shifterBits);
    const auto n = static_cast<unsigned>(shiftedBits - shifterBits);  // N modulo 2^32

    const double a = std::fma(-nf, kPiBy256P1, xh);  // exact
    const double np2 = nf * kPiBy256P2;              // exact
    const double b = xl - np2;
    const double bb = b - xl;
    const double be = (xl - (b - bb)) + (-np2 - bb);
    const double rh = a + b;
    const double rb = rh - a;
    const double re = (a - (rh - rb)) + (b - rb);
    const double rl = std::fma(-nf, kPiBy256P3, re + be);

    const SineRows rows = SineRowsOf(n, shift);
    const SinPoint& sineEntry = kSinTable[rows.sine];
    const SinPoint& cosineEntry = kSinTable[rows.cosine];
    const double sHi = rows.sineSign * sineEntry.hi;
    const double sLo = rows.sineSign * sineEntry.lo;
    const double cHi = rows.cosineSign * cosineEntry.hi;
    const double cLo = rows.cosineSign * cosineEntry.lo;

    // C r, -S r^2 / 2 and -C r^3 / 6 as pairs.
    const double p1 = cHi * rh;
    const double p1Lo = std::fma(cHi, rh, -p1) + std::fma(cHi, rl, cLo * rh);
    const double s = rh * rh;
    const double sError = std::fma(rh, rh, -s);
    const double sTail = sError + 2.0 * rh * rl;
    const double z = -0.5 * s;  // exact
    const double p2 = sHi * z;
    const double p2Lo = std::fma(sHi, z, -p2) + std::fma(sHi, -0.5 * sTail, sLo * z);
    const double t3 = rh * s;
    const double t3Lo = std::fma(rh, s, -t3) + std::fma(rh, sTail, rl * s);
    const double v = kMinusSixthHi * t3;
    const double vLo = std::fma(kMinusSixthHi, t3, -v) + std::fma(kMinusSixthHi, t3Lo, kMinusSixthLo * t3);
    const double p3 = cHi * v;
    const double p3Lo = std::fma(cHi, v, -p3) + std::fma(cHi, vLo, cLo * v);

    // The rest of both series.
    constexpr double c4 = 1.0 / 24.0, c6 = -1.0 / 720.0, c8 = 1.0 / 40320.0;
    constexpr double s5 = 1.0 / 120.0, s7 = -1.0 / 5040.0, s9 = 1.0 / 362880.0;
    const double s2 = s * s;
    const double cosineRest = s2 * std::fma(s, std::fma(s, c8, c6), c4);
    const double sineRest = rh * s2 * std::fma(s, std::fma(s, s9, s7), s5);
    const double rest = std::fma(sHi, cosineRest, cHi * sineRest);

    const double h0 = sHi + p1;
    const double e0 = p1 - (h0 - sHi);
    const double h1 = h0 + p2;
    const double e1 = p2 - (h1 - h0);
    const double h = h1 + p3;
    const double e2 = p3 - (h - h1);
    const double tail = (((sLo + e0) + e1) + e2) + (((p1Lo + p2Lo) + p3Lo) + rest);
    const double error = 0x1p-53 * s2 * (std::fabs(sHi) + std::fabs(rh)) + 0x1p-100 * std::fabs(h) + 0x1p-110;
    return {h, tail + error, tail - error};
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC pop_options
#endif

}  // namespace zentrik::exact::fused_paths

#endif
