/*
 * Scales a random value to a frame index in 64-bit arithmetic, so that the product cannot
 * overflow.
 */
#include "movie/random_frame.h"

#include <cstdint>

#include "platform/rtl/random.h"

int RandomFrameIndex(int count, int random_value)
{
    const std::int64_t k = std::int64_t{count} * random_value / (rtl::kRandMax + 1);
    if (k < 0)
        return 0;
    return k < count ? static_cast<int>(k) : count - 1;
}
