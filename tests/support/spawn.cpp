/*
 * Turns the options into a list of file actions that posix_spawnp carries out in the child, in the
 * order they were added, before the program starts. RunToEnd adds the wait; a caller of Spawn has
 * to reap the child itself.
 */
#include "tests/support/spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace tolvarin::test {
namespace {

// The pointers lead into the strings' own buffers, so the strings must stay alive and unchanged
// until the spawn call returns. The null at the end marks the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

pid_t Spawn(const std::vector<std::string>& argv, const SpawnOptions& options)
{
    if (argv.empty())
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!options.input.empty())
        posix_spawn_file_actions_addopen(&actions, 0, options.input.c_str(), O_RDONLY, 0);
    // A descriptor wins over an output path. The copy made by dup2 stays open in the program even
    // if the original is close-on-exec.
    if (options.output_fd >= 0)
        posix_spawn_file_actions_adddup2(&actions, options.output_fd, 1);
    else if (!options.output.empty())
        posix_spawn_file_actions_addopen(&actions, 1, options.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!options.error.empty())
        posix_spawn_file_actions_addopen(&actions, 2, options.error.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Added after the opens, so relative stream paths still resolve from the test's own directory.
    if (!options.directory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, options.directory.c_str());
    std::vector<std::string> arguments = argv;
    std::vector<char*> args = Pointers(arguments);
    std::vector<std::string> variables = options.environment ? *options.environment : std::vector<std::string>();
    std::vector<char*> env = Pointers(variables);
    pid_t pid = 0;
    const int result =
        posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), options.environment ? env.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0 ? pid : 0;
}

int RunToEnd(const std::vector<std::string>& argv, const SpawnOptions& options)
{
    const pid_t pid = Spawn(argv, options);
    int status = 0;
    if (pid == 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tolvarin::test
