// The GIF part of the library's export table: ordinals 2 to 49 name exactly the members of the GIF
// classes that the library exports, no more and no fewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/export_table.h"
#include "tests/support/test_paths.h"

namespace {

namespace test = tolvarin::test;

TEST(GifExports, OrdinalsTwoToFortyNineAreExactlyTheExportedGifMembers)
{
    const std::map<int, std::string> table = test::ReadExportTable(test::SourceDir() / "graphics" / "gif" / "exports.txt");
    ASSERT_EQ(table.size(), 48u);
    EXPECT_EQ(table.begin()->first, 2);
    EXPECT_EQ(table.rbegin()->first, 49);
    std::set<std::string> members;  // "GifDecoder::push", "GifDecoder::~GifDecoder" ...
    for (auto [ordinal, name] : table) {
        name.pop_back();  // the final '*' stands for the argument list
        std::replace(name.begin(), name.end(), '?', '~');
        members.insert(name);
    }

    const std::regex gifClass("(GIF[A-Z]+|BitString|iCodeStream|oCodeStream|GifDecoder|GifEncoder)::.*");
    std::set<std::string> exported;
    for (const std::string& symbol : test::DynamicSymbols(test::BinDir() / "pictoran.dll", true)) {
        if (std::regex_match(symbol, gifClass))
            exported.insert(symbol.substr(0, symbol.find('(')));
    }
    EXPECT_EQ(exported, members);
}

}  // namespace
