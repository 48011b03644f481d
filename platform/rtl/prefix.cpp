/*
 * Finds the prefix folder from the environment and creates it and its drive folder on demand.
 * Creation errors are ignored here, so they show up when a caller uses the path.
 */
#include "platform/rtl/prefix.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace rtl {

namespace {

std::filesystem::path FromEnvironment()
{
    if (const char* prefix = std::getenv("TOLVARIN_PREFIX"); prefix != nullptr && *prefix != '\0')
        return prefix;
    // A relative XDG_DATA_HOME is ignored, as is an empty one.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/')
        return std::filesystem::path(data) / "tolvarin";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr && *home != '\0' ? home : "/") / ".local/share/tolvarin";
}

// Creates a missing folder with the given mode; its missing parents get the default mode.
void EnsureDirectory(const std::filesystem::path& folder, mode_t mode)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored))
        return;
    std::filesystem::create_directories(folder.parent_path(), ignored);
    ::mkdir(folder.c_str(), mode);
}

}  // namespace

std::filesystem::path PrefixDirectory()
{
    std::error_code ignored;
    std::filesystem::path prefix = std::filesystem::absolute(FromEnvironment(), ignored).lexically_normal();
    // "/a/b/" has no file name and becomes "/a/b". Otherwise its parent_path would be the prefix
    // itself, and create_directories would make it with the default mode instead of 0700.
    if (!prefix.has_filename())
        prefix = prefix.parent_path();
    EnsureDirectory(prefix, 0700);
    return prefix;
}

std::filesystem::path DriveCDirectory()
{
    const std::filesystem::path drive = PrefixDirectory() / "drive_c";
    EnsureDirectory(drive, 0777);
    return drive;
}

}  // namespace rtl
