#include "platform/kernel/win_exec.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/kernel/directories.h"
#include "platform/kernel/start_program.h"
#include "platform/rtl/dos_path.h"

namespace {

namespace fs = std::filesystem;

// Blank-separated words; double quotes group blanks into a word and are dropped.
std::vector<std::string> SplitCommandLine(std::string_view line)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word.push_back(c);
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

bool IsRegularFile(std::string_view dosPath)
{
    const std::optional<fs::path> host = rtl::HostPath(dosPath);
    std::error_code error;
    return host && fs::is_regular_file(*host, error);
}

// The folders a bare program name is looked for in, in order; never the current directory.
std::vector<std::string> SearchFolders()
{
    std::vector<std::string> folders;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back(rtl::DosPath(program.parent_path()));
    folders.push_back(kernel::WindowsDirectory());
    folders.push_back(kernel::SystemDirectory());
    if (const char* path = std::getenv("PATH")) {
        std::string_view rest = path;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            if (entry.starts_with('/'))  // relative entries would mean the current directory
                folders.push_back(rtl::DosPath(fs::path(entry)));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    return folders;
}

// The DOS path of the program a command line names; a name with a folder or drive is taken as
// it is.
std::optional<std::string> FindProgram(std::string name)
{
    const std::size_t split = name.find_last_of("\\/:");
    const std::string_view baseName = std::string_view(name).substr(split == std::string::npos ? 0 : split + 1);
    if (baseName.find('.') == std::string_view::npos)
        name += ".exe";
    if (split != std::string::npos)
        return name;
    for (const std::string& folder : SearchFolders()) {
        const std::string separator = folder.ends_with('\\') ? "" : "\\";
        if (std::string path = folder + separator + name; IsRegularFile(path))
            return path;
    }
    return std::nullopt;
}

}  // namespace

UINT WinExec(const char* commandLine, UINT show)
{
    std::vector<std::string> arguments = SplitCommandLine(commandLine != nullptr ? commandLine : "");
    if (arguments.empty())
        return ERROR_FILE_NOT_FOUND;
    const std::optional<std::string> program = FindProgram(arguments.front());
    if (!program)
        return ERROR_FILE_NOT_FOUND;
    arguments.erase(arguments.begin());
    return kernel::StartProgram(*program, std::move(arguments), show);
}
