#include "platform/lzexpand/lz_files.h"

#include <cerrno>
#include <filesystem>

namespace lzexpand {

namespace {

constexpr WORD kFileNotFound = 2;
constexpr WORD kPathNotFound = 3;
constexpr WORD kAccessDenied = 5;

WORD DosErrorOf(int error, const std::filesystem::path& path)
{
    if (error == ENOENT || error == ENOTDIR) {
        std::error_code ignored;
        return std::filesystem::is_directory(path.parent_path(), ignored) ? kFileNotFound : kPathNotFound;
    }
    return kAccessDenied;
}

std::filesystem::path HostPathOf(const std::string& name)
{
    const std::filesystem::path path(name);
    return path.has_parent_path() ? path : std::filesystem::path(".") / path;
}

// A directory is neither read nor replaced as a file.
bool RefuseDirectory(const std::filesystem::path& path, WORD& dos_error)
{
    std::error_code ignored;
    if (!std::filesystem::is_directory(path, ignored))
        return false;
    dos_error = kAccessDenied;
    return true;
}

}  // namespace

std::FILE* OpenSource(const std::string& name, WORD& dos_error)
{
    const std::filesystem::path path = HostPathOf(name);
    if (RefuseDirectory(path, dos_error))
        return nullptr;
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (stream == nullptr)
        dos_error = DosErrorOf(errno, path);
    return stream;
}

std::unique_ptr<ReplacingFile> CreateDestination(const std::string& name, WORD& dos_error)
{
    const std::filesystem::path path = HostPathOf(name);
    if (RefuseDirectory(path, dos_error))
        return nullptr;
    std::unique_ptr<ReplacingFile> file = ReplacingFile::Create(path);
    if (file == nullptr)
        dos_error = DosErrorOf(errno, path);
    return file;
}

}  // namespace lzexpand
