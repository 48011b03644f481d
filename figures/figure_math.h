// The two ways the figure formulas evaluate their sines, angles and truncations. A formula is
// first evaluated with FastMath; only when one of its truncations comes too close to an
// integer for the fast functions' error to be sure of it, is it evaluated again with
// ExactMath, the C library's functions. Either way the level is the one the C library gives.
#pragma once

#include <cmath>
#include <cstdint>

#include "figures/fast_trig.h"
#include "platform/rtl/int16.h"

namespace numbelor {

struct ExactMath {
    static double Sin(double x) { return std::sin(x); }
    static double Atan2(double y, double x) { return std::atan2(y, x); }
    static std::int16_t Trunc(double z) { return rtl::Trunc16(z); }
};

class FastMath {
public:
    // A value truncated by a formula carries at most 40 times the fast functions' error (the
    // largest factor on a sine or an angle in any formula, 6 × 6 in figure 18, plus the rest),
    // and the rounding of values below 2^13; a distance from the nearest integer of this much
    // decides the truncation.
    static constexpr double kDecidedBeyond = 1e-6;
    static_assert(40 * kFastTrigError * 100 <= kDecidedBeyond);

    static double Sin(double x) { return FastSin(x); }
    static double Atan2(double y, double x) { return FastAtan2(y, x); }

    std::int16_t Trunc(double z)
    {
        if (!(std::fabs(z) < 1e9)) {  // far beyond any level; and NaN
            undecided_ = true;
            return 0;
        }
        const std::int64_t whole = static_cast<std::int64_t>(z);  // toward zero
        const double fraction = std::fabs(z - static_cast<double>(whole));
        if (fraction < kDecidedBeyond || fraction > 1 - kDecidedBeyond)
            undecided_ = true;
        return rtl::Wrap16(whole);
    }

    bool Undecided() const { return undecided_; }

private:
    bool undecided_ = false;
};

}  // namespace numbelor
