// pictool: a picture through the graphics library's facade, without a display.
//   pictool info FILE        one line: format=F width=W height=H bits=B colors=N
//   pictool dump FILE        "W H N", N palette lines "R G B", then H rows of W indices, top first
//   pictool convert IN OUT   reads IN, writes OUT in the format its name chooses (".gif" GIF,
//                            ".pcx" PCX, else BMP), answering Yes to the overwrite question
// Every message box the library shows goes to standard error as "CAPTION: TEXT". The exit code
// is 0 on success and 1 otherwise. bits is the depth of the rows that hold the palette's colours.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/graph_io.h"
#include "platform/gdi/gdi.h"
#include "platform/host/display.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"

namespace {

namespace automation = platform::user::automation;

struct Picture {
    HBITMAP bitmap;
    HPALETTE palette;
    int format;
    BITMAP bm;
};

std::string DosName(const char* hostPath)
{
    return rtl::DosPath(std::filesystem::absolute(hostPath));
}

bool Read(const char* path, Picture& picture)
{
    TGraphIO facade(nullptr, nullptr);
    const std::string name = DosName(path);
    picture.bitmap = facade.Read_File(name.c_str());
    picture.palette = facade.GetPalette();
    picture.format = facade.GraphicFormat;
    if (!picture.bitmap)
        return false;
    GetObject(picture.bitmap, sizeof picture.bm, &picture.bm);
    return true;
}

void Release(const Picture& picture)
{
    DeleteObject(picture.bitmap);
    DeleteObject(picture.palette);
}

std::vector<PALETTEENTRY> Colours(HPALETTE palette)
{
    std::vector<PALETTEENTRY> entries(256);
    entries.resize(GetPaletteEntries(palette, 0, 256, entries.data()));
    return entries;
}

const char* FormatName(int format)
{
    return format == kFormatBmp ? "BMP" : format == kFormatPcx ? "PCX" : "GIF";
}

int Info(const char* path)
{
    Picture picture;
    if (!Read(path, picture))
        return 1;
    const std::size_t colours = Colours(picture.palette).size();
    const int bits = colours <= 2 ? 1 : colours <= 16 ? 4 : 8;
    std::printf("format=%s width=%d height=%d bits=%d colors=%zu\n", FormatName(picture.format), picture.bm.bmWidth,
                picture.bm.bmHeight, bits, colours);
    Release(picture);
    return 0;
}

// The bitmap's indices as 8-bit rows, bottom row first, read with its palette selected.
std::vector<BYTE> Indices(const Picture& picture, std::size_t stride)
{
    std::vector<BYTE> rows(stride * std::size_t(picture.bm.bmHeight));
    std::vector<BYTE> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = picture.bm.bmWidth;
    info->bmiHeader.biHeight = picture.bm.bmHeight;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = 8;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HPALETTE previous = SelectPalette(dc, picture.palette, FALSE);
    GetDIBits(dc, picture.bitmap, 0, UINT(picture.bm.bmHeight), rows.data(), info, DIB_RGB_COLORS);
    SelectPalette(dc, previous, FALSE);
    DeleteDC(dc);
    return rows;
}

int Dump(const char* path)
{
    Picture picture;
    if (!Read(path, picture))
        return 1;
    const std::vector<PALETTEENTRY> colours = Colours(picture.palette);
    const int width = picture.bm.bmWidth;
    const int height = picture.bm.bmHeight;
    std::printf("%d %d %zu\n", width, height, colours.size());
    for (const PALETTEENTRY& c : colours)
        std::printf("%d %d %d\n", c.peRed, c.peGreen, c.peBlue);
    const std::size_t stride = (std::size_t(width) + 3) / 4 * 4;
    const std::vector<BYTE> rows = Indices(picture, stride);
    std::string line;
    for (int y = height - 1; y >= 0; --y) {
        line.clear();
        for (int x = 0; x < width; ++x) {
            if (x > 0)
                line += ' ';
            line += std::to_string(rows[stride * std::size_t(y) + std::size_t(x)]);
        }
        std::puts(line.c_str());
    }
    Release(picture);
    return 0;
}

int FormatForName(const std::string& name)
{
    const std::string extension = std::filesystem::path(name).extension().string();
    auto is = [&](const char* wanted) {
        if (extension.size() != 4)
            return false;
        for (std::size_t i = 0; i < 4; ++i)
            if (std::tolower(static_cast<unsigned char>(extension[i])) != wanted[i])
                return false;
        return true;
    };
    return is(".gif") ? kFormatGif : is(".pcx") ? kFormatPcx : kFormatBmp;
}

int Convert(const char* input, const char* output)
{
    Picture picture;
    if (!Read(input, picture))
        return 1;
    TGraphIO facade(nullptr, nullptr);
    facade.SetGraphicFormat(FormatForName(output));
    const std::string name = DosName(output);
    const int written = facade.Write_File(name.c_str(), picture.bm, picture.bitmap, picture.palette);
    Release(picture);
    return written == 1 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    platform::host::UseOffscreenDisplay();
    automation::AnswerBoxesOnStandardError();
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "info" && argc == 3)
        return Info(argv[2]);
    if (command == "dump" && argc == 3)
        return Dump(argv[2]);
    if (command == "convert" && argc == 4)
        return Convert(argv[2], argv[3]);
    std::fputs("usage: pictool info FILE | dump FILE | convert IN OUT\n", stderr);
    return 1;
}
