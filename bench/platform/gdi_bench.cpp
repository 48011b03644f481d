// Device-independent row transfers of a 1200 x 1200 picture in chunks of at most 32,000 bytes,
// against a plain memcpy of the same bytes, and a zoom-4 stretch onto a window surface.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"

namespace {

constexpr int kSide = 1200;
constexpr int kStride = kSide;  // 8 bits per pixel, already a multiple of 4

// Rows per chunk: the height halved upward while a chunk is above 32,000 bytes.
int ChunkRows()
{
    // The rows go 1200, 600, 300, 150, 75, 38, 19. At 38 rows a chunk is still 45,600 bytes, at 19
    // it is 22,800, so the result is 19.
    int rows = kSide;
    while (rows * kStride > 32000 && rows > 1)
        rows = (rows + 1) / 2;
    return rows;
}

// Owns the DC, the bitmap and the palette, which the destructor releases, so pass it by reference:
// a copy would release the same handles again. The benchmarks each build one before their loop,
// outside the timing.
struct Picture {
    Picture() : info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD)), rows(std::size_t(kStride) * kSide)
    {
        std::vector<BYTE> record(sizeof(LOGPALETTE) + 256 * sizeof(PALETTEENTRY));
        LOGPALETTE header;
        header.palNumEntries = 256;
        // Copies just the fields in front of the entries, which the loop below then writes one by
        // one from the same offset.
        std::memcpy(record.data(), &header, offsetof(LOGPALETTE, palPalEntry));
        BITMAPINFOHEADER bih;
        bih.biSize = sizeof bih;
        bih.biWidth = kSide;
        bih.biHeight = kSide;
        bih.biPlanes = 1;
        bih.biBitCount = 8;
        std::memcpy(info.data(), &bih, sizeof bih);
        for (int i = 0; i < 256; ++i) {
            // Red equals the index, so no two entries are alike and every DIB colour has exactly
            // one match in the palette. Entry 40 is (40, 215, 24), since 280 wraps to 24.
            const PALETTEENTRY entry{BYTE(i), BYTE(255 - i), BYTE(i * 7), PC_NOCOLLAPSE};
            std::memcpy(record.data() + offsetof(LOGPALETTE, palPalEntry) + std::size_t(i) * sizeof entry, &entry,
                        sizeof entry);
            // The same colour in the byte order of a DIB colour table, blue first.
            const RGBQUAD quad{entry.peBlue, entry.peGreen, entry.peRed, 0};
            std::memcpy(info.data() + sizeof bih + std::size_t(i) * sizeof quad, &quad, sizeof quad);
        }
        palette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(record.data()));
        // Within a row the value steps by 31 modulo 256, so any 256 neighbouring pixels are all
        // different. The row number shifts the pattern: row 1 starts at 37,201 mod 256 = 81.
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = BYTE(i * 31 + i / kSide);
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateBitmap(kSide, kSide, 1, 8, nullptr);
        old_bitmap = SelectObject(dc, bitmap);
        // Selected and realized before SetDIBits, which matches the DIB colours against the
        // palette of the DC.
        old_palette = SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
        SetDIBits(dc, bitmap, 0, kSide, rows.data(), Info(), DIB_RGB_COLORS);
    }
    ~Picture()
    {
        // The old objects go back first, because GDI does not delete a bitmap or a palette
        // properly while it is selected into a DC.
        SelectPalette(dc, old_palette, FALSE);
        SelectObject(dc, old_bitmap);
        DeleteDC(dc);
        DeleteObject(bitmap);
        DeleteObject(palette);
    }
    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(info.data()); }

    std::vector<BYTE> info;
    std::vector<BYTE> rows;
    HPALETTE palette;
    HPALETTE old_palette;
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old_bitmap;
};

void SetDIBitsInChunks(benchmark::State& state)
{
    Picture picture;
    const int chunk = ChunkRows();
    for (auto _ : state) {
        for (int y = 0; y < kSide; y += chunk)
            benchmark::DoNotOptimize(SetDIBits(picture.dc, picture.bitmap, UINT(y), UINT(chunk),
                                               picture.rows.data() + std::size_t(y) * kStride, picture.Info(),
                                               DIB_RGB_COLORS));
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(picture.rows.size()));
}

void GetDIBitsInChunks(benchmark::State& state)
{
    Picture picture;
    const int chunk = ChunkRows();
    // The last call starts at row 1197 and still asks for 19 rows although 3 are left, so the
    // buffer has one chunk to spare.
    std::vector<BYTE> out(picture.rows.size() + std::size_t(chunk) * kStride);
    for (auto _ : state) {
        for (int y = 0; y < kSide; y += chunk)
            benchmark::DoNotOptimize(GetDIBits(picture.dc, picture.bitmap, UINT(y), UINT(chunk),
                                               out.data() + std::size_t(y) * kStride, picture.Info(), DIB_RGB_COLORS));
        // Makes the compiler assume that the memory is read, so the copied rows count as used.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(picture.rows.size()));
}

void MemcpyInChunks(benchmark::State& state)
{
    Picture picture;
    const int chunk = ChunkRows();
    std::vector<BYTE> out(picture.rows.size());
    for (auto _ : state) {
        for (int y = 0; y < kSide; y += chunk) {
            // 63 chunks of 19 rows cover 1197 rows, so the last copy is cut to 3 and stays inside
            // both buffers.
            const int rows = std::min(chunk, kSide - y);
            std::memcpy(out.data() + std::size_t(y) * kStride, picture.rows.data() + std::size_t(y) * kStride,
                        std::size_t(rows) * kStride);
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(picture.rows.size()));
}

// Paints 1200 x 1200 pixels onto 4800 x 4800, so each source pixel fills a block of 16. No byte
// count is set, so the result is the time per stretch.
void StretchBltZoom4ToWindow(benchmark::State& state)
{
    Picture picture;
    auto surface = std::make_shared<platform::gdi::RgbSurface>(4 * kSide, 4 * kSide);
    const HDC window = platform::gdi::CreateWindowSurfaceDC(surface, HWND(WORD(1)));
    // The window DC needs the picture's palette too, selected and realized before the stretch, for
    // the indices to come out as the picture's colours.
    SelectPalette(window, picture.palette, FALSE);
    RealizePalette(window);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            StretchBlt(window, 0, 0, 4 * kSide, 4 * kSide, picture.dc, 0, 0, kSide, kSide, SRCCOPY));
        benchmark::ClobberMemory();
    }
    // Takes the picture's palette out of the window DC before the Picture, destroyed at the end of
    // the function, deletes it.
    SelectPalette(window, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteDC(window);
}

}  // namespace

BENCHMARK(MemcpyInChunks)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetDIBitsInChunks)->Unit(benchmark::kMicrosecond);
BENCHMARK(GetDIBitsInChunks)->Unit(benchmark::kMicrosecond);
BENCHMARK(StretchBltZoom4ToWindow)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
