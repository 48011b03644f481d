// Depth levels of the 23 figures: hand-worked values at the points where the 16-bit rules,
// the distance tests and the lane signs decide the result, and a sweep over extreme arguments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "figures/numbelor.h"

namespace {

struct Pixel {
    int16_t x, y, cx, cy, phase;
};

std::string Describe(const Pixel& p, int16_t figure)
{
    return "figure " + std::to_string(figure) + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
           ") centre (" + std::to_string(p.cx) + ", " + std::to_string(p.cy) + ") phase " + std::to_string(p.phase);
}

int16_t Level(const Pixel& p, int16_t figure)
{
    return _GetFigureLevel(p.x, p.y, p.cx, p.cy, p.phase, figure);
}

class FigureLevelTest : public testing::Test {
protected:
    void SetUp() override { _InitFigureTitles(); }
    void TearDown() override { _UnloadFigureTitles(); }
};

TEST_F(FigureLevelTest, CentreValues)
{
    // By figure code 1..23.
    const int16_t expected[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, -6, -6, -6, -6};
    for (const Pixel centre : {Pixel{200, 200, 200, 200, 0}, Pixel{-150, 75, -150, 75, 0}, Pixel{0, 0, 0, 0, 0}}) {
        for (int16_t figure = 1; figure <= 23; ++figure) {
            if (figure >= 11 && figure <= 13)
                continue;  // these ignore the centre
            SCOPED_TRACE(Describe(centre, figure));
            EXPECT_EQ(Level(centre, figure), expected[figure - 1]);
        }
    }
}

struct LevelCase {
    const char* what;
    Pixel pixel;
    int16_t figure;
    int16_t level;
};

void ExpectLevels(const LevelCase* begin, const LevelCase* end)
{
    for (const LevelCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(std::string(c->what) + ": " + Describe(c->pixel, c->figure));
        EXPECT_EQ(Level(c->pixel, c->figure), c->level);
    }
}

TEST_F(FigureLevelTest, SixteenBitRulesAndDistanceTests)
{
    const LevelCase cases[] = {
        {"distance exactly 200 is outside", {400, 200, 200, 200, 0}, 10, 100},
        {"distance 199", {399, 200, 200, 200, 0}, 10, 99},
        {"distance 199.4 truncates", {341, 341, 200, 200, 0}, 10, 99},
        {"on the circle r = R", {400, 200, 200, 200, 0}, 16, 1},
        {"beyond the circle", {401, 200, 200, 200, 0}, 16, 0},
        {"on the circle r = R", {400, 200, 200, 200, 0}, 20, 18},
        {"on the circle r = R", {200, 400, 200, 200, 0}, 20, 27},
        {"beyond the circle", {401, 200, 200, 200, 0}, 20, 0},
        {"u * v wraps before the division", {400, 400, 200, 200, 0}, 2, -2},
        {"phase at 0.0175 per degree", {200, 200, 200, 200, 100}, 14, 14},
        {"positive remainders", {60, 60, 0, 0, 0}, 11, -30},
        {"positive remainders", {180, 60, 0, 0, 0}, 11, 30},
        {"negative remainders", {-60, 60, 0, 0, 0}, 11, 30},
        // u = -1 - 32767 wraps to -32768, whose 16-bit absolute value stays negative: M = 0,
        // m = -32768, r = 32768 beyond R = 32767.
        {"|-32768| stays negative", {-1, 32767, 32767, 32767, 0}, 3, -3},
        {"|-32768| stays negative", {-1, 32767, 32767, 32767, 0}, 5, 0},
        {"|-32768| stays negative", {-1, 32767, 32767, 32767, 0}, 20, 0},
        {"|-32768| stays negative", {-1, 32767, 32767, 32767, 0}, 21, 12},
        {"negative odd lane", {-1, 32767, 32767, 32767, 0}, 22, 3917},
        {"negative odd lane", {-1, 32767, 32767, 32767, 0}, 23, 3917},
        {"a centre at -32768 bounds nothing", {5, 5, -32768, 0, 0}, 16, 0},
    };
    ExpectLevels(std::begin(cases), std::end(cases));
}

TEST_F(FigureLevelTest, LaneSignsAlongARow)
{
    struct LaneCase {
        int16_t offset;  // from the centre (200, 200) along y = 200
        int16_t level;
    };
    const LaneCase cases[] = {
        {0, -6}, {10, -6}, {49, -6}, {50, 0}, {51, 0}, {99, 0}, {100, 6}, {150, -12},
        {-50, -18}, {-51, -18}, {-100, 24},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(_GetFigureLevel(int16_t(200 + c.offset), 200, 200, 200, 0, 20), c.level);
    }
}

TEST_F(FigureLevelTest, OffCentreValuesOfEveryFigure)
{
    const Pixel pixels[] = {
        {237, 151, 200, 180, 30}, {95, -40, 200, 200, -75}, {317, 260, 200, 200, 200},
        {150, 310, 300, 300, -40}, {-1000, -2222, -1100, -2100, 1000},
    };
    // Worked out from the formulas independently of the library; a row per figure code.
    const int16_t expected[23][5] = {
        {-1, -4, 2, -8, -9},    {6, -1, 9, 7, 7},       {-1, 0, 9, -3, -9},     {-1, -9, 6, 9, -9},
        {5, -8, 9, -8, 7},      {1, -9, 6, -8, -3},     {0, -3, 1, -6, -9},     {0, 0, 1, -7, 7},
        {1, -4, 9, -6, 0},      {23, 100, 65, 75, 78},  {-1, 20, -10, 15, 31},  {-3, 6, -2, 5, 10},
        {-7, 1, -3, 8, -2},     {-1, -26, 31, 19, 132}, {-3, -10, 3, 6, -9},    {0, 0, 1, 0, 3},
        {0, 0, 1, 0, 2},        {-4, -4, -5, 5, -4},    {-2, -4, -1, -1, -7},   {-6, 0, 29, -26, -111},
        {-6, 0, 29, -26, 105},  {-6, -13, -23, 8, 105}, {-6, 0, 29, -14, -111},
    };
    for (int16_t figure = 1; figure <= 23; ++figure)
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(Describe(pixels[i], figure));
            EXPECT_EQ(Level(pixels[i], figure), expected[figure - 1][i]);
        }
}

TEST_F(FigureLevelTest, CodesOutsideOneToTwentyThreeGiveZero)
{
    const Pixel pixel{237, 151, 200, 180, 30};
    for (int16_t code : {0, 24, -24, 25, 32767, -32767, -32768}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Level(pixel, code), 0);
    }
}

// 12 (θ + 22/7) at θ = atan2(24, 1000) is 38.002, blade 2; with the exact pi it would be 37.987,
// blade 1. The level is the same whether a table exists or not.
TEST(FigureLevelPi, IsTwentyTwoSeventhsWithOrWithoutTable)
{
    EXPECT_EQ(_GetFigureLevel(3000, 2024, 2000, 2000, 0, 16), 2);
    _InitFigureTitles();
    EXPECT_EQ(_GetFigureLevel(3000, 2024, 2000, 2000, 0, 16), 2);
    _UnloadFigureTitles();
}

// Every figure over extreme coordinates, centres and phases: the level stays within the
// figure's range, the sign of the code does not matter, and (under the sanitizers) no
// operation overflows or converts out of range.
TEST_F(FigureLevelTest, ExtremeArgumentsStayInRange)
{
    // The largest |level| of each figure code 1..23 for any arguments.
    const int bound[] = {10, 10, 10, 10, 10, 10, 10, 10, 10, 100, 60, 35,
                         10, 4620, 18, 5, 8, 6, 8, 7400, 7400, 7400, 7400};
    const int16_t coordinates[] = {-32768, -32767, -200, -1, 0, 1, 199, 32766, 32767};
    const int16_t phases[] = {-32768, -1, 0, 360, 32767};
    for (int16_t figure = 1; figure <= 23; ++figure)
        for (int16_t x : coordinates)
            for (int16_t y : coordinates)
                for (int16_t cx : coordinates)
                    for (int16_t cy : coordinates)
                        for (int16_t phase : phases) {
                            const int16_t level = _GetFigureLevel(x, y, cx, cy, phase, figure);
                            const int16_t mirrored = _GetFigureLevel(x, y, cx, cy, phase, int16_t(-figure));
                            if (std::abs(level) > bound[figure - 1] || mirrored != level)
                                FAIL() << Describe(Pixel{x, y, cx, cy, phase}, figure) << " gives " << level
                                       << " and " << mirrored << " for the negative code";
                        }
}

}  // namespace
