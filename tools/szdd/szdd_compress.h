// The compressor of the installation media: files in the compressed format "SZDD" that the
// platform's LZ expansion (and any classic expander) restores byte for byte.
//
// Layout: the signature "SZDD" 88 F0 27 33, the mode 'A', the last character of the file's
// name (the character the compressed name replaces), the expanded length (32-bit, little-
// endian), then LZ77 data over a 4096-byte ring that starts filled with blanks and is written
// from position 4080: groups of eight items, each group led by a flag byte whose bits (lowest
// first) say literal (1) or reference (0); a reference is two bytes holding a 12-bit ring
// position and a length of 3 to 18.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace szdd {

// The compressed form of the bytes, for a file whose name ends in `last_name_char`.
std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> plain, char last_name_char);

}  // namespace szdd
