// TGIntf, the common base of the library's format front ends (TBmpIntf, TGifIntf, TPcxIntf):
// the two windows a front end works for, the palette a read produces, the format's name for the
// captions of its error boxes and the memory block that rows pass through, with the operations
// every front end shares. Programs allocate these objects themselves and read Palette directly,
// so the fields keep their order and widths; there are no virtual members.
//
// Blocks from GetDevicePalette and GetBitmapInfo belong to the caller, who releases them with
// std::free.
#pragma once

#include <cstdint>

#include "platform/base/wintypes.h"
#include "platform/gdi/gdi_types.h"

class TGIntf {
public:
    TGIntf(HWND status, HWND owner);

    // Sends one WM_STATUSMSG to StatusWnd: the end (wParam 2) when total is 100, else the begin
    // (1) when current is 0, else a position (3).
    void DoStatusMsg(long total, long current, const char* text);
    // Shows text in the "<TypeName> Error" box; answers 0, the failure value of the callers.
    int ErrorMsg(const char* text);
    // The 16-entry default colour table (blue, green, red per entry), or null for 2 and 256.
    const unsigned char* GetDefRGB(int colours);
    // The first n colours of the palette the context has selected (n held to 1..256), or null.
    PALETTEENTRY* GetDevicePalette(HDC dc, int n);
    // A BITMAPINFO for the bitmap with the palette's colours; entries must hold 256 entries.
    BITMAPINFO* GetBitmapInfo(HBITMAP bitmap, HPALETTE palette, BITMAP& bm, PALETTEENTRY& entries);
    // Zero-filled locked memory for the rows, held in ImgMemHandle and ImgMemPtr; null when it
    // cannot be had.
    void* AllocImgMem(long bytes);
    // Releases that memory: 0 when released, non-zero when the release failed.
    int FreeImgMem();
    // Packs width pixels (one byte each) into a device-independent row of 1, 4 or 8 bits and
    // back; other depths leave both rows alone.
    void BmpEncode(char* dibRow, unsigned char* pixels, int bits, int width);
    void BmpDecode(char* dibRow, unsigned char* pixels, int bits, int width);
    // 1 when the file may be written: it does not exist, or the user said Yes to overwriting it.
    int OverwriteOk(const char* fileName);

    HWND Owner;
    HWND StatusWnd;
    HPALETTE Palette;
    char TypeName[20];
    HGLOBAL ImgMemHandle;
    void* ImgMemPtr;
};
