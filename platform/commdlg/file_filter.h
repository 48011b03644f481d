// Private: the filters of a file dialog and the files and directories they list.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/wintypes.h"

namespace platform::commdlg {

struct FileFilter {
    std::string description;
    std::string pattern;  // one or more wildcard names joined by ';'
};

// The pairs of a filter list (each text ended by a NUL, the list by a second NUL); a pair
// without its pattern is dropped.
std::vector<FileFilter> ParseFilters(const char* list);

// The 0-based filter that a 1-based index chooses: the first one for an index outside the list.
std::size_t ChosenFilter(DWORD index, std::size_t filter_count);

bool HasWildcard(const std::string& name);

// The names of the files in the current directory that match one of the patterns, in sorted
// order without doubles; hidden files do not come.
std::vector<std::string> MatchingFiles(const std::string& patterns);

// The names of the subdirectories of a directory ("." and ".." left out), sorted.
std::vector<std::string> Subdirectories(const std::string& directory);

}  // namespace platform::commdlg
