#include "figures/figure_formulas.h"

#include <cmath>
#include <iterator>

#include "figures/velks_math.h"
#include "platform/rtl/int16.h"

namespace numbelor {

namespace {

using rtl::Abs16;
using rtl::Div16;
using rtl::Mod16;
using rtl::Shr16;
using rtl::Trunc16;
using std::int16_t;
using std::sin;

int16_t RoundCrater(const FigurePoint& p)
{
    return Trunc16(10 * sin(0.07 * p.Distance()));
}

int16_t StarCrater1(const FigurePoint& p)
{
    const int16_t t = Div16(rtl::Mul16(p.U(), p.V()), 100);
    return Trunc16(10 * sin(0.21 * std::sqrt(double(Abs16(t)))));
}

int16_t StarCrater2(const FigurePoint& p)
{
    return Trunc16(10 * sin(0.07 * (0.5 * p.Major() + p.Minor())));
}

int16_t RombusCrater(const FigurePoint& p)
{
    return Trunc16(10 * sin(0.035 * (p.Distance() + 0.5 * p.Major() + p.Minor())));
}

int16_t SquareCrater1(const FigurePoint& p)
{
    return Trunc16(10 * sin(0.07 * p.Major()));
}

int16_t SquareCrater2(const FigurePoint& p)
{
    return Trunc16(10 * sin(0.035 * (p.Distance() + p.Major())));
}

int16_t OctagonalCrater(const FigurePoint& p)
{
    return Trunc16(10 * sin(0.0263 * (2.5 * p.Major() + p.Minor())));
}

int16_t CratersPeaks1(const FigurePoint& p)
{
    const double major = p.Major();
    return Trunc16(5 * (sin(0.07 * major) + sin(0.07 * (1.5 * major + p.Minor()))));
}

int16_t CratersPeaks2(const FigurePoint& p)
{
    const double major = p.Major();
    return Trunc16(5 * (sin(0.07 * (0.5 * major + p.Minor())) + sin(0.07 * major)));
}

int16_t ConicalDeep(const FigurePoint& p)
{
    const double r = p.Distance();
    return r >= 200.0 ? int16_t(100) : Shr16(Trunc16(r), 1);
}

// A chequer of square pyramids 120 wide, pointing up and down by turns, on the raw position.
// Remainders of negative coordinates are negative, as 16-bit division leaves them.
int16_t Pyramids(const FigurePoint& p)
{
    const int16_t dx = Abs16(rtl::Sub16(Mod16(p.X(), 120), 60));
    const int16_t dy = Abs16(rtl::Sub16(Mod16(p.Y(), 120), 60));
    const int16_t height = Shr16(rtl::Sub16(60, std::max(dx, dy)), 1);
    const bool leftHalf = Mod16(p.X(), 240) < 120;
    const bool lowerHalf = Mod16(p.Y(), 240) < 120;
    return leftHalf == lowerHalf ? rtl::Neg16(height) : height;
}

int16_t SinusoidalPyramids(const FigurePoint& p)
{
    return Shr16(Trunc16(10 * sin(0.0175 * p.X()) * sin(0.0175 * p.Y()) + Pyramids(p)), 1);
}

int16_t SinusoidalHills(const FigurePoint& p)
{
    return Trunc16(10 * sin(0.035 * p.X()) * sin(0.035 * p.Y()));
}

int16_t SpiralDeep(const FigurePoint& p)
{
    return Trunc16(8 * (p.Angle() + p.Phase()));
}

int16_t SpiralCrater(const FigurePoint& p)
{
    return Trunc16(6 * sin(0.07 * p.Distance()) + 4 * p.Angle());
}

// The Wind Mills count 12 blades; their moduli come from integer arithmetic on 22/7's terms.
constexpr int16_t kWindMill1Modulus = 12 * 22 / 42;
constexpr int16_t kWindMill2Modulus = 12 * 22 / 21;
static_assert(kWindMill1Modulus == 6 && kWindMill2Modulus == 12);

// The blade of the pixel: |T(12 (θ + P + φ))| mod modulus.
int16_t WindMillBlade(const FigurePoint& p, int16_t modulus)
{
    return Mod16(Abs16(Trunc16(12 * (p.Angle() + p.Pi() + p.Phase()))), modulus);
}

int16_t WindMill1(const FigurePoint& p)
{
    if (p.Distance() > p.BoundingRadius())
        return 0;
    return WindMillBlade(p, kWindMill1Modulus);
}

int16_t WindMill2(const FigurePoint& p)
{
    const double r = p.Distance();
    if (r > p.BoundingRadius())
        return 0;
    return Shr16(Trunc16(WindMillBlade(p, kWindMill2Modulus) + 5 * sin(0.07 * r)), 1);
}

int16_t SinusoidalSpiral(const FigurePoint& p)
{
    return Trunc16(6 * sin(6 * (p.Angle() + p.Phase())));
}

int16_t SinusoidalCrater(const FigurePoint& p)
{
    return Trunc16(3 * sin(6 * (p.Angle() + p.Phase())) + 5 * sin(0.07 * p.Distance()));
}

// Lanes 50 units wide of the lane measure rho inside the bounding disc, climbing and falling
// with the angle by turns.
int16_t SpiralLanes(const FigurePoint& p, double rho)
{
    if (rho > p.BoundingRadius())
        return 0;
    const int16_t lane = Div16(Trunc16(rho), 50);
    const int sign = Mod16(lane, 2) == 0 ? 1 : -1;
    return Trunc16((p.Angle() + p.Phase() + (lane - 1)) * (6 * sign));
}

int16_t SpiralLanes1(const FigurePoint& p) { return SpiralLanes(p, p.Distance()); }
int16_t SpiralLanes2(const FigurePoint& p) { return SpiralLanes(p, p.Major()); }
int16_t SpiralLanes3(const FigurePoint& p) { return SpiralLanes(p, p.Minor()); }
int16_t SpiralLanes4(const FigurePoint& p) { return SpiralLanes(p, 0.5 * p.Major() + p.Minor()); }

using FigureFormula = int16_t (*)(const FigurePoint&);

// By figure index, in title table order.
constexpr FigureFormula kFormulas[] = {
    RoundCrater,     StarCrater1,     StarCrater2,        RombusCrater,     SquareCrater1,
    SquareCrater2,   OctagonalCrater, CratersPeaks1,      CratersPeaks2,    ConicalDeep,
    Pyramids,        SinusoidalPyramids, SinusoidalHills, SpiralDeep,       SpiralCrater,
    WindMill1,       WindMill2,       SinusoidalSpiral,   SinusoidalCrater, SpiralLanes1,
    SpiralLanes2,    SpiralLanes3,    SpiralLanes4,
};
static_assert(std::size(kFormulas) == kFigureCount);

}  // namespace

int16_t FigureLevel(int16_t code, const FigurePoint& point)
{
    const int16_t index = rtl::Sub16(Abs16(code), 1);  // -32768 folds to 32767, out of range
    if (index < 0 || index >= kFigureCount)
        return 0;
    return kFormulas[index](point);
}

}  // namespace numbelor
