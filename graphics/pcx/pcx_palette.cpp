/*
 * Builds the colour table when the object is constructed, choosing the source by depth: header map
 * below 8 bits, trailer for one 8-bit plane. With several 8-bit planes neither is read, so colors
 * stays null and ncolors 0.
 */
#include "graphics/pcx/pcx_palette.h"

#include <new>

namespace {

constexpr int kMapEntries = 16;
constexpr int kTrailerEntries = 256;
constexpr long kTrailerBytes = 1 + 3 * kTrailerEntries;  // marker byte 12 and the colours
constexpr int kTrailerMarker = 12;

}  // namespace

PcxPalette::PcxPalette(std::FILE* file, PCXHEADER& header)
{
    const int bits = header.planeBits();
    if (bits < 8)
        fromColorMap(header, bits * header.planeCount());
    else if (header.planeCount() == 1)
        fromTrailer(file);
}

void PcxPalette::fromColorMap(const PCXHEADER& header, int depth)
{
    // Depth 2 still fills all 16 entries, though ncolors says 4.
    const int entries = depth == 1 ? 2 : kMapEntries;
    colors.reset(new (std::nothrow) Entry[entries]());
    if (!colors)
        return;
    // the header's map has 16 colours: deeper pictures name more than exist
    ncolors = static_cast<std::int16_t>(depth >= 4 ? kMapEntries : 1 << depth);
    if (depth == 1)
        colors[1] = {255, 255, 255};
    else
        for (int j = 0; j < kMapEntries; ++j)
            colors[std::size_t(j)] = {header.colormap[3 * j + 2], header.colormap[3 * j + 1], header.colormap[3 * j]};
    nopalette = header.version == 3;
}

void PcxPalette::fromTrailer(std::FILE* file)
{
    if (std::fseek(file, -kTrailerBytes, SEEK_END) != 0) {
        nopalette = 1;
        return;
    }
    // Reading the marker also moves the stream to the first colour. The entries are loaded even
    // after a wrong marker, so nopalette, not ncolors, tells whether they count.
    nopalette = std::getc(file) != kTrailerMarker;
    colors.reset(new (std::nothrow) Entry[kTrailerEntries]());
    if (!colors)
        return;
    ncolors = kTrailerEntries;
    // entries the file does not hold stay black
    std::fread(colors.get(), sizeof(Entry), kTrailerEntries, file);
}
