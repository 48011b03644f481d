/*
 * Allocates zeroed palette and bitmap headers and ties device contexts and selected palettes to
 * the lifetime of objects. A palette selection borrows its context, so the context must outlive
 * it.
 */
#include "graphics/front_end_resources.h"

#include "graphics/bmp/row_packing.h"
#include "platform/gdi/gdi.h"
#include "platform/user/paint.h"

HeapBlock<LOGPALETTE> NewLogPalette(int entries)
{
    // LOGPALETTE already contains one entry, so this leaves room for one more than asked.
    auto palette = NewHeapBlock<LOGPALETTE>(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * std::size_t(entries));
    if (palette) {
        palette->palVersion = 0x300;
        palette->palNumEntries = static_cast<WORD>(entries);
    }
    return palette;
}

HeapBlock<BITMAPINFO> NewBitmapInfo(int width, int height, int bits, int entries)
{
    auto info = NewHeapBlock<BITMAPINFO>(sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * (std::size_t(entries) + 1));
    if (info) {
        BITMAPINFOHEADER& header = info->bmiHeader;
        header.biSize = sizeof(BITMAPINFOHEADER);
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = static_cast<WORD>(bits);
        header.biCompression = BI_RGB;
        // Multiplied in 64 bits before narrowing; 10 x 5 pixels at 4 bits take 5 * 8 = 40 bytes.
        header.biSizeImage = static_cast<DWORD>(std::int64_t(height) * DibStride(width, bits));
    }
    return info;
}

WindowDC::WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}

WindowDC::~WindowDC()
{
    if (dc_)
        ReleaseDC(window_, dc_);
}

PaletteSelection::PaletteSelection(HDC dc, HPALETTE palette) : previous(SelectPalette(dc, palette, FALSE)), dc_(dc)
{
    RealizePalette(dc_);
}

void PaletteSelection::Restore()
{
    // The flag makes a second call harmless, since the destructor calls Restore again.
    if (selected_) {
        SelectPalette(dc_, previous, FALSE);
        selected_ = false;
    }
}

void WriterPaletteSelection::Release()
{
    // The old palette goes back first, because a palette must not be deleted while it is selected
    // into a context.
    selection_.Restore();
    if (made_) {
        DeleteObject(made_);
        made_ = nullptr;
    }
}
