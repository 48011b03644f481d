// Byte streams over open stdio streams.
#pragma once

#include <cstdio>

#include "platform/lzexpand/byte_streams.h"

namespace lzexpand {

// Borrows an open stdio stream, which the caller closes afterwards. fread gives a short count at
// the end and on an error alike; ferror tells them apart.
class FileSource final : public ByteSource {
public:
    explicit FileSource(std::FILE* stream) : stream_(stream) {}
    std::size_t Read(BYTE* buffer, std::size_t count) override { return std::fread(buffer, 1, count, stream_); }
    bool Failed() const override { return std::ferror(stream_) != 0; }

private:
    std::FILE* stream_;
};

class FileSink final : public ByteSink {
public:
    explicit FileSink(std::FILE* stream) : stream_(stream) {}
    // A zero count succeeds, since fwrite then answers 0.
    bool Write(const BYTE* bytes, std::size_t count) override { return std::fwrite(bytes, 1, count, stream_) == count; }

private:
    std::FILE* stream_;
};

}  // namespace lzexpand
