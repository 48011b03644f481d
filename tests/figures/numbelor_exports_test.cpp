// The library exports exactly the names of its export table, nothing more.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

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

// The defined dynamic symbols of a shared library, as nm lists them.
std::set<std::string> DynamicSymbols(const std::filesystem::path& library)
{
    const std::string command = "nm -D --defined-only '" + library.string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::set<std::string> names;
    if (!pipe)
        return names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe.get())) {
        std::istringstream words(line);
        std::string address, type, name;
        if (words >> address >> type >> name)
            names.insert(name);
    }
    return names;
}

TEST(NumbelorExports, AreExactlyTheExportTable)
{
    const std::set<std::string> table = TableNames(tolvarin::test::SourceDir() / "figures" / "exports.txt");
    ASSERT_EQ(table.size(), 8u);
    EXPECT_EQ(DynamicSymbols(tolvarin::test::BinDir() / "numbelor.dll"), table);
}

}  // namespace
