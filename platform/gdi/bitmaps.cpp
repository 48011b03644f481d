/*
 * Creates bitmaps and copies pixels between contexts, both plain and stretched. BitBlt is a
 * StretchBlt with equal sizes; StretchBlt checks its arguments, wraps both contexts in a Canvas
 * and works out the columns once for all rows. StretchInto then picks the row type of the
 * destination, and StretchRows writes the rows, passing pixels through a conversion from source
 * values to destination values. Bitmap rows hold one byte per pixel whatever their depth, while
 * surface rows hold 32-bit values.
 */
#include "platform/gdi/bitmaps.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/gdi/bitmap_limits.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/coordinates.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/gdi_types.h"
#include "platform/gdi/pixel_transfer.h"
#include "platform/gdi/row_packing.h"

using namespace platform::gdi;

namespace {

// Destination columns [first, last) that land inside both canvases, with their source columns;
// unstretched, those run on one by one.
struct ColumnMap {
    // Counted from the left edge of the requested rectangle, not of the canvas.
    int first = 0;
    int last = 0;
    // One entry for each requested column, including those outside the canvases; only [first,
    // last) may be used.
    std::vector<int> source;
    bool unstretched = false;
};

// Needs width above 0. Source columns never decrease as i grows, so the columns inside both
// canvases form one unbroken run. Stretching 2 columns to 5 gives source offsets 0, 0, 0, 1, 1.
ColumnMap MapColumns(int x, int width, int source_x, int source_width, int destination_limit, int source_limit)
{
    ColumnMap map;
    map.unstretched = width == source_width;
    map.source.resize(std::size_t(width));
    // With no column inside, first stays at width and last at 0, which the caller reads as nothing
    // to draw.
    map.first = width;
    for (int i = 0; i < width; ++i) {
        const int sx = source_x + int(std::int64_t(i) * source_width / width);
        map.source[std::size_t(i)] = sx;
        const bool inside = x + i >= 0 && x + i < destination_limit && sx >= 0 && sx < source_limit;
        if (inside) {
            map.first = std::min(map.first, i);
            map.last = i + 1;
        }
    }
    return map;
}

// Copies rows of pixels: each destination row is built once from its source row and repeated
// while the next destination rows map to the same source row.
// `copies`: the conversion gives every value back unchanged.
template <typename Dst, typename Src, typename Convert>
void StretchRows(Dst* (*destination_row)(const Canvas&, int), const Src* (*source_row)(const Canvas&, int),
                 const Canvas& destination, const Canvas& source, int x, int y, int height, int source_y,
                 int source_height, const ColumnMap& columns, Convert convert, bool copies)
{
    const int count = columns.last - columns.first;
    const Dst* previous = nullptr;
    // No valid source row is negative, so the first drawn row cannot match.
    int previous_source_row = -1;
    for (int j = 0; j < height; ++j) {
        const int dy = y + j;
        const int sy = source_y + int(std::int64_t(j) * source_height / height);
        // Rows outside either canvas are skipped one by one, so the mapping of the others does not
        // shift.
        if (dy < 0 || dy >= destination.Height() || sy < 0 || sy >= source.Height())
            continue;
        Dst* out = destination_row(destination, dy) + x + columns.first;
        // The finished row is copied, which saves converting its pixels again when the image is
        // enlarged vertically.
        if (sy == previous_source_row && previous != nullptr) {
            std::memcpy(out, previous, std::size_t(count) * sizeof(Dst));
        } else if (columns.unstretched) {
            // Source columns run on one by one here, so the first one is enough to place the
            // pointer.
            const Src* in = source_row(source, sy) + columns.source[std::size_t(columns.first)];
            if (copies)
                std::memmove(out, in, std::size_t(count) * sizeof(Dst));
            else
                for (int i = 0; i < count; ++i)
                    out[i] = Dst(convert(in[i]));
        } else {
            const Src* in = source_row(source, sy);
            const int* map = columns.source.data() + columns.first;
            for (int i = 0; i < count; ++i)
                out[i] = Dst(convert(in[map[i]]));
        }
        previous = out;
        previous_source_row = sy;
    }
}

BYTE* IndexRow(const Canvas& canvas, int y) { return canvas.Bitmap()->Row(y); }
const BYTE* ConstIndexRow(const Canvas& canvas, int y) { return canvas.Bitmap()->Row(y); }
std::uint32_t* RgbRow(const Canvas& canvas, int y) { return canvas.Surface()->Row(y); }
const std::uint32_t* ConstRgbRow(const Canvas& canvas, int y) { return canvas.Surface()->Row(y); }

template <typename Src, typename Convert>
void StretchInto(const Canvas& destination, const Canvas& source, const Src* (*source_row)(const Canvas&, int),
                 int x, int y, int height, int source_y, int source_height, const ColumnMap& columns, Convert convert,
                 bool copies)
{
    // A raw copy needs equal pixel sizes as well as unchanged values: indices going to a surface
    // must be widened from 1 to 4 bytes even when the table is an identity.
    if (destination.Bitmap() != nullptr)
        StretchRows(&IndexRow, source_row, destination, source, x, y, height, source_y, source_height, columns, convert,
                    copies && sizeof(Src) == 1);
    else
        StretchRows(&RgbRow, source_row, destination, source, x, y, height, source_y, source_height, columns, convert,
                    copies && sizeof(Src) == 4);
}

// One differing entry is enough to rule out the raw copy, even if the source has no pixel of that
// value.
bool IsIdentity(const std::array<std::uint32_t, 256>& transfer)
{
    for (std::uint32_t i = 0; i < 256; ++i)
        if (transfer[i] != i)
            return false;
    return true;
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_pixel, const void* bits)
{
    const UINT depth = planes * bits_pixel;
    // The size is checked before the products below, which keeps them in range.
    if (!BitmapSizeAllowed(width, height) || (depth != 1 && depth != 4 && depth != 8))
        return nullptr;
    auto bitmap = std::make_unique<BitmapObject>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->bits_pixel = int(depth);
    bitmap->pixels.resize(std::size_t(width) * std::size_t(height));
    if (bits != nullptr) {
        const auto* rows = static_cast<const BYTE*>(bits);
        // Rows are padded to whole 16-bit words: 17 pixels of 1 bit take (17 + 15) / 16 * 2 = 4
        // bytes.
        const std::size_t stride = std::size_t((width * int(depth) + 15) / 16 * 2);
        for (int y = 0; y < height; ++y)
            UnpackRow(rows + std::size_t(y) * stride, int(depth), width, bitmap->Row(y));
    }
    return AddObject<HBITMAP>(std::move(bitmap));
}

HBITMAP CreateCompatibleBitmap(HDC handle, int width, int height)
{
    const DeviceContext* dc = FindDC(handle);
    if (dc == nullptr)
        return nullptr;
    // Also the answer for a memory context in which no bitmap is found.
    int depth = State().display_bits;
    if (dc->kind == DcKind::Memory)
        if (const auto* held = Find<BitmapObject>(dc->bitmap))
            depth = held->bits_pixel;
    return CreateBitmap(width, height, 1, UINT(depth), nullptr);
}

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int source_x, int source_y, DWORD rop)
{
    return StretchBlt(destination, x, y, width, height, source, source_x, source_y, width, height, rop);
}

BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                int source_width, int source_height, DWORD rop)
{
    DeviceContext* to = FindDC(destination);
    DeviceContext* from = FindDC(source);
    // Negative sizes are refused, so nothing is mirrored. The source sizes must be above 0 even
    // when the destination is empty.
    if (to == nullptr || from == nullptr || rop != SRCCOPY || width < 0 || height < 0 || source_width <= 0 ||
        source_height <= 0 || !AllCoordinates({x, y, width, height, source_x, source_y, source_width, source_height}))
        return FALSE;
    const Canvas out(*to);
    const Canvas in(*from);
    if (!out.Valid() || !in.Valid())
        return FALSE;
    // An empty destination succeeds, and leaving here keeps MapColumns from dividing by a zero
    // width.
    if (width == 0 || height == 0)
        return TRUE;
    const ColumnMap columns = MapColumns(x, width, source_x, source_width, out.Width(), in.Width());
    // Being clipped away entirely counts as success, with no change noted.
    if (columns.first >= columns.last)
        return TRUE;
    if (in.Bitmap() != nullptr) {
        // The table is built once per call, so each index pixel costs a single lookup.
        const auto transfer = IndexTransfer(*from, in.Bitmap()->bits_pixel, out);
        StretchInto(out, in, &ConstIndexRow, x, y, height, source_y, source_height, columns,
                    [&transfer](BYTE index) { return transfer[index]; }, IsIdentity(transfer));
    } else {
        // Remembers the result for each colour met, so the search for the destination's value runs
        // once per distinct colour, not once per pixel.
        std::unordered_map<std::uint32_t, std::uint32_t> nearest;
        StretchInto(out, in, &ConstRgbRow, x, y, height, source_y, source_height, columns, [&](std::uint32_t rgb) {
            const auto [it, fresh] = nearest.try_emplace(rgb, 0);
            if (fresh)
                it->second = out.ValueOfRgb(rgb);
            return it->second;
        }, false);
    }
    // The columns are narrowed to those written; the rows are the whole requested range.
    out.NoteChanged(x + columns.first, y, x + columns.last, y + height);
    return TRUE;
}
