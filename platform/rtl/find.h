// Directory search of the DOS world (see dos_path.h): findfirst lists the entries of a folder
// that match a wildcard name ('*' any run of characters, '?' one character, "*.*" everything, a
// final ".*" also names without an extension), regardless of case, sorted by name without
// regard to case. Files always come; folders only with FA_DIREC, and then "." and ".." below a
// root as on DOS; names that start with a dot count as hidden and come only with FA_HIDDEN.
// Names are whole host names, never cut to 8.3.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rtl {

inline constexpr int FA_RDONLY = 0x01;
inline constexpr int FA_HIDDEN = 0x02;
inline constexpr int FA_SYSTEM = 0x04;
inline constexpr int FA_LABEL = 0x08;
inline constexpr int FA_DIREC = 0x10;
inline constexpr int FA_ARCH = 0x20;

// One entry found, and the search's remaining entries.
struct ffblk {
    std::string ff_name;
    int ff_attrib = 0;           // FA_DIREC for a folder, FA_ARCH for a file, FA_RDONLY, FA_HIDDEN
    std::uint16_t ff_ftime = 0;  // DOS time of the last change: hours << 11 | minutes << 5 | seconds / 2
    std::uint16_t ff_fdate = 0;  // DOS date: (year - 1980) << 9 | month << 5 | day
    std::int64_t ff_fsize = 0;
    std::vector<ffblk> ff_pending;  // what findnext gives next, in order
};

// The first match, or -1 with errno ENOENT when nothing matches or the folder does not exist.
int findfirst(const char* pattern, ffblk* block, int attrib);
// The next match of the same search, or -1 with errno ENOENT when there are no more.
int findnext(ffblk* block);

}  // namespace rtl
