/*
 * Writes a value's low bits as text, so 5 in 4 digits reads 0101 and -1 reads 1111.
 */
#include "graphics/gif/bit_string.h"

#include <algorithm>

BitString::BitString(std::int16_t value, std::int16_t digits)
{
    const int count = std::clamp<int>(digits, 0, 16);
    const auto bits = static_cast<std::uint16_t>(value);
    for (int i = 0; i < count; ++i)
        text[i] = (bits >> (count - 1 - i)) & 1u ? '1' : '0';
    text[count] = '\0';
}
