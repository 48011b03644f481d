// Fuzz target: any bytes as a PCX file, decoded scan line by scan line as its header says, then
// its palette read.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "graphics/pcx/pcx_decoder.h"
#include "graphics/pcx/pcx_palette.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(PCXHEADER))
        return 0;
    PCXHEADER header;
    std::memcpy(&header, data, sizeof header);
    std::vector<std::uint8_t> bytes(data, data + size);
    std::FILE* stream = fmemopen(bytes.data(), bytes.size(), "rb");
    if (stream == nullptr)
        return 0;
    // the row width follows the header, within what a scan line can hold
    const int width = 1 + (header.x2 - header.x1 + 65536) % 2048;
    std::vector<unsigned char> row(std::size_t(width) * std::size_t(header.planeCount()));
    {
        PcxDecoder decoder(stream, header);
        decoder.init();
        for (int y = 0; y < 512 && decoder.decode(row.data(), std::int16_t(width)) == 0; ++y) {
        }
        decoder.term();
    }
    PcxPalette palette(stream, header);
    std::fclose(stream);
    return 0;
}
