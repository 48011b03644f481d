// PCX test streams: a header with the given depth and line length, followed by image data.
#pragma once

#include <cstring>
#include <vector>

#include "graphics/pcx/pcx_header.h"

inline PCXHEADER PcxHeader(int bitpx, int nplanes, int bplin)
{
    PCXHEADER header;
    header.bitpx = static_cast<std::int8_t>(bitpx);
    header.nplanes = static_cast<std::int8_t>(nplanes);
    header.bplin = static_cast<std::int16_t>(bplin);
    return header;
}

// The header's 128 bytes followed by data.
inline std::vector<unsigned char> PcxFile(const PCXHEADER& header, const std::vector<unsigned char>& data)
{
    std::vector<unsigned char> file(sizeof header);
    std::memcpy(file.data(), &header, sizeof header);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}
