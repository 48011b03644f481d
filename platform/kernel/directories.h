// The Windows directory C:\WINDOWS and the system directory C:\WINDOWS\SYSTEM, both inside the
// platform prefix (see rtl/prefix.h) and created on first use.
#pragma once

#include <string>

#include "platform/base/wintypes.h"

// Copy the directory's DOS path into the buffer and answer its length. A buffer too small gets
// nothing, and the answer is the size needed, with the final NUL.
UINT GetWindowsDirectory(char* buffer, UINT size);
UINT GetSystemDirectory(char* buffer, UINT size);

namespace kernel {

// The same as strings.
std::string WindowsDirectory();
std::string SystemDirectory();

}  // namespace kernel
