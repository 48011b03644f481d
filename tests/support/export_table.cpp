/*
 * Gathers the two sides of an export comparison: ordinals and names from a text table, and symbol
 * names from nm. DynamicSymbols builds the command and picks the names out of the lines that
 * CommandOutput returns.
 */
#include "tests/support/export_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace tolvarin::test {

std::map<int, std::string> ReadExportTable(const std::filesystem::path& table)
{
    std::ifstream in(table);
    EXPECT_TRUE(in.is_open()) << "cannot read " << table;
    std::map<int, std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#' find answers npos, and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        int ordinal = 0;
        std::string name;
        // Blank lines and lines that do not start with a number and a name are skipped.
        if (words >> ordinal >> name) {
            EXPECT_TRUE(names.emplace(ordinal, name).second) << "ordinal " << ordinal << " twice in " << table;
        }
    }
    return names;
}

std::vector<std::string> CommandOutput(const std::string& command)
{
    // A failed popen gives null, and the result is then empty; the command's exit status is not
    // reported.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> lines;
    char buffer[1024];
    std::string line;
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) {
        // Lines beyond 1023 characters arrive in pieces and are joined until the line break.
        line += buffer;
        if (line.back() == '\n') {
            line.pop_back();
            lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::vector<std::string> DynamicSymbols(const std::filesystem::path& library, bool demangle)
{
    const std::string command = std::string("nm -D") + (demangle ? "C" : "") + " --defined-only '" + library.string() + "'";
    std::vector<std::string> names;
    for (const std::string& line : CommandOutput(command)) {
        // For "0000000000001139 T f(int, int)" this finds the space after T; the rest stays whole,
        // since demangled names contain spaces.
        const auto name = line.find(' ', line.find(' ') + 1);  // behind address and type
        if (name != std::string::npos)
            names.push_back(line.substr(name + 1));
    }
    return names;
}

}  // namespace tolvarin::test
