#include "graphics/store/img_store.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// The largest row a store holds: its padded length must still be a signed 16-bit number.
constexpr std::int64_t kMaxRowBytes = 32764;

}  // namespace

ImgStore::ImgStore(std::int16_t rows, std::int16_t width, std::int16_t bits) : rows(rows), width(width), bits(bits)
{
    const std::int64_t bytes = (std::int64_t{width} * bits + 7) / 8;
    if (rows <= 0 || width <= 0 || bits <= 0 || bytes > kMaxRowBytes) {
        status = kOutOfMemory;
        return;
    }
    rowbytes = static_cast<std::int16_t>(bytes);
}

void ImgStore::copyRow(unsigned char* destination, std::int16_t row)
{
    if (const unsigned char* bytes = get(row))
        std::memcpy(destination, bytes, std::size_t(rowbytes));
}

void ImgStore::copyPart(unsigned char* destination, std::int16_t row, std::int16_t offset, std::int16_t count)
{
    const unsigned char* bytes = get(row);
    if (bytes == nullptr)
        return;
    const int start = std::clamp<int>(offset, 0, rowbytes);
    const int length = std::clamp<int>(count, 0, rowbytes - start);
    std::memcpy(destination, bytes + start, std::size_t(length));
}

std::unique_ptr<unsigned char[]> ImgStore::newRowBuffer(std::int16_t bytes)
{
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[std::size_t(bytes)]());
    if (!buffer)
        status = kOutOfMemory;
    return buffer;
}
