/*
 * Keeps each image row in its own heap block, reached through rowtable. The constructor goes on
 * only if the base class reports kUsable, and access by row goes through the base class's checks
 * or copy helpers.
 */
#include "graphics/store/cnv_img_store.h"

#include <cstring>
#include <new>

CnvImgStore::CnvImgStore(std::int16_t rows, std::int16_t width, std::int16_t bits) : ImgStore(rows, width, bits)
{
    if (status != kUsable)
        return;
    rowtable.reset(new (std::nothrow) std::unique_ptr<unsigned char[]>[std::size_t(rows)]);
    if (!rowtable) {
        status = kOutOfMemory;
        return;
    }
    // the blocks already allocated when one fails stay until the store is destroyed
    for (int r = 0; r < rows; ++r) {
        // Stops at the first failed block; the later table entries stay null.
        rowtable[std::size_t(r)] = newRowBuffer(rowbytes);
        if (!rowtable[std::size_t(r)])
            return;
    }
}

CnvImgStore::~CnvImgStore() = default;

void CnvImgStore::put(const unsigned char* data, std::int16_t row)
{
    // data must hold rowbytes bytes; a row that is not usable is ignored.
    if (usable(row))
        std::memcpy(rowtable[std::size_t(row)].get(), data, std::size_t(rowbytes));
}

unsigned char* CnvImgStore::get(std::int16_t row)
{
    return usable(row) ? rowtable[std::size_t(row)].get() : nullptr;
}

void CnvImgStore::cpy(unsigned char* destination, std::int16_t row) { copyRow(destination, row); }

void CnvImgStore::cpy(unsigned char* destination, std::int16_t row, std::int16_t offset, std::int16_t count)
{
    copyPart(destination, row, offset, count);
}
