#include "platform/gdi/dib.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/gdi/device_colours.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/gdi_types.h"
#include "platform/gdi/row_packing.h"

using namespace platform::gdi;

namespace {

bool SupportedDepth(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

// The header of a call, checked: uncompressed, one plane, a depth the rows can have.
const BITMAPINFOHEADER* CheckedHeader(const BITMAPINFO* info)
{
    if (info == nullptr)
        return nullptr;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const bool sound = header.biSize >= sizeof(BITMAPINFOHEADER) && header.biCompression == BI_RGB &&
                       header.biWidth > 0 && header.biHeight > 0 && header.biWidth <= 32767 && header.biHeight <= 32767;
    return sound ? &header : nullptr;
}

BYTE* ColourTableOf(BITMAPINFO* info) { return reinterpret_cast<BYTE*>(info) + info->bmiHeader.biSize; }
const BYTE* ColourTableOf(const BITMAPINFO* info) { return reinterpret_cast<const BYTE*>(info) + info->bmiHeader.biSize; }

std::size_t TableEntries(const BITMAPINFOHEADER& header)
{
    const DWORD full = DWORD(1) << header.biBitCount;
    return header.biClrUsed >= 1 && header.biClrUsed <= full ? header.biClrUsed : full;
}

ColourTable ReadColourTable(const BITMAPINFO* info)
{
    ColourTable colours(TableEntries(info->bmiHeader));
    const BYTE* table = ColourTableOf(info);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        RGBQUAD quad;
        std::memcpy(&quad, table + i * sizeof quad, sizeof quad);
        colours[i] = RgbOf(quad);
    }
    return colours;
}

// The colour table rows of this depth get from the context: its palette's colours when the
// depth is the bitmap's (or 8), or when a logical palette of the context fits the smaller depth
// (a picture of 16 colours read into an 8-bit bitmap comes back with its own 16); else the fixed
// colours of that depth.
ColourTable TableForRows(const DeviceContext& dc, int bits, int bitmap_bits)
{
    ColourTable table = bits == bitmap_bits || bits == 8 ? IndexColours(dc, bits) : FixedColours(bits);
    if (bits < bitmap_bits && bitmap_bits == 8) {
        const auto* palette = Find<PaletteObject>(dc.palette);
        if (palette != nullptr && !palette->is_default && palette->entries.size() <= table.size())
            table = IndexColours(dc, bitmap_bits);
    }
    table.resize(std::size_t(1) << bits, 0);
    return table;
}

Rgb ReadTriple(const BYTE* p) { return MakeRgb(p[2], p[1], p[0]); }

bool IsIdentity(const std::vector<BYTE>& lookup)
{
    for (std::size_t i = 0; i < lookup.size(); ++i)
        if (lookup[i] != i)
            return false;
    return true;
}

// What the values of rows with a colour table become: 256 entries, values past the table
// counting as black.
struct RowLookup {
    std::vector<BYTE> values;
    bool identity = false;
};

RowLookup PaddedLookup(std::vector<BYTE> values, BYTE black)
{
    values.resize(256, black);
    const bool identity = IsIdentity(values);
    return {std::move(values), identity};
}

// Writes rows of a checked header into an 8-, 4- or 1-bit bitmap: `lookup` maps the values of
// rows with a colour table, `nearest` the colours of true-colour rows.
template <typename Nearest>
int WriteRows(BitmapObject& bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFOHEADER& header,
              const RowLookup& lookup, Nearest nearest)
{
    const int depth = header.biBitCount;
    const int dib_height = int(header.biHeight);
    const int end = std::min(int(start) + int(lines), dib_height);
    if (int(start) >= end)
        return 0;
    const bool copy_indices = depth == 8 && lookup.identity;
    std::unordered_map<Rgb, BYTE> cache;

    const std::size_t stride = DibRowBytes(header.biWidth, depth);
    const int width = std::min(int(header.biWidth), bitmap.width);
    const auto* rows = static_cast<const BYTE*>(bits);
    for (int s = int(start); s < end; ++s) {
        const int y = dib_height - 1 - s;
        if (y < 0 || y >= bitmap.height)
            continue;
        const BYTE* row = rows + std::size_t(s - int(start)) * stride;
        BYTE* out = bitmap.Row(y);
        if (copy_indices) {
            std::memcpy(out, row, std::size_t(width));
        } else if (depth == 24) {
            for (int x = 0; x < width; ++x) {
                const Rgb colour = ReadTriple(row + 3 * x);
                const auto [it, fresh] = cache.try_emplace(colour, 0);
                if (fresh)
                    it->second = nearest(colour);
                out[x] = it->second;
            }
        } else {
            UnpackRowMapped(row, depth, width, lookup.values.data(), out);
        }
    }
    return end - int(start);
}

// The system palette slot of static colour i: slots 0-9, then 246-255.
BYTE StaticSlot(int i) { return BYTE(i < 10 ? i : 236 + i); }

BYTE NearestStaticSlot(Rgb colour) { return StaticSlot(NearestIndex(StaticColours(), colour)); }

// The transfer rule's lookup of a colour table onto a bitmap's colours. A picture goes in with
// the same table onto the same palette chunk after chunk, so the last match is kept.
const RowLookup& MatchedLookup(const BITMAPINFO* info, const ColourTable& target)
{
    static std::vector<BYTE> last_table;
    static ColourTable last_target;
    static RowLookup last_lookup;
    const BYTE* table = ColourTableOf(info);
    const std::size_t size = TableEntries(info->bmiHeader) * sizeof(RGBQUAD);
    if (last_table.size() != size || std::memcmp(last_table.data(), table, size) != 0 || last_target != target) {
        last_table.assign(table, table + size);
        last_target = target;
        last_lookup = PaddedLookup(MatchTable(ReadColourTable(info), target), BYTE(NearestIndex(target, 0)));
    }
    return last_lookup;
}

// Writes rows mapped onto a bitmap's colours by the transfer rule.
int WriteRowsOnto(BitmapObject& bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
                  const ColourTable& target)
{
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const auto nearest = [&target](Rgb colour) { return BYTE(NearestIndex(target, colour)); };
    if (header.biBitCount > 8)
        return WriteRows(bitmap, start, lines, bits, header, RowLookup{}, nearest);
    return WriteRows(bitmap, start, lines, bits, header, MatchedLookup(info, target), nearest);
}

// A colour table as RGBQUADs; rows come out chunk after chunk with the same table, so the last
// one is kept.
const std::vector<RGBQUAD>& QuadsOf(const ColourTable& table)
{
    static ColourTable last_table;
    static std::vector<RGBQUAD> last_quads;
    if (table != last_table || last_quads.size() != table.size()) {
        last_table = table;
        last_quads.resize(table.size());
        std::transform(table.begin(), table.end(), last_quads.begin(), QuadOf);
    }
    return last_quads;
}

}  // namespace

int SetDIBits(HDC handle, HBITMAP bitmap_handle, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage)
{
    const DeviceContext* dc = FindDC(handle);
    BitmapObject* bitmap = Find<BitmapObject>(bitmap_handle);
    const BITMAPINFOHEADER* header = CheckedHeader(info);
    if (dc == nullptr || bitmap == nullptr || header == nullptr || bits == nullptr || usage != DIB_RGB_COLORS ||
        !SupportedDepth(header->biBitCount))
        return 0;
    return WriteRowsOnto(*bitmap, start, lines, bits, info, IndexColours(*dc, bitmap->bits_pixel));
}

namespace platform::gdi {

int SetDIBitsOnStaticColours(HBITMAP bitmap_handle, UINT start, UINT lines, const void* bits, const BITMAPINFO* info)
{
    BitmapObject* bitmap = Find<BitmapObject>(bitmap_handle);
    const BITMAPINFOHEADER* header = CheckedHeader(info);
    if (bitmap == nullptr || header == nullptr || bits == nullptr || !SupportedDepth(header->biBitCount))
        return 0;
    // Without a palette a bitmap's indices are the display's fixed colours already.
    if (bitmap->bits_pixel != 8)
        return WriteRowsOnto(*bitmap, start, lines, bits, info, FixedColours(bitmap->bits_pixel));
    std::vector<BYTE> lookup;
    if (header->biBitCount <= 8)
        for (const Rgb colour : ReadColourTable(info))
            lookup.push_back(NearestStaticSlot(colour));
    return WriteRows(*bitmap, start, lines, bits, *header, PaddedLookup(std::move(lookup), 0), NearestStaticSlot);
}

}  // namespace platform::gdi

int GetDIBits(HDC handle, HBITMAP bitmap_handle, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage)
{
    const DeviceContext* dc = FindDC(handle);
    const BitmapObject* bitmap = Find<BitmapObject>(bitmap_handle);
    if (dc == nullptr || bitmap == nullptr || info == nullptr || usage != DIB_RGB_COLORS ||
        info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER))
        return 0;
    BITMAPINFOHEADER& header = info->bmiHeader;
    if (header.biBitCount == 0)
        header.biBitCount = WORD(bitmap->bits_pixel);
    const int depth = header.biBitCount;
    if (!SupportedDepth(depth))
        return 0;
    header.biWidth = bitmap->width;
    header.biHeight = bitmap->height;
    header.biPlanes = 1;
    header.biCompression = BI_RGB;
    const std::size_t stride = DibRowBytes(bitmap->width, depth);
    header.biSizeImage = DWORD(stride * std::size_t(bitmap->height));

    ColourTable table;
    if (depth <= 8) {
        table = TableForRows(*dc, depth, bitmap->bits_pixel);
        const std::vector<RGBQUAD>& quads = QuadsOf(table);
        std::memcpy(ColourTableOf(info), quads.data(), quads.size() * sizeof(RGBQUAD));
    }
    if (bits == nullptr)
        return bitmap->height;

    const int end = std::min(int(start) + int(lines), bitmap->height);
    if (int(start) >= end)
        return 0;
    const bool same_depth = depth == bitmap->bits_pixel;
    const ColourTable held = same_depth ? ColourTable() : IndexColours(*dc, bitmap->bits_pixel);
    std::vector<BYTE> lookup;
    std::vector<BYTE> converted;
    if (depth <= 8 && !same_depth) {
        lookup = MatchTable(held, table);
        lookup.resize(256, 0);
        converted.resize(std::size_t(bitmap->width));
    }
    auto* rows = static_cast<BYTE*>(bits);
    const std::size_t used = std::size_t((std::int64_t(bitmap->width) * depth + 7) / 8);
    for (int s = int(start); s < end; ++s) {
        BYTE* row = rows + std::size_t(s - int(start)) * stride;
        const BYTE* in = bitmap->Row(bitmap->height - 1 - s);
        if (stride > used)
            std::memset(row + used, 0, stride - used);
        if (depth == 24) {
            for (int x = 0; x < bitmap->width; ++x) {
                const Rgb colour = in[x] < held.size() ? held[in[x]] : 0;
                row[3 * x] = BYTE(BlueOf(colour));
                row[3 * x + 1] = BYTE(GreenOf(colour));
                row[3 * x + 2] = BYTE(RedOf(colour));
            }
        } else if (same_depth) {
            PackRow(in, depth, bitmap->width, row);
        } else {
            for (int x = 0; x < bitmap->width; ++x)
                converted[std::size_t(x)] = lookup[in[x]];
            PackRow(converted.data(), depth, bitmap->width, row);
        }
    }
    return end - int(start);
}
