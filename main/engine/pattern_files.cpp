/*
 * Builds the names and paths of the pattern pictures as strings, without touching the disk.
 */
#include "main/engine/pattern_files.h"

std::string PatternFileName(int number)
{
    return (number <= 9 ? "pat0" : "pat") + std::to_string(number) + ".gif";
}

std::string ProgramDirectory(std::string_view moduleFile)
{
    const std::size_t cut = moduleFile.rfind('\\');
    // Cutting at a backslash in first place would leave an empty directory.
    if (cut == std::string_view::npos || cut < 1)
        return std::string(moduleFile);
    return std::string(moduleFile.substr(0, cut));
}

std::string PatternFolder(std::string_view programDirectory)
{
    return std::string(programDirectory) + "\\velkspat";
}
