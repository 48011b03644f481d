// Image store in an anonymous temporary file, which the system removes when the store closes
// it: row i lives at byte i * padded. get reads the row into the store's one row buffer, which
// the next get overwrites. Any number of disk stores can exist at once.
#pragma once

#include <cstdio>
#include <memory>

#include "graphics/store/img_store.h"

class DskImgStore : public ImgStore {
public:
    DskImgStore(std::int16_t rows, std::int16_t width, std::int16_t bits);
    ~DskImgStore() override;

    // Writes rowbytes bytes of data, zero-filled to padded.
    void put(const unsigned char* data, std::int16_t row) override;
    unsigned char* get(std::int16_t row) override;
    void cpy(unsigned char* destination, std::int16_t row) override;
    void cpy(unsigned char* destination, std::int16_t row, std::int16_t offset, std::int16_t count) override;

    std::FILE* fp = nullptr;
    std::int16_t padded = 0;
    std::unique_ptr<unsigned char[]> rowbuf;

private:
    bool seekRow(std::int16_t row);
};
