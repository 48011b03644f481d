/*
 * Gives the program DOS-style drives: a current drive, and a current directory remembered for each
 * of two drives, in one state guarded by a mutex. Paths are resolved to host paths before the
 * system is called. A change to the current drive or its directory is stored first and then
 * mirrored into the process's working directory, once the lock is released.
 */
#include "platform/rtl/directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>

#include "platform/rtl/dos_location.h"
#include "platform/rtl/dos_path.h"

namespace rtl {

namespace {

constexpr int kDriveLetters = 26;

// The state starts where the process stands: its working directory is the current directory of
// the drive that holds it, and that drive is current.
struct DriveState {
    std::mutex mutex;
    char current = kPrefixDrive;
    detail::DosLocation prefixDrive{kPrefixDrive, {}};
    detail::DosLocation hostRootDrive{kHostRootDrive, {}};

    DriveState()
    {
        std::error_code error;
        const std::filesystem::path cwd = std::filesystem::current_path(error);
        if (!error) {
            detail::DosLocation here = detail::LocationOfHost(cwd);
            current = here.drive;
            Of(here.drive) = std::move(here);
        }
    }

    // Any letter but kPrefixDrive lands on the host root drive, which is why ChangeDrive checks
    // DriveExists before it gets here.
    detail::DosLocation& Of(char drive) { return drive == kPrefixDrive ? prefixDrive : hostRootDrive; }
};

DriveState& State()
{
    static DriveState state;
    return state;
}

// Keeps the process's working directory on the current drive's current directory. A directory
// that vanished since leaves the process where it was.
void MirrorIntoProcess(const detail::DosLocation& location)
{
    [[maybe_unused]] const int ignored = ::chdir(detail::Resolve(location).host.c_str());
}

int ChangeDrive(char letter)
{
    if (!DriveExists(letter))
        return detail::Fail(ENODEV);
    detail::DosLocation location;
    {
        DriveState& state = State();
        std::lock_guard lock(state.mutex);
        state.current = letter;
        // Each drive keeps its own directory, so returning to a drive restores it. The copy lets
        // the mirroring run without the lock.
        location = state.Of(letter);
    }
    MirrorIntoProcess(location);
    return 0;
}

}  // namespace

namespace detail {

DosLocation CurrentLocation(char drive)
{
    DriveState& state = State();
    std::lock_guard lock(state.mutex);
    return state.Of(drive);
}

}  // namespace detail

int mkdir(const char* path)
{
    const std::optional<detail::Resolved> resolved = detail::ResolveDosPath(path);
    if (!resolved)
        return detail::Fail(ENOENT);
    return ::mkdir(resolved->host.c_str(), 0777);
}

int rmdir(const char* path)
{
    const std::optional<detail::Resolved> resolved = detail::ResolveDosPath(path);
    if (!resolved)
        return detail::Fail(ENOENT);
    // The leading :: reaches the system's function; without it this one would call itself.
    return ::rmdir(resolved->host.c_str());
}

int chdir(const char* path)
{
    const std::optional<detail::Resolved> resolved = detail::ResolveDosPath(path);
    if (!resolved)
        return detail::Fail(ENOENT);
    std::error_code error;
    // Checked before the state changes, because a directory on a drive that is not current is only
    // remembered and no system call would reject it now. The error argument keeps the test from
    // throwing.
    if (!std::filesystem::is_directory(resolved->host, error))
        return detail::Fail(ENOENT);
    bool onCurrentDrive = false;
    {
        DriveState& state = State();
        std::lock_guard lock(state.mutex);
        state.Of(resolved->dos.drive) = resolved->dos;
        onCurrentDrive = state.current == resolved->dos.drive;
    }
    if (onCurrentDrive)
        MirrorIntoProcess(resolved->dos);
    return 0;
}

std::string getcwd()
{
    // getdisk and CurrentLocation each lock the state, so this function must not hold the mutex
    // around them.
    return detail::FormatDosPath(detail::CurrentLocation(char('A' + getdisk())));
}

char* getcwd(char* buffer, int size)
{
    const std::string path = getcwd();
    // The closing NUL needs room as well: a path of 10 characters takes a size of at least 11.
    if (buffer == nullptr || size <= 0 || path.size() >= std::size_t(size)) {
        errno = ERANGE;
        return nullptr;
    }
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return buffer;
}

int getdisk()
{
    DriveState& state = State();
    std::lock_guard lock(state.mutex);
    return state.current - 'A';
}

// Drives count from 0 here, so 2 is 'C'. The result is 26 whether or not the change worked;
// getdisk tells which drive is current.
int setdisk(int drive)
{
    if (drive >= 0 && drive < kDriveLetters)
        ChangeDrive(char('A' + drive));
    return kDriveLetters;
}

int _getdrive() { return getdisk() + 1; }

// Counts from 1, so 3 is 'C', and unlike setdisk it reports a drive that does not exist.
int _chdrive(int drive)
{
    if (drive < 1 || drive > kDriveLetters)
        return detail::Fail(ENODEV);
    return ChangeDrive(char('A' + drive - 1));
}

}  // namespace rtl
