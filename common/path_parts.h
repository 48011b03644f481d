// Splitting and joining DOS paths. Backslash and slash both separate folders, as the platform's
// file functions take either; the results are whole strings, never cut to a buffer.
#pragma once

#include <string>
#include <string_view>

// The part of the path after its last separator; the whole path when it has none.
std::string GetFileNamePart(std::string_view path);
// The path up to and including its last separator; empty when it has none.
std::string GetDirectoryPart(std::string_view path);
// Appends a backslash to the path unless it already ends with a separator, then the name.
void AppendPathPart(std::string& path, std::string_view name);
