/*
 * Turns a dialog's filter text into lists of names. ParseFilters splits the list into pairs and
 * ChosenFilter picks one by index; a pattern string goes to MatchingFiles, which searches it piece
 * by piece. MatchingFiles and Subdirectories both search through Found and differ in the attribute
 * they pass.
 */
#include "platform/commdlg/file_filter.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/rtl/find.h"
#include "platform/rtl/string_case.h"

namespace platform::commdlg {

namespace {

struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const { return rtl::stricmp(a.c_str(), b.c_str()) < 0; }
};

std::vector<std::string> Found(const std::string& pattern, int attrib)
{
    std::vector<std::string> names;
    rtl::ffblk block;
    for (int done = rtl::findfirst(pattern.c_str(), &block, attrib); done == 0; done = rtl::findnext(&block)) {
        // A search with FA_DIREC also returns plain files, so the directory bit must agree with
        // the request; without the test, Subdirectories would list files too.
        if ((block.ff_attrib & rtl::FA_DIREC) == (attrib & rtl::FA_DIREC))
            names.push_back(block.ff_name);
    }
    return names;
}

}  // namespace

std::vector<FileFilter> ParseFilters(const char* list)
{
    std::vector<FileFilter> filters;
    if (list == nullptr)
        return filters;
    while (*list != '\0') {
        FileFilter filter{list, ""};
        list += std::strlen(list) + 1;
        if (*list == '\0')
            break;
        filter.pattern = list;
        list += std::strlen(list) + 1;
        filters.push_back(std::move(filter));
    }
    return filters;
}

std::size_t ChosenFilter(DWORD index, std::size_t filter_count)
{
    // Index 2 of 3 filters gives 1, while 0 or 4 gives 0. An empty list gives 0 as well, so check
    // the count before indexing.
    return index >= 1 && index <= filter_count ? index - 1 : 0;
}

bool HasWildcard(const std::string& name)
{
    return name.find_first_of("*?") != std::string::npos;
}

std::vector<std::string> MatchingFiles(const std::string& patterns)
{
    std::set<std::string, NoCaseLess> names;
    std::size_t start = 0;
    while (start <= patterns.size()) {
        // Without a further ';' find gives npos, which min cuts to the size. For "*.c;*.h" (7
        // characters) end is 3, then 7, and start becomes 8, which ends the loop.
        const std::size_t end = std::min(patterns.find(';', start), patterns.size());
        std::string pattern = patterns.substr(start, end - start);
        pattern.erase(0, pattern.find_first_not_of(' '));
        pattern.erase(pattern.find_last_not_of(' ') + 1);
        if (!pattern.empty()) {
            for (std::string& name : Found(pattern, 0))
                names.insert(std::move(name));
        }
        start = end + 1;
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> Subdirectories(const std::string& directory)
{
    std::vector<std::string> names;
    const std::string pattern = directory + (directory.ends_with('\\') ? "" : "\\") + "*.*";
    for (std::string& name : Found(pattern, rtl::FA_DIREC)) {
        if (name != "." && name != "..")
            names.push_back(std::move(name));
    }
    return names;
}

}  // namespace platform::commdlg
