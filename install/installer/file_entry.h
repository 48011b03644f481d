// One [Files] entry of the installation script: "<source> <destination> <selector> <disk>",
// and the two paths it copies between.
//
// The source name is relative to the media directory and may name subdirectories; the
// destination name is one file name; the selector holds "defdir" (the destination directory)
// or else "wsystem" (the system directory), found anywhere in it and case-sensitively, or it
// names one subdirectory of the destination directory. The script is data on the media, so an
// entry that could reach outside those directories is refused, as is one with control
// characters, missing or extra fields, a field over 79 characters or a disk that is no number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct FileEntry {
    std::string source;
    std::string destination;
    std::string selector;
    int disk = 0;
};

// The entry's fields; none for a damaged or unsafe entry.
std::optional<FileEntry> ParseFileEntry(std::string_view text);

struct EntryPaths {
    std::string source;
    std::string destination;
    std::string subdirectory;  // to be made first; empty for defdir and wsystem entries
    std::string root;          // the directory the destination stays in: the destination or system directory
};

// The entry's source and destination paths (and the subdirectory it installs into), composed
// with backslashes; none when a composed path would lie outside its directory.
std::optional<EntryPaths> ComposeEntryPaths(const FileEntry& entry, const std::string& source_directory,
                                            const std::string& destination_directory,
                                            const std::string& system_directory);
