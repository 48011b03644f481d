// One pixel of a depth figure and the quantities of it that the figure formulas use, each
// computed only when a formula asks for it, with the 16-bit rules of the formulas: u and v
// wrap, the absolute value of -32768 stays -32768, comparisons are signed 16-bit. The angle
// and the sines are left to the formulas' evaluation (figure_math.h).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/rtl/int16.h"

namespace numbelor {

class FigurePoint {
public:
    FigurePoint(std::int16_t x, std::int16_t y, std::int16_t cx, std::int16_t cy, std::int16_t phase,
                double pi)
        : x_(x), y_(y), cx_(cx), cy_(cy), phase_(phase), pi_(pi),
          u_(rtl::Sub16(x, cx)), v_(rtl::Sub16(y, cy))
    {
    }

    // The raw pixel position, for the figures that ignore the centre.
    std::int16_t X() const { return x_; }
    std::int16_t Y() const { return y_; }

    // u = x - cx and v = y - cy.
    std::int16_t U() const { return u_; }
    std::int16_t V() const { return v_; }

    // M = max(|u|, |v|) and m = min(|u|, |v|).
    std::int16_t Major() const { return std::max(rtl::Abs16(u_), rtl::Abs16(v_)); }
    std::int16_t Minor() const { return std::min(rtl::Abs16(u_), rtl::Abs16(v_)); }

    // R = min(|cx|, |cy|): the radius of the disc that bounds the Wind Mill and Spiral Lanes.
    std::int16_t BoundingRadius() const { return std::min(rtl::Abs16(cx_), rtl::Abs16(cy_)); }

    // r, the distance from the centre.
    double Distance() const { return std::sqrt(double(u_) * u_ + double(v_) * v_); }

    // φ: the phase at 0.0175 radian per degree.
    double Phase() const { return phase_ * 0.0175; }

    // The title table's pi, 22/7.
    double Pi() const { return pi_; }

private:
    std::int16_t x_, y_, cx_, cy_, phase_;
    double pi_;
    std::int16_t u_, v_;
};

}  // namespace numbelor
