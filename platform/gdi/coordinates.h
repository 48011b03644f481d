// Coordinates of the 16-bit platform: every position and size a drawing call takes is a signed
// 16-bit value, so sums of two stay far inside int.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace platform::gdi {

// The value as the 16-bit platform holds it (wrapped to -32768..32767).
constexpr int Coordinate(int value) { return std::int16_t(value); }

constexpr bool AllCoordinates(std::initializer_list<int> values)
{
    for (int value : values)
        if (value != Coordinate(value))
            return false;
    return true;
}

}  // namespace platform::gdi
