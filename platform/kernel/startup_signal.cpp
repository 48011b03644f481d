#include "platform/kernel/startup_signal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/kernel/show_state.h"
#include "platform/kernel/startup_variables.h"

namespace kernel {

namespace {

// The number in an environment variable, or -1.
int NumberFromEnvironment(const char* name)
{
    const char* text = std::getenv(name);
    int value = -1;
    if (text == nullptr || std::from_chars(text, text + std::strlen(text), value).ec != std::errc())
        return -1;
    return value;
}

}  // namespace

int OwnStartupPipe()
{
    const int fd = NumberFromEnvironment(kStartupFdVariable);
    struct stat info{};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode))
        return -1;  // not started by WinExec, or the descriptor is not the starter's pipe
    return fd;
}

void SignalStarter()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const int fd = OwnStartupPipe();
        ::unsetenv(kStartupFdVariable);  // programs this one starts must not see it
        if (fd < 0)
            return;
        const char ready = 1;
        [[maybe_unused]] const ssize_t written = ::write(fd, &ready, 1);
        ::close(fd);
    });
}

UINT StartupShowState()
{
    const int show = NumberFromEnvironment(kShowStateVariable);
    return show >= 0 && show <= int(SW_RESTORE) ? UINT(show) : SW_SHOWNORMAL;
}

}  // namespace kernel
