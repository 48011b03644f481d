// Ordinals 82 to 114 of the library's export table name the members of the front ends and the
// facade that the library exports, and the library exports no other member of those classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/support/export_table.h"
#include "tests/support/test_paths.h"

namespace {

namespace test = tolvarin::test;

TEST(FrontEndExports, AreThoseOfOrdinals82To114)
{
    std::set<std::string> members;  // "TGIntf::ErrorMsg", "TGraphIO::~TGraphIO" ...
    for (auto [ordinal, name] : test::ReadExportTable(test::SourceDir() / "graphics" / "exports.txt")) {
        if (ordinal < 82)
            continue;
        EXPECT_LE(ordinal, 114) << name;
        name.pop_back();  // the final '*' stands for the argument list
        std::replace(name.begin(), name.end(), '?', '~');
        members.insert(name);
    }
    EXPECT_EQ(members.size(), 33u);

    std::set<std::string> exported;
    const std::vector<std::string> classes{"TGIntf::", "TBmpIntf::", "TGifIntf::", "TPcxIntf::", "TGraphIO::"};
    for (const std::string& symbol : test::DynamicSymbols(test::BinDir() / "pictoran.dll", true)) {
        const std::string member = symbol.substr(0, symbol.find('('));
        if (std::none_of(classes.begin(), classes.end(), [&](const std::string& c) { return member.rfind(c, 0) == 0; }))
            continue;
        exported.insert(member);
        EXPECT_TRUE(members.count(member)) << symbol << " is exported but has no ordinal";
    }
    for (const std::string& member : members)
        EXPECT_TRUE(exported.count(member)) << member << " has an ordinal but is not exported";
}

}  // namespace
