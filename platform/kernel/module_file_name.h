// The DOS path of the running program, for example Z:\home\ann\tolvarin\build\bin\tolvarin.exe
// (the drive letter in upper case, the names in the case the file system has).
#pragma once

#include <string>

#include "platform/base/wintypes.h"

// Copies the path into the buffer and answers its length. A buffer too small for the whole path
// gets an empty string and the answer is 0 (a cut path would name another file). The instance
// is not looked at: every module of the layer lives in the program's process.
int GetModuleFileName(HINSTANCE instance, char* buffer, int size);

namespace kernel {

// The same as a string.
std::string ModuleFileName();

}  // namespace kernel
