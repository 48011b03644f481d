// Helpers of the graphics tests: palettes from colour lists and device-independent row buffers.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi_test {

struct Colour {
    BYTE r, g, b;
};

// Packs the colours into a LOGPALETTE record and creates a palette that the caller must delete.
// The default flag gives each entry its own system slot on realisation; flags of 0 let an entry
// share a slot that already holds its colour.
inline HPALETTE MakePalette(const std::vector<Colour>& colours, BYTE flags = PC_NOCOLLAPSE)
{
    std::vector<BYTE> record(sizeof(LOGPALETTE) + colours.size() * sizeof(PALETTEENTRY));
    LOGPALETTE header;
    header.palNumEntries = WORD(colours.size());
    // Only the fields before palPalEntry are copied; the entries follow from that offset, packed
    // one after another.
    std::memcpy(record.data(), &header, offsetof(LOGPALETTE, palPalEntry));
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const PALETTEENTRY entry{colours[i].r, colours[i].g, colours[i].b, flags};
        std::memcpy(record.data() + offsetof(LOGPALETTE, palPalEntry) + i * sizeof entry, &entry, sizeof entry);
    }
    return CreatePalette(reinterpret_cast<const LOGPALETTE*>(record.data()));
}

// A 256-entry grey ramp with the given colours placed at the front.
inline std::vector<Colour> RampWith(std::vector<Colour> front)
{
    // Entry i keeps grey i wherever the front does not reach: with three front colours, index 200
    // is still RGB(200, 200, 200).
    for (int i = int(front.size()); i < 256; ++i)
        front.push_back({BYTE(i), BYTE(i), BYTE(i)});
    return front;
}

// A BITMAPINFO block with room for 256 colour-table entries.
struct DibInfo {
    explicit DibInfo(int width, int height, int bits, const std::vector<Colour>& table = {})
        : block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD))
    {
        BITMAPINFOHEADER header;
        header.biSize = sizeof header;
        header.biWidth = width;
        // A positive height means bottom-up rows, which ReadIndices has to turn over.
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = WORD(bits);
        std::memcpy(block.data(), &header, sizeof header);
        for (std::size_t i = 0; i < table.size(); ++i)
            SetEntry(int(i), table[i]);
    }

    // The index must be 0 to 255, as the block has room for no more and nothing checks it.
    void SetEntry(int index, Colour c)
    {
        // RGBQUAD stores blue first, so the members of Colour go in reversed.
        const RGBQUAD quad{c.b, c.g, c.r, 0};
        std::memcpy(block.data() + sizeof(BITMAPINFOHEADER) + std::size_t(index) * sizeof quad, &quad, sizeof quad);
    }
    RGBQUAD Entry(int index) const
    {
        RGBQUAD quad;
        std::memcpy(&quad, block.data() + sizeof(BITMAPINFOHEADER) + std::size_t(index) * sizeof quad, sizeof quad);
        return quad;
    }
    BITMAPINFOHEADER Header() const
    {
        BITMAPINFOHEADER header;
        std::memcpy(&header, block.data(), sizeof header);
        return header;
    }
    BITMAPINFO* get() { return reinterpret_cast<BITMAPINFO*>(block.data()); }

    std::vector<BYTE> block;
};

// Bytes in a DIB row, rounded up to a multiple of four: 3 pixels of 4 bits are 12 bits, (12 + 31)
// / 32 = 1 unit, so 4 bytes.
inline int Stride(int width, int bits) { return (width * bits + 31) / 32 * 4; }

// The bitmap's indices, top row first, read back through GetDIBits at its own depth.
inline std::vector<BYTE> ReadIndices(HDC dc, HBITMAP bitmap)
{
    BITMAP description;
    GetObject(bitmap, sizeof description, &description);
    const int width = description.bmWidth;
    const int height = description.bmHeight;
    const int bits = description.bmBitsPixel;
    DibInfo info(width, height, bits);
    std::vector<BYTE> rows(std::size_t(Stride(width, bits) * height));
    GetDIBits(dc, bitmap, 0, UINT(height), rows.data(), info.get(), DIB_RGB_COLORS);
    std::vector<BYTE> indices(std::size_t(width * height));
    for (int y = 0; y < height; ++y) {
        // The rows arrive bottom-up, so the top row y = 0 is the last one in the buffer.
        const BYTE* row = rows.data() + std::size_t((height - 1 - y) * Stride(width, bits));
        for (int x = 0; x < width; ++x) {
            const int per_byte = 8 / bits;
            // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1
            // by 0; at 8 bits the shift is 0 for each pixel. The sum needs a depth of 1, 4 or 8.
            const int shift = 8 - bits * (x % per_byte + 1);
            indices[std::size_t(y * width + x)] = BYTE(row[x / per_byte] >> shift & ((1 << bits) - 1));
        }
    }
    return indices;
}

// A bitmap of the given depth selected into a fresh memory context.
struct MemoryCanvas {
    MemoryCanvas(int width, int height, int bits = 8)
        : dc(CreateCompatibleDC(nullptr)), bitmap(CreateBitmap(width, height, 1, UINT(bits), nullptr)), width(width)
    {
        old = SelectObject(dc, bitmap);
    }
    ~MemoryCanvas()
    {
        // The bitmap must leave the context first, because DeleteObject refuses one that is still
        // selected.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    std::vector<BYTE> Indices() const { return ReadIndices(dc, bitmap); }
    // Reads the whole bitmap back for one pixel, so loops do better to call Indices once. The
    // point must lie inside the bitmap.
    BYTE At(int x, int y) const { return Indices()[std::size_t(y * width + x)]; }

    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
    int width;
};

}  // namespace gdi_test
