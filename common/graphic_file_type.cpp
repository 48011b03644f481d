/*
 * Opens a file and tests its first bytes for BMP, PCX and GIF in that order, rewinding between
 * tests; the first match decides.
 */
#include "common/graphic_file_type.h"

#include <cstring>

#include "graphics/gif/gif_records.h"
#include "graphics/pcx/pcx_header.h"
#include "platform/base/wintypes.h"
#include "platform/rtl/file.h"

namespace {

constexpr std::uint8_t kPcxFormat = 10;

std::int16_t TypeOfOpenFile(std::FILE* file, PCXHEADER& pcx, GIFHEADER& gif)
{
    // Zeroed, so a file shorter than two bytes cannot match "BM" by leftover memory.
    unsigned char bmp[sizeof(BITMAPFILEHEADER)] = {};
    (void)std::fread(bmp, 1, sizeof bmp, file);
    if (bmp[0] == 'B' && bmp[1] == 'M')
        return 1;
    std::rewind(file);
    (void)std::fread(&pcx, 1, sizeof pcx, file);
    if (static_cast<std::uint8_t>(pcx.format) == kPcxFormat)
        return 2;
    // The PCX read moved the position, and the GIF signature must be read from the first byte.
    std::rewind(file);
    gif.get(file);
    return gif.isvalid() ? 3 : 0;
}

}  // namespace

std::int16_t GetGraphicFileType(const char* file_name)
{
    PCXHEADER pcx;
    GIFHEADER gif;
    std::memcpy(gif.sig, "GIF", 3);
    std::memcpy(gif.ver, "89a", 3);
    std::FILE* file = rtl::fopen(file_name, "rb");
    if (file == nullptr)
        return -1;
    const std::int16_t type = TypeOfOpenFile(file, pcx, gif);
    std::fclose(file);
    return type;
}
