// Byte streams over memory for the expander's tests and fuzz target.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/lzexpand/byte_streams.h"

namespace lzexpand::test {

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(const BYTE* data, std::size_t size) : data_(data), size_(size) {}
    explicit MemorySource(const std::vector<BYTE>& data) : MemorySource(data.data(), data.size()) {}

    std::size_t Read(BYTE* buffer, std::size_t count) override
    {
        const std::size_t n = std::min(count, size_ - position_);
        if (n > 0)
            std::memcpy(buffer, data_ + position_, n);
        position_ += n;
        return n;
    }
    bool Failed() const override { return false; }

private:
    const BYTE* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// Keeps what it is given, or refuses every write after the first limit bytes.
class MemorySink final : public ByteSink {
public:
    explicit MemorySink(std::size_t limit = SIZE_MAX) : limit_(limit) {}

    bool Write(const BYTE* bytes, std::size_t count) override
    {
        if (count > limit_ - bytes_.size())
            return false;
        bytes_.insert(bytes_.end(), bytes, bytes + count);
        return true;
    }
    const std::vector<BYTE>& bytes() const { return bytes_; }

private:
    std::size_t limit_;
    std::vector<BYTE> bytes_;
};

}  // namespace lzexpand::test
