// Fast sine and arc tangent for the figure formulas, within kFastTrigError of the C library's
// functions over the arguments the formulas meet: plain Taylor polynomials after a reduction
// of the argument. The formulas use them only where a result is decided with room to spare
// (figure_math.h).
#pragma once

#include <cmath>
#include <cstdint>

namespace numbelor {

// The largest difference from std::sin and std::atan2, with a margin over what the polynomials
// and the reductions below leave (about 2e-11).
constexpr double kFastTrigError = 1e-10;

namespace detail {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2;

// pi/2 in two parts: the first has 33 significant bits, so k times it is exact for the k that
// arguments up to kFastSinLimit give.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;

// The polynomials are evaluated in pairs of terms (r^2 and r^4 steps), which keeps the chain of
// dependent operations short.

// sin and cos of |r| <= pi/4 (a little more after rounding): Taylor terms up to r^11 and r^12;
// the first omitted terms are below 8e-12 and 4e-13.
inline double SinPolynomial(double r)
{
    constexpr double c3 = -1.0 / 6, c5 = 1.0 / 120, c7 = -1.0 / 5040, c9 = 1.0 / 362880,
                     c11 = -1.0 / 39916800;
    const double r2 = r * r, r4 = r2 * r2;
    const double tail = (c3 + r2 * c5) + r4 * ((c7 + r2 * c9) + r4 * c11);
    return r + (r * r2) * tail;
}

inline double CosPolynomial(double r)
{
    constexpr double c2 = -1.0 / 2, c4 = 1.0 / 24, c6 = -1.0 / 720, c8 = 1.0 / 40320,
                     c10 = -1.0 / 3628800, c12 = 1.0 / 479001600;
    const double r2 = r * r, r4 = r2 * r2;
    const double tail = (c2 + r2 * c4) + r4 * ((c6 + r2 * c8) + r4 * (c10 + r2 * c12));
    return 1 + r2 * tail;
}

// atan of |t| <= 2 - sqrt(3) (0.268): Taylor terms up to t^15, the first omitted one below 2e-11.
inline double AtanPolynomial(double t)
{
    constexpr double c3 = -1.0 / 3, c5 = 1.0 / 5, c7 = -1.0 / 7, c9 = 1.0 / 9, c11 = -1.0 / 11,
                     c13 = 1.0 / 13, c15 = -1.0 / 15;
    const double t2 = t * t, t4 = t2 * t2, t8 = t4 * t4;
    const double low = (1 + t2 * c3) + t4 * (c5 + t2 * c7);
    const double high = (c9 + t2 * c11) + t4 * (c13 + t2 * c15);
    return t * (low + t8 * high);
}

// atan(low / high) for 0 <= low <= high, high > 0, with one division: above tan(pi/12),
// through atan(a) = pi/6 + atan((sqrt(3) a - 1) / (sqrt(3) + a)) with a = low / high.
inline double AtanOfRatio(double low, double high)
{
    constexpr double kTanPiOver12 = 0.26794919243112270;
    constexpr double kSqrt3 = 1.73205080756887729;
    if (low <= kTanPiOver12 * high)
        return AtanPolynomial(low / high);
    return kPi / 6 + AtanPolynomial((kSqrt3 * low - high) / (kSqrt3 * high + low));
}

}  // namespace detail

// Beyond this the sine is left to the C library (no figure argument comes near it).
constexpr double kFastSinLimit = 1e5;

inline double FastSin(double x)
{
    if (!(std::fabs(x) <= kFastSinLimit))
        return std::sin(x);
    const double quarters = x * (1 / detail::kHalfPi);
    const std::int64_t k = static_cast<std::int64_t>(quarters + (quarters >= 0 ? 0.5 : -0.5));
    const double kd = static_cast<double>(k);
    const double r = (x - kd * detail::kHalfPiHigh) - kd * detail::kHalfPiLow;
    // Quadrant k mod 4 gives sin r, cos r, -sin r, -cos r.
    const unsigned quadrant = static_cast<unsigned>(static_cast<std::uint64_t>(k) & 3u);
    const double magnitude = (quadrant & 1u) == 0 ? detail::SinPolynomial(r) : detail::CosPolynomial(r);
    return (quadrant & 2u) != 0 ? -magnitude : magnitude;
}

// The angle of (x, y) in -pi..pi, 0 for (0, 0), as std::atan2(y, x).
inline double FastAtan2(double y, double x)
{
    const double ay = std::fabs(y), ax = std::fabs(x);
    if (ay == 0 && ax == 0)
        return 0;
    const bool steep = ay > ax;
    double angle = steep ? detail::AtanOfRatio(ax, ay) : detail::AtanOfRatio(ay, ax);
    if (steep)
        angle = detail::kHalfPi - angle;
    if (x < 0)
        angle = detail::kPi - angle;
    return y < 0 ? -angle : angle;
}

}  // namespace numbelor
