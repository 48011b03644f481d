// The depth formulas of the 23 figures.
#pragma once

#include <cstdint>

#include "figures/figure_point.h"

namespace numbelor {

// The level of the pixel in the figure with this code: |code| is the figure index + 1, the sign
// is ignored; a code outside 1..23 gives 0.
std::int16_t FigureLevel(std::int16_t code, const FigurePoint& point);

}  // namespace numbelor
