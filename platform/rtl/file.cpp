/*
 * Opens, deletes and renames host files named by DOS paths. Each function first resolves its path
 * to the spelling on disk and then makes the host call, whose errno reaches the caller. Renaming
 * differs in that its target's last name must stay as the caller spelled it.
 */
#include "platform/rtl/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/rtl/code_page.h"
#include "platform/rtl/dos_location.h"

namespace rtl {

std::FILE* fopen(const char* path, const char* mode)
{
    const std::optional<detail::Resolved> resolved = detail::ResolveDosPath(path);
    if (!resolved || mode == nullptr) {
        errno = ENOENT;
        return nullptr;
    }
    return std::fopen(resolved->host.c_str(), mode);
}

int remove(const char* path)
{
    const std::optional<detail::Resolved> resolved = detail::ResolveDosPath(path);
    if (!resolved)
        return detail::Fail(ENOENT);
    return ::unlink(resolved->host.c_str());
}

int rename(const char* oldPath, const char* newPath)
{
    const std::optional<detail::Resolved> resolvedSource = detail::ResolveDosPath(oldPath);
    // The target is only parsed here, since resolving it whole would replace the new spelling with
    // that of an existing entry. Its folder alone is resolved below.
    std::optional<detail::DosLocation> target =
        newPath != nullptr ? detail::ParseDosPath(newPath) : std::nullopt;
    if (!resolvedSource || !target)
        return detail::Fail(ENOENT);
    // A drive's root has no last name to give, and back() needs a non-empty list.
    if (target->names.empty())
        return detail::Fail(EACCES);
    const std::filesystem::path& source = resolvedSource->host;
    const std::string newName = target->names.back();
    const std::string newHostName = Utf8FromCodePage(newName);
    target->names.pop_back();
    const std::filesystem::path folder = detail::Resolve(*target).host;
    // Changing Tree.bmp to TREE.BMP finds Tree.bmp here; it is the source itself under another
    // spelling, so the rename goes on.
    if (const std::optional<std::string> existing = detail::MatchName(folder, newName)) {
        std::error_code error;
        if (!std::filesystem::equivalent(source, folder / *existing, error))
            return detail::Fail(EEXIST);
        if (*existing == newHostName && source.filename() == newHostName)
            return 0;  // renamed to itself
    }
    const std::filesystem::path destination = folder / newHostName;
    // The flag makes the kernel refuse a target that appeared after the check above.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return -1;
    // A file system without the no-replace flag: the check above already refused a target.
    return ::rename(source.c_str(), destination.c_str());
}

}  // namespace rtl
