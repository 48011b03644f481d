#include "platform/kernel/start_program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/kernel/startup_variables.h"
#include "platform/rtl/code_page.h"
#include "platform/rtl/dos_path.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kStartWaitMilliseconds = 5000;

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

namespace kernel {

UINT StartProgram(std::string_view programPath, std::vector<std::string> arguments, UINT show)
{
    const std::optional<fs::path> program = rtl::HostPath(programPath);
    std::error_code error;
    if (!program || !fs::is_regular_file(*program, error))
        return ERROR_FILE_NOT_FOUND;
    for (std::string& argument : arguments)
        argument = rtl::Utf8FromCodePage(argument);  // the host's text, as every program entry takes it
    arguments.insert(arguments.begin(), program->string());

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
    if (const int ownPipe = OwnStartupPipe(); ownPipe >= 0)
        posix_spawn_file_actions_addclose(&actions, ownPipe);
    pid_t child = 0;
    const int spawnError = ::posix_spawn(&child, program->c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(writeFd);
    if (spawnError != 0) {
        ::close(readFd);
        return ErrorCode(spawnError);
    }
    AwaitStart(readFd);
    ::close(readFd);
    // The started program runs on its own; this thread only collects its end.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return UINT(kFirstInstanceValue + UINT(child % (0x10000 - kFirstInstanceValue)));
}

}  // namespace kernel
