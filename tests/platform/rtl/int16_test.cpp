/*
 * Checks 16- and 32-bit arithmetic that wraps to its width where plain C++ would overflow, shift
 * too far or divide by zero. Each expected value is the exact result brought back into range by
 * multiples of 2^16 or 2^32, except where no such result exists and 0 is given.
 */
#include "platform/rtl/int16.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Int16, WrapsProductsSumsAndNegation)
{
    EXPECT_EQ(rtl::Mul16(300, 300), 24464);  // 90000 - 65536
    // The exact product 32768 is one above the largest value and wraps to the smallest.
    EXPECT_EQ(rtl::Mul16(-32768, -1), -32768);
    EXPECT_EQ(rtl::Add16(32767, 1), -32768);
    EXPECT_EQ(rtl::Sub16(-32768, 1), 32767);
    EXPECT_EQ(rtl::Neg16(-32768), -32768);
    EXPECT_EQ(rtl::Abs16(-32768), -32768);
    EXPECT_EQ(rtl::Abs16(-5), 5);
    EXPECT_EQ(rtl::Wrap16(70000), 4464);
    EXPECT_EQ(rtl::Mul32(50000000, 100), 705032704);  // 5e9 - 2^32
    EXPECT_EQ(rtl::Mul32(-2147483647 - 1, -1), -2147483647 - 1);
}

TEST(Int16, DivisionTruncatesTowardZero)
{
    struct Case { std::int16_t a, b, quotient, remainder; };
    // The remainder takes the dividend's sign: -7 = 2 * -3 - 1. Dividing by zero gives 0 for both
    // results.
    const Case cases[] = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1},
        {-32768, -1, -32768, 0}, {5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rtl::Div16(c.a, c.b), c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(rtl::Mod16(c.a, c.b), c.remainder) << c.a << " mod " << c.b;
    }
    EXPECT_EQ(rtl::Div32(std::numeric_limits<std::int32_t>::min(), -1), std::numeric_limits<std::int32_t>::min());
}

TEST(Int16, ShiftsAreArithmetic)
{
    EXPECT_EQ(rtl::Shr16(-1, 1), -1);
    // The shift rounds down, unlike division: -3 / 2 would be -1.
    EXPECT_EQ(rtl::Shr16(-3, 1), -2);
    // A count past the width leaves only copies of the sign bit.
    EXPECT_EQ(rtl::Shr16(-32768, 20), -1);
    EXPECT_EQ(rtl::Shr16(100, 16), 0);
    EXPECT_EQ(rtl::Shl16(0x4000, 1), -32768);
    EXPECT_EQ(rtl::Shl16(1, 16), 0);
}

TEST(Int16, TruncationWrapsAndIgnoresNonFinite)
{
    EXPECT_EQ(rtl::Trunc16(2.9), 2);
    EXPECT_EQ(rtl::Trunc16(-2.9), -2);
    EXPECT_EQ(rtl::Trunc16(32768.5), -32768);
    // -32769 + 65536 = 32767.
    EXPECT_EQ(rtl::Trunc16(-32769.0), 32767);
    EXPECT_EQ(rtl::Trunc16(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(rtl::Trunc16(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(rtl::Trunc32(4294967296.0 + 5.0), 5);
}

}  // namespace
