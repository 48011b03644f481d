// The environment variables through which WinExec talks to the program it starts.
#pragma once

namespace kernel {

// The write end of the starter's pipe: one byte, or its closing, releases the starter.
inline constexpr const char* kStartupFdVariable = "TOLVARIN_STARTUP_FD";
// The show state given to WinExec.
inline constexpr const char* kShowStateVariable = "TOLVARIN_SHOW_STATE";

}  // namespace kernel
