/*
 * Replaces gap and size values that are out of range; correct the gap first, since WidthInRange
 * derives its minimum from it, 200 for a gap of 100.
 */
#include "main/engine/velks_settings.h"

std::int16_t GapInRange(std::int16_t gap)
{
    return gap <= 50 || gap > 150 ? 100 : gap;
}

std::int16_t WidthInRange(std::int16_t width, std::int16_t gap)
{
    const int least = 2 * gap;
    if (width <= least)
        return std::int16_t(least);
    return width > 1200 ? 400 : width;
}

std::int16_t HeightInRange(std::int16_t height)
{
    return height <= 0 || height > 1200 ? 400 : height;
}
