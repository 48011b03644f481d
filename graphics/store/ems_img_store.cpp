#include "graphics/store/ems_img_store.h"

#include <cstring>

#include "platform/dosmem/ems.h"

EmsImgStore::EmsImgStore(std::int16_t rows, std::int16_t width, std::int16_t bits) : ImgStore(rows, width, bits)
{
    if (status != kUsable)
        return;
    if (!dosmem::EmsPresent()) {
        status = kDriverAbsent;
        return;
    }
    frame = dosmem::EmsPageFrame(physpage);
    if (frame == nullptr) {
        status = kDriverAbsent;
        return;
    }
    padded = paddedRowBytes();
    if (padded > dosmem::kEmsPageSize) {
        status = kOutOfMemory;
        return;
    }
    rowsperpage = static_cast<std::int16_t>(dosmem::kEmsPageSize / padded);
    pages = static_cast<std::int16_t>((rows + rowsperpage - 1) / rowsperpage);
    handle = dosmem::EmsAllocPages(pages);
    if (handle == -1) {
        status = kOutOfMemory;
        return;
    }
    for (int page = 0; page < pages; ++page) {
        dosmem::EmsMapPage(handle, page, physpage);
        std::memset(frame, 0, dosmem::kEmsPageSize);
    }
}

EmsImgStore::~EmsImgStore()
{
    if (status == kUsable)
        dosmem::EmsFreePages(handle);
}

void EmsImgStore::put(const unsigned char* data, std::int16_t row)
{
    if (unsigned char* bytes = get(row))
        std::memcpy(bytes, data, std::size_t(rowbytes));
}

unsigned char* EmsImgStore::get(std::int16_t row)
{
    if (!usable(row))
        return nullptr;
    dosmem::EmsMapPage(handle, row / rowsperpage, physpage);
    return frame + (row % rowsperpage) * padded;
}

void EmsImgStore::cpy(unsigned char* destination, std::int16_t row) { copyRow(destination, row); }

void EmsImgStore::cpy(unsigned char* destination, std::int16_t row, std::int16_t offset, std::int16_t count)
{
    copyPart(destination, row, offset, count);
}
