// How WinExec talks to the program it starts: environment variables and the starter's pipe.
#pragma once

namespace kernel {

// The write end of the starter's pipe: one byte, or its closing, releases the starter.
inline constexpr const char* kStartupFdVariable = "TOLVARIN_STARTUP_FD";
// The show state given to WinExec.
inline constexpr const char* kShowStateVariable = "TOLVARIN_SHOW_STATE";

// This program's own pipe to its starter while it has not signalled, else -1. Programs it
// starts must not hold it open, or the starter would wait for them too.
int OwnStartupPipe();

}  // namespace kernel
