// A program whose entry is WinMain: its exit code tells what it was given (the length of the
// command line, plus 100 when the instance is its own module's).
#include <cstring>

#include "platform/kernel/program_entry.h"
#include "platform/resource/module_resources.h"

int WinMain(HINSTANCE instance, HINSTANCE, char* command_line, int)
{
    const bool own = instance == platform::resource::ModuleInstance("winmain_probe");
    return static_cast<int>(std::strlen(command_line)) + (own ? 100 : 0);
}
