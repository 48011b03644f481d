// Runs a shell command line and gives what it wrote to its standard output (redirect standard
// error with "2>&1" to have both) and its exit code (128 + signal when a signal ended it).
#pragma once

#include <string>

namespace tolvarin::test {

struct CommandResult {
    int exit_code = -1;
    std::string output;
};

CommandResult RunCommand(const std::string& command);

}  // namespace tolvarin::test
