/*
 * Reads the first 14 bytes of the source and lets them choose between expanding and copying
 * unchanged. Both ways pull from the same source and push to the same sink, so the bytes already
 * read must be passed on by hand when they turn out to be plain data. Results are byte counts at
 * or above zero, or negative error values.
 */
#include "platform/lzexpand/lz_copy.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "platform/lzexpand/lzexpand.h"
#include "platform/lzexpand/szdd_decoder.h"

namespace lzexpand {

namespace {

constexpr std::uint64_t kLargestResult = std::numeric_limits<LONG>::max();

// Reads until count bytes are there or the data ends.
std::size_t ReadFully(ByteSource& source, BYTE* buffer, std::size_t count)
{
    std::size_t total = 0;
    while (total < count) {
        const std::size_t got = source.Read(buffer + total, count - total);
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

LONG Expand(const SzddHeader& header, ByteSource& source, ByteSink& sink)
{
    // Checked before anything is written: the count must fit the signed result, where negative
    // values mean errors.
    if (header.expanded_length > kLargestResult)
        return LZERROR_BADVALUE;
    switch (ExpandSzdd(header, source, sink)) {
    case SzddResult::Expanded:
        return LONG(header.expanded_length);
    case SzddResult::CutStream:
        return LZERROR_READ;
    case SzddResult::UnknownMode:
        return LZERROR_UNKNOWNALG;
    case SzddResult::WriteFailed:
        return LZERROR_WRITE;
    }
    return LZERROR_BADVALUE;
}

// Passes the bytes already read, then the rest of the source, on unchanged.
LONG CopyUnchanged(std::span<const BYTE> start, ByteSource& source, ByteSink& sink)
{
    // These bytes are already gone from the source. For a file of 100000 bytes, 14 are written
    // here, then 65536 and 34450 in the loop.
    if (!sink.Write(start.data(), start.size()))
        return LZERROR_WRITE;
    std::uint64_t total = start.size();
    std::array<BYTE, 65536> buffer;
    for (;;) {
        const std::size_t got = source.Read(buffer.data(), buffer.size());
        if (got == 0)
            break;
        total += got;
        if (total > kLargestResult)
            return LZERROR_BADVALUE;
        if (!sink.Write(buffer.data(), got))
            return LZERROR_WRITE;
    }
    // A read of 0 bytes ends the loop for both the end of the data and an error.
    return source.Failed() ? LZERROR_READ : LONG(total);
}

}  // namespace

LONG CopyExpanding(ByteSource& source, ByteSink& sink)
{
    std::array<BYTE, kSzddHeaderSize> start;
    const std::span<const BYTE> read(start.data(), ReadFully(source, start.data(), start.size()));
    if (!HasSzddSignature(read))
        return CopyUnchanged(read, source, sink);
    // A signature without a whole header, 8 to 13 bytes in all, is a cut file rather than plain
    // data.
    const std::optional<SzddHeader> header = ParseSzddHeader(read);
    if (!header)
        return LZERROR_READ;
    return Expand(*header, source, sink);
}

}  // namespace lzexpand
