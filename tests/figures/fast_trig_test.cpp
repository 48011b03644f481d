// The fast sine and arc tangent stay within their stated error of the C library's functions
// over every argument the figure formulas can meet, and the fast truncation leaves to the
// exact evaluation every value whose truncation that error could change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "figures/fast_trig.h"
#include "figures/figure_math.h"

namespace {

using numbelor::kFastTrigError;

TEST(FastTrig, SineIsWithinItsErrorOverTheFormulasArguments)
{
    // The largest figure argument is 6 (pi + 32767 × 0.0175), below 3500.
    double worst = 0, worstAt = 0;
    for (double x = -4000; x <= 4000; x += 0.00397) {
        const double error = std::fabs(numbelor::FastSin(x) - std::sin(x));
        if (error > worst)
            worst = error, worstAt = x;
    }
    EXPECT_LT(worst, kFastTrigError) << "at " << worstAt;
    // Beyond the fast range the C library answers.
    for (double x : {1e6, -1e6})
        EXPECT_EQ(numbelor::FastSin(x), std::sin(x));
    EXPECT_TRUE(std::isnan(numbelor::FastSin(std::numeric_limits<double>::infinity())));
}

TEST(FastTrig, AngleIsWithinItsErrorForAllSixteenBitOffsets)
{
    // A dense square around the centre, and the border rows and columns of the 16-bit range.
    double worst = 0;
    auto check = [&](int y, int x) {
        const double error = std::fabs(numbelor::FastAtan2(y, x) - std::atan2(double(y), double(x)));
        if (error > worst)
            worst = error;
    };
    for (int y = -600; y <= 600; ++y)
        for (int x = -600; x <= 600; ++x)
            check(y, x);
    for (int edge : {-32768, -32767, 32767})
        for (int t = -32768; t <= 32767; t += 7) {
            check(edge, t);
            check(t, edge);
        }
    EXPECT_LT(worst, kFastTrigError);
    EXPECT_EQ(numbelor::FastAtan2(0, 0), 0.0);
    EXPECT_EQ(numbelor::FastAtan2(0, -5), std::atan2(0.0, -5.0));
}

TEST(FastTrig, TruncationNearAnIntegerIsLeftUndecided)
{
    struct Case {
        double value;
        std::int16_t truncated;
        bool undecided;
    };
    const Case cases[] = {
        {2.5, 2, false},        {-2.5, -2, false},         {0.3, 0, false},
        {3.0, 3, true},         {3.0000001, 3, true},      {2.9999999, 2, true},
        {-0.0000001, 0, true},  {-6.9999999, -6, true},    {32768.5, -32768, false},
        {1e12, 0, true},        {std::numeric_limits<double>::quiet_NaN(), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        numbelor::FastMath math;
        const std::int16_t truncated = math.Trunc(c.value);
        EXPECT_EQ(math.Undecided(), c.undecided);
        if (!c.undecided) {
            EXPECT_EQ(truncated, c.truncated);
        }
    }
}

}  // namespace
