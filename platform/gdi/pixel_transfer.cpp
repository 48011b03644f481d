/*
 * Builds a 256-entry table from source index to destination pixel value, so colours are matched
 * once per index and not once per pixel. Three cases are tried in order: a bitmap of equal depth
 * keeps the index, an 8-bit source on a window of an 8-bit display goes through the realised
 * slots, and the rest is matched by colour.
 */
#include "platform/gdi/pixel_transfer.h"

#include "platform/gdi/device_colours.h"
#include "platform/gdi/gdi_state.h"

namespace platform::gdi {

namespace {

// The colours of the source's indices seen from the destination: through the palette of a
// window that selected one, else through the source context's palette.
ColourTable SourceColours(const DeviceContext& source, int bits, const Canvas& destination)
{
    const DeviceContext& to = destination.Dc();
    if (bits == 1)
        return {destination.ColourOf(to.text_colour), destination.ColourOf(to.bk_colour)};
    const auto* palette = Find<PaletteObject>(to.palette);
    // A default palette does not count as a selection; such a window takes the colours of the
    // source context.
    const bool window_palette = to.kind == DcKind::Window && palette != nullptr && !palette->is_default;
    return IndexColours(window_palette ? to : source, bits);
}

}  // namespace

std::array<std::uint32_t, 256> IndexTransfer(const DeviceContext& source, int source_bits, const Canvas& destination)
{
    std::array<std::uint32_t, 256> transfer{};
    if (destination.Bitmap() != nullptr && destination.Bitmap()->bits_pixel == source_bits) {
        for (std::uint32_t i = 0; i < 256; ++i)
            transfer[i] = i;
        return transfer;
    }
    if (destination.Dc().kind == DcKind::Window && State().display_bits == 8 && source_bits == 8) {
        const ColourTable& system = State().system_palette;
        const std::vector<BYTE>& slots = destination.Dc().realised_slots;
        // With slots {0, 12}, index 1 gives system[12] and index 2, past the end, gives 0.
        for (std::size_t i = 0; i < 256; ++i)
            transfer[i] = slots.empty() ? system[i] : i < slots.size() ? system[slots[i]] : 0;
        return transfer;
    }
    const ColourTable colours = SourceColours(source, source_bits, destination);
    // Indices beyond the colour table keep the 0 they were initialised with.
    for (std::size_t i = 0; i < colours.size() && i < 256; ++i)
        transfer[i] = destination.ValueOfRgb(colours[i]);
    return transfer;
}

}  // namespace platform::gdi
