/*
 * Searches a folder by wildcard and hands out the matches one at a time. The first call reads the
 * whole folder, filters and sorts it, and stores the remaining entries inside the caller's block.
 * Later calls take from that store without reading the disk, so the block carries the entire state
 * of the search and must be kept between calls.
 */
#include "platform/rtl/find.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/rtl/code_page.h"
#include "platform/rtl/dos_location.h"
#include "platform/rtl/string_case.h"

namespace rtl {

namespace {

// Wildcard match without regard to case: '*' takes any run, '?' one character.
bool Glob(std::string_view name, std::string_view pattern)
{
    // starP and starN remember the last '*' and where its run ends. On a mismatch the run grows by
    // one character and matching resumes after the star. For "ABAB" against "*AB", the first AB
    // uses up the pattern too early, so the run grows to "AB" and the second AB matches.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || ToUpperAscii(pattern[p]) == ToUpperAscii(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over at the end take empty runs; a leftover '?' fails because it needs a
    // character.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool Matches(std::string_view name, std::string_view pattern)
{
    if (pattern == "*.*" || Glob(name, pattern))
        return true;
    // "NAME.*" also names "NAME" without an extension, as on DOS.
    return pattern.ends_with(".*") && name.find('.') == std::string_view::npos &&
           Glob(name, pattern.substr(0, pattern.size() - 2));
}

void SetDosTime(ffblk& entry, std::time_t changed)
{
    std::tm local{};
    // Times before 1980 have no DOS form, so both fields stay 0.
    if (localtime_r(&changed, &local) == nullptr || local.tm_year < 80)
        return;
    // Seconds are stored in steps of two: 13:45:30 gives 26624 + 1440 + 15 = 28079.
    entry.ff_ftime = std::uint16_t(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2);
    entry.ff_fdate = std::uint16_t((local.tm_year - 80) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
}

// The entry of the host file at `path`, named `name`, or empty when the attributes asked exclude it.
std::optional<ffblk> Entry(const std::filesystem::path& path, std::string name, int attrib)
{
    struct stat info{};
    // stat follows links, so a link to a folder is listed as a folder and one without a target is
    // left out.
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    ffblk entry;
    if (S_ISDIR(info.st_mode))
        entry.ff_attrib = FA_DIREC;
    else if (S_ISREG(info.st_mode))
        entry.ff_attrib = FA_ARCH;
    else
        return std::nullopt;
    const bool dotEntry = name == "." || name == "..";
    if (name.front() == '.' && !dotEntry)
        entry.ff_attrib |= FA_HIDDEN;
    if (::access(path.c_str(), W_OK) != 0)
        entry.ff_attrib |= FA_RDONLY;
    // Only the folder and hidden bits filter entries; a read-only file is returned whatever attrib
    // says.
    if ((entry.ff_attrib & FA_DIREC) && !(attrib & FA_DIREC))
        return std::nullopt;
    if ((entry.ff_attrib & FA_HIDDEN) && !(attrib & FA_HIDDEN))
        return std::nullopt;
    entry.ff_fsize = S_ISREG(info.st_mode) ? std::int64_t(info.st_size) : 0;
    SetDosTime(entry, info.st_mtime);
    entry.ff_name = std::move(name);
    return entry;
}

// A search pattern's folder ("." when it names none) and its name pattern.
std::pair<std::string, std::string> SplitPattern(std::string_view text)
{
    // The separator stays with the folder: "C:\*.*" must search "C:\", since "C:" alone would mean
    // that drive's current directory.
    if (const std::size_t split = text.find_last_of("\\/"); split != std::string_view::npos)
        return {std::string(text.substr(0, split + 1)), std::string(text.substr(split + 1))};
    if (text.size() >= 2 && text[1] == ':')
        return {std::string(text.substr(0, 2)), std::string(text.substr(2))};
    return {".", std::string(text)};
}

}  // namespace

int findfirst(const char* pattern, ffblk* block, int attrib)
{
    if (pattern == nullptr || block == nullptr)
        return detail::Fail(ENOENT);
    const auto [folderPath, namePattern] = SplitPattern(pattern);
    const std::optional<detail::DosLocation> location = detail::ParseDosPath(folderPath);
    if (!location || namePattern.empty())
        return detail::Fail(ENOENT);
    const std::filesystem::path folder = detail::Resolve(*location).host;

    // Host names are kept here because stat needs them; matching and ff_name use the code page
    // form.
    std::vector<std::string> names;
    if (!location->names.empty())
        names = {".", ".."};
    std::error_code error;
    // A folder that cannot be opened ends the loop at once.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());

    std::vector<ffblk> found;
    for (const std::string& hostName : names) {
        std::string name = CodePageFromUtf8(hostName);
        if (!Matches(name, namePattern))
            continue;
        if (std::optional<ffblk> entry = Entry(folder / hostName, std::move(name), attrib))
            found.push_back(std::move(*entry));
    }
    if (found.empty())
        return detail::Fail(ENOENT);
    // Names equal but for case are ordered by bytes, so the result does not depend on the listing
    // order.
    std::stable_sort(found.begin(), found.end(), [](const ffblk& a, const ffblk& b) {
        const int order = stricmp(a.ff_name.c_str(), b.ff_name.c_str());
        return order != 0 ? order < 0 : a.ff_name < b.ff_name;
    });
    std::reverse(found.begin(), found.end());  // findnext takes from the back
    *block = std::move(found.back());
    found.pop_back();
    // Set after the assignment to *block, which overwrites ff_pending as well.
    block->ff_pending = std::move(found);
    return 0;
}

int findnext(ffblk* block)
{
    if (block == nullptr || block->ff_pending.empty())
        return detail::Fail(ENOENT);
    // The list is moved out first because the next entry lives inside block itself, and assigning
    // it to *block would replace the list that holds it.
    std::vector<ffblk> pending = std::move(block->ff_pending);
    *block = std::move(pending.back());
    pending.pop_back();
    block->ff_pending = std::move(pending);
    return 0;
}

}  // namespace rtl
