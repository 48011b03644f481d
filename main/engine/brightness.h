// Brightness of a colour with the weights 0.299, 0.587 and 0.114, evaluated exactly on the
// binary values of those double constants, so that colours whose decimal brightness ends in .5
// or is whole round the way the constants make them.
#pragma once

#include <cstdint>

namespace engine {

// The weighted sum plus 0.5, truncated: the nearest integer, 0 to 255.
std::int16_t RoundedBrightness(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// The weighted sum truncated. The constants add up to slightly less than 1, so a grey
// (v, v, v) with v from 1 to 255 gives v - 1.
std::uint8_t TruncatedBrightness(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

}  // namespace engine
