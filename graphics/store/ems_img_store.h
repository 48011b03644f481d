// Image store in expanded memory: rows packed padded bytes apart into 16 KB pages, reached by
// mapping a page into physical page 0 of the manager's page frame. get gives an address in the
// page frame, valid until the next operation on the store maps another page. Rows longer than
// a page cannot be held.
#pragma once

#include <cstdint>

#include "graphics/store/img_store.h"

class EmsImgStore : public ImgStore {
public:
    EmsImgStore(std::int16_t rows, std::int16_t width, std::int16_t bits);
    ~EmsImgStore() override;

    void put(const unsigned char* data, std::int16_t row) override;
    unsigned char* get(std::int16_t row) override;
    void cpy(unsigned char* destination, std::int16_t row) override;
    void cpy(unsigned char* destination, std::int16_t row, std::int16_t offset, std::int16_t count) override;

    std::int16_t handle = -1;
    std::int16_t pages = 0;
    std::int16_t physpage = 0;
    std::int16_t rowsperpage = 0;
    std::int16_t padded = 0;
    unsigned char* frame = nullptr;
};
