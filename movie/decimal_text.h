// Numbers typed into the player's boxes and stored in its movie files: leading blanks, an
// optional sign, then the digits up to the first other character; no digits gives 0.
#pragma once

#include <cstdint>
#include <string_view>

// The value, held to the signed 32-bit range.
std::int32_t DecimalValue(std::string_view text);
