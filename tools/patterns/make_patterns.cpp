// make_patterns <folder>: draws the pattern set and writes it into the folder as pat00.gif to
// pat19.gif through the graphics library's GIF writer, at 4 bits for the 16-colour textures and
// 8 bits for the others, replacing the files there. Run by the build to fill the installation's
// pattern folder. The library's message boxes go to standard error as "CAPTION: TEXT".
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/gif/gif_front_end.h"
#include "main/engine/pattern_files.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/palettes.h"
#include "platform/host/display.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "tools/patterns/texture.h"
#include "tools/patterns/texture_tools.h"

namespace {

// A bitmap holding the texture's indices: at 4 bits per pixel on the display's 16 colours, which
// a 4-bit bitmap stands for, else at 8 bits on the texture's own palette.
HBITMAP BitmapOf(const patterns::Texture& texture)
{
    const int bits = texture.palette == patterns::DisplayColours() ? 4 : 8;
    const int stride = (texture.width * bits + 15) / 16 * 2;
    std::vector<unsigned char> rows(std::size_t(stride) * texture.height);
    for (int y = 0; y < texture.height; ++y)
        for (int x = 0; x < texture.width; ++x) {
            const unsigned char index = texture.pixels[std::size_t(y) * texture.width + x];
            unsigned char& byte = rows[std::size_t(y) * stride + (bits == 8 ? x : x / 2)];
            byte = bits == 8 ? index : (x % 2 ? (byte | index) : (index << 4));
        }
    return CreateBitmap(texture.width, texture.height, 1, UINT(bits), rows.data());
}

HPALETTE PaletteOf(const patterns::Texture& texture)
{
    std::vector<unsigned char> block(sizeof(LOGPALETTE) + texture.palette.size() * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = WORD(texture.palette.size());
    for (std::size_t i = 0; i < texture.palette.size(); ++i)
        logical->palPalEntry[i] = {texture.palette[i].r, texture.palette[i].g, texture.palette[i].b, 0};
    return CreatePalette(logical);
}

bool WritePattern(const patterns::Texture& texture, const std::filesystem::path& file)
{
    const HBITMAP bitmap = BitmapOf(texture);
    const HPALETTE palette = PaletteOf(texture);
    BITMAP bm;
    GetObject(bitmap, sizeof bm, &bm);
    TGifIntf writer{HWND(), HWND()};
    const bool written = writer.WriteGifFile(rtl::DosPath(file).c_str(), bm, bitmap, palette) == 1;
    DeleteObject(bitmap);
    DeleteObject(palette);
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_patterns <folder>\n");
        return 2;
    }
    platform::host::UseOffscreenDisplay();
    platform::user::automation::AnswerBoxesOnStandardError();
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::vector<patterns::Texture> set = patterns::PatternSet();
    for (std::size_t i = 0; i < set.size(); ++i) {
        const std::filesystem::path file = folder / PatternFileName(int(i));
        if (!WritePattern(set[i], file)) {
            std::fprintf(stderr, "make_patterns: could not write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
