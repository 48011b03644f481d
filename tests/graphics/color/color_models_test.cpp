/*
 * Checks the rounding division, the colour distance, the grey values and the conversions between
 * RGB, CMY and CMYK, all on 8-bit channel values.
 */
#include "graphics/color/color_models.h"

#include <gtest/gtest.h>

#include "graphics/color/color_arithmetic.h"

namespace {

TEST(MulDivRound, RoundsToNearestWithHalvesUp)
{
    struct Case {
        std::int16_t a, b, c, result;
    };
    // The first three cases are the grey weights at full intensity: 149.685, 76.245 and 29.07
    // round to 150, 76 and 29, which add up to 255. 32767 * 32767 is 0x3FFF0001, whose low 16 bits
    // are 1.
    for (const Case& c : {Case{255, 587, 1000, 150}, Case{255, 299, 1000, 76}, Case{255, 114, 1000, 29},
                          Case{1, 1, 2, 1}, Case{1, 1, 3, 0}, Case{5, 1, 2, 3}, Case{-5, 1, 2, -1},
                          Case{7, 3, 0, 0},             // no divisor
                          Case{32767, 32767, 1, 1},     // quotient beyond 16 bits keeps its low bits
                          Case{-32768, 1, -1, -32768}}) // the quotient 32768 wraps
        EXPECT_EQ(MulDivRound(c.a, c.b, c.c), c.result) << c.a << " * " << c.b << " / " << c.c;
}

TEST(ColorDistance, SumsSquaredDifferences)
{
    // The arguments come in pairs, one pair per channel: 10 and 0, 0 and 20, 3 and 3, so 100 + 400
    // + 0.
    EXPECT_EQ(ColorDistance(10, 0, 0, 20, 3, 3), 500);
    EXPECT_EQ(ColorDistance(255, 0, 255, 0, 255, 0), 195075);
}

TEST(ColorModels, GreyValues)
{
    EXPECT_EQ(RgbColor(255, 255, 255).Grey(), 255);
    EXPECT_EQ(RgbColor(0, 0, 255).Grey(), 29);
    EXPECT_EQ(CmyColor(255, 255, 0).Grey(), 29);
    EXPECT_EQ(CmykColor(255, 255, 0, 0).Grey(), 29);
    EXPECT_EQ(RgbColor(0, 0, 0).Grey(), 0);
    EXPECT_EQ(RgbColor(100, 150, 200).Grey(), 30 + 88 + 23);
}

TEST(ColorModels, Conversions)
{
    EXPECT_EQ(CmyColor(RgbColor(255, 0, 10)), CmyColor(0, 255, 245));
    EXPECT_EQ(RgbColor(CmyColor(0, 255, 245)), RgbColor(255, 0, 10));
    EXPECT_EQ(CmykColor(RgbColor(255, 0, 0)), CmykColor(0, 255, 255, 0));
    // The smallest of the three, 50, moves into black and is taken off each.
    EXPECT_EQ(CmykColor(CmyColor(100, 150, 50)), CmykColor(50, 100, 0, 50));
    // Black is added back to each ink and the sum held to 255: 200 + 100 gives 255, so green and
    // blue end at 0.
    EXPECT_EQ(RgbColor(CmykColor(0, 200, 200, 100)), RgbColor(155, 0, 0));
    EXPECT_EQ(CmyColor(CmykColor(10, 200, 250, 50)), CmyColor(60, 250, 255));
}

}  // namespace
