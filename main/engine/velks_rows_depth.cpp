// Depths of depth-picture pixels and the depth array of one picture row.
#include <algorithm>

#include "main/engine/brightness.h"
#include "main/engine/velks_rows.h"
#include "platform/gdi/palettes.h"
#include "platform/rtl/int16.h"

namespace {
constexpr std::int16_t kByColourIndex = 1;
constexpr std::int16_t kByBrightness = 2;
constexpr int kPixelValues = 256;
}  // namespace

std::int16_t TVelksRows::GetDepth(std::int16_t v) const
{
    switch (settings_.DepthSel) {
    case kByColourIndex: {
        // With 256 colours the low six bits of the index count, otherwise the low four. Depth
        // falls as the index rises: index 0 gives 64, index 63 gives 1, and index 64 gives 64
        // again.
        const std::int16_t mask = colours_ == 256 ? 63 : 15;
        return static_cast<std::int16_t>(mask + 1 - (v & mask));
    }
    case kByBrightness: {
        PALETTEENTRY entry;
        // An index past the palette's end copies no entry, so it gets depth 0, like a negative
        // index or a null palette.
        if (v < 0 || !palette_ || GetPaletteEntries(palette_, static_cast<UINT>(v), 1, &entry) != 1)
            return 0;
        return engine::RoundedBrightness(entry.peRed, entry.peGreen, entry.peBlue);
    }
    default:
        return 0;
    }
}

// GetDepth for each of the 256 pixel values, reading the palette once.
std::vector<std::int16_t> TVelksRows::DepthOfEveryValue() const
{
    std::vector<std::int16_t> depths(kPixelValues, 0);
    if (settings_.DepthSel == kByBrightness) {
        PALETTEENTRY entries[kPixelValues];
        // Values at or past count keep the 0 they were filled with, which matches what GetDepth
        // returns for them.
        const UINT count = palette_ ? GetPaletteEntries(palette_, 0, kPixelValues, entries) : 0;
        for (UINT v = 0; v < count && v < kPixelValues; ++v)
            depths[v] = engine::RoundedBrightness(entries[v].peRed, entries[v].peGreen, entries[v].peBlue);
        return depths;
    }
    for (int v = 0; v < kPixelValues; ++v)
        depths[v] = GetDepth(static_cast<std::int16_t>(v));
    return depths;
}

DepthArray TVelksRows::BuildDepthRow(std::span<const std::uint8_t> source, std::int16_t n, std::int16_t g) const
{
    const int entries = std::max(0, 2 * int(n));
    DepthArray depth(entries, 0);
    const bool shifted = settings_.ShiftDir == 1 || settings_.ShiftDir == 2;
    // A negative gap would place entries before the array or read before the source.
    const int start = shifted ? std::max<int>(0, rtl::Div16(g, 2)) : 0;
    // Source pixel 0 lands at entry start. With method 1 or 2, n 600, g 100 and 500 source pixels,
    // entries 50 to 499 take pixels 0 to 449; the rest of the 1200 entries stay 0.
    const int end = std::min<int>(rtl::Sub16(n, g), entries);
    const int last_source = start + static_cast<int>(std::min<std::size_t>(source.size(), 32767));
    const std::vector<std::int16_t> depth_of = DepthOfEveryValue();
    for (int i = start; i < std::min(end, last_source); ++i)
        depth[i] = depth_of[source[i - start]];
    return depth;
}
