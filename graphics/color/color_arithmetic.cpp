/*
 * Computes colour distances and rounded quotients in 64 bits and narrows only the result, so
 * intermediate squares and products cannot overflow.
 */
#include "graphics/color/color_arithmetic.h"

#include "platform/rtl/int16.h"

std::int32_t ColorDistance(std::int16_t a1, std::int16_t b1, std::int16_t a2, std::int16_t b2, std::int16_t a3,
                           std::int16_t b3)
{
    const std::int64_t d1 = rtl::Sub16(a1, b1);
    const std::int64_t d2 = rtl::Sub16(a2, b2);
    const std::int64_t d3 = rtl::Sub16(a3, b3);
    return rtl::Wrap32(d1 * d1 + d2 * d2 + d3 * d3);
}

std::int16_t MulDivRound(std::int16_t a, std::int16_t b, std::int16_t c)
{
    if (c == 0)
        return 0;
    const std::int64_t product = std::int64_t{a} * b;
    const std::int64_t quotient = product / c;
    const std::int64_t remainder = product % c;
    // The added 1 makes an exact half round up: 5 * 1 / 2 leaves remainder 1, and 3 > 2 turns 2
    // into 3.
    const auto twiceRemainder = static_cast<std::uint16_t>(rtl::Wrap16(2 * remainder + 1));
    const bool roundUp = twiceRemainder > static_cast<std::uint16_t>(c);
    return rtl::Wrap16(quotient + (roundUp ? 1 : 0));
}
