/*
 * Packs rows of one byte per pixel, or swaps red, green, blue triples, and appends the bytes to
 * the caller's stream. encode returns the stream's error state after its row, which covers the
 * writes inside it.
 */
#include "graphics/bmp/bmp_encoder.h"

#include <algorithm>
#include <utility>

#include "graphics/bmp/row_packing.h"

namespace {

// Rows are packed through a small buffer in pieces of whole 32-bit groups, so that only the
// last piece is zero-filled.
constexpr int kPieceBytes = 512;

}  // namespace

BmpEncoder::BmpEncoder(std::FILE* file, std::int16_t bits) : bitcount(bits), fp(file) {}

std::int16_t BmpEncoder::encode(unsigned char* row, std::int16_t n)
{
    write_raw(row, n);
    return status();
}

std::int16_t BmpEncoder::status()
{
    // The stream's error indicator is sticky, so a failed write in an earlier row still shows
    // here.
    return std::ferror(fp) ? kWriteError : 0;
}

void BmpEncoder::write_zeros(std::int64_t count)
{
    for (; count > 0; --count)
        std::fputc(0, fp);
}

void BmpEncoder::write_raw(unsigned char* row, std::int16_t n)
{
    if (n < 1)
        return;
    if (bitcount == 24) {
        const std::size_t bytes = 3 * static_cast<std::size_t>(n);
        for (std::size_t p = 0; p < bytes; p += 3)
            std::swap(row[p], row[p + 2]);
        std::fwrite(row, 1, bytes, fp);
        // Five pixels give 15 bytes and a stride of 16, so one zero follows.
        write_zeros(DibStride(n, 24) - static_cast<std::int64_t>(bytes));
        return;
    }
    if (bitcount != 1 && bitcount != 4 && bitcount != 8)
        return;
    // A piece holds 4096, 1024 or 512 pixels at 1, 4 or 8 bits.
    const std::int64_t piecePixels = std::int64_t{kPieceBytes} * 8 / bitcount;
    unsigned char piece[kPieceBytes];
    for (std::int64_t x = 0; x < n; x += piecePixels) {
        const std::int64_t pixels = std::min<std::int64_t>(piecePixels, n - x);
        const std::size_t bytes = PackDibRow(piece, row + x, bitcount, pixels);
        std::fwrite(piece, 1, bytes, fp);
    }
}
