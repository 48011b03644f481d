// TVELKSMath, the title table of the depth figures, and FigureTitles, the library's one current
// table.
#pragma once

#include <cstdint>

namespace numbelor {

// The Wind Mill figures' value of pi: 22/7, not the exact value.
constexpr double kTablePi = 22.0 / 7.0;

// Figures offered to callers (indexes 0..22); one more title is stored after them.
constexpr std::int16_t kFigureCount = 23;

class TVELKSMath {
public:
    static constexpr int kSlotCount = 40;
    static constexpr int kSlotSize = 23;  // up to 22 characters and the NUL

    // Fills slots 0..23 with the figure titles and sets Pi to 22/7.
    TVELKSMath();

    // The index 0..22 of the first title equal to text (case-sensitive), or -1.
    std::int16_t FindTitle(const char* text) const;

    char Titles[kSlotCount][kSlotSize];
    double Pi;
};

// The current table, or null when there is none.
extern TVELKSMath* FigureTitles;

}  // namespace numbelor
