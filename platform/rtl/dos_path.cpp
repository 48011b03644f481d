/*
 * Turns DOS path text into drive-and-names locations and those into host paths, and goes back from
 * host paths to DOS text. Parsing is purely textual apart from the drive check and the current
 * directory, and it folds dots; a separate resolving step reads folders to find the spelling on
 * disk. The outward functions combine these two steps, and a refused path travels through them as
 * an empty optional. Names stay in the code page inside a location and are converted to UTF-8 when
 * they are joined to a host path.
 */
#include "platform/rtl/dos_path.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/rtl/code_page.h"
#include "platform/rtl/dos_location.h"
#include "platform/rtl/directory.h"
#include "platform/rtl/prefix.h"
#include "platform/rtl/string_case.h"

namespace rtl {

namespace detail {

namespace {

constexpr bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Appends the names of a relative path to a location, folding "." and "..".
void AppendNames(DosLocation& location, std::string_view path)
{
    // The loop also runs when start equals the size, where substr yields an empty name that is
    // skipped. Empty names between doubled separators vanish the same way.
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end]))
            ++end;
        const std::string_view name = path.substr(start, end - start);
        if (name == "..") {
            if (!location.names.empty())
                location.names.pop_back();
        } else if (!name.empty() && name != ".") {
            location.names.emplace_back(name);
        }
        start = end + 1;
    }
}

}  // namespace

std::optional<DosLocation> ParseDosPath(std::string_view path)
{
    if (path.empty() || path.find('\0') != std::string_view::npos)
        return std::nullopt;
    // getdisk counts from 0, so 2 becomes 'C'.
    char drive = char(getdisk() + 'A');
    if (path.size() >= 2 && path[1] == ':' && IsDriveLetter(path[0])) {
        drive = ToUpperAscii(path[0]);
        path.remove_prefix(2);
    }
    if (!DriveExists(drive))
        return std::nullopt;
    // A leading separator starts from an empty name list, the root; otherwise the names go on from
    // that drive's own current directory. With C:\WORK current, "C:..\A\.\B" pops WORK and gives
    // C:\A\B, while "C:\A" ignores WORK.
    DosLocation location;
    if (!path.empty() && IsSeparator(path.front()))
        location.drive = drive;
    else
        location = CurrentLocation(drive);
    AppendNames(location, path);
    return location;
}

std::string FormatDosPath(const DosLocation& location)
{
    // The braces build a two-character string; parentheses would select the constructor taking a
    // repeat count and a character.
    std::string text{location.drive, ':'};
    for (const std::string& name : location.names)
        text += '\\' + name;
    if (location.names.empty())
        text += '\\';
    return text;
}

std::filesystem::path DriveRoot(char drive)
{
    return drive == kPrefixDrive ? DriveCDirectory() : std::filesystem::path("/");
}

std::optional<std::string> MatchName(const std::filesystem::path& folder, const std::string& name)
{
    std::string hostName = Utf8FromCodePage(name);
    std::error_code error;
    // symlink_status does not follow the last link, so a link whose target is missing still counts
    // as an existing entry.
    if (std::filesystem::exists(std::filesystem::symlink_status(folder / hostName, error)))
        return hostName;
    // A host name that the code page cannot spell matches no DOS name, not even its own listing.
    std::optional<std::string> best;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string candidate = it->path().filename().string();
        // Keeping the smallest candidate makes the choice independent of the listing order: for
        // "tree.bmp", TREE.BMP wins over Tree.bmp because 'R' sorts before 'r'.
        if (EqualNoCase(CodePageFromUtf8(candidate), name) && CodePageSpells(candidate) && (!best || candidate < *best))
            best = std::move(candidate);
    }
    return best;
}

Resolved Resolve(const DosLocation& location)
{
    Resolved resolved{{location.drive, {}}, DriveRoot(location.drive)};
    // A path that exists as written names itself: only otherwise is each name looked for in its
    // folder, whose listing is read when the name is not there in the case given.
    std::filesystem::path written = resolved.host;
    for (const std::string& name : location.names)
        written /= Utf8FromCodePage(name);
    std::error_code error;
    if (!location.names.empty() && std::filesystem::exists(std::filesystem::symlink_status(written, error))) {
        resolved.dos.names = location.names;
        resolved.host = std::move(written);
        return resolved;
    }
    bool searching = true;  // below a name that does not exist nothing can be found
    // Each name is looked for in the host folder built so far, so resolved.host must grow together
    // with dos.names. On Z:, \HOME\ANN\New\A.txt with no "New" there becomes /home/ann/New/A.txt:
    // the last two names are kept as given.
    for (const std::string& name : location.names) {
        std::optional<std::string> found = searching ? MatchName(resolved.host, name) : std::nullopt;
        searching = found.has_value();
        resolved.dos.names.push_back(found ? CodePageFromUtf8(*found) : name);
        resolved.host /= found.value_or(Utf8FromCodePage(name));
    }
    return resolved;
}

std::optional<Resolved> ResolveDosPath(const char* path)
{
    if (path == nullptr)
        return std::nullopt;
    const std::optional<DosLocation> location = ParseDosPath(path);
    if (!location)
        return std::nullopt;
    return Resolve(*location);
}

int Fail(int error)
{
    errno = error;
    return -1;
}

}  // namespace detail

bool DriveExists(int letter)
{
    // The range is checked before narrowing to char; otherwise 0x143 could pass as 0x43, 'C'.
    if (letter < 0 || letter > 0x7F)
        return false;
    const char upper = ToUpperAscii(char(letter));
    return upper == kPrefixDrive || upper == kHostRootDrive;
}

std::optional<std::string> FullDosPath(std::string_view dosPath)
{
    const std::optional<detail::DosLocation> location = detail::ParseDosPath(dosPath);
    if (!location)
        return std::nullopt;
    return detail::FormatDosPath(*location);
}

std::optional<std::filesystem::path> HostPath(std::string_view dosPath)
{
    const std::optional<detail::DosLocation> location = detail::ParseDosPath(dosPath);
    if (!location)
        return std::nullopt;
    return detail::Resolve(*location).host;
}

namespace {

// The names of a path below a folder, or empty when it is not inside it.
std::optional<std::vector<std::string>> NamesBelow(const std::filesystem::path& path,
                                                   const std::filesystem::path& folder)
{
    // Whole components are compared, so "drive_c2" is not below "drive_c". A path equal to the
    // folder gives an empty list, which means the drive's root, unlike the empty optional for a
    // path outside.
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty())
            continue;  // the empty name after a trailing separator
        if (p == path.end() || *p != *f)
            return std::nullopt;
    }
    std::vector<std::string> names;
    for (; p != path.end(); ++p)
        if (!p->empty() && *p != "/")
            names.push_back(CodePageFromUtf8(p->string()));
    return names;
}

}  // namespace

namespace detail {

DosLocation LocationOfHost(const std::filesystem::path& hostPath)
{
    std::error_code error;
    // Normalising removes "." and ".." textually, so that the component comparison is not misled
    // by them.
    const std::filesystem::path path = std::filesystem::absolute(hostPath, error).lexically_normal();
    const std::filesystem::path driveC = DriveCDirectory();
    std::optional<std::vector<std::string>> names = NamesBelow(path, driveC);
    if (!names) {
        // The same place reached through symbolic links (a prefix below a linked folder).
        const std::filesystem::path physical = std::filesystem::weakly_canonical(path, error);
        const std::filesystem::path physicalDriveC = std::filesystem::weakly_canonical(driveC, error);
        if (!error)
            names = NamesBelow(physical, physicalDriveC);
    }
    if (names)
        return {kPrefixDrive, std::move(*names)};
    // This uses the path as written, not the physical one, so links keep their names in a Z: path.
    return {kHostRootDrive, NamesBelow(path, "/").value_or(std::vector<std::string>{})};
}

}  // namespace detail

std::string DosPath(const std::filesystem::path& hostPath)
{
    return detail::FormatDosPath(detail::LocationOfHost(hostPath));
}

}  // namespace rtl
