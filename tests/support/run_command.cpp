/*
 * Runs the command line through popen and reads its output to the end before pclose collects the
 * status.
 */
#include "tests/support/run_command.h"

#include <sys/wait.h>

#include <cstdio>

namespace tolvarin::test {

CommandResult RunCommand(const std::string& command)
{
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    // SIGKILL, signal 9, gives 137; -1 remains when popen fails.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    return result;
}

}  // namespace tolvarin::test
