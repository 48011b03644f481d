// The colours of a PCX file, from its header and its stream: two fixed colours for 1-bit
// pictures, up to 16 entries of the header's colour map (as blue, green, red) for other depths
// below 8 bits, or the 256-colour trailer (as red, green, blue) of an 8-bit single-plane file.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "graphics/pcx/pcx_header.h"

class PcxPalette {
public:
    using Entry = std::array<std::uint8_t, 3>;

    // Reads the trailer through file (its position moves); a file too short to hold one, or
    // whose marker byte is not 12, has no palette.
    PcxPalette(std::FILE* file, PCXHEADER& header);

    std::int16_t nopalette = 0;  // 1 when the file carries no usable palette
    std::int16_t ncolors = 0;    // entries in colors
    std::unique_ptr<Entry[]> colors;

private:
    void fromColorMap(const PCXHEADER& header, int depth);
    void fromTrailer(std::FILE* file);
};
