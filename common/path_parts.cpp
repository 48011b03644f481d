/*
 * Splits paths at the last separator of either kind and joins them with a backslash.
 */
#include "common/path_parts.h"

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

}  // namespace

std::string GetFileNamePart(std::string_view path)
{
    const std::size_t last = path.find_last_of("\\/");
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

std::string GetDirectoryPart(std::string_view path)
{
    const std::size_t last = path.find_last_of("\\/");
    // The separator stays: "a\b/c.gif" gives "a\b/", which AppendPathPart extends without adding
    // another.
    return std::string(last == std::string_view::npos ? std::string_view() : path.substr(0, last + 1));
}

void AppendPathPart(std::string& path, std::string_view name)
{
    // An empty path also gets a backslash, so appending "x" to it gives "\x".
    if (path.empty() || !IsSeparator(path.back()))
        path += '\\';
    path += name;
}
