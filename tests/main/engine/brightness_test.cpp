// Brightness and grey values for every colour, against decimal arithmetic in thousandths whose
// exact ties are decided by the sign of the double constants' representation errors.
#include <gtest/gtest.h>

#include <cstdint>

#include "main/engine/brightness.h"

namespace {

using Int128 = __int128;

// 1000 x 2^56 times (double constant - decimal constant): the exact representation error.
Int128 RepresentationError(double constant, int thousandths)
{
    const Int128 scaled = static_cast<Int128>(static_cast<std::uint64_t>(constant * 0x1p56));
    return scaled * 1000 - static_cast<Int128>(thousandths) * (static_cast<Int128>(1) << 56);
}

struct DecimalBrightness {
    int thousandths;  // 299 r + 587 g + 114 b
    bool below;       // the double constants put the sum below its decimal value
};

DecimalBrightness Decimal(int r, int g, int b)
{
    static const Int128 red = RepresentationError(0.299, 299);
    static const Int128 green = RepresentationError(0.587, 587);
    static const Int128 blue = RepresentationError(0.114, 114);
    return {299 * r + 587 * g + 114 * b, red * r + green * g + blue * b < 0};
}

// A representation error is below 10^-13, so only a decimal value on a boundary can move.
int Floor(int thousandths, bool below) { return thousandths / 1000 - (thousandths % 1000 == 0 && below ? 1 : 0); }

TEST(BrightnessTest, EveryColourMatchesExactArithmetic)
{
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; ++g) {
            for (int b = 0; b < 256; ++b) {
                const DecimalBrightness d = Decimal(r, g, b);
                const int rounded = Floor(d.thousandths + 500, d.below);
                const int truncated = d.thousandths == 0 ? 0 : Floor(d.thousandths, d.below);
                const auto red = static_cast<std::uint8_t>(r), green = static_cast<std::uint8_t>(g),
                           blue = static_cast<std::uint8_t>(b);
                if (engine::RoundedBrightness(red, green, blue) != rounded ||
                    engine::TruncatedBrightness(red, green, blue) != truncated) {
                    FAIL() << "(" << r << ", " << g << ", " << b << "): rounded "
                           << engine::RoundedBrightness(red, green, blue) << " expected " << rounded
                           << ", truncated " << int(engine::TruncatedBrightness(red, green, blue)) << " expected "
                           << truncated;
                }
            }
        }
    }
}

TEST(BrightnessTest, PinnedValues)
{
    struct Case {
        int r, g, b, rounded, truncated;
    };
    const Case cases[] = {
        {0, 12, 4, 7, 7},          // 7.5 falls just below the half
        {0, 0, 250, 29, 28},       // 28.5 lands just above it
        {255, 255, 255, 255, 254},
        {0, 255, 0, 150, 149},
        {255, 0, 0, 76, 76},
        {0, 0, 255, 29, 29},
        {128, 128, 128, 128, 127},
        {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto r = static_cast<std::uint8_t>(c.r), g = static_cast<std::uint8_t>(c.g),
                   b = static_cast<std::uint8_t>(c.b);
        EXPECT_EQ(engine::RoundedBrightness(r, g, b), c.rounded) << c.r << " " << c.g << " " << c.b;
        EXPECT_EQ(engine::TruncatedBrightness(r, g, b), c.truncated) << c.r << " " << c.g << " " << c.b;
    }
    for (int v = 1; v < 256; ++v) {
        const auto grey = static_cast<std::uint8_t>(v);
        EXPECT_EQ(engine::TruncatedBrightness(grey, grey, grey), v - 1) << v;
    }
}

}  // namespace
