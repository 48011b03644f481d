/*
 * Creates fonts, keeps the text attributes of a device context, and measures and draws text.
 * Drawing and measuring both look up the context's selected font through FontOf and fail when
 * there is none. TextOut rasterises the characters into a mask, places the mask by the alignment,
 * and then paints background and ink through a Canvas.
 */
#include "platform/gdi/text.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/gdi/canvas.h"
#include "platform/gdi/coordinates.h"
#include "platform/gdi/font_engine.h"
#include "platform/gdi/gdi_state.h"

using namespace platform::gdi;

namespace {

// A null pointer or a count of 0 or less gives an empty view, which keeps a negative count from
// turning into a huge size. The count alone sets the length; no terminator is looked for.
std::string_view TextOf(const char* text, int count)
{
    if (text == nullptr || count <= 0)
        return {};
    return {text, std::size_t(count)};
}

const FontObject* FontOf(HDC handle)
{
    const DeviceContext* dc = FindDC(handle);
    return dc != nullptr ? Find<FontObject>(dc->font) : nullptr;
}

// The top-left corner of the text's cell for the reference point and alignment.
POINT CellOrigin(UINT align, int x, int y, int width, const FontCell& cell)
{
    // TA_CENTER (6) includes the bit of TA_RIGHT (2), so it is compared as a whole mask and tested
    // first. With x = 100 and a width of 50, centring starts the cell at 75 and right alignment at
    // 50.
    if ((align & TA_CENTER) == TA_CENTER)
        x -= width / 2;
    else if ((align & TA_RIGHT) == TA_RIGHT)
        x -= width;
    // The same holds here: TA_BASELINE (24) includes the bit of TA_BOTTOM (8). With neither, y is
    // already the top of the cell.
    if ((align & TA_BASELINE) == TA_BASELINE)
        y -= cell.ascent;
    else if ((align & TA_BOTTOM) == TA_BOTTOM)
        y -= cell.height;
    return {std::int16_t(x), std::int16_t(y)};
}

}  // namespace

HFONT CreateFont(int height, int, int, int, int weight, BYTE italic, BYTE underline, BYTE, BYTE, BYTE, BYTE,
                 BYTE, BYTE, const char* face)
{
    // The unnamed parameters have no effect on the font. A null face is stored as an empty name,
    // because a std::string must not be built from null.
    auto font = std::make_unique<FontObject>();
    font->height = height;
    font->weight = weight;
    font->italic = italic != 0;
    font->underline = underline != 0;
    font->face = face != nullptr ? face : "";
    return AddObject<HFONT>(std::move(font));
}

COLORREF SetTextColor(HDC handle, COLORREF colour)
{
    DeviceContext* dc = FindDC(handle);
    // The 0 returned for an unknown context is also the value of black, so callers cannot tell the
    // two apart.
    return dc != nullptr ? std::exchange(dc->text_colour, colour) : 0;
}

COLORREF SetBkColor(HDC handle, COLORREF colour)
{
    DeviceContext* dc = FindDC(handle);
    return dc != nullptr ? std::exchange(dc->bk_colour, colour) : 0;
}

int SetBkMode(HDC handle, int mode)
{
    DeviceContext* dc = FindDC(handle);
    // An unknown mode returns 0 and leaves the current one in place.
    if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(dc->bk_mode, mode);
}

UINT SetTextAlign(HDC handle, UINT align)
{
    DeviceContext* dc = FindDC(handle);
    return dc != nullptr ? std::exchange(dc->text_align, align) : 0;
}

BOOL TextOut(HDC handle, int x, int y, const char* text, int count)
{
    DeviceContext* dc = FindDC(handle);
    const FontObject* font = FontOf(handle);
    if (dc == nullptr || font == nullptr)
        return FALSE;
    const std::string_view chars = TextOf(text, count);
    const TextMask mask = RasteriseText(*font, chars);
    const bool update_position = (dc->text_align & TA_UPDATECP) != 0;
    // With TA_UPDATECP the x and y arguments are ignored and the context's current position is the
    // reference point.
    x = update_position ? dc->position.x : Coordinate(x);
    y = update_position ? dc->position.y : Coordinate(y);
    const POINT origin = CellOrigin(dc->text_align, x, y, mask.width, MeasureFont(*font));
    // The next call carries on from here: position 10 and a width of 30 leave 40. The vertical
    // position stays.
    if (update_position)
        dc->position.x = std::int16_t(dc->position.x + mask.width);

    Canvas canvas(*dc);
    // The background must come before the ink, or it would cover the glyphs.
    if (dc->bk_mode == OPAQUE)
        canvas.Fill(origin.x, origin.y, origin.x + mask.width, origin.y + mask.height, canvas.ValueOf(dc->bk_colour));
    // The ink value is looked up once, outside the pixel loop.
    const std::uint32_t ink = canvas.ValueOf(dc->text_colour);
    for (int row = 0; row < mask.height; ++row)
        for (int column = 0; column < mask.width; ++column)
            if (mask.ink[std::size_t(row) * std::size_t(mask.width) + std::size_t(column)] != 0)
                canvas.Put(origin.x + column, origin.y + row, ink);
    // The whole cell is reported in a single call, even when a transparent background left some of
    // its pixels alone.
    canvas.NoteChanged(origin.x, origin.y, origin.x + mask.width, origin.y + mask.height);
    return TRUE;
}

BOOL GetTextMetrics(HDC handle, TEXTMETRIC* metrics)
{
    const FontObject* font = FontOf(handle);
    if (font == nullptr || metrics == nullptr)
        return FALSE;
    const FontCell cell = MeasureFont(*font);
    *metrics = TEXTMETRIC{};
    metrics->tmHeight = std::int16_t(cell.height);
    metrics->tmAscent = std::int16_t(cell.ascent);
    // Derived from the other two, so ascent plus descent gives the height.
    metrics->tmDescent = std::int16_t(cell.height - cell.ascent);
    metrics->tmInternalLeading = std::int16_t(cell.internal_leading);
    metrics->tmAveCharWidth = std::int16_t(cell.average_width);
    metrics->tmMaxCharWidth = std::int16_t(cell.max_width);
    // Weight 0 means no preference; it is reported as the normal weight, 400.
    metrics->tmWeight = std::int16_t(font->weight == 0 ? 400 : font->weight);
    metrics->tmItalic = font->italic ? 1 : 0;
    metrics->tmUnderlined = font->underline ? 1 : 0;
    metrics->tmFirstChar = 0x20;
    metrics->tmLastChar = 0xFF;
    metrics->tmDefaultChar = 0x80;
    metrics->tmBreakChar = 0x20;
    metrics->tmPitchAndFamily = 0x20 | 0x01;   // variable pitch, swiss family
    metrics->tmDigitizedAspectX = 96;
    metrics->tmDigitizedAspectY = 96;
    return TRUE;
}

BOOL GetTextExtentPoint(HDC handle, const char* text, int count, SIZE* size)
{
    const FontObject* font = FontOf(handle);
    if (font == nullptr || size == nullptr)
        return FALSE;
    // Empty text still succeeds and gets the full cell height.
    size->cx = std::int16_t(TextWidth(*font, TextOf(text, count)));
    size->cy = std::int16_t(MeasureFont(*font).height);
    return TRUE;
}

DWORD GetTextExtent(HDC handle, const char* text, int count)
{
    SIZE size;
    // The size is uninitialised until the call succeeds, so it must not be read on failure.
    if (!GetTextExtentPoint(handle, text, count, &size))
        return 0;
    // A text 50 wide and 16 high gives 0x00100032.
    return MAKELONG(WORD(size.cx), WORD(size.cy));
}
