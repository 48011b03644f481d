/*
 * Finds the running program through /proc/self/exe and answers its DOS path, empty when the link
 * cannot be read.
 */
#include "platform/kernel/module_file_name.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/rtl/dos_path.h"

namespace kernel {

std::string ModuleFileName()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : rtl::DosPath(program);
}

}  // namespace kernel

int GetModuleFileName(HINSTANCE, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    const std::string path = kernel::ModuleFileName();
    // The final NUL needs room too: a path of 20 characters needs a size of at least 21.
    if (path.size() >= std::size_t(size)) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return int(path.size());
}
