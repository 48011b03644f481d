#include "platform/rtl/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/rtl/dos_path.h"
#include "platform/rtl/fresh_file.h"
#include "platform/rtl/string_case.h"

namespace rtl {

namespace {

// The permissions a new file gets: 0666 less the process's creation mask, and for a program of
// the DOS world (a name ending in ".exe") the right to run it as well, so an installed program
// starts.
mode_t NewFileMode(const std::filesystem::path& target)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const bool program = EqualNoCase(target.extension().string(), ".exe");
    return (program ? 0777 : 0666) & ~mask;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::string_view dosPath)
{
    const std::optional<std::filesystem::path> target = HostPath(dosPath);
    if (!target || !target->has_filename())
        return;
    target_ = *target;
    stream_ = CreateFileBeside(target_, temporary_);
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

bool AtomicFileWriter::Commit()
{
    if (stream_ == nullptr)
        return false;
    // Only a file takes its permissions to the new one: a link that is replaced gives it none.
    struct stat existing{};
    const bool replacing = ::lstat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
    const mode_t mode = replacing ? (existing.st_mode & 07777) : NewFileMode(target_);
    const int fd = ::fileno(stream_);
    if (replacing) {
        // Keeps the owner too where this process may (root editing another user's file).
        [[maybe_unused]] const int ignored = ::fchown(fd, existing.st_uid, existing.st_gid);
    }
    bool written = std::ferror(stream_) == 0 && std::fflush(stream_) == 0 && ::fchmod(fd, mode) == 0 &&
                   ::fsync(fd) == 0;
    written = std::fclose(stream_) == 0 && written;
    stream_ = nullptr;
    if (!written || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void AtomicFileWriter::Discard()
{
    if (stream_ != nullptr) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace rtl
