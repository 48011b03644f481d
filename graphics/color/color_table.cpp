/*
 * Searches, reorders and refines colour tables, with squared RGB distance as the measure
 * throughout. SpreadColors builds on the two searches: NearestColor picks the start and
 * FarthestColor the entry for the following place. MapColors assigns source colours by
 * NearestColor and can then move the entries towards what was assigned to them. The tables belong
 * to the caller and are changed in place.
 */
#include "graphics/color/color_table.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "graphics/color/color_arithmetic.h"

namespace {

// Stands for distance 0 in the sums. The largest distance of two colours is 3 * 255^2 = 195075, so
// a quotient by it is still 5504 and not rounded away to 0.
constexpr std::int64_t kFarSum = std::int64_t{1} << 30;

std::int32_t Distance(const RgbColor& a, const RgbColor& b)
{
    return ColorDistance(a.red, b.red, a.green, b.green, a.blue, b.blue);
}

// Working sums of one table entry while colours are mapped onto it.
struct EntryMean {
    std::int32_t count = 0;
    std::int64_t red = 0;
    std::int64_t green = 0;
    std::int64_t blue = 0;
};

}  // namespace

void SwapColors(RgbColor* table, int i, int j) { std::swap(table[i], table[j]); }

int NearestColor(RgbColor colour, const RgbColor* table, int n)
{
    if (n < 1)
        return 0;
    int nearest = 0;
    std::int32_t best = Distance(colour, table[0]);
    for (int i = 1; i < n; ++i) {
        const std::int32_t d = Distance(colour, table[i]);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

int FarthestColor(const RgbColor* table, int start, int end)
{
    int farthest = start;
    // A candidate must get below this to be chosen, so a duplicate of a placed entry never is; if
    // no candidate qualifies, start is returned.
    std::int64_t best = kFarSum;
    for (int i = start; i < end; ++i) {
        std::int64_t sum = 0;
        for (int j = 0; j < start; ++j) {
            const std::int32_t d = Distance(table[i], table[j]);
            if (d == 0) {
                sum = kFarSum;
                break;
            }
            // Close entries dominate the sum: distance 100 adds 10737418, distance 10000 only
            // 107374.
            sum += kFarSum / d;
        }
        if (sum < best) {
            best = sum;
            farthest = i;
        }
    }
    return farthest;
}

void SpreadColors(RgbColor* table, int n, int k)
{
    k = std::clamp(k, 0, std::max(n, 0));
    int next = NearestColor(RgbColor{0, 0, 0}, table, n);
    for (int i = 0; i < k; ++i) {
        // Entries before i are already placed, and next is never below i, so the swap leaves them
        // alone.
        SwapColors(table, next, i);
        // After the last swap with k equal to n the range is empty; the result n is then not used.
        next = FarthestColor(table, i + 1, n);
    }
}

void MapColors(const RgbColor* source, int count, RgbColor* table, int tableCount, std::uint8_t* indices,
               std::int16_t weight)
{
    std::unique_ptr<EntryMean[]> means;
    if (weight > 0 && tableCount > 0)
        means.reset(new (std::nothrow) EntryMean[std::size_t(tableCount)]);
    if (!means)
        weight = 0;  // without working memory the routine only maps
    for (int e = 0; e < tableCount && weight > 0; ++e) {
        // With weight 1 the old colour counts 0 times and an entry becomes the plain mean of its
        // source colours.
        const std::int32_t old = weight - 1;
        means[std::size_t(e)] = {old, table[e].red * old, table[e].green * old, table[e].blue * old};
    }
    for (int i = 0; i < count; ++i) {
        const int nearest = NearestColor(source[i], table, tableCount);
        // The index is kept in one byte, so the table should have at most 256 entries.
        indices[i] = static_cast<std::uint8_t>(nearest);
        if (weight > 0) {
            EntryMean& mean = means[std::size_t(nearest)];
            ++mean.count;
            mean.red += source[i].red;
            mean.green += source[i].green;
            mean.blue += source[i].blue;
        }
    }
    // The table changes only after the whole mapping, so the indices refer to the old colours. For
    // weight 3, an old red of 10 and one source red of 40 give (20 + 40) / 3 = 20.
    for (int e = 0; e < tableCount && weight > 0; ++e) {
        const EntryMean& mean = means[std::size_t(e)];
        // Zero occurs at weight 1 for an entry that no source colour chose; it keeps its colour.
        if (mean.count > 0)
            table[e] = {std::uint8_t(mean.red / mean.count), std::uint8_t(mean.green / mean.count),
                        std::uint8_t(mean.blue / mean.count)};
    }
}
