/*
 * Makes pens and brushes and draws with them. The drawing calls share one path: find the context
 * by its handle, wrap it in a Canvas for the length of the call, turn the colour into a pixel
 * value, write the pixels, then report the touched area through NoteChanged. Only MoveTo and
 * LineTo change the context itself, through its current position.
 */
#include "platform/gdi/drawing.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/gdi/brush_fill.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/coordinates.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/gdi_types.h"

using namespace platform::gdi;

namespace {

// A square of the pen's width centred on each point of the line.
void PlotPen(Canvas& canvas, int x, int y, int width, std::uint32_t value)
{
    // The division rounds towards zero, so an even width has its extra pixel to the right and
    // below: width 4 gives -1 and covers x - 1 to x + 2, width 3 covers x - 1 to x + 1.
    const int from = -(width - 1) / 2;
    canvas.Fill(x + from, y + from, x + from + width, y + from + width, value);
}

constexpr COLORREF kNoPixel = 0xFFFFFFFF;

// The context's canvas when (x, y) lies on it.
std::optional<Canvas> CanvasAround(HDC handle, int x, int y)
{
    DeviceContext* dc = FindDC(handle);
    if (dc == nullptr)
        return std::nullopt;
    std::optional<Canvas> canvas(std::in_place, *dc);
    // The position is tested as given, without the 16-bit wrapping of the other calls, so 65536 is
    // outside and does not become 0.
    if (x < 0 || y < 0 || x >= canvas->Width() || y >= canvas->Height())
        return std::nullopt;
    return canvas;
}

}  // namespace

HPEN CreatePen(int style, int width, COLORREF colour)
{
    auto pen = std::make_unique<PenObject>();
    pen->style = style;
    // A width of 0 becomes 1, so lines drawn with the pen are at least one pixel thick.
    pen->width = std::clamp(width, 1, 32767);
    pen->colour = colour;
    return AddObject<HPEN>(std::move(pen));
}

HBRUSH CreateSolidBrush(COLORREF colour)
{
    auto brush = std::make_unique<BrushObject>();
    brush->style = BS_SOLID;
    brush->colour = colour;
    return AddObject<HBRUSH>(std::move(brush));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap)
{
    const BitmapObject* source = Find<BitmapObject>(bitmap);
    if (source == nullptr)
        return nullptr;
    auto brush = std::make_unique<BrushObject>();
    brush->style = BS_PATTERN;
    brush->pattern_bits = source->bits_pixel;
    // The brush takes its own copy of the pixel values and does not need the bitmap afterwards. A
    // smaller bitmap repeats, so a width of 3 gives columns 0 1 2 0 1 2 0 1; of a larger one only
    // the top left 8 x 8 pixels are used.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            brush->pattern[std::size_t(y * 8 + x)] = source->Row(y % source->height)[x % source->width];
    return AddObject<HBRUSH>(std::move(brush));
}

BOOL Rectangle(HDC handle, int left, int top, int right, int bottom)
{
    DeviceContext* dc = FindDC(handle);
    if (dc == nullptr)
        return FALSE;
    Canvas canvas(*dc);
    left = Coordinate(left);
    top = Coordinate(top);
    right = Coordinate(right);
    bottom = Coordinate(bottom);
    // Wrapping can reverse the edges, as 40000 becomes -25536, so they are put in order only after
    // it.
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const PenObject* pen = Find<PenObject>(dc->pen);
    const BrushObject* brush = Find<BrushObject>(dc->brush);
    const bool outlined = pen != nullptr && pen->style != PS_NULL;
    // The halves round up so that a thick pen covers a small rectangle fully: 3 pixels wide with a
    // pen of 5 gives (3 + 1) / 2 = 2, and the two sides overlap in the middle column. Rounding
    // down would leave that column without outline.
    const int border = outlined ? std::min({pen->width, (right - left + 1) / 2, (bottom - top + 1) / 2}) : 0;
    if (brush != nullptr) {
        // Without an outline the shape loses its last column and row: 0, 0, 10, 10 fills 9 x 9
        // pixels.
        if (outlined)
            FillWithBrush(canvas, *brush, left + border, top + border, right - border, bottom - border);
        else
            FillWithBrush(canvas, *brush, left, top, right - 1, bottom - 1);
    }
    if (outlined) {
        const std::uint32_t value = canvas.ValueOf(pen->colour);
        canvas.Fill(left, top, right, top + border, value);
        canvas.Fill(left, bottom - border, right, bottom, value);
        canvas.Fill(left, top, left + border, bottom, value);
        canvas.Fill(right - border, top, right, bottom, value);
    }
    canvas.NoteChanged(left, top, right, bottom);
    return TRUE;
}

int FillRect(HDC handle, const RECT* rect, HBRUSH brush_handle)
{
    DeviceContext* dc = FindDC(handle);
    const BrushObject* brush = Find<BrushObject>(brush_handle);
    if (dc == nullptr || rect == nullptr || brush == nullptr)
        return 0;
    Canvas canvas(*dc);
    // The brush comes from the argument, not from the context, and the edges are passed on without
    // the ordering that Rectangle does.
    FillWithBrush(canvas, *brush, rect->left, rect->top, rect->right, rect->bottom);
    canvas.NoteChanged(rect->left, rect->top, rect->right, rect->bottom);
    return 1;
}

BOOL PatBlt(HDC handle, int left, int top, int width, int height, DWORD rop)
{
    DeviceContext* dc = FindDC(handle);
    if (dc == nullptr)
        return FALSE;
    Canvas canvas(*dc);
    left = Coordinate(left);
    top = Coordinate(top);
    // The sum is not wrapped again: 32000 + 1000 stays 33000, where wrapping would put the right
    // edge at -32536.
    const int right = left + Coordinate(width);
    const int bottom = top + Coordinate(height);
    if (rop == PATCOPY) {
        if (const BrushObject* brush = Find<BrushObject>(dc->brush))
            FillWithBrush(canvas, *brush, left, top, right, bottom);
    } else if (rop == BLACKNESS || rop == WHITENESS) {
        canvas.Fill(left, top, right, bottom, canvas.ValueOf(rop == BLACKNESS ? RGB(0, 0, 0) : RGB(255, 255, 255)));
    } else {
        return FALSE;
    }
    canvas.NoteChanged(left, top, right, bottom);
    return TRUE;
}

DWORD MoveTo(HDC handle, int x, int y)
{
    DeviceContext* dc = FindDC(handle);
    if (dc == nullptr)
        return 0;
    const POINT previous = dc->position;
    dc->position = {std::int16_t(x), std::int16_t(y)};
    // The old x is in the low word and the old y in the high word: (10, 20) returns 0x0014000A.
    return MAKELONG(WORD(previous.x), WORD(previous.y));
}

BOOL LineTo(HDC handle, int x, int y)
{
    DeviceContext* dc = FindDC(handle);
    if (dc == nullptr)
        return FALSE;
    const int x0 = dc->position.x;
    const int y0 = dc->position.y;
    x = Coordinate(x);
    y = Coordinate(y);
    // Moved before the pen is looked at, so a line with a null pen still sets the start of the
    // next one.
    dc->position = {std::int16_t(x), std::int16_t(y)};
    const PenObject* pen = Find<PenObject>(dc->pen);
    if (pen == nullptr || pen->style == PS_NULL)
        return TRUE;
    Canvas canvas(*dc);
    const std::uint32_t value = canvas.ValueOf(pen->colour);
    // Bresenham's walk; the end point itself is not drawn.
    const int dx = std::abs(x - x0);
    const int dy = -std::abs(y - y0);
    const int step_x = x0 < x ? 1 : -1;
    const int step_y = y0 < y ? 1 : -1;
    // From (0, 0) to (3, 1), dx is 3, dy is -1 and the error starts at 2; the walk plots (0, 0),
    // (1, 0) and (2, 1), then stops at the end point.
    int error = dx + dy;
    for (int px = x0, py = y0; px != x || py != y;) {
        PlotPen(canvas, px, py, pen->width, value);
        // Both tests must see the error as it was before either step. In the example above,
        // reading it again after the first x step would give 2 instead of 4 and move y one pixel
        // too early.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            px += step_x;
        }
        if (twice <= dx) {
            error += dx;
            py += step_y;
        }
    }
    // Enough for the uneven side of the pen: width 4 reaches 2 pixels past the point, and the
    // excluded edge needs 3.
    const int reach = pen->width / 2 + 1;
    canvas.NoteChanged(std::min(x0, x) - reach, std::min(y0, y) - reach, std::max(x0, x) + reach, std::max(y0, y) + reach);
    return TRUE;
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF colour)
{
    std::optional<Canvas> canvas = CanvasAround(handle, x, y);
    if (!canvas)
        return kNoPixel;
    const std::uint32_t value = canvas->ValueOf(colour);
    canvas->Put(x, y, value);
    canvas->NoteChanged(x, y, x + 1, y + 1);
    // Returns the colour really drawn, which may differ from the one asked for when the canvas has
    // no exact match.
    return ColorRefOf(canvas->ColourOfValue(value));
}

COLORREF GetPixel(HDC handle, int x, int y)
{
    std::optional<Canvas> canvas = CanvasAround(handle, x, y);
    if (!canvas)
        return kNoPixel;
    // A bitmap gives an index and a surface an RGB value; ColourOfValue turns either into a
    // colour.
    const std::uint32_t value = canvas->Bitmap() != nullptr ? canvas->Bitmap()->Row(y)[x] : canvas->Surface()->Pixel(x, y);
    return ColorRefOf(canvas->ColourOfValue(value));
}
