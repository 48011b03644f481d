/*
 * Fills a new title table from a fixed list and looks titles up in it by linear search; no table
 * is current at start-up.
 */
#include "figures/velks_math.h"

#include <cstring>
#include <iterator>

namespace numbelor {

namespace {

// Slot order is figure index order; the last title is stored but never offered.
constexpr const char* kStoredTitles[] = {
    "Round Crater",        "Star Crater 1",     "Star Crater 2",      "Rombus Crater",
    "Square Crater 1",     "Square Crater 2",   "Octagonal Crater",   "Craters + Peaks 1",
    "Craters + Peaks 2",   "Conical Deep",      "Pyramids",           "Sinusoidal Pyramids",
    "Sinusoidal Hills",    "Spiral Deep",       "Spiral Crater",      "Wind Mill 1",
    "Wind Mill 2",         "Sinusoidal Spiral", "Sinusoidal Crater",  "Spiral Lanes 1",
    "Spiral Lanes 2",      "Spiral Lanes 3",    "Spiral Lanes 4",     "Flat Plane",
};
// Adding a title without raising kFigureCount, or the reverse, stops the build here.
static_assert(std::size(kStoredTitles) == kFigureCount + 1);

}  // namespace

TVELKSMath* FigureTitles = nullptr;

TVELKSMath::TVELKSMath() : Titles{}, Pi(kTablePi)
{
    // Titles{} has already zeroed all 40 slots, so slots 24..39 stay empty strings.
    for (std::size_t slot = 0; slot < std::size(kStoredTitles); ++slot)
        std::strcpy(Titles[slot], kStoredTitles[slot]);
}

std::int16_t TVELKSMath::FindTitle(const char* text) const
{
    // The search ends at index 22, so "Flat Plane" in slot 23 gives -1 although it is stored.
    for (std::int16_t index = 0; index < kFigureCount; ++index)
        if (std::strcmp(Titles[index], text) == 0)
            return index;
    return -1;
}

}  // namespace numbelor
