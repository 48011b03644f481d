/*
 * Answers the two fixed DOS directories, creating them on each request if they are absent, and
 * copies their paths out for the C-style calls.
 */
#include "platform/kernel/directories.h"

#include <cstring>

#include "platform/rtl/directory.h"

namespace kernel {

namespace {

constexpr const char* kWindowsDirectory = "C:\\WINDOWS";
constexpr const char* kSystemDirectory = "C:\\WINDOWS\\SYSTEM";

UINT CopyOut(const std::string& path, char* buffer, UINT size)
{
    // The final NUL must fit as well: C:\WINDOWS has 10 characters, so a size of 10 answers 11 and
    // a size of 11 answers 10.
    if (buffer == nullptr || path.size() >= size)
        return UINT(path.size() + 1);
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return UINT(path.size());
}

}  // namespace

std::string WindowsDirectory()
{
    rtl::mkdir(kWindowsDirectory);  // an existing folder makes this fail harmlessly
    return kWindowsDirectory;
}

std::string SystemDirectory()
{
    // The parent folder must exist before SYSTEM can be made in it.
    WindowsDirectory();
    rtl::mkdir(kSystemDirectory);
    return kSystemDirectory;
}

}  // namespace kernel

UINT GetWindowsDirectory(char* buffer, UINT size) { return kernel::CopyOut(kernel::WindowsDirectory(), buffer, size); }

UINT GetSystemDirectory(char* buffer, UINT size) { return kernel::CopyOut(kernel::SystemDirectory(), buffer, size); }
