// Starting another program. The command line is the program's name followed by its arguments,
// separated by blanks (double quotes group a name or argument that holds blanks). A name with a
// folder or drive is a DOS path; a bare name is looked for, without regard to case, in the
// calling program's own directory, then the Windows directory, the system directory and the
// folders of PATH, and never in the current directory; ".exe" is added to a name without an
// extension. The program starts directly with its argument vector, never through a shell.
//
// WinExec returns once the started program asks for its first message (see startup_signal.h),
// once it ends, or after 5 seconds, whichever comes first; so a caller that looks for the new
// program's window right afterwards finds it.
#pragma once

#include "platform/base/wintypes.h"
#include "platform/kernel/load_errors.h"
#include "platform/kernel/show_state.h"

// A value of 32 or more on success; ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED,
// ERROR_BAD_FORMAT or ERROR_NOT_ENOUGH_MEMORY (all below 32) on failure. The show state reaches
// the started program through kernel::StartupShowState().
UINT WinExec(const char* commandLine, UINT show);
