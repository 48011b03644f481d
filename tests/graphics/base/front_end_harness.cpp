/*
 * Stands in for the desktop around a picture front end: it creates the owner and status windows,
 * answers message boxes and records what the user would have seen. The constructor installs the
 * box library, then the window handler, the windows and the box responder, and the destructor
 * takes the responder and windows away again. Progress messages collect in the harness, while
 * shown boxes stay in the automation layer's shared list, which is why that list is emptied on
 * destruction. The free functions convert between top-first index arrays and GDI bitmaps, build
 * palettes, and move bytes to and from disk.
 */
#include "tests/graphics/base/front_end_harness.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "graphics/status_message.h"
#include "platform/gdi/gdi.h"
#include "platform/user/automation.h"
#include "platform/kernel/directories.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/message_box.h"
#include "tests/support/test_paths.h"

namespace tolvarin::test {

namespace automation = platform::user::automation;

std::uint32_t Picture::Rgb(int x, int y) const
{
    // Rows lie one after another without padding: in a picture 4 wide, pixel (1, 2) is index 9.
    const std::size_t index = indices[std::size_t(y) * width + x];
    return index < palette.size() ? palette[index] : 0;
}

namespace {

// A BITMAPINFO for 8-bit rows with room for 256 colours.
std::unique_ptr<unsigned char[]> EightBitInfo(int width, int height)
{
    // make_unique zeroes the block, so header fields not set below and the whole colour table
    // start at 0. The positive height makes the rows bottom-up, which callers must allow for.
    auto info = std::make_unique<unsigned char[]>(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.get());
    *header = {};
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = width;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = 8;
    return info;
}

}  // namespace

// The library's boxes come from BWCC, which a program finds beside it or in the system directory:
// the tests' programs find it in the system directory, as SETUP puts it there.
void InstallBwcc()
{
    const auto system = rtl::HostPath(kernel::SystemDirectory());
    std::error_code error;
    std::filesystem::create_directories(*system, error);
    // skip_existing leaves a copy already in place alone, so creating several harnesses in one
    // program is fine.
    std::filesystem::copy_file(BinDir() / "bwcc.dll", *system / "BWCC.DLL", std::filesystem::copy_options::skip_existing, error);
}

FrontEndHarness::FrontEndHarness() : overwriteAnswer(IDYES), windows_("FrontEndTestWindow")
{
    InstallBwcc();
    windows_.handler = [this](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
        if (message == WM_STATUSMSG && window == status) {
            const auto* record = reinterpret_cast<const StatusMsgRec*>(lparam);
            // The text may fill its field without a NUL, so strnlen bounds the read. Copying it
            // keeps the report valid after the sender's record is gone.
            reports_.push_back({wparam, std::string(record->text, strnlen(record->text, sizeof record->text)),
                                record->current, record->total, record->cancellable});
            return 0;
        }
        return DefWindowProc(window, message, wparam, lparam);
    };
    owner = windows_.Create();
    status = windows_.Create();
    // The mask drops icon and default-button bits, so a Yes/No box with a question icon (0x24)
    // still compares equal to MB_YESNO (4). The answer is read when a box appears, so a test can
    // change it after construction.
    automation::SetResponder([this](const automation::BoxShown& box) {
        return (box.style & MB_TYPEMASK) == MB_YESNO ? overwriteAnswer : IDOK;
    });
}

FrontEndHarness::~FrontEndHarness()
{
    // The responder captures this object and must go before it dies. The windows are destroyed
    // here while windows_, which holds their handler, still exists.
    automation::SetResponder(nullptr);
    automation::ClearBoxesShown();
    DestroyWindow(owner);
    DestroyWindow(status);
}

std::vector<Box> FrontEndHarness::Boxes() const
{
    std::vector<Box> boxes;
    for (const automation::BoxShown& shown : automation::BoxesShown())
        boxes.push_back({shown.caption, shown.text, shown.style});
    return boxes;
}

void FrontEndHarness::Clear()
{
    reports_.clear();
    automation::ClearBoxesShown();
}

Picture PictureOf(HBITMAP bitmap, HPALETTE palette)
{
    BITMAP bm;
    GetObject(bitmap, sizeof bm, &bm);
    Picture picture;
    picture.width = bm.bmWidth;
    picture.height = bm.bmHeight;
    PALETTEENTRY entries[256];
    // The count returned limits the loop, so a palette of 2 colours gives a table of 2.
    const UINT count = GetPaletteEntries(palette, 0, 256, entries);
    for (UINT i = 0; i < count; ++i)
        picture.palette.push_back((std::uint32_t(entries[i].peRed) << 16) | (entries[i].peGreen << 8) |
                                  entries[i].peBlue);

    const HDC dc = CreateCompatibleDC(nullptr);
    const HPALETTE previous = SelectPalette(dc, palette, FALSE);
    // DIB rows are padded to a multiple of 4 bytes: width 5 takes 8, width 300 stays 300.
    const std::size_t stride = (std::size_t(picture.width) + 3) / 4 * 4;
    std::vector<std::uint8_t> rows(stride * picture.height);
    auto info = EightBitInfo(picture.width, picture.height);
    GetDIBits(dc, bitmap, 0, UINT(picture.height), rows.data(), reinterpret_cast<BITMAPINFO*>(info.get()),
              DIB_RGB_COLORS);
    // Putting the old palette back releases the caller's palette, which the caller can then
    // delete.
    SelectPalette(dc, previous, FALSE);
    DeleteDC(dc);
    // The last row in the buffer is the top of the picture, so reading backwards gives top first.
    // Only width bytes are taken, which drops the padding.
    for (int y = picture.height - 1; y >= 0; --y)
        picture.indices.insert(picture.indices.end(), rows.begin() + std::ptrdiff_t(stride * y),
                               rows.begin() + std::ptrdiff_t(stride * y + picture.width));
    return picture;
}

// Needs at least width × height indices, one byte per pixel even for 1 or 4 bits. The caller
// deletes the bitmap.
HBITMAP MakeBitmap(int width, int height, int bits, const std::vector<std::uint8_t>& indices)
{
    const HBITMAP bitmap = CreateBitmap(width, height, 1, UINT(bits), nullptr);
    const std::size_t stride = (std::size_t(width) + 3) / 4 * 4;
    std::vector<std::uint8_t> rows(stride * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(indices.begin() + std::ptrdiff_t(y) * width, width,
                    rows.begin() + std::ptrdiff_t(stride * (height - 1 - y)));
    // A bitmap below 8 bits holds the fixed colours of its depth, an 8-bit one indices of the
    // palette selected; rows with those colours as their table store the indices unchanged.
    std::vector<std::uint32_t> ramp;
    // The 256 greys are all different (index 5 is 0x050505), so matching by colour leads back to
    // the same index.
    for (int i = 0; i < 256; ++i)
        ramp.push_back(std::uint32_t(i) * 0x010101u);
    const HPALETTE palette = MakePalette(ramp);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HPALETTE previous = SelectPalette(dc, palette, FALSE);
    auto info = EightBitInfo(width, height);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.get());
    header->biBitCount = WORD(bits);
    // With no buffer for rows, this call only fetches the colour table for the bitmap's own depth.
    // The depth then returns to 8 because the rows hold one byte per pixel.
    GetDIBits(dc, bitmap, 0, UINT(height), nullptr, reinterpret_cast<BITMAPINFO*>(info.get()), DIB_RGB_COLORS);
    header->biBitCount = 8;
    SetDIBits(dc, bitmap, 0, UINT(height), rows.data(), reinterpret_cast<BITMAPINFO*>(info.get()), DIB_RGB_COLORS);
    SelectPalette(dc, previous, FALSE);
    DeleteDC(dc);
    // GDI does not delete a palette that is still selected, so this has to follow the
    // SelectPalette that restores the old one.
    DeleteObject(palette);
    return bitmap;
}

HPALETTE MakePalette(const std::vector<std::uint32_t>& colours)
{
    // LOGPALETTE already contains one entry, so the block has one to spare and an empty list still
    // gets a valid header.
    std::vector<unsigned char> block(sizeof(LOGPALETTE) + colours.size() * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = WORD(colours.size());
    // Splits 0x00RRGGBB into its parts: 0x123456 gives red 0x12, green 0x34, blue 0x56.
    // PC_NOCOLLAPSE asks for an own system palette slot instead of a match with an existing
    // colour.
    for (std::size_t i = 0; i < colours.size(); ++i)
        logical->palPalEntry[i] = {BYTE(colours[i] >> 16), BYTE(colours[i] >> 8), BYTE(colours[i]), PC_NOCOLLAPSE};
    return CreatePalette(logical);
}

}  // namespace tolvarin::test

#include <fstream>
#include <iterator>

#include "platform/rtl/dos_path.h"

namespace tolvarin::test {

std::string WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed out. An existing file is replaced.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return rtl::DosPath(path);
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty vector, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tolvarin::test
