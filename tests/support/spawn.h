// Starts a program for a test with an argument vector and no shell, the program found on PATH
// when its name has no slash. Each standard stream comes from a file (or /dev/null) or is the
// test's own; standard output can also go to a descriptor of the test.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tolvarin::test {

struct SpawnOptions {
    // Files for the standard streams; an empty path leaves the test's own stream.
    std::filesystem::path input = "/dev/null";
    std::filesystem::path output = "/dev/null";  // created or emptied
    std::filesystem::path error = "/dev/null";
    int output_fd = -1;  // when not -1, standard output goes to this descriptor
    const std::vector<std::string>* environment = nullptr;  // null: the test's own
    std::filesystem::path directory = {};                   // empty: the test's own
};

// The child's process id, or 0 when it could not be started.
pid_t Spawn(const std::vector<std::string>& argv, const SpawnOptions& options = {});

// Runs the program to its end: its exit code, or -1 when it did not start or a signal ended it.
int RunToEnd(const std::vector<std::string>& argv, const SpawnOptions& options = {});

}  // namespace tolvarin::test
