// main for programs whose entry is OwlMain: it gets the arguments, host paths turned into DOS paths.
#include "platform/kernel/program_arguments.h"
#include "platform/kernel/program_entry.h"

int main(int argc, char** argv)
{
    kernel::ProgramArguments arguments(argc, argv);
    return platform::entry::RunProgram(argc, argv,
                                       [&arguments] { return OwlMain(arguments.Count(), arguments.Values()); });
}
