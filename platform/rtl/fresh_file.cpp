/*
 * Creates a uniquely named hidden file in the target's folder and wraps its descriptor in a
 * stream.
 */
#include "platform/rtl/fresh_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace rtl {

std::FILE* CreateFileBeside(const std::filesystem::path& target, std::filesystem::path& created)
{
    std::string name = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkostemp writes the chosen characters into name, which therefore needs a writable buffer.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    std::FILE* stream = ::fdopen(fd, "wb");
    if (stream == nullptr) {
        ::close(fd);
        ::unlink(name.c_str());
        return nullptr;
    }
    created = name;
    return stream;
}

}  // namespace rtl
