// The program entry. A program links platform_winmain (its WinMain is called) or
// platform_owlmain (its OwlMain is called), as a start-up of the platform would: the layer's
// main records the command line, registers the standard controls, loads the control libraries
// the program imports (or refuses to start, with a box naming the missing one, exit code 1) and
// then calls the program; the program's result is the exit code.
#pragma once

#include <functional>

#include "platform/base/wintypes.h"

// The programs' entries.
int WinMain(HINSTANCE instance, HINSTANCE previous, char* command_line, int show);
int OwlMain(int argc, char* argv[]);

namespace platform::entry {

// The start-up around a program's entry; answers the exit code.
int RunProgram(int argc, char** argv, const std::function<int()>& program);

}  // namespace platform::entry
