#include "graphics/bmp/bmp_decoder.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "graphics/bmp/row_packing.h"
#include "platform/rtl/file.h"

namespace {

// Rows are read through a small buffer in pieces that end on whole pixels.
constexpr int kPieceBytes = 512;

}  // namespace

BmpDecoder::BmpDecoder(std::FILE* file, std::int16_t compression, std::int16_t bits)
    : compression(compression), bitcount(bits), fp(file)
{
}

std::int16_t BmpDecoder::decode(unsigned char* row, std::int16_t n)
{
    switch (compression) {
    case 0:
        read_raw(row, n);
        break;
    case 1:
        read_rle8(row, n);
        break;
    case 2:
        read_rle4(row, n);
        break;
    default:
        statusCode = kBadCompression;
        break;
    }
    return status();
}

std::int16_t BmpDecoder::status()
{
    if (std::ferror(fp))
        statusCode = kReadError;
    if (std::feof(fp))
        statusCode = kEndOfFile;
    return statusCode;
}

bool BmpDecoder::skip(int count)
{
    unsigned char dropped[kPieceBytes];
    while (count > 0) {
        const int piece = std::min(count, kPieceBytes);
        if (std::fread(dropped, 1, static_cast<std::size_t>(piece), fp) != static_cast<std::size_t>(piece))
            return false;
        count -= piece;
    }
    return true;
}

// A short file still yields its row: bytes the file no longer holds read as 0.
void BmpDecoder::read_raw(unsigned char* row, std::int16_t n)
{
    if (n < 1)
        return;
    const std::int64_t stride = DibStride(n, bitcount);
    if (bitcount == 24) {
        const std::size_t bytes = 3 * static_cast<std::size_t>(n);
        const std::size_t got = std::fread(row, 1, bytes, fp);
        std::memset(row + got, 0, bytes - got);
        skip(static_cast<int>(stride - static_cast<std::int64_t>(bytes)));
        for (std::size_t p = 0; p < bytes; p += 3)
            std::swap(row[p], row[p + 2]);
        return;
    }
    if (bitcount != 1 && bitcount != 4 && bitcount != 8)
        return;
    const std::int64_t piecePixels = std::int64_t{kPieceBytes} * 8 / bitcount;
    unsigned char piece[kPieceBytes];
    std::int64_t consumed = 0;
    for (std::int64_t x = 0; x < n; x += piecePixels) {
        const std::int64_t pixels = std::min<std::int64_t>(piecePixels, n - x);
        const std::size_t bytes = static_cast<std::size_t>((pixels * bitcount + 7) / 8);
        std::memset(piece, 0, bytes);
        std::fread(piece, 1, bytes, fp);
        UnpackDibRow(piece, row + x, bitcount, pixels);
        consumed += static_cast<std::int64_t>(bytes);
    }
    skip(static_cast<int>(stride - consumed));
}

// Run-length rows at 8 or 4 bits per pixel: pairs of count and value, or an escape (count 0)
// that ends the line, ends the bitmap, moves by a delta or starts an absolute run.
void BmpDecoder::read_runs(unsigned char* row, std::int16_t n, int bits)
{
    int x = 0;
    while (statusCode == 0) {
        const int count = rtl::ReadByte(fp);
        if (count == EOF)
            return;
        const int value = rtl::ReadByte(fp);
        if (value == EOF)
            return;
        const int room = std::max(0, n - x);
        if (count > 0) {
            const int stored = std::min(count, room);
            if (bits == 8) {
                std::memset(row + x, value, static_cast<std::size_t>(stored));
            } else {
                // 4 bits: the run alternates between the high and the low nibble
                const unsigned char nibbles[2] = {static_cast<unsigned char>(value >> 4),
                                                  static_cast<unsigned char>(value & 0x0F)};
                for (int k = 0; k < stored; ++k)
                    row[x + k] = nibbles[k & 1];
            }
            x += stored;
            continue;
        }
        switch (value) {
        case 0:
            return;
        case 1:
            statusCode = kEndOfBitmap;
            return;
        case 2:
            statusCode = kDeltaEscape;
            return;
        default:
            break;
        }
        // Absolute run of value pixels, its bytes padded to an even count.
        const int bytes = (value * bits + 7) / 8;
        unsigned char packed[255];
        const int got = static_cast<int>(std::fread(packed, 1, static_cast<std::size_t>(bytes), fp));
        const int stored = std::min({value, room, got * 8 / bits});  // a cut run keeps what it has
        UnpackDibRow(packed, row + x, bits, stored);
        x += stored;
        if (got != bytes || !skip(bytes & 1))
            return;
    }
}
