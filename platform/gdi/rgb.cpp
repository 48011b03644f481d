/*
 * Finds nearest colours by a linear search on squared RGB distance, and builds index translation
 * tables from that search.
 */
#include "platform/gdi/rgb.h"

namespace platform::gdi {

int NearestIndex(std::span<const Rgb> table, Rgb c)
{
    int best = 0;
    // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first entry always
    // replaces it.
    int best_distance = 1 << 30;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int dr = RedOf(table[i]) - RedOf(c);
        const int dg = GreenOf(table[i]) - GreenOf(c);
        const int db = BlueOf(table[i]) - BlueOf(c);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < best_distance) {
            best_distance = distance;
            best = int(i);
            if (distance == 0)
                break;
        }
    }
    return best;
}

std::vector<BYTE> MatchTable(std::span<const Rgb> from, std::span<const Rgb> to)
{
    std::vector<BYTE> match(from.size());
    // Keeping k on equality preserves duplicates: with black at 0 and 5 in both tables, 5 stays 5,
    // where the search would give 0.
    for (std::size_t k = 0; k < from.size(); ++k)
        match[k] = BYTE(k < to.size() && to[k] == from[k] ? int(k) : NearestIndex(to, from[k]));
    return match;
}

}  // namespace platform::gdi
