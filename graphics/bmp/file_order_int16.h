// A signed 16-bit field of a record that mirrors a file header: it holds the field's two bytes
// in the file's byte order, so the whole record is read and written as the file's bytes, on any
// host. It reads and assigns like a plain 16-bit number.
#pragma once

#include <bit>
#include <cstdint>

template <std::endian Order>
class FileOrderInt16 {
public:
    constexpr FileOrderInt16() = default;
    constexpr FileOrderInt16(std::int16_t value) { *this = value; }

    constexpr operator std::int16_t() const
    {
        const unsigned first = bytes_[0];
        const unsigned second = bytes_[1];
        const unsigned word = Order == std::endian::little ? first | (second << 8) : (first << 8) | second;
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(word));
    }

    constexpr FileOrderInt16& operator=(std::int16_t value)
    {
        const auto word = static_cast<std::uint16_t>(value);
        const auto low = static_cast<std::uint8_t>(word & 0xFF);
        const auto high = static_cast<std::uint8_t>(word >> 8);
        bytes_[0] = Order == std::endian::little ? low : high;
        bytes_[1] = Order == std::endian::little ? high : low;
        return *this;
    }

    // Exchanges the two bytes, so that the field reads in the other byte order.
    constexpr void swapBytes()
    {
        const std::uint8_t first = bytes_[0];
        bytes_[0] = bytes_[1];
        bytes_[1] = first;
    }

private:
    std::uint8_t bytes_[2] = {0, 0};
};

using LittleEndianInt16 = FileOrderInt16<std::endian::little>;
using BigEndianInt16 = FileOrderInt16<std::endian::big>;

static_assert(sizeof(LittleEndianInt16) == 2 && alignof(LittleEndianInt16) == 1);
