// What a library's tests compare: the lines of its export table and the symbols it exports.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tolvarin::test {

// The "<ordinal> <name>" lines of an export table ('#' starts a comment), by ordinal.
// An ordinal that stands twice fails the calling test.
std::map<int, std::string> ReadExportTable(const std::filesystem::path& table);

// The lines a command prints on its standard output, without their line breaks.
std::vector<std::string> CommandOutput(const std::string& command);

// The names of a library's defined dynamic symbols, demangled when asked.
std::vector<std::string> DynamicSymbols(const std::filesystem::path& library, bool demangle);

}  // namespace tolvarin::test
