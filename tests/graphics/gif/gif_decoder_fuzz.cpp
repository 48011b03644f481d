// Random code sizes, row widths, row counts and image data through GifDecoder. Input: code size
// byte (0 to 9, so sizes the decoder refuses come too), row width byte, row count byte, then the
// image data as the file would hold it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "graphics/gif/gif_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const auto minCodeSize = static_cast<std::int16_t>(data[0] % 10);
    const auto width = static_cast<std::int16_t>(1 + data[1]);
    const int rows = 1 + data[2] % 64;
    std::FILE* fp = std::tmpfile();
    if (!fp)
        return 0;
    std::fwrite(data + 3, 1, size - 3, fp);
    std::rewind(fp);

    std::vector<unsigned char> row(static_cast<std::size_t>(width) + 8);
    {
        GifDecoder decoder(fp, minCodeSize, width);
        decoder.init();
        for (int y = 0; y < rows; ++y) {
            // Now and then a count beyond the row width, which must come back zero-filled.
            const auto n = static_cast<std::int16_t>(y % 7 == 6 ? width + 8 : width);
            const std::int16_t status = decoder.decode(row.data(), n);
            if (status != 0 && status != 2 && status != 4 && status != 8 && status != 16 && status != 32)
                std::abort();
            for (std::int16_t i = width; i < n; ++i)
                if (row[static_cast<std::size_t>(i)] != 0)
                    std::abort();
        }
        decoder.term();
    }
    std::fclose(fp);
    return 0;
}
