/*
 * Creates pens, brushes, fonts, palettes and bitmaps, and hands each handle to a base object that
 * deletes it on destruction. A failed creation leaves a null handle, which the destructor skips.
 */
#include "platform/owl/gdi_objects.h"

#include "platform/gdi/gdi.h"
#include "platform/owl/module.h"
#include "platform/resource/load_resources.h"

template <typename Handle>
TGdiObject<Handle>::~TGdiObject()
{
    if (handle_)
        DeleteObject(handle_);
}

// The destructor template is defined only in this file, so each handle type needs a line here for
// other files to link.
template class TGdiObject<HPEN>;
template class TGdiObject<HBRUSH>;
template class TGdiObject<HFONT>;
template class TGdiObject<HPALETTE>;
template class TGdiObject<HBITMAP>;

TPen::TPen(COLORREF colour, int width, int style) : TGdiObject(CreatePen(style, width, colour)) {}

TBrush::TBrush(COLORREF colour) : TGdiObject(CreateSolidBrush(colour)) {}

// TGadgetWindowFont passes a negative height: 8 points give -(768 + 36) / 72 = -11, where the 36
// rounds to the nearest pixel.
TFont::TFont(const char* face, int height, int width, int weight, bool italic)
    : TGdiObject(CreateFont(height, width, 0, 0, weight, italic ? 1 : 0, 0, 0, 0, 0, 0, 0, 0, face))
{
}

// A point is 96/72 pixels on the display; a negative height is the character height.
TGadgetWindowFont::TGadgetWindowFont(int point_size, bool bold, bool italic)
    : TFont("MS Sans Serif", -(point_size * 96 + 36) / 72, 0, bold ? FW_BOLD : FW_NORMAL, italic)
{
}

TPalette::TPalette(const LOGPALETTE* palette) : TGdiObject(CreatePalette(palette)) {}

TBitmap::TBitmap(HBITMAP bitmap) : TGdiObject(bitmap) {}

TBitmap::TBitmap(TModule& module, TResId name)
    : TGdiObject(LoadBitmap(module.GetInstance(), name))
{
}

int TBitmap::Width() const
{
    BITMAP description;
    // A null or failed bitmap measures 0; the description is read only after GetObject has filled
    // it.
    return GetObject(GetHandle(), sizeof description, &description) != 0 ? description.bmWidth : 0;
}

int TBitmap::Height() const
{
    BITMAP description;
    return GetObject(GetHandle(), sizeof description, &description) != 0 ? description.bmHeight : 0;
}
