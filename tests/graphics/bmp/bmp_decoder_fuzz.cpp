// Fuzz target: any bytes as the coded rows of a BMP file. The first byte chooses the compression
// and depth, the next two the row width; the rest is the file's data.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "graphics/bmp/bmp_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    static constexpr std::int16_t kModes[][2] = {{0, 1}, {0, 4}, {0, 8}, {0, 24}, {1, 8}, {2, 4}, {1, 4}, {2, 8}};
    const auto& mode = kModes[data[0] % 8];
    const std::int16_t width = std::int16_t(1 + (data[1] | (data[2] << 8)) % 4096);
    std::vector<std::uint8_t> bytes(data + 3, data + size);
    std::FILE* stream = fmemopen(bytes.data(), bytes.size(), "rb");
    if (stream == nullptr)
        return 0;
    BmpDecoder decoder(stream, mode[0], mode[1]);
    std::vector<unsigned char> row(std::size_t(width) * (mode[1] == 24 ? 3 : 1));
    decoder.init();
    for (int y = 0; y < 256 && decoder.decode(row.data(), width) == 0; ++y) {
    }
    decoder.term();
    std::fclose(stream);
    return 0;
}
