// The library exports exactly the names of its export table, nothing more.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_paths.h"

namespace {

// The names of an export table: the second word of each "<ordinal> <name>" line.
std::set<std::string> TableNames(const std::filesystem::path& table)
{
    std::ifstream in(table);
    std::set<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        int ordinal = 0;
        std::string name;
        if (words >> ordinal >> name)
            names.insert(name);
    }
    return names;
}

// The lines a command prints.
std::vector<std::string> OutputLines(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> lines;
    char line[512];
    while (pipe && std::fgets(line, sizeof line, pipe.get()))
        lines.emplace_back(line);
    return lines;
}

std::filesystem::path Library()
{
    return tolvarin::test::BinDir() / "numbelor.dll";
}

// The defined dynamic symbols of the library, as nm lists them: address, type, name.
std::set<std::string> DynamicSymbols()
{
    std::set<std::string> names;
    for (const std::string& line : OutputLines("nm -D --defined-only '" + Library().string() + "'")) {
        std::istringstream words(line);
        std::string address, type, name;
        if (words >> address >> type >> name)
            names.insert(name);
    }
    return names;
}

// The libraries it needs, from the "(NEEDED) Shared library: [name]" lines of its dynamic section.
std::set<std::string> NeededLibraries()
{
    std::set<std::string> names;
    for (const std::string& line : OutputLines("readelf -d '" + Library().string() + "'")) {
        const auto open = line.find("(NEEDED)") != std::string::npos ? line.find('[') : std::string::npos;
        if (open != std::string::npos)
            names.insert(line.substr(open + 1, line.find(']') - open - 1));
    }
    return names;
}

TEST(NumbelorExports, AreExactlyTheExportTable)
{
    const std::set<std::string> table = TableNames(tolvarin::test::SourceDir() / "figures" / "exports.txt");
    ASSERT_EQ(table.size(), 8u);
    EXPECT_EQ(DynamicSymbols(), table);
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
