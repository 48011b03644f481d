/*
 * Gives image-file front ends their common services: messages, default colours, palette entries,
 * bitmap headers, row conversion and image memory. Progress goes to the status window, while the
 * owner window is passed to the message boxes. ImgMemHandle and ImgMemPtr are shared by allocation
 * and release, so one block is tracked at a time. Palette entries and bitmap headers come from
 * calloc and belong to the caller, to be released with free.
 */
#include "graphics/gintf.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "graphics/bmp/row_packing.h"
#include "graphics/library_message_box.h"
#include "graphics/status_message.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/global_memory.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"

namespace {

constexpr unsigned char kDefaultColours[16][3] = {
    {0, 0, 0},     {192, 192, 192}, {128, 128, 128}, {0, 0, 255},   {0, 0, 128},   {0, 255, 255},
    {0, 128, 128}, {0, 255, 0},     {0, 128, 0},     {255, 255, 0}, {128, 128, 0}, {255, 0, 0},
    {128, 0, 0},   {255, 0, 255},   {128, 0, 128},   {255, 255, 255}};

// Copies text into a fixed field, cut to fit and always terminated.
template <std::size_t N>
void CopyBounded(char (&field)[N], const char* text)
{
    std::size_t length = 0;
    while (text != nullptr && length + 1 < N && text[length] != '\0')
        ++length;
    std::memcpy(field, text, length);
    field[length] = '\0';
}

bool FileExists(const char* fileName)
{
    const auto host = rtl::HostPath(fileName);
    std::error_code error;
    return host && std::filesystem::exists(*host, error);
}

}  // namespace

TGIntf::TGIntf(HWND status, HWND owner)
    : Owner(owner), StatusWnd(status), Palette(nullptr), TypeName{}, ImgMemHandle(nullptr), ImgMemPtr(nullptr)
{
}

void TGIntf::DoStatusMsg(long total, long current, const char* text)
{
    StatusMsgRec record;
    WPARAM code = kStatusPosition;
    // Tested before current, so a total of 100 sends the end code even when current is 0. Only the
    // last branch fills in the numbers.
    if (static_cast<std::int32_t>(total) == 100) {
        code = kStatusEnd;
    } else if (current == 0) {
        code = kStatusBegin;
        CopyBounded(record.text, text);
    } else {
        CopyBounded(record.text, text);
        record.current = static_cast<std::int32_t>(current);
        record.total = static_cast<std::int32_t>(total);
    }
    SendMessage(StatusWnd, WM_STATUSMSG, code, reinterpret_cast<LPARAM>(&record));
}

int TGIntf::ErrorMsg(const char* text)
{
    char caption[30];
    CopyBounded(caption, (std::string(TypeName) + " Error").c_str());
    LibraryMessageBox(Owner, text, caption, MB_OK | MB_ICONQUESTION);
    return 0;
}

const unsigned char* TGIntf::GetDefRGB(int colours)
{
    // Null tells the caller that there are no default colours for these counts; any other count, 4
    // included, gets the same 16 triples, which are static and must not be freed.
    if (colours == 2 || colours == 256)
        return nullptr;
    return &kDefaultColours[0][0];
}

PALETTEENTRY* TGIntf::GetDevicePalette(HDC dc, int n)
{
    n = std::clamp(n, 1, 256);
    const std::size_t bytes = sizeof(LOGPALETTE) + 15 * sizeof(PALETTEENTRY);
    auto* description = static_cast<LOGPALETTE*>(std::calloc(1, bytes));
    if (description == nullptr)
        return nullptr;
    description->palVersion = 0x300;
    description->palNumEntries = 16;
    for (int i = 0; i < 16; ++i)
        description->palPalEntry[i] = {kDefaultColours[i][2], kDefaultColours[i][1], kDefaultColours[i][0], 0};
    const HPALETTE temporary = CreatePalette(description);
    // Selecting the temporary palette is how the handle of the one in use is obtained; its own
    // colours are never read back.
    const HPALETTE previous = SelectPalette(dc, temporary, FALSE);

    auto* entries = static_cast<PALETTEENTRY*>(std::calloc(static_cast<std::size_t>(n), sizeof(PALETTEENTRY)));
    // A palette shorter than n leaves the rest of the calloc block zero: 20 entries with n 256
    // leave 236.
    if (entries != nullptr && GetPaletteEntries(previous, 0, static_cast<UINT>(n), entries) == 0) {
        std::free(entries);
        entries = nullptr;
    }

    // The old palette goes back first, since the temporary one must not be deleted while it is
    // selected.
    SelectPalette(dc, previous, FALSE);
    DeleteObject(temporary);
    std::free(description);
    return entries;
}

BITMAPINFO* TGIntf::GetBitmapInfo(HBITMAP bitmap, HPALETTE palette, BITMAP& bm, PALETTEENTRY& entries)
{
    GetObject(bitmap, sizeof(BITMAP), &bm);
    // entries is the first element of the caller's array, which needs room for 256.
    const int count = static_cast<int>(GetPaletteEntries(palette, 0, 256, &entries));
    // The palette, not the bitmap, decides the depth: 2 entries give 1 bit, 3 give 4, 17 give 8.
    // bm then reports this depth in place of the bitmap's own.
    const int bits = count <= 2 ? 1 : count <= 16 ? 4 : 8;
    bm.bmPlanes = 1;
    bm.bmBitsPixel = static_cast<BYTE>(bits);

    const std::size_t bytes = sizeof(BITMAPINFOHEADER) + (static_cast<std::size_t>(count) + 1) * sizeof(RGBQUAD);
    auto* info = static_cast<BITMAPINFO*>(std::calloc(1, bytes));
    if (info == nullptr)
        return nullptr;
    BITMAPINFOHEADER& header = info->bmiHeader;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = bm.bmWidth;
    header.biHeight = bm.bmHeight;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bits);
    header.biSizeImage = static_cast<DWORD>(std::max<std::int64_t>(0, bm.bmHeight) * DibStride(bm.bmWidth, bits));
    const PALETTEENTRY* colours = &entries;
    for (int i = 0; i < count; ++i)
        info->bmiColors[i] = {colours[i].peBlue, colours[i].peGreen, colours[i].peRed, 0};
    return info;
}

void* TGIntf::AllocImgMem(long bytes)
{
    if (bytes < 0 || static_cast<unsigned long>(bytes) > 0xFFFFFFFFul)
        return nullptr;
    // FreeImgMem has to come before a second allocation: the handle is overwritten here, and
    // ImgMemPtr must be null beforehand for a failed call to return null.
    ImgMemHandle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(bytes));
    if (ImgMemHandle)
        ImgMemPtr = GlobalLock(ImgMemHandle);
    return ImgMemPtr;
}

int TGIntf::FreeImgMem()
{
    GlobalUnlock(ImgMemHandle);
    // GlobalFree answers null on success, so the method returns 0 then; both members are cleared
    // whatever the answer.
    const HGLOBAL result = GlobalFree(ImgMemHandle);
    ImgMemHandle = nullptr;
    ImgMemPtr = nullptr;
    return result.value;
}

void TGIntf::BmpEncode(char* dibRow, unsigned char* pixels, int bits, int width)
{
    PackDibRow(reinterpret_cast<unsigned char*>(dibRow), pixels, bits, width);
}

void TGIntf::BmpDecode(char* dibRow, unsigned char* pixels, int bits, int width)
{
    UnpackDibRow(reinterpret_cast<const unsigned char*>(dibRow), pixels, bits, width);
}

int TGIntf::OverwriteOk(const char* fileName)
{
    if (!FileExists(fileName))
        return 1;
    const int answer =
        LibraryMessageBox(Owner, std::string("Overwrite ") + fileName + "?", "Confirm", MB_YESNO | MB_ICONQUESTION);
    // Repaints at once what the box covered instead of waiting for the message loop to deliver the
    // paint messages.
    UpdateWindow(Owner);
    UpdateWindow(StatusWnd);
    return answer == IDYES ? 1 : 0;
}
