// Fuzz target: any bytes as a GEM bit-image file, every counted line decoded.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "graphics/img/img_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(IMGHEADER))
        return 0;
    IMGHEADER header;
    std::memcpy(&header, data, sizeof header);
    // fmemopen reads from this copy in place, so bytes must stay alive until the stream is closed.
    std::vector<std::uint8_t> bytes(data, data + size);
    std::FILE* stream = fmemopen(bytes.data(), bytes.size(), "rb");
    if (stream == nullptr)
        return 0;
    ImgDecoder decoder(stream, &header);
    // Room for the full count passed to decode(), the largest a signed 16-bit value can hold,
    // whatever width the header gives.
    std::vector<unsigned char> row(32767);
    if (decoder.init() == 0)
        for (int y = 0; y < decoder.lineCount() && decoder.decode(row.data(), 32767) == 0; ++y) {
        }
    decoder.term();
    std::fclose(stream);
    return 0;
}
