// The byte streams the expander reads from and writes to, so that it runs on files and on
// memory alike.
#pragma once

#include <cstddef>

#include "platform/base/wintypes.h"

namespace lzexpand {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to count bytes; fewer only at the end of the data or on a read error.
    virtual std::size_t Read(BYTE* buffer, std::size_t count) = 0;
    // True once a read has failed (as opposed to reaching the end of the data).
    virtual bool Failed() const = 0;
};

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Writes all count bytes; false when they could not be written.
    virtual bool Write(const BYTE* bytes, std::size_t count) = 0;
};

}  // namespace lzexpand
