// A new file beside another, under a name that no file had, so that making it touches no file
// that exists: the drafts and temporary files of the writers.
#pragma once

#include <cstdio>
#include <filesystem>

namespace rtl {

// Creates and opens for writing a file named ".<name>.XXXXXX" (six random characters) in the
// folder of `target`, a host path. Null when none can be made; otherwise `created` is its host path.
std::FILE* CreateFileBeside(const std::filesystem::path& target, std::filesystem::path& created);

}  // namespace rtl
