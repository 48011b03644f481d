// For tests that run a GUI program's windows in their own process: the start-up of a program
// that imports BWCC, with bwcc.dll installed in the system directory.
#pragma once

namespace tolvarin::test {

// Installs bwcc.dll and runs the program start-up's loading of the imports; false when it
// cannot.
bool StartLikeTheProgram();

}  // namespace tolvarin::test
