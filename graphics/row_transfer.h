// The row loops of the front ends. A reader decodes pixel rows (one byte per pixel) in the
// file's order, packs them into device-independent rows and hands them to the bitmap in chunks
// of rows (one SetDIBits per chunk, RowsPerChunk rows of stride bytes); a writer fetches the
// bitmap one scan line at a time, unpacks it and gives it to its encoder.
#pragma once

#include <cstdint>
#include <functional>

#include "graphics/gintf.h"
#include "platform/base/wintypes.h"

// The depth of device-independent rows that holds pixels of `bits` bits: 1, 4 or 8; 0 for more
// than 8 bits (or none), which no device-independent row of the library holds.
constexpr int DibDepthFor(int bits)
{
    return bits < 1 || bits > 8 ? 0 : bits == 1 ? 1 : bits <= 4 ? 4 : 8;
}

// The largest picture the library reads or writes, in pixels. A bitmap the display cannot make
// within it shows as the failing bitmap call.
inline constexpr std::int64_t kMaxImagePixels = 64'000'000;

// Whether a picture of that size can be read or written: each side 1 to 32,767 pixels (the
// programs hold sizes as signed 16-bit numbers) and at most kMaxImagePixels.
constexpr bool ImageSizeAllowed(std::int64_t width, std::int64_t height)
{
    return width >= 1 && height >= 1 && width <= 32767 && height <= 32767 && width * height <= kMaxImagePixels;
}

// The text of the box that refuses a picture past that size, in every format.
inline constexpr const char* kImageTooLarge = "Image is too large.";

// The order in which a file stores its rows.
enum class RowOrder { BottomUp, TopDown };

struct RowGeometry {
    int width = 0;
    int height = 0;
    int bits = 0;               // of the device-independent rows: 1, 4 or 8
    std::int64_t stride = 0;
    std::int64_t rowsPerChunk = 0;
};

// Fills the chunk memory (front.ImgMemPtr, rowsPerChunk x stride bytes) with decoded rows and
// hands each chunk to the bitmap; after each chunk reports (height, rows so far, text), the count
// growing by whole chunks so that the last report may pass the height.
void PutRowsInChunks(TGIntf& front, HDC dc, HBITMAP bitmap, const BITMAPINFO* info, const RowGeometry& rows,
                     RowOrder order, const char* text, unsigned char* pixelRow,
                     const std::function<void(unsigned char*)>& decodeRow);

// Fetches every scan line of the bitmap into the chunk memory (one row of stride bytes), unpacks
// it into pixelRow and gives it to encodeRow, which answers false when writing failed (the loop
// then stops and the answer is false). A report (height, count, text) goes out whenever the
// count is 10 more than at the last one; the count is the rows done, or for bottom-up files the
// line just written.
bool GetRowsOneByOne(TGIntf& front, HDC dc, HBITMAP bitmap, BITMAPINFO* info, const RowGeometry& rows,
                     RowOrder order, const char* text, unsigned char* pixelRow,
                     const std::function<bool(unsigned char*)>& encodeRow);
