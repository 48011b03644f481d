/*
 * Locates help files on disk and finds keyword anchors in their HTML by a plain text scan.
 * FindHelpFile tries candidate DOS paths in turn and takes the first that names a regular file.
 * KeywordAnchor compares trimmed names but returns the anchor exactly as the file spells it.
 */
#include "platform/help/help_file.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/kernel/directories.h"
#include "platform/kernel/module_file_name.h"
#include "platform/rtl/dos_path.h"
#include "platform/rtl/string_case.h"

namespace platform::help {

namespace {

std::optional<std::filesystem::path> ExistingFile(const std::string& dos_path)
{
    const auto host = rtl::HostPath(dos_path);
    // With an error code, a failed check counts as no file and does not throw.
    std::error_code error;
    if (host && std::filesystem::is_regular_file(*host, error))
        return host;
    return std::nullopt;
}

char Lower(char c)
{
    return rtl::ToLowerAscii(c);
}

// The value of the name attribute of each <a ...> tag, in file order.
std::vector<std::string> AnchorNames(const std::string& html)
{
    // The copy has the same length as the original, so positions found in it also hold in html,
    // from which the name is cut with its case intact.
    std::string lower(html.size(), '\0');
    std::transform(html.begin(), html.end(), lower.begin(), Lower);
    std::vector<std::string> names;
    for (std::size_t tag = lower.find("<a"); tag != std::string::npos; tag = lower.find("<a", tag + 2)) {
        // Requiring a blank after "<a" skips tags such as <abbr>. The cast matters because isspace
        // is undefined for negative values.
        if (tag + 2 >= lower.size() || !std::isspace(static_cast<unsigned char>(lower[tag + 2])))
            continue;
        const std::size_t end = lower.find('>', tag);
        std::size_t at = lower.find("name", tag);
        // A match beyond the closing bracket belongs to later text.
        if (at == std::string::npos || at > end)
            continue;
        at = lower.find_first_not_of(" \t\r\n", at + 4);
        if (at == std::string::npos || lower[at] != '=')
            continue;
        at = lower.find_first_not_of(" \t\r\n", at + 1);
        if (at == std::string::npos || lower[at] != '"')
            continue;
        const std::size_t close = lower.find('"', at + 1);
        // With no quote left in the rest of the file, no later tag can hold a quoted name either.
        if (close == std::string::npos)
            break;
        names.push_back(html.substr(at + 1, close - at - 1));
    }
    return names;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    // Text of blanks alone gives an empty string.
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<std::filesystem::path> FindHelpFile(const std::string& name)
{
    if (name.find_first_of("\\/:") != std::string::npos)
        return ExistingFile(name);
    const std::string program = kernel::ModuleFileName();
    // The backslash is kept: C:\APP\RUN.EXE gives C:\APP\. Without one, npos + 1 is 0 and the
    // prefix is empty.
    const std::string program_directory = program.substr(0, program.find_last_of('\\') + 1);
    if (auto beside = ExistingFile(program_directory + name))
        return beside;
    return ExistingFile(kernel::WindowsDirectory() + "\\" + name);
}

std::optional<std::string> KeywordAnchor(const std::string& html, const std::string& keyword)
{
    const std::string wanted = Trimmed(keyword);
    // Among names that match equally, the first in the file wins.
    for (const std::string& name : AnchorNames(html)) {
        if (rtl::EqualNoCase(Trimmed(name), wanted))
            return name;
    }
    return std::nullopt;
}

}  // namespace platform::help
