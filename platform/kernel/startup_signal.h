// The started side of WinExec: a program started by WinExec tells its starter that it has
// reached its message loop, and learns the show state it was started with.
#pragma once

#include "platform/base/wintypes.h"

namespace kernel {

// Releases the WinExec that started this program. The message loop calls it when the program
// first asks for a message; later calls, and calls in a program not started by WinExec, do
// nothing.
void SignalStarter();

// The show state WinExec was given for this program; SW_SHOWNORMAL for a program started
// otherwise.
UINT StartupShowState();

}  // namespace kernel
