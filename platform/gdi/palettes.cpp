/*
 * Creates logical palettes, maps them onto the 256 system slots and answers colour queries.
 * SelectPalette attaches a palette to a context and drops the old slot mapping; RealizePalette
 * then builds a new one, so the two are called in that order. A foreground realisation rewrites
 * the shared system palette, while a background one just finds the nearest colours already there.
 */
#include "platform/gdi/palettes.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/gdi/canvas.h"
#include "platform/gdi/gdi_state.h"

using namespace platform::gdi;

namespace {

constexpr std::size_t kFirstFreeSlot = 10;
constexpr std::size_t kLastFreeSlot = 245;

int SlotOfColour(const ColourTable& system, const std::vector<bool>& taken, Rgb colour)
{
    for (std::size_t slot = 0; slot < system.size(); ++slot) {
        // Slots 10-245 not yet taken may still show an earlier palette's colours. They are no
        // match, since a later entry of this palette could overwrite them.
        const bool usable = slot < kFirstFreeSlot || slot > kLastFreeSlot || taken[slot];
        if (usable && system[slot] == colour)
            return int(slot);
    }
    return -1;
}

// Gives the palette's entries system slots for a foreground realisation; returns the slots.
std::vector<BYTE> RealiseForeground(const PaletteObject& palette, UINT& changed)
{
    ColourTable& system = State().system_palette;
    std::vector<bool> taken(system.size(), false);
    std::vector<BYTE> slots(palette.entries.size());
    std::size_t next_free = kFirstFreeSlot;
    // Entries are served in order, so earlier ones get exact colours first. Suppose A is not a
    // static colour: two plain entries of A share slot 10, but with PC_NOCOLLAPSE on the second
    // they get slots 10 and 11.
    for (std::size_t i = 0; i < palette.entries.size(); ++i) {
        const PALETTEENTRY& entry = palette.entries[i];
        const Rgb colour = RgbOf(entry);
        if ((entry.peFlags & (PC_NOCOLLAPSE | PC_RESERVED)) == 0) {
            // Reuse a static slot or one this palette has taken, when the colour is there.
            const int same = SlotOfColour(system, taken, colour);
            if (same >= 0) {
                slots[i] = BYTE(same);
                continue;
            }
        }
        if (next_free <= kLastFreeSlot) {
            // Counts real colour changes only, so realising the same palette twice in a row
            // reports 0 the second time.
            if (system[next_free] != colour)
                ++changed;
            system[next_free] = colour;
            taken[next_free] = true;
            slots[i] = BYTE(next_free++);
        } else {
            // Once the 236 free slots are used up, the remaining entries settle for the closest
            // colour and alter nothing.
            slots[i] = BYTE(NearestIndex(system, colour));
        }
    }
    return slots;
}

std::vector<BYTE> RealiseBackground(const PaletteObject& palette)
{
    std::vector<BYTE> slots(palette.entries.size());
    for (std::size_t i = 0; i < palette.entries.size(); ++i)
        slots[i] = BYTE(NearestIndex(State().system_palette, RgbOf(palette.entries[i])));
    return slots;
}

}  // namespace

HPALETTE CreatePalette(const LOGPALETTE* logical)
{
    // Rejects a null record, another version, or a count outside 1-1024, before the count is used
    // to size the copy.
    if (logical == nullptr || logical->palVersion != 0x300 || logical->palNumEntries < 1 || logical->palNumEntries > 1024)
        return nullptr;
    auto palette = std::make_unique<PaletteObject>();
    palette->entries.resize(logical->palNumEntries);
    // The entries follow the header; the record is allocated with room for all of them.
    const auto* bytes = reinterpret_cast<const BYTE*>(logical) + offsetof(LOGPALETTE, palPalEntry);
    std::memcpy(palette->entries.data(), bytes, palette->entries.size() * sizeof(PALETTEENTRY));
    // GetNearestPaletteIndex searches the colour table, not the entries, so the table must be
    // filled before the handle is given out.
    palette->EntriesChanged();
    return AddObject<HPALETTE>(std::move(palette));
}

HPALETTE SelectPalette(HDC handle, HPALETTE palette, BOOL force_background)
{
    DeviceContext* dc = FindDC(handle);
    PaletteObject* object = Find<PaletteObject>(palette);
    if (dc == nullptr || object == nullptr)
        return nullptr;
    const HPALETTE previous = SwapSelected(dc->palette, palette);
    dc->palette_background = force_background != FALSE;
    // The slots were worked out for the previous palette and would map this one's indices to the
    // wrong colours.
    dc->realised_slots.clear();
    return previous;
}

UINT RealizePalette(HDC handle)
{
    DeviceContext* dc = FindDC(handle);
    const PaletteObject* palette = dc != nullptr ? Find<PaletteObject>(dc->palette) : nullptr;
    // Without a palette of its own to map, or off the 8-bit display, a context keeps no slots. The
    // depth check also guarantees the 256 system slots that RealiseForeground writes into.
    if (palette == nullptr || palette->is_default || State().display_bits != 8 || dc->kind == DcKind::Page) {
        if (dc != nullptr)
            dc->realised_slots.clear();
        return 0;
    }
    UINT changed = 0;
    dc->realised_slots = dc->palette_background ? RealiseBackground(*palette) : RealiseForeground(*palette, changed);
    // Recorded for foreground realisations alone, because a background one leaves the screen's
    // colours as they are.
    if (!dc->palette_background)
        State().foreground_palette = dc->palette;
    return changed;
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries)
{
    const PaletteObject* object = Find<PaletteObject>(palette);
    if (object == nullptr || entries == nullptr || start >= object->entries.size())
        return 0;
    // Clips the request to what is left: start 250 and count 20 on 256 entries copies 6. The check
    // on start above keeps the subtraction from wrapping.
    const UINT copied = UINT(std::min<std::size_t>(count, object->entries.size() - start));
    std::copy_n(object->entries.begin() + start, copied, entries);
    return copied;
}

UINT GetSystemPaletteEntries(HDC handle, UINT start, UINT count, PALETTEENTRY* entries)
{
    const ColourTable& system = State().system_palette;
    // At other depths the table holds fixed display colours, which are not reported as a system
    // palette.
    if (FindDC(handle) == nullptr || State().display_bits != 8 || entries == nullptr || start >= system.size())
        return 0;
    const UINT copied = UINT(std::min<std::size_t>(count, system.size() - start));
    for (UINT i = 0; i < copied; ++i)
        entries[i] = EntryOf(system[start + i]);
    return copied;
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF colour)
{
    const PaletteObject* object = Find<PaletteObject>(palette);
    // An invalid palette gives 0, which callers cannot tell from a match at index 0.
    if (object == nullptr)
        return 0;
    return UINT(NearestIndex(object->colours, RgbOf(colour)));
}

COLORREF GetNearestColor(HDC handle, COLORREF colour)
{
    DeviceContext* dc = FindDC(handle);
    if (dc == nullptr)
        return 0;
    const Rgb nearest = Canvas(*dc).ColourOf(colour);
    return ColorRefOf(nearest);
}
