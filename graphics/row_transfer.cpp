/*
 * Moves pixel rows between codecs and bitmaps, with packing and unpacking left to the front end.
 * Both loops work in front.ImgMemPtr, which the caller must have allocated for the rows it asks
 * for, and reuse one pixelRow of at least width bytes. They turn the file's row order into the
 * bottom-up line numbers that GDI uses.
 */
#include "graphics/row_transfer.h"

#include <algorithm>

#include "platform/gdi/gdi.h"

void PutRowsInChunks(TGIntf& front, HDC dc, HBITMAP bitmap, const BITMAPINFO* info, const RowGeometry& rows,
                     RowOrder order, const char* text, unsigned char* pixelRow,
                     const std::function<void(unsigned char*)>& decodeRow)
{
    auto* chunk = static_cast<char*>(front.ImgMemPtr);
    std::int64_t done = 0;
    // rowsPerChunk must be at least 1, or done would not advance.
    while (done < rows.height) {
        const std::int64_t n = std::min<std::int64_t>(rows.rowsPerChunk, rows.height - done);
        for (std::int64_t i = 0; i < n; ++i) {
            decodeRow(pixelRow);
            // Device-independent rows run from the bottom up, so a top-down file fills each
            // chunk from its last row.
            const std::int64_t row = order == RowOrder::BottomUp ? i : n - 1 - i;
            front.BmpEncode(chunk + row * rows.stride, pixelRow, rows.bits, rows.width);
        }
        // For a top-down file of 100 rows in chunks of 40, first is 60, then 20, then 0 with the
        // last 20 rows.
        const std::int64_t first = order == RowOrder::BottomUp ? done : rows.height - done - n;
        SetDIBits(dc, bitmap, static_cast<UINT>(first), static_cast<UINT>(n), chunk, info, DIB_RGB_COLORS);
        done += rows.rowsPerChunk;
        front.DoStatusMsg(rows.height, static_cast<long>(done), text);
    }
}

bool GetRowsOneByOne(TGIntf& front, HDC dc, HBITMAP bitmap, BITMAPINFO* info, const RowGeometry& rows,
                     RowOrder order, const char* text, unsigned char* pixelRow,
                     const std::function<bool(unsigned char*)>& encodeRow)
{
    auto* row = static_cast<char*>(front.ImgMemPtr);
    int lastReport = 0;
    for (int k = 0; k < rows.height; ++k) {
        const int line = order == RowOrder::BottomUp ? k : rows.height - 1 - k;
        GetDIBits(dc, bitmap, static_cast<UINT>(line), 1, row, info, DIB_RGB_COLORS);
        front.BmpDecode(row, pixelRow, rows.bits, rows.width);
        if (!encodeRow(pixelRow))
            return false;
        const int count = order == RowOrder::BottomUp ? k : k + 1;
        if (count >= lastReport + 10) {
            front.DoStatusMsg(rows.height, count, text);
            lastReport = count;
        }
    }
    return true;
}
