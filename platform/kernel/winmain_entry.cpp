// main for programs whose entry is WinMain: the command line is the arguments after the
// program's name, host paths turned into DOS paths, joined by blanks; the show state is the one
// the program was started with.
#include <string>

#include "platform/kernel/program_arguments.h"
#include "platform/kernel/startup_signal.h"
#include "platform/kernel/program_entry.h"
#include "platform/resource/module_resources.h"

int main(int argc, char** argv)
{
    return platform::entry::RunProgram(argc, argv, [argc, argv] {
        kernel::ProgramArguments arguments(argc, argv);
        std::string command_line;
        for (int i = 1; i < arguments.Count(); ++i)
            command_line += (i > 1 ? " " : "") + std::string(arguments.Values()[i]);
        return WinMain(platform::resource::ProgramInstance(), HINSTANCE(), command_line.data(),
                       static_cast<int>(kernel::StartupShowState()));
    });
}
