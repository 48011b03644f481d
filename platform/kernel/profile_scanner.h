// Reads a profile file line by line with bounded memory, telling sections, entries and other lines
// apart and where each line lies in the file, so that a write can copy the rest byte for byte.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace kernel::detail {

struct ProfileLine {
    enum class Kind { Section, Entry, Other };
    Kind kind = Kind::Other;
    std::string name;            // section or key name, blanks trimmed
    std::string value;           // an entry's value, blanks trimmed
    bool blank = false;          // nothing but blanks
    std::uint64_t begin = 0;     // offset of the line's first byte
    std::uint64_t contentEnd = 0;  // offset of its line break (or of the end of the file)
    std::uint64_t end = 0;       // offset past its line break
};

class ProfileScanner {
public:
    // Lines longer than this are passed over as Other.
    static constexpr std::size_t kMaxLine = 64 * 1024;

    explicit ProfileScanner(std::FILE* file) : file_(file) {}

    // The next line; false at the end of the file.
    bool Next(ProfileLine& line);

    // The file's line break, "\r\n" until a line ending in a bare "\n" was read first.
    const std::string& lineBreak() const { return lineBreak_; }
    // True when the last line read ended without a line break.
    bool endedWithoutBreak() const { return endedWithoutBreak_; }

private:
    std::FILE* file_;
    std::uint64_t offset_ = 0;
    std::string lineBreak_ = "\r\n";
    bool breakKnown_ = false;
    bool endedWithoutBreak_ = false;
};

}  // namespace kernel::detail
