// Image store in the process's own memory: one block per row. get gives the row's block
// itself, valid and writable until the store is destroyed.
#pragma once

#include <memory>

#include "graphics/store/img_store.h"

class CnvImgStore : public ImgStore {
public:
    CnvImgStore(std::int16_t rows, std::int16_t width, std::int16_t bits);
    ~CnvImgStore() override;

    void put(const unsigned char* data, std::int16_t row) override;
    unsigned char* get(std::int16_t row) override;
    void cpy(unsigned char* destination, std::int16_t row) override;
    void cpy(unsigned char* destination, std::int16_t row, std::int16_t offset, std::int16_t count) override;

    std::unique_ptr<std::unique_ptr<unsigned char[]>[]> rowtable;
};
