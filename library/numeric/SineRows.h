// Where the sine and cosine of theta = j pi/256 come from in a table of
// sin(m pi/256), m = 0 .. 128, shared by both forms of the sine's fast path.
#pragma once

namespace zentrik::exact {

// The sign of the sine in each quadrant of theta, as doubles: the x87 then
// multiplies by them straight from memory instead of holding them in its
// registers.
inline constexpr double kQuadrantSign[4] = {1.0, 1.0, -1.0, -1.0};

// The rows of sin theta and cos theta and their signs.
struct SineRows {
    unsigned sine;
    unsigned cosine;
    double sineSign;
    double cosineSign;
};

// theta = j pi/256 with j = (n + shift) mod 512 (n modulo 2^32, shift 0 for
// the sine of N pi/256, 128 for its cosine): the quadrant j / 128 chooses
// the rows (m or 128 - m, m = j mod 128) and the signs.
inline SineRows SineRowsOf(unsigned n, unsigned shift) {
    const unsigned j = (n + shift) & 511u;
    const unsigned quadrant = j >> 7;
    const unsigned m = j & 127u;
    const bool odd = (quadrant & 1u) != 0;
    return {odd ? 128u - m : m, odd ? m : 128u - m, kQuadrantSign[quadrant], kQuadrantSign[(quadrant + 1u) & 3u]};
}

}  // namespace zentrik::exact
