// TGifIntf, the GIF front end: reads the first image of a GIF87a or GIF89a file (interlaced or
// not) into a bitmap compatible with the owner window's device context and a logical palette
// made from the global colour table (the image's local table when the file has no global one),
// and writes a bitmap of at most 8 bits per pixel as a GIF87a file of one image, not
// interlaced, without extensions. Only the first image is read; extensions before it are
// skipped with a warning.
#pragma once

#include <cstdint>
#include <cstdio>

#include "graphics/gintf.h"

class TGifIntf : public TGIntf {
public:
    TGifIntf(HWND status, HWND owner);

    // The image part of a read: the stream stands behind an image separator, GlobalCount,
    // LogPal and GifPalette are set. The new bitmap, or 0 after an error box.
    HBITMAP PaintImage(HDC dc, std::FILE* stream);
    // The new bitmap (its palette in GifPalette and Palette, both the caller's), or 0 after an
    // error box; a palette made before the failure is the caller's too.
    HBITMAP ReadGifFile(const char* fileName);
    // 1 when the file was written; 0 after an error box or when the user declined to overwrite.
    // A failed write leaves the old file as it was.
    int WriteGifFile(const char* fileName, BITMAP& bm, HBITMAP bitmap, HPALETTE palette);

    // Where the interlace order puts the decoded rows: reset before an image, then one NextRow
    // call per row gives 0, 8, 16 ..., then 4, 12 ..., 2, 6 ..., 1, 3 ....
    struct InterlaceState {
        int row = -8;
        int pass = 0;
    };
    // The image row of the next decoded row of an image of the given height.
    static int NextRow(InterlaceState& state, int height)
    {
        constexpr int kStep[4] = {8, 8, 4, 2};
        constexpr int kStart[4] = {0, 4, 2, 1};
        state.row += kStep[state.pass];
        while (state.row >= height && state.pass < 3) {
            ++state.pass;
            state.row = kStart[state.pass];
        }
        return state.row;
    }

    HWND OwnerWnd;
    unsigned char* GlobalTable;
    unsigned char* LocalTable;
    std::int16_t GlobalCount;
    std::int16_t LocalCount;
    LOGPALETTE* LogPal;
    HPALETTE GifPalette;
    HPALETTE hOldPal;
    std::int16_t Reserved;  // completes the layout the programs allocate; never used
};
