// BMP files made byte by byte for the tests: a 40-byte header with the fields a case needs, a
// colour table and rows (or run-length data) given as they go into the file.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/base/wintypes.h"

namespace tolvarin::test {

struct BmpLayout {
    std::int32_t width = 4;
    std::int32_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bits = 8;
    std::uint32_t compression = BI_RGB;
    std::uint32_t colorsUsed = 0;
    std::uint32_t headerSize = 40;
    std::vector<std::uint32_t> colours = {0x000000, 0xFFFFFF};  // 0x00RRGGBB, as many as written
    std::vector<std::uint8_t> data;  // what follows the colour table
};

inline std::vector<std::uint8_t> BmpBytes(const BmpLayout& layout)
{
    BITMAPFILEHEADER file;
    file.bfType = 0x4D42;
    file.bfOffBits = DWORD(14 + 40 + 4 * layout.colours.size());
    file.bfSize = DWORD(file.bfOffBits + layout.data.size());
    BITMAPINFOHEADER info;
    info.biSize = layout.headerSize;
    info.biWidth = layout.width;
    info.biHeight = layout.height;
    info.biPlanes = layout.planes;
    info.biBitCount = layout.bits;
    info.biCompression = layout.compression;
    info.biClrUsed = layout.colorsUsed;
    std::vector<std::uint8_t> bytes(file.bfOffBits);
    std::memcpy(bytes.data(), &file, 14);
    std::memcpy(bytes.data() + 14, &info, 40);
    for (std::size_t i = 0; i < layout.colours.size(); ++i) {
        const std::uint32_t c = layout.colours[i];
        const std::uint8_t quad[4] = {std::uint8_t(c), std::uint8_t(c >> 8), std::uint8_t(c >> 16), 0};
        std::memcpy(bytes.data() + 54 + 4 * i, quad, 4);
    }
    bytes.insert(bytes.end(), layout.data.begin(), layout.data.end());
    return bytes;
}

}  // namespace tolvarin::test
