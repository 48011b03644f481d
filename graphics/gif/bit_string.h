// BitString: a value as a text of binary digits, most significant first, for diagnosis output.
#pragma once

#include <cstdint>

class BitString {
public:
    // Writes bits digits - 1 down to 0 of value as '1' and '0', then a NUL; the number of digits
    // is taken within 0 to 16.
    BitString(std::int16_t value, std::int16_t digits);

    operator const char*() const { return text; }

    char text[17];
};
