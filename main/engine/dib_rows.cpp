/*
 * Moves a bitmap's rows through GDI in chunks and presents them as one byte per pixel. The
 * constructor measures the bitmap and sizes the buffers; Read fills them, the caller changes
 * pixels through Row, and Write sends them back. At 8 bits per pixel the raw buffer serves as the
 * pixel buffer; other depths go through the packer and a second buffer.
 */
#include "main/engine/dib_rows.h"

#include <algorithm>

#include "graphics/gintf.h"
#include "graphics/rows_per_chunk.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/gdi_types.h"

namespace {
constexpr int kColourTable = 256;
}

TDibRows::TDibRows(HBITMAP bitmap, TGIntf& packer, int rows)
    : bitmap_(bitmap), packer_(packer), rows_(std::max(rows, 1)),
      info_(sizeof(BITMAPINFOHEADER) + kColourTable * sizeof(RGBQUAD), 0)
{
    BITMAP description;
    // If the bitmap cannot be described, the size stays 0 by 0 at 8 bits.
    if (GetObject(bitmap, sizeof description, &description)) {
        bits_ = description.bmBitsPixel * description.bmPlanes;
        width_ = description.bmWidth;
        height_ = description.bmHeight;
    }
    stride_ = StrideOf(width_, bits_);
    // Unpacked rows need a byte per pixel: 100 pixels at 4 bits have a stride of 52 but a pitch of
    // 100.
    pitch_ = std::max(stride_, width_);
    BITMAPINFOHEADER& header = Info()->bmiHeader;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width_;
    header.biHeight = height_;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bits_);
    header.biCompression = BI_RGB;
    raw_.assign(static_cast<std::size_t>(rows_) * stride_, 0);
    if (bits_ != 8)
        pixels_.assign(static_cast<std::size_t>(rows_) * pitch_, 0);
}

int TDibRows::ChunkRows(HBITMAP bitmap)
{
    BITMAP description;
    if (!GetObject(bitmap, sizeof description, &description) || description.bmBitsPixel * description.bmPlanes != 8)
        return 1;
    return static_cast<int>(RowsPerChunk(description.bmHeight, StrideOf(description.bmWidth, 8)));
}

void TDibRows::Read(HDC dc, int y, int count)
{
    // A larger count would run past the buffers, which hold rows_ rows.
    count = std::clamp(count, 0, rows_);
    // Clearing first makes rows that GDI does not deliver read as 0 instead of keeping the
    // previous chunk.
    std::fill(raw_.begin(), raw_.end(), 0);
    // For palette depths this also fills the colour table in info_, which Write hands back to GDI,
    // so a chunk is read before it is written.
    GetDIBits(dc, bitmap_, static_cast<UINT>(y), static_cast<UINT>(count), raw_.data(), Info(), DIB_RGB_COLORS);
    if (bits_ == 8)
        return;
    for (int i = 0; i < count; ++i) {
        packer_.BmpDecode(reinterpret_cast<char*>(raw_.data() + std::size_t(i) * stride_),
                          pixels_.data() + std::size_t(i) * pitch_, bits_, width_);
    }
}

void TDibRows::Write(HDC dc, int y, int count)
{
    count = std::clamp(count, 0, rows_);
    if (bits_ != 8) {
        for (int i = 0; i < count; ++i) {
            packer_.BmpEncode(reinterpret_cast<char*>(raw_.data() + std::size_t(i) * stride_),
                              pixels_.data() + std::size_t(i) * pitch_, bits_, width_);
        }
    }
    SetDIBits(dc, bitmap_, static_cast<UINT>(y), static_cast<UINT>(count), raw_.data(), Info(), DIB_RGB_COLORS);
}

std::span<std::uint8_t> TDibRows::Row(int i)
{
    // The span leaves out the padding bytes at the end of a row.
    std::uint8_t* first = bits_ == 8 ? raw_.data() + std::size_t(i) * stride_ : pixels_.data() + std::size_t(i) * pitch_;
    return {first, static_cast<std::size_t>(width_)};
}
