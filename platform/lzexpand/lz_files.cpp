/*
 * Turns DOS paths into open streams or writers and host failures into DOS error codes. Both
 * openers first let FileOf reject bad drives and folders, then open by the DOS path and keep the
 * host path only to explain a failure. The error code is set only on failure.
 */
#include "platform/lzexpand/lz_files.h"

#include <cerrno>
#include <filesystem>
#include <optional>

#include "platform/rtl/dos_path.h"
#include "platform/rtl/file.h"

namespace lzexpand {

namespace {

constexpr WORD kFileNotFound = 2;
constexpr WORD kPathNotFound = 3;
constexpr WORD kAccessDenied = 5;

// For a missing /docs/a.txt the answer is 2 when the folder /docs exists and 3 when it does not.
// Any other host error becomes 5.
WORD DosErrorOf(int error, const std::filesystem::path& host_path)
{
    if (error == ENOENT || error == ENOTDIR) {
        std::error_code ignored;
        return std::filesystem::is_directory(host_path.parent_path(), ignored) ? kFileNotFound : kPathNotFound;
    }
    return kAccessDenied;
}

// The host file a DOS path names, when it may be opened as a file: not a folder, and on a
// drive that exists.
std::optional<std::filesystem::path> FileOf(const std::string& dos_path, WORD& dos_error)
{
    std::optional<std::filesystem::path> host_path = rtl::HostPath(dos_path);
    std::error_code ignored;
    // A file that does not exist passes, because a destination may be new; opening a source
    // reports it later.
    if (!host_path)
        dos_error = kPathNotFound;
    else if (std::filesystem::is_directory(*host_path, ignored))
        dos_error = kAccessDenied;
    else
        return host_path;
    return std::nullopt;
}

}  // namespace

std::FILE* OpenSource(const std::string& dos_path, WORD& dos_error)
{
    const std::optional<std::filesystem::path> host_path = FileOf(dos_path, dos_error);
    if (!host_path)
        return nullptr;
    std::FILE* stream = rtl::fopen(dos_path.c_str(), "rb");
    if (stream == nullptr)
        dos_error = DosErrorOf(errno, *host_path);
    return stream;
}

std::unique_ptr<rtl::AtomicFileWriter> CreateDestination(const std::string& dos_path, WORD& dos_error)
{
    const std::optional<std::filesystem::path> host_path = FileOf(dos_path, dos_error);
    if (!host_path)
        return nullptr;
    // Cleared so that a value left by an earlier call cannot pass for this failure's cause; if it
    // stays 0, the answer is access denied.
    errno = 0;
    auto writer = std::make_unique<rtl::AtomicFileWriter>(dos_path);
    if (writer->stream() != nullptr)
        return writer;
    dos_error = DosErrorOf(errno, *host_path);
    return nullptr;
}

}  // namespace lzexpand
