// Image store in extended memory: one block, row i at byte i * padded, reached only through the
// driver's moves. get moves the row into the store's one row buffer, which the next get
// overwrites.
#pragma once

#include <memory>

#include "graphics/store/img_store.h"
#include "platform/dosmem/xms.h"

class XmsImgStore : public ImgStore {
public:
    XmsImgStore(std::int16_t rows, std::int16_t width, std::int16_t bits);
    ~XmsImgStore() override;

    // Moves rowbytes bytes of data, zero-filled to padded.
    void put(const unsigned char* data, std::int16_t row) override;
    unsigned char* get(std::int16_t row) override;
    void cpy(unsigned char* destination, std::int16_t row) override;
    void cpy(unsigned char* destination, std::int16_t row, std::int16_t offset, std::int16_t count) override;

    WORD handle = 0;
    std::int16_t padded = 0;
    std::unique_ptr<unsigned char[]> rowbuf;
    dosmem::XmsMoveRecord movein;   // conventional memory to the block
    dosmem::XmsMoveRecord moveout;  // the block to rowbuf
};
