// A temporary file stream for the GIF tests: filled from bytes and rewound, or written by the
// code under test and read back whole.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

namespace gif_test {

using Bytes = std::vector<std::uint8_t>;

class ByteStream {
public:
    ByteStream() : fp_(std::tmpfile()) {}
    explicit ByteStream(const Bytes& bytes) : ByteStream()
    {
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), fp_);
        std::rewind(fp_);
    }
    ~ByteStream() { std::fclose(fp_); }
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    std::FILE* get() const { return fp_; }

    // Everything written so far; the position moves to the end.
    Bytes written() const
    {
        std::fflush(fp_);
        const long end = std::ftell(fp_);
        Bytes bytes(static_cast<std::size_t>(end));
        std::rewind(fp_);
        const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), fp_);
        bytes.resize(got);
        return bytes;
    }
    long position() const { return std::ftell(fp_); }

private:
    std::FILE* fp_;
};

}  // namespace gif_test
