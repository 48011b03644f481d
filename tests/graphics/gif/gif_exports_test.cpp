// The GIF part of the library's export table: ordinals 2 to 49, each naming members that the
// library really exports, and no member of the GIF classes exported beyond them.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/export_table.h"
#include "tests/support/test_paths.h"

namespace {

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
    const std::map<int, std::string> table =
        tolvarin::test::ReadExportTable(tolvarin::test::SourceDir() / "graphics" / "gif" / "exports.txt");
    ASSERT_EQ(table.size(), 48u);
    EXPECT_EQ(table.begin()->first, 2);
    EXPECT_EQ(table.rbegin()->first, 49);

    const std::vector<std::string> exported =
        tolvarin::test::DynamicSymbols(tolvarin::test::BinDir() / "pictoran.dll", true);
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
