// A real stream over given bytes for the codecs' tests: an anonymous temporary file that holds
// the bytes, rewound to its start. What a writer puts into it can be read back with Bytes().
#pragma once

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace tolvarin::test {

class ByteStream {
public:
    explicit ByteStream(const std::vector<unsigned char>& bytes = {}) : file_(std::tmpfile())
    {
        if (file_ == nullptr)
            throw std::runtime_error("cannot create a temporary file");
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), file_);
        std::rewind(file_);
    }
    ~ByteStream() { std::fclose(file_); }
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    std::FILE* get() const { return file_; }
    long Position() const { return std::ftell(file_); }

    // Everything the file holds; the position is kept.
    std::vector<unsigned char> Bytes() const
    {
        std::fflush(file_);
        const long position = std::ftell(file_);
        std::fseek(file_, 0, SEEK_END);
        std::vector<unsigned char> bytes(static_cast<std::size_t>(std::ftell(file_)));
        std::rewind(file_);
        if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), file_) != bytes.size())
            throw std::runtime_error("cannot read the temporary file back");
        std::fseek(file_, position, SEEK_SET);
        return bytes;
    }

private:
    std::FILE* file_;
};

}  // namespace tolvarin::test
