// TGraphIO, the library's facade: tells a picture file's format from its first bytes, reads it
// or writes a bitmap with a front end of that format (BMP, PCX, GIF), keeps the palette of the
// last read, describes bitmaps and gives the library's version text. The programs allocate it
// themselves, so its fields keep their order and widths.
#pragma once

#include <cstdint>

#include "platform/base/wintypes.h"
#include "platform/gdi/gdi_types.h"

// Graphics format codes.
inline constexpr int kFormatUnreadable = -1;
inline constexpr int kFormatUnknown = 0;
inline constexpr int kFormatBmp = 1;
inline constexpr int kFormatPcx = 2;
inline constexpr int kFormatGif = 3;
inline constexpr int kFormatJpeg = 4;  // only ever set by a caller: nothing reads or writes it

class TGraphIO {
public:
    TGraphIO(HWND status, HWND owner);
    ~TGraphIO();
    TGraphIO(const TGraphIO&) = delete;
    TGraphIO& operator=(const TGraphIO&) = delete;

    // Copies "PICTORAN v1.1" into buffer (14 characters at least) and answers buffer.
    char* GetVersionString(char* buffer);
    // The format of the file by its first bytes ("BM", the byte 10, "GIF87a" or "GIF89a"):
    // 1, 2 or 3, 0 for none of them (also for a file too short for the test), -1 when the file
    // cannot be opened; kept in GraphicFormat.
    int GetGraphicFormat(const char* fileName);
    // Sets the format a later Write_File writes; answers the previous one.
    int SetGraphicFormat(int format);
    HPALETTE GetPalette();
    // The picture of the file (its palette then in Palette, both the caller's), or 0 after a box.
    HBITMAP Read_File(const char* fileName);
    // Writes the bitmap in the format GraphicFormat names (BMP for any code but 2, 3 and 4):
    // 1 when written, 0 when not.
    int Write_File(const char* fileName, BITMAP& bm, HBITMAP bitmap, HPALETTE palette);
    // A BITMAPINFO for the bitmap's size and depth with room for 256 colours, owned by the facade.
    BITMAPINFO* GetBitmapInfo(HBITMAP bitmap);

    HWND Owner;
    HWND StatusWnd;
    HPALETTE Palette;
    std::int16_t GraphicFormat;
    BITMAPINFO* BitmapInfo;
};
