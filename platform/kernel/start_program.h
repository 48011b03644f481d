// Starting a program by its file, with its argument vector as given: nothing is searched for and
// nothing is split, so no character of the file's path or of an argument changes which program
// runs or what it is given. WinExec (win_exec.h) finds its program and splits its command line,
// then starts it this way.
//
// The start returns once the started program asks for its first message (see startup_signal.h),
// once it ends, or after 5 seconds, whichever comes first; so a caller that looks for the new
// program's window right afterwards finds it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/wintypes.h"
#include "platform/kernel/load_errors.h"
#include "platform/kernel/show_state.h"

namespace kernel {

// Starts the program file that a DOS path names (see dos_path.h; no extension is added) with
// `arguments` after its own path, directly and never through a shell. The arguments go to the
// program in the host's text (UTF-8), which its entry spells in the code page again. A value of 32 or more on
// success; ERROR_FILE_NOT_FOUND (also for a folder or another file that is not a regular one),
// ERROR_ACCESS_DENIED, ERROR_BAD_FORMAT or ERROR_NOT_ENOUGH_MEMORY (all below 32) on failure. The
// show state reaches the started program through kernel::StartupShowState().
UINT StartProgram(std::string_view programPath, std::vector<std::string> arguments, UINT show);

}  // namespace kernel
