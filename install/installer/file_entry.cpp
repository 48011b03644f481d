#include "install/installer/file_entry.h"

#include <charconv>
#include <vector>

#include "platform/rtl/dos_path.h"
#include "platform/rtl/string_case.h"

namespace {

constexpr std::size_t kFieldLimit = 79;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

std::vector<std::string_view> Fields(std::string_view text)
{
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && !IsBlank(text[at]))
            ++at;
        if (at > start)
            fields.push_back(text.substr(start, at - start));
    }
    return fields;
}

// A name of one path component: no separator, no drive, not "." or "..".
bool IsOneComponent(std::string_view name)
{
    for (char c : name) {
        if (IsSeparator(c) || c == ':')
            return false;
    }
    return !name.empty() && name != "." && name != "..";
}

// A path below the media directory: relative, and every component a plain name.
bool IsRelativeBelow(std::string_view path)
{
    if (path.empty() || IsSeparator(path.front()))
        return false;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= path.size(); ++at) {
        if (at == path.size() || IsSeparator(path[at])) {
            if (!IsOneComponent(path.substr(start, at - start)))
                return false;
            start = at + 1;
        }
    }
    return true;
}

std::optional<int> Number(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool HasSpecialSelector(std::string_view selector)
{
    return selector.find("defdir") != std::string_view::npos || selector.find("wsystem") != std::string_view::npos;
}

// True when the full form of the path lies inside the full form of the directory.
bool LiesInside(const std::string& path, const std::string& directory)
{
    const std::optional<std::string> full_path = rtl::FullDosPath(path);
    // "C:" alone would name drive C's current directory; the directory is "C:\" then.
    const std::optional<std::string> full_directory = rtl::FullDosPath(directory + "\\");
    if (!full_path || !full_directory)
        return false;
    std::string root = *full_directory;
    if (root.back() != '\\')
        root += '\\';
    return full_path->size() > root.size() && rtl::EqualNoCase(std::string_view(*full_path).substr(0, root.size()), root);
}

}  // namespace

std::optional<FileEntry> ParseFileEntry(std::string_view text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 && !IsBlank(c))
            return std::nullopt;
        if (c == 0x7F)
            return std::nullopt;
    }
    const std::vector<std::string_view> fields = Fields(text);
    if (fields.size() != 4)
        return std::nullopt;
    for (std::string_view field : fields) {
        if (field.size() > kFieldLimit)
            return std::nullopt;
    }
    const std::optional<int> disk = Number(fields[3]);
    if (!disk || !IsRelativeBelow(fields[0]) || !IsOneComponent(fields[1]))
        return std::nullopt;
    if (!HasSpecialSelector(fields[2]) && !IsOneComponent(fields[2]))
        return std::nullopt;
    return FileEntry{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), *disk};
}

std::optional<EntryPaths> ComposeEntryPaths(const FileEntry& entry, const std::string& source_directory,
                                            const std::string& destination_directory,
                                            const std::string& system_directory)
{
    EntryPaths paths;
    paths.source = source_directory + "\\" + entry.source;
    paths.root = destination_directory;
    if (entry.selector.find("defdir") != std::string::npos) {
        paths.destination = destination_directory + "\\" + entry.destination;
    } else if (entry.selector.find("wsystem") != std::string::npos) {
        paths.root = system_directory;
        paths.destination = system_directory + "\\" + entry.destination;
    } else {
        paths.subdirectory = destination_directory + "\\" + entry.selector;
        paths.destination = paths.subdirectory + "\\" + entry.destination;
    }
    if (!LiesInside(paths.source, source_directory) || !LiesInside(paths.destination, paths.root))
        return std::nullopt;
    return paths;
}
