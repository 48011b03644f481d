// The library exports exactly the names of its export table, nothing more.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/export_table.h"
#include "tests/support/test_paths.h"

namespace {

std::filesystem::path Library()
{
    return tolvarin::test::BinDir() / "numbelor.dll";
}

// The libraries it needs, from the "(NEEDED) Shared library: [name]" lines of its dynamic section.
std::set<std::string> NeededLibraries()
{
    std::set<std::string> names;
    for (const std::string& line : tolvarin::test::CommandOutput("readelf -d '" + Library().string() + "'")) {
        const auto open = line.find("(NEEDED)") != std::string::npos ? line.find('[') : std::string::npos;
        if (open != std::string::npos)
            names.insert(line.substr(open + 1, line.find(']') - open - 1));
    }
    return names;
}

TEST(NumbelorExports, AreExactlyTheExportTable)
{
    std::set<std::string> table;
    for (const auto& [ordinal, name] : tolvarin::test::ReadExportTable(tolvarin::test::SourceDir() / "figures" / "exports.txt"))
        table.insert(name);
    ASSERT_EQ(table.size(), 8u);
    const std::vector<std::string> symbols = tolvarin::test::DynamicSymbols(Library(), false);
    EXPECT_EQ(std::set<std::string>(symbols.begin(), symbols.end()), table);
}

TEST(NumbelorExports, NeedsOnlyTheStandardLibraries)
{
    // The run-time libraries of C and C++ (and of the sanitizers, in that build): no platform
    // layer, no Qt.
    const std::set<std::string> allowed = {"libstdc++.so.6", "libm.so.6",     "libgcc_s.so.1",
                                           "libc.so.6",      "libasan.so.8", "libubsan.so.1"};
    const std::set<std::string> needed = NeededLibraries();
    ASSERT_TRUE(needed.count("libc.so.6"));
    for (const std::string& name : needed)
        EXPECT_TRUE(allowed.count(name)) << name;
}

}  // namespace
