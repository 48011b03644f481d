// Colour arithmetic: squared distances and per-mille products rounded to the nearest integer.
#pragma once

#include <cstdint>

// (a1 - b1)^2 + (a2 - b2)^2 + (a3 - b3)^2, each difference taken as a signed 16-bit value.
std::int32_t ColorDistance(std::int16_t a1, std::int16_t b1, std::int16_t a2, std::int16_t b2, std::int16_t a3,
                           std::int16_t b3);

// a * b / c to the nearest integer, halves going up for non-negative operands: the quotient q
// plus 1 when 2r + 1 (r the remainder), taken as unsigned 16 bits, is above c taken as unsigned.
// The product is exact; a quotient outside 16 bits keeps its low 16 bits; c = 0 gives 0.
std::int16_t MulDivRound(std::int16_t a, std::int16_t b, std::int16_t c);
