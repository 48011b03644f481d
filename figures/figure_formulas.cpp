/*
 * Computes the depth level of one pixel for a numbered figure. FigureLevel turns the code into an
 * index and calls that entry of kFormulas with FastMath; if the fast evaluation reports itself
 * undecided, the same entry runs again with ExactMath and its result counts. The formulas keep no
 * state of their own: they read the point and leave any doubt about a truncation in the math
 * object. Both evaluations come from one template, so they cannot drift apart in formula or order.
 */
#include "figures/figure_formulas.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "figures/figure_math.h"
#include "figures/velks_math.h"
#include "platform/rtl/int16.h"

namespace numbelor {

namespace {

using rtl::Abs16;
using rtl::Div16;
using rtl::Mod16;
using rtl::Shr16;
using std::int16_t;

// Each formula is written once for both evaluations (figure_math.h): math.Trunc truncates what
// depends on a sine or an angle, rtl::Trunc16 what is exact in either.

// θ = atan2(v, u), in -pi..pi; 0 at the centre.
template <class Math>
double Angle(const FigurePoint& p, Math& math)
{
    return math.Atan2(p.V(), p.U());
}

template <class Math>
int16_t RoundCrater(const FigurePoint& p, Math& math)
{
    // Levels stay within -10..10, and the rings repeat about every 90 units of distance (2 pi /
    // 0.07).
    return math.Trunc(10 * math.Sin(0.07 * p.Distance()));
}

template <class Math>
int16_t StarCrater1(const FigurePoint& p, Math& math)
{
    // The product is divided as an integer, so the level changes in steps. U = 30 and V = -20 give
    // -600, then -6; Abs16 makes it 6, since a square root needs a value that is not negative, and
    // the level is T(4.92) = 4.
    const int16_t t = Div16(rtl::Mul16(p.U(), p.V()), 100);
    return math.Trunc(10 * math.Sin(0.21 * std::sqrt(double(Abs16(t)))));
}

template <class Math>
int16_t StarCrater2(const FigurePoint& p, Math& math)
{
    return math.Trunc(10 * math.Sin(0.07 * (0.5 * p.Major() + p.Minor())));
}

template <class Math>
int16_t RombusCrater(const FigurePoint& p, Math& math)
{
    // 0.035 is half of 0.07, so this is the ring formula on the mean of the distance and
    // StarCrater2's measure.
    return math.Trunc(10 * math.Sin(0.035 * (p.Distance() + 0.5 * p.Major() + p.Minor())));
}

template <class Math>
int16_t SquareCrater1(const FigurePoint& p, Math& math)
{
    return math.Trunc(10 * math.Sin(0.07 * p.Major()));
}

template <class Math>
int16_t SquareCrater2(const FigurePoint& p, Math& math)
{
    return math.Trunc(10 * math.Sin(0.035 * (p.Distance() + p.Major())));
}

template <class Math>
int16_t OctagonalCrater(const FigurePoint& p, Math& math)
{
    return math.Trunc(10 * math.Sin(0.0263 * (2.5 * p.Major() + p.Minor())));
}

template <class Math>
int16_t CratersPeaks1(const FigurePoint& p, Math& math)
{
    const double major = p.Major();
    // Two sines share the factor 5, which keeps the sum within the -10..10 of the single craters.
    return math.Trunc(5 * (math.Sin(0.07 * major) + math.Sin(0.07 * (1.5 * major + p.Minor()))));
}

template <class Math>
int16_t CratersPeaks2(const FigurePoint& p, Math& math)
{
    const double major = p.Major();
    return math.Trunc(5 * (math.Sin(0.07 * (0.5 * major + p.Minor())) + math.Sin(0.07 * major)));
}

template <class Math>
int16_t ConicalDeep(const FigurePoint& p, Math&)
{
    const double r = p.Distance();
    // Half the truncated distance: 151.7 gives 151, then 75. From 200 on the level stays at 100,
    // so the cone has a flat floor and the truncated value stays small.
    return r >= 200.0 ? int16_t(100) : Shr16(rtl::Trunc16(r), 1);
}

// A chequer of square pyramids 120 wide, pointing up and down by turns, on the raw position.
// Remainders of negative coordinates are negative, as 16-bit division leaves them.
int16_t PyramidLevel(const FigurePoint& p)
{
    // X = 30, Y = 60 gives dx 30, dy 0 and height (60 - 30) / 2 = 15; both lie in the first half
    // of their 240 period, so the result is -15. At X = 150 the halves differ and it is 15. X =
    // -30 gives dx 90, so the height is negative before the sign is chosen.
    const int16_t dx = Abs16(rtl::Sub16(Mod16(p.X(), 120), 60));
    const int16_t dy = Abs16(rtl::Sub16(Mod16(p.Y(), 120), 60));
    const int16_t height = Shr16(rtl::Sub16(60, std::max(dx, dy)), 1);
    const bool leftHalf = Mod16(p.X(), 240) < 120;
    const bool lowerHalf = Mod16(p.Y(), 240) < 120;
    return leftHalf == lowerHalf ? rtl::Neg16(height) : height;
}

template <class Math>
int16_t Pyramids(const FigurePoint& p, Math&)
{
    return PyramidLevel(p);
}

template <class Math>
int16_t SinusoidalPyramids(const FigurePoint& p, Math& math)
{
    // The pyramid level is added before truncation, and moving it out would change results: -0.6 +
    // 15 truncates to 14, while truncating -0.6 alone and adding 15 gives 15.
    return Shr16(math.Trunc(10 * math.Sin(0.0175 * p.X()) * math.Sin(0.0175 * p.Y()) + PyramidLevel(p)), 1);
}

template <class Math>
int16_t SinusoidalHills(const FigurePoint& p, Math& math)
{
    return math.Trunc(10 * math.Sin(0.035 * p.X()) * math.Sin(0.035 * p.Y()));
}

template <class Math>
int16_t SpiralDeep(const FigurePoint& p, Math& math)
{
    // With a phase of 0 the levels run from -25 to 25 over one turn and jump back where the angle
    // wraps from pi to -pi.
    return math.Trunc(8 * (Angle(p, math) + p.Phase()));
}

template <class Math>
int16_t SpiralCrater(const FigurePoint& p, Math& math)
{
    return math.Trunc(6 * math.Sin(0.07 * p.Distance()) + 4 * Angle(p, math));
}

// The Wind Mills count 12 blades; their moduli come from integer arithmetic on 22/7's terms.
constexpr int16_t kWindMill1Modulus = 12 * 22 / 42;
// Multiplying first matters: 264 / 42 truncates to 6 and 264 / 21 to 12, whereas 22 / 42 alone
// would be 0.
constexpr int16_t kWindMill2Modulus = 12 * 22 / 21;
static_assert(kWindMill1Modulus == 6 && kWindMill2Modulus == 12);

// The blade of the pixel: |T(12 (θ + P + φ))| mod modulus.
template <class Math>
int16_t WindMillBlade(const FigurePoint& p, Math& math, int16_t modulus)
{
    // Abs16 comes before Mod16 because a negative remainder would give a negative blade. A product
    // of -37.7 becomes -37, then 37, and leaves 1 for either modulus.
    return Mod16(Abs16(math.Trunc(12 * (Angle(p, math) + p.Pi() + p.Phase()))), modulus);
}

template <class Math>
int16_t WindMill1(const FigurePoint& p, Math& math)
{
    // Points beyond the bounding radius are level 0; a point exactly on it still belongs to the
    // mill.
    if (p.Distance() > p.BoundingRadius())
        return 0;
    return WindMillBlade(p, math, kWindMill1Modulus);
}

template <class Math>
int16_t WindMill2(const FigurePoint& p, Math& math)
{
    const double r = p.Distance();
    if (r > p.BoundingRadius())
        return 0;
    // The blade number 0..11 and the ripple are summed before truncation and halving: blade 7 with
    // a ripple of -2.5 gives 4.5, then 4, then 2.
    return Shr16(math.Trunc(WindMillBlade(p, math, kWindMill2Modulus) + 5 * math.Sin(0.07 * r)), 1);
}

template <class Math>
int16_t SinusoidalSpiral(const FigurePoint& p, Math& math)
{
    // The factor 6 is a whole number, so the angle's jump of 2 pi is six full periods and leaves
    // no seam; a fractional factor would show one.
    return math.Trunc(6 * math.Sin(6 * (Angle(p, math) + p.Phase())));
}

template <class Math>
int16_t SinusoidalCrater(const FigurePoint& p, Math& math)
{
    return math.Trunc(3 * math.Sin(6 * (Angle(p, math) + p.Phase())) + 5 * math.Sin(0.07 * p.Distance()));
}

// Lanes 50 units wide of the lane measure rho inside the bounding disc, climbing and falling
// with the angle by turns.
template <class Math>
int16_t SpiralLanes(const FigurePoint& p, Math& math, double rho)
{
    if (rho > p.BoundingRadius())
        return 0;
    const int16_t lane = Div16(rtl::Trunc16(rho), 50);
    const int sign = Mod16(lane, 2) == 0 ? 1 : -1;
    // With angle plus phase 0.5, rho = 70 is lane 1, odd, and gives 0.5 * -6 = -3; rho = 120 is
    // lane 2, even, and gives 1.5 * 6 = 9.
    return math.Trunc((Angle(p, math) + p.Phase() + (lane - 1)) * (6 * sign));
}

template <class Math>
int16_t SpiralLanes1(const FigurePoint& p, Math& math)
{
    return SpiralLanes(p, math, p.Distance());
}

template <class Math>
int16_t SpiralLanes2(const FigurePoint& p, Math& math)
{
    // The measure passed here also decides the cut at the bounding radius, so each variant changes
    // the outline along with the lanes.
    return SpiralLanes(p, math, p.Major());
}

template <class Math>
int16_t SpiralLanes3(const FigurePoint& p, Math& math)
{
    return SpiralLanes(p, math, p.Minor());
}

template <class Math>
int16_t SpiralLanes4(const FigurePoint& p, Math& math)
{
    return SpiralLanes(p, math, 0.5 * p.Major() + p.Minor());
}

template <class Math>
using FigureFormula = int16_t (*)(const FigurePoint&, Math&);

// By figure index, in title table order.
template <class Math>
constexpr FigureFormula<Math> kFormulas[] = {
    RoundCrater,        StarCrater1,     StarCrater2,      RombusCrater,     SquareCrater1,
    SquareCrater2,      OctagonalCrater, CratersPeaks1,    CratersPeaks2,    ConicalDeep,
    Pyramids,           SinusoidalPyramids, SinusoidalHills, SpiralDeep,     SpiralCrater,
    WindMill1,          WindMill2,       SinusoidalSpiral, SinusoidalCrater, SpiralLanes1,
    SpiralLanes2,       SpiralLanes3,    SpiralLanes4,
};
// This checks only the number of entries; two swapped formulas would still compile and draw each
// other's figures.
static_assert(std::size(kFormulas<ExactMath>) == kFigureCount);

}  // namespace

int16_t FigureLevel(int16_t code, const FigurePoint& point)
{
    // The sign of the code is dropped: 5 and -5 both give index 4, SquareCrater1. Code 0 gives -1
    // and so level 0.
    const int16_t index = rtl::Sub16(Abs16(code), 1);  // -32768 folds to 32767, out of range
    if (index < 0 || index >= kFigureCount)
        return 0;
    // A new object for each pixel, so doubt raised by one point cannot force the exact evaluation
    // on the next.
    FastMath fast;
    const int16_t level = kFormulas<FastMath>[index](point, fast);
    // Ask only after the formula has run, since its truncations are what can leave the result
    // undecided.
    if (!fast.Undecided())
        return level;
    ExactMath exact;
    return kFormulas<ExactMath>[index](point, exact);
}

}  // namespace numbelor
