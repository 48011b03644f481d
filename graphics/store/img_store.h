// Image stores keep an image's rows outside the caller's own memory, one fixed-size row of
// rowbytes = (width * bits + 7) / 8 bytes per index. A store is usable when its constructor
// left status at 0; a failed store, or a row index outside 0..rows - 1, makes every row
// operation do nothing (get then gives null). New rows hold zero bytes.
#pragma once

#include <cstdint>
#include <memory>

class ImgStore {
public:
    static constexpr std::int16_t kUsable = 0;
    static constexpr std::int16_t kOutOfMemory = 1;  // also sizes the store cannot hold
    static constexpr std::int16_t kDriverAbsent = 2;
    static constexpr std::int16_t kFileFailed = 3;

    virtual ~ImgStore() = default;
    // Copies rowbytes bytes of data into the row.
    virtual void put(const unsigned char* data, std::int16_t row) = 0;
    // The row's bytes; how long they stay valid depends on the store.
    virtual unsigned char* get(std::int16_t row) = 0;
    // Copies the row's rowbytes bytes to destination.
    virtual void cpy(unsigned char* destination, std::int16_t row) = 0;
    // Copies count bytes from offset of the row, both held to the row's bytes.
    virtual void cpy(unsigned char* destination, std::int16_t row, std::int16_t offset, std::int16_t count) = 0;

    std::int16_t status = kUsable;
    std::int16_t reserved = 0;
    std::int16_t rows;
    std::int16_t width;
    std::int16_t bits;
    std::int16_t rowbytes = 0;

protected:
    // Sizes that give no row, or a row longer than 32,767 bytes, leave the store out of memory.
    ImgStore(std::int16_t rows, std::int16_t width, std::int16_t bits);

    bool usable(std::int16_t row) const { return status == kUsable && row >= 0 && row < rows; }
    // The two copies of the row bytes that get gives.
    void copyRow(unsigned char* destination, std::int16_t row);
    void copyPart(unsigned char* destination, std::int16_t row, std::int16_t offset, std::int16_t count);
    // rowbytes raised to a multiple of 4.
    std::int16_t paddedRowBytes() const { return static_cast<std::int16_t>((rowbytes + 3) / 4 * 4); }
    // A zeroed row buffer of bytes; null, with the store out of memory, when there is none.
    std::unique_ptr<unsigned char[]> newRowBuffer(std::int16_t bytes);
};
