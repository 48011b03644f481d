#include "graphics/store/xms_img_store.h"

#include <cstring>

XmsImgStore::XmsImgStore(std::int16_t rows, std::int16_t width, std::int16_t bits) : ImgStore(rows, width, bits)
{
    if (status != kUsable)
        return;
    if (!dosmem::XmsPresent()) {
        status = kDriverAbsent;
        return;
    }
    padded = paddedRowBytes();
    rowbuf = newRowBuffer(padded);
    if (!rowbuf)
        return;
    const std::int64_t kilobytes = (std::int64_t{padded} * rows + 1023) / 1024;
    handle = dosmem::XmsAlloc(static_cast<DWORD>(kilobytes));
    if (handle == 0) {
        rowbuf.reset();
        status = kOutOfMemory;
        return;
    }
    movein = {DWORD(padded), 0, dosmem::XmsConventional(rowbuf.get()), handle, 0};
    moveout = {DWORD(padded), handle, 0, 0, dosmem::XmsConventional(rowbuf.get())};
    for (int r = 0; r < rows; ++r, movein.DestOffset += std::uintptr_t(padded))
        dosmem::XmsMove(movein);
}

XmsImgStore::~XmsImgStore()
{
    if (status == kUsable)
        dosmem::XmsFree(handle);
}

// Moves are of even lengths: the row's even part comes straight from data, the rest (an odd
// last byte and the fill) through a small zeroed buffer.
void XmsImgStore::put(const unsigned char* data, std::int16_t row)
{
    if (!usable(row))
        return;
    const int even = rowbytes & ~1;
    const std::uintptr_t offset = std::uintptr_t(row) * std::uintptr_t(padded);
    movein = {DWORD(even), 0, dosmem::XmsConventional(data), handle, offset};
    if (even > 0)
        dosmem::XmsMove(movein);
    unsigned char tail[4] = {0, 0, 0, 0};
    if (rowbytes & 1)
        tail[0] = data[even];
    movein = {DWORD(padded - even), 0, dosmem::XmsConventional(tail), handle, offset + std::uintptr_t(even)};
    dosmem::XmsMove(movein);
}

unsigned char* XmsImgStore::get(std::int16_t row)
{
    if (!usable(row))
        return nullptr;
    moveout.SourceOffset = std::uintptr_t(row) * std::uintptr_t(padded);
    dosmem::XmsMove(moveout);
    return rowbuf.get();
}

void XmsImgStore::cpy(unsigned char* destination, std::int16_t row) { copyRow(destination, row); }

void XmsImgStore::cpy(unsigned char* destination, std::int16_t row, std::int16_t offset, std::int16_t count)
{
    copyPart(destination, row, offset, count);
}
