// How many device-independent rows a reader moves to the device at a time: the height, halved
// (the larger half) while the rows would take more than 32,000 bytes and more than one row is
// left. The generator of the main program follows the same rule for its 8-bit rows.
#pragma once

#include <cstdint>

constexpr std::int64_t kChunkBytes = 32000;

constexpr std::int64_t RowsPerChunk(std::int64_t height, std::int64_t stride)
{
    std::int64_t rows = height;
    while (rows * stride > kChunkBytes && rows > 1)
        rows = (rows + 1) / 2;
    return rows;
}
