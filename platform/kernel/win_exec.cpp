#include "platform/kernel/win_exec.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/kernel/directories.h"
#include "platform/kernel/startup_variables.h"
#include "platform/rtl/dos_path.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kStartWaitMilliseconds = 5000;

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

std::optional<fs::path> RegularFile(std::string_view dosPath)
{
    std::optional<fs::path> host = rtl::HostPath(dosPath);
    std::error_code error;
    if (!host || !fs::is_regular_file(*host, error))
        return std::nullopt;
    return host;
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

std::optional<fs::path> FindProgram(std::string name)
{
    const std::size_t split = name.find_last_of("\\/:");
    const std::string_view baseName = std::string_view(name).substr(split == std::string::npos ? 0 : split + 1);
    if (baseName.find('.') == std::string_view::npos)
        name += ".exe";
    if (split != std::string::npos)
        return RegularFile(name);
    for (const std::string& folder : SearchFolders()) {
        const std::string separator = folder.ends_with('\\') ? "" : "\\";
        if (std::optional<fs::path> found = RegularFile(folder + separator + name))
            return found;
    }
    return std::nullopt;
}

UINT ErrorCode(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case ENOEXEC:
        return ERROR_BAD_FORMAT;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_OUT_OF_MEMORY;
    }
}

// This process's environment without the starter's variables, with new ones for the child.
std::vector<std::string> ChildEnvironment(int startupFd, UINT show)
{
    std::vector<std::string> variables;
    const std::string fdPrefix = std::string(kernel::kStartupFdVariable) + "=";
    const std::string showPrefix = std::string(kernel::kShowStateVariable) + "=";
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable = *entry;
        if (!variable.starts_with(fdPrefix) && !variable.starts_with(showPrefix))
            variables.emplace_back(variable);
    }
    variables.push_back(fdPrefix + std::to_string(startupFd));
    variables.push_back(showPrefix + std::to_string(show));
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Waits until the child writes to the pipe or closes it (it signalled, or it ended), or until the
// wait is over.
void AwaitStart(int readFd)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartWaitMilliseconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return;
        pollfd wait{readFd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, int(left.count()));
        if (ready > 0 || (ready < 0 && errno != EINTR))
            return;
    }
}

}  // namespace

UINT WinExec(const char* commandLine, UINT show)
{
    std::vector<std::string> arguments = SplitCommandLine(commandLine != nullptr ? commandLine : "");
    if (arguments.empty())
        return ERROR_FILE_NOT_FOUND;
    const std::optional<fs::path> program = FindProgram(arguments.front());
    if (!program)
        return ERROR_FILE_NOT_FOUND;
    arguments.front() = program->string();

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return ERROR_OUT_OF_MEMORY;
    const int readFd = pipeFds[0];
    const int writeFd = pipeFds[1];
    std::vector<std::string> environment = ChildEnvironment(writeFd, show);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeFd, writeFd);  // keeps it open across exec
    if (const int ownPipe = kernel::OwnStartupPipe(); ownPipe >= 0)
        posix_spawn_file_actions_addclose(&actions, ownPipe);
    pid_t child = 0;
    const int error = ::posix_spawn(&child, program->c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(writeFd);
    if (error != 0) {
        ::close(readFd);
        return ErrorCode(error);
    }
    AwaitStart(readFd);
    ::close(readFd);
    // The started program runs on its own; this thread only collects its end.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return UINT(kFirstInstanceValue + UINT(child % (0x10000 - kFirstInstanceValue)));
}
