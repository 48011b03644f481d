/*
 * Decodes the first image of an icon file into 32-bit pixels. DecodeIconBitmap reads the directory
 * and cuts out the first entry's bytes; DecodeEntry checks the header, works out where the colour
 * table, colour rows and mask rows begin, and merges them. Sizes are checked before the rows are
 * read, and a failed check gives an empty result.
 */
#include "platform/resource/icon_bitmap.h"

#include <cstring>

#include "platform/base/wintypes.h"
#include "platform/gdi/row_packing.h"

namespace platform::resource {

namespace {
// Copies a value out with memcpy, as its offset need not be aligned. Testing the offset first and
// then the bytes left avoids a sum that could overflow.
template <typename T>
bool ReadAt(std::span<const std::byte> bytes, std::size_t at, T& value)
{
    if (at > bytes.size() || bytes.size() - at < sizeof(T))
        return false;
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    return true;
}

// One entry: its header, colour table, colour rows (bottom row first), then the mask rows, where
// a set bit leaves the pixel out.
IconBitmap DecodeEntry(std::span<const std::byte> entry)
{
    BITMAPINFOHEADER header;
    // A longer header is accepted: the colour table is looked for at biSize, past any extra
    // fields.
    if (!ReadAt(entry, 0, header) || header.biSize < sizeof header || header.biCompression != 0)
        return {};
    const int width = header.biWidth;
    const int height = header.biHeight / 2;  // the colour rows and the mask rows
    const int bits = header.biBitCount;
    if (width < 1 || width > 256 || height < 1 || height > 256 || (bits != 1 && bits != 4 && bits != 8))
        return {};
    // Zero means a full table, such as 16 colours at 4 bits.
    const std::size_t colours = header.biClrUsed != 0 ? header.biClrUsed : std::size_t{1} << bits;
    if (colours > (std::size_t{1} << bits) || header.biSize > entry.size())
        return {};
    const std::size_t table = header.biSize;
    // For 32 by 32 pixels at 4 bits with a 40-byte header and 16 colours: the table is at 40,
    // colour rows at 104 with 16 bytes each, mask rows at 616 with 4 bytes each, and the entry
    // needs 744 bytes.
    const std::size_t colour_rows = table + colours * 4;
    const std::size_t colour_stride = gdi::DibRowBytes(width, bits);
    const std::size_t mask_rows = colour_rows + colour_stride * std::size_t(height);
    const std::size_t mask_stride = gdi::DibRowBytes(width, 1);
    if (entry.size() < mask_rows || entry.size() - mask_rows < mask_stride * std::size_t(height))
        return {};
    const auto* bytes = reinterpret_cast<const BYTE*>(entry.data());
    // Sized for every index the bit depth allows, not just for the colours stored: with 10 colours
    // at 4 bits, indices 10 to 15 give opaque black instead of reading past the end.
    std::vector<std::uint32_t> palette(std::size_t{1} << bits, 0xFF000000u);
    for (std::size_t i = 0; i < colours; ++i) {
        const BYTE* quad = bytes + table + i * 4;  // blue, green, red, unused
        palette[i] = 0xFF000000u | std::uint32_t(quad[2]) << 16 | std::uint32_t(quad[1]) << 8 | quad[0];
    }
    IconBitmap icon{width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height))};
    std::vector<BYTE> indices(static_cast<std::size_t>(width)), mask(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        // Turns the stored order over: at height 32, output row 0 comes from stored row 31.
        const std::size_t row = std::size_t(height - 1 - y);
        gdi::UnpackRow(bytes + colour_rows + row * colour_stride, bits, width, indices.data());
        gdi::UnpackRow(bytes + mask_rows + row * mask_stride, 1, width, mask.data());
        std::uint32_t* line = icon.argb.data() + std::size_t(y) * std::size_t(width);
        for (std::size_t x = 0; x < std::size_t(width); ++x)
            line[x] = mask[x] ? 0u : palette[indices[x]];
    }
    return icon;
}
}  // namespace

IconBitmap DecodeIconBitmap(std::span<const std::byte> file)
{
    // The directory: reserved 0, type 1, the count, then 16 bytes an entry, its size and offset last.
    std::uint16_t type = 0, count = 0;
    std::uint32_t size = 0, offset = 0;
    // The first entry starts at byte 6, which puts its size at 14 and its offset at 18. The offset
    // is tested before it is subtracted, so the subtraction cannot wrap.
    if (!ReadAt(file, 2, type) || type != 1 || !ReadAt(file, 4, count) || count == 0 || !ReadAt(file, 14, size) ||
        !ReadAt(file, 18, offset) || offset > file.size() || size > file.size() - offset)
        return {};
    return DecodeEntry(file.subspan(offset, size));
}

}  // namespace platform::resource
