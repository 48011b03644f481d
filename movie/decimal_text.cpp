/*
 * Scans the text once, left to right, and clamps the result in 64-bit arithmetic before narrowing
 * it.
 */
#include "movie/decimal_text.h"

#include <cstdint>
#include <limits>

std::int32_t DecimalValue(std::string_view text)
{
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string_view::npos)
        return 0;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-')
        negative = text[at++] == '-';
    // One above the largest int32, because the sign is applied last: "-2147483648" must collect
    // 2147483648 before it is negated.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Digits past the limit are still walked over but no longer added, so the 64-bit value
        // cannot overflow however long the text is.
        if (value < kLimit)
            value = value * 10 + (text[at] - '0');
    }
    if (value > kLimit)
        value = kLimit;
    value = negative ? -value : value;
    if (value > std::numeric_limits<std::int32_t>::max())
        value = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}
