/*
 * Converts between a list of colour entries and a GDI logical palette, in both directions. The
 * palette made belongs to the caller, who must delete it.
 */
#include "main/engine/logical_palette.h"

#include <algorithm>
#include <cstdint>

#include "platform/gdi/device_context.h"
#include "platform/gdi/palettes.h"

namespace engine {

HPALETTE MakePalette(const std::vector<PALETTEENTRY>& entries)
{
    if (entries.empty())
        return HPALETTE();
    // LOGPALETTE already contains one entry, so the buffer has room for one more than is used.
    std::vector<std::uint8_t> record(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(record.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(entries.size());
    std::copy(entries.begin(), entries.end(), logical->palPalEntry);
    return CreatePalette(logical);
}

std::vector<PALETTEENTRY> PaletteEntries(HPALETTE palette)
{
    WORD count = 0;
    if (!palette || !GetObject(palette, sizeof count, &count))
        return {};
    std::vector<PALETTEENTRY> entries(std::min<int>(count, 256));
    // Shrinks the list to the entries really copied, down to none if the call fails.
    entries.resize(GetPaletteEntries(palette, 0, static_cast<UINT>(entries.size()), entries.data()));
    return entries;
}

}  // namespace engine
