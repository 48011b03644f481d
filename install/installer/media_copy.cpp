#include "install/installer/media_copy.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "install/copy/expand_copy_file.h"
#include "platform/rtl/dos_path.h"

namespace {

namespace fs = std::filesystem;

// A host path with every link of its existing part followed.
std::optional<fs::path> Resolved(const fs::path& host)
{
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(host, error);
    if (error)
        return std::nullopt;
    return resolved;
}

// A directory given without its trailing backslash, resolved; "C:" alone would name drive C's
// current directory, so the backslash goes back on.
std::optional<fs::path> ResolvedDirectory(const std::string& dos_directory)
{
    const std::optional<fs::path> host = rtl::HostPath(dos_directory + "\\");
    return host ? Resolved(*host) : std::nullopt;
}

bool IsWithin(const fs::path& path, const fs::path& root)
{
    return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

bool IsPlainFileOnMedia(const std::string& source, const std::string& media_directory)
{
    const std::optional<fs::path> host = rtl::HostPath(source);
    std::error_code error;
    if (!host || fs::status(*host, error).type() == fs::file_type::not_found)
        return true;
    const std::optional<fs::path> file = Resolved(*host);
    const std::optional<fs::path> media = ResolvedDirectory(media_directory);
    return file && media && fs::is_regular_file(*file, error) && IsWithin(*file, *media);
}

bool GoesIntoRoot(const std::string& destination, const std::string& root)
{
    const std::optional<fs::path> host = rtl::HostPath(destination);
    if (!host)
        return true;
    const std::optional<fs::path> folder = Resolved(host->parent_path());
    const std::optional<fs::path> resolved_root = ResolvedDirectory(root);
    return folder && resolved_root && IsWithin(*folder, *resolved_root);
}

}  // namespace

bool CopyFromMedia(const std::string& source, const std::string& media_directory, const std::string& destination,
                   const std::string& root)
{
    if (!IsPlainFileOnMedia(source, media_directory) || !GoesIntoRoot(destination, root)) {
        ShowCopyFailure(source);
        return false;
    }
    return ExpandCopyFile(source, destination, 0) != 0;
}
