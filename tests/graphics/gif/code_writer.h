// Hand-made GIF image data for the decoder tests: codes of chosen widths packed least significant
// bit first and cut into sub-blocks of 255 bytes, ended by the zero count byte.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/graphics/gif/byte_stream.h"

namespace gif_test {

class CodeWriter {
public:
    CodeWriter& code(unsigned value, int width)
    {
        for (int bit = 0; bit < width; ++bit, ++bits_) {
            if (bits_ % 8 == 0)
                data_.push_back(0);
            if (value >> bit & 1u)
                data_.back() = static_cast<std::uint8_t>(data_.back() | 1u << (bits_ % 8));
        }
        return *this;
    }

    Bytes subBlocks() const
    {
        Bytes out;
        for (std::size_t at = 0; at < data_.size(); at += 255) {
            const std::size_t n = std::min<std::size_t>(255, data_.size() - at);
            out.push_back(static_cast<std::uint8_t>(n));
            out.insert(out.end(), data_.begin() + static_cast<long>(at), data_.begin() + static_cast<long>(at + n));
        }
        out.push_back(0);
        return out;
    }

private:
    Bytes data_;
    long bits_ = 0;
};

}  // namespace gif_test
