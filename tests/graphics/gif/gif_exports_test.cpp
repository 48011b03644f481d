// The GIF part of the library's export table: ordinals 2 to 49, each naming members that the
// library really exports, and no member of the GIF classes exported beyond them.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_paths.h"

namespace {

// Ordinal and pattern of each line of graphics/gif/exports.txt.
std::map<int, std::string> GifTable()
{
    std::ifstream in(tolvarin::test::SourceDir() / "graphics" / "gif" / "exports.txt");
    std::map<int, std::string> table;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        int ordinal = 0;
        std::string name;
        if (words >> ordinal >> name) {
            EXPECT_TRUE(table.emplace(ordinal, name).second) << "ordinal " << ordinal << " twice";
        }
    }
    return table;
}

// The demangled names of the library's defined dynamic symbols.
std::vector<std::string> ExportedNames()
{
    const std::string command = "nm -DC --defined-only '" + (tolvarin::test::BinDir() / "pictoran.dll").string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> names;
    char line[1024];
    while (pipe && std::fgets(line, sizeof line, pipe.get())) {
        std::string text(line);
        text.erase(text.find_last_not_of('\n') + 1);
        const auto name = text.find(' ', text.find(' ') + 1);  // behind address and type
        if (name != std::string::npos)
            names.push_back(text.substr(name + 1));
    }
    return names;
}

// A version-script pattern as a regular expression: '*' any text, '?' one character.
std::regex PatternRegex(const std::string& pattern)
{
    std::string expression;
    for (const char c : pattern) {
        if (c == '*')
            expression += ".*";
        else if (c == '?')
            expression += '.';
        else if (std::string("\\^$.|+()[]{}").find(c) != std::string::npos)
            expression += std::string("\\") + c;
        else
            expression += c;
    }
    return std::regex(expression);
}

TEST(GifExports, OrdinalsTwoToFortyNineNameExportedMembers)
{
    const std::map<int, std::string> table = GifTable();
    ASSERT_EQ(table.size(), 48u);
    EXPECT_EQ(table.begin()->first, 2);
    EXPECT_EQ(table.rbegin()->first, 49);

    const std::vector<std::string> exported = ExportedNames();
    std::vector<std::regex> patterns;
    for (const auto& [ordinal, pattern] : table) {
        patterns.push_back(PatternRegex(pattern));
        bool found = false;
        for (const std::string& name : exported)
            found = found || std::regex_match(name, patterns.back());
        EXPECT_TRUE(found) << ordinal << " " << pattern << " is not exported";
    }

    const std::regex gifClass("(GIF[A-Z]+|BitString|iCodeStream|oCodeStream|GifDecoder|GifEncoder)::.*");
    for (const std::string& name : exported) {
        if (!std::regex_match(name, gifClass))
            continue;
        bool listed = false;
        for (const std::regex& pattern : patterns)
            listed = listed || std::regex_match(name, pattern);
        EXPECT_TRUE(listed) << name << " is exported but has no ordinal";
    }
}

}  // namespace
