#include "graphics/store/dsk_img_store.h"

#include <cstring>

DskImgStore::DskImgStore(std::int16_t rows, std::int16_t width, std::int16_t bits) : ImgStore(rows, width, bits)
{
    if (status != kUsable)
        return;
    padded = paddedRowBytes();
    rowbuf = newRowBuffer(padded);
    if (!rowbuf)
        return;
    fp = std::tmpfile();
    bool written = fp != nullptr;
    for (int r = 0; written && r < rows; ++r)
        written = std::fwrite(rowbuf.get(), 1, std::size_t(padded), fp) == std::size_t(padded);
    if (written && std::fflush(fp) == 0 && !std::ferror(fp))
        return;
    if (fp != nullptr)
        std::fclose(fp);
    fp = nullptr;
    rowbuf.reset();
    status = kFileFailed;
}

DskImgStore::~DskImgStore()
{
    if (fp != nullptr)
        std::fclose(fp);
}

bool DskImgStore::seekRow(std::int16_t row)
{
    return usable(row) && std::fseek(fp, long(row) * padded, SEEK_SET) == 0;
}

void DskImgStore::put(const unsigned char* data, std::int16_t row)
{
    static constexpr unsigned char kFill[3] = {0, 0, 0};
    if (!seekRow(row))
        return;
    std::fwrite(data, 1, std::size_t(rowbytes), fp);
    std::fwrite(kFill, 1, std::size_t(padded - rowbytes), fp);
}

unsigned char* DskImgStore::get(std::int16_t row)
{
    if (!seekRow(row))
        return nullptr;
    const std::size_t got = std::fread(rowbuf.get(), 1, std::size_t(padded), fp);
    std::memset(rowbuf.get() + got, 0, std::size_t(padded) - got);
    return rowbuf.get();
}

void DskImgStore::cpy(unsigned char* destination, std::int16_t row) { copyRow(destination, row); }

void DskImgStore::cpy(unsigned char* destination, std::int16_t row, std::int16_t offset, std::int16_t count)
{
    copyPart(destination, row, offset, count);
}
