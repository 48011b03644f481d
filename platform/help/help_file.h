// Private: finding a help file and the topics in it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform::help {

// The host path of a help file: a name without a folder beside the program, then in the
// Windows directory; any other name as a DOS path. None when no such file exists.
std::optional<std::filesystem::path> FindHelpFile(const std::string& name);

// The name of the anchor for a keyword, matched without regard to case and surrounding blanks;
// none when the file has no such anchor.
std::optional<std::string> KeywordAnchor(const std::string& html, const std::string& keyword);

}  // namespace platform::help
