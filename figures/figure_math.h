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
    // A value truncated by a formula differs from the exact evaluation's by at most 42 times
    // the fast functions' error (figure 18: 6 × 6 on the angle, 6 on the sine), plus roundings
    // of arguments below 2^12, about 1e-11. A distance from the nearest integer of this much
    // decides the truncation with a margin of over 100.
    static constexpr double kDecidedBeyond = 1e-6;
    static_assert(50 * kFastTrigError * 100 <= kDecidedBeyond);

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
