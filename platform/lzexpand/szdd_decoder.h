// The compressed format "SZDD": a 14-byte header (the signature "SZDD" 88 F0 27 33, the mode
// 'A', the file name's missing last character, the expanded length, 32-bit little-endian),
// then LZ77 data over a 4096-byte window.
//
// The decoder trusts nothing in the file: the window is a fixed ring that every reference
// reads modulo its size, the expanded length is never used to reserve memory, and data that
// ends before the promised length is an error. Data past the promised length is ignored.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/base/wintypes.h"
#include "platform/lzexpand/byte_streams.h"

namespace lzexpand {

inline constexpr std::size_t kSzddSignatureSize = 8;
inline constexpr std::size_t kSzddHeaderSize = 14;
inline constexpr BYTE kSzddModeA = 'A';

struct SzddHeader {
    BYTE mode = 0;
    BYTE missing_char = 0;
    DWORD expanded_length = 0;
};

// True when the bytes start with the format's signature.
bool HasSzddSignature(std::span<const BYTE> bytes);

// The header at the start of the bytes; none when they hold no whole header with the signature.
std::optional<SzddHeader> ParseSzddHeader(std::span<const BYTE> bytes);

enum class SzddResult {
    Expanded,       // exactly expanded_length bytes were written
    CutStream,      // the data ended before the promised length
    UnknownMode,    // a mode other than 'A'
    WriteFailed,    // the sink refused bytes
};

// Expands the data that follows the header from the source into the sink.
SzddResult ExpandSzdd(const SzddHeader& header, ByteSource& data, ByteSink& out);

}  // namespace lzexpand
