// Starting another program. The command line is the program's name followed by its arguments,
// separated by blanks (double quotes group a name or argument that holds blanks). A name with a
// folder or drive is a DOS path; a bare name is looked for, without regard to case, in the
// calling program's own directory, then the Windows directory, the system directory and the
// folders of PATH, and never in the current directory; ".exe" is added to a name without an
// extension. The program then starts as kernel::StartProgram starts it (start_program.h):
// directly with its argument vector, never through a shell, and WinExec returns once it is ready
// for its first message.
#pragma once

#include "platform/base/wintypes.h"
#include "platform/kernel/start_program.h"

// The values of kernel::StartProgram; ERROR_FILE_NOT_FOUND also when the search finds nothing.
UINT WinExec(const char* commandLine, UINT show);
