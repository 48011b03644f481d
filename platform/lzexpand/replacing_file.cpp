/*
 * Builds the new file under a random hidden name in the target's folder, then renames it into
 * place. Create makes the file, Write appends to it, and Commit or Discard ends it. A descriptor
 * of -1 marks the file as closed, after which Write and Commit refuse.
 */
#include "platform/lzexpand/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

namespace lzexpand {

namespace {

constexpr int kNameAttempts = 64;

// For report.txt this gives a name like .report.txt.k3x9a0bq. Staying in the target's folder keeps
// the later rename within one directory. The -1 leaves out the terminating null, so 36 characters
// are drawn from.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target, std::mt19937& random)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = "." + target.filename().string() + ".";
    for (int i = 0; i < 8; ++i)
        name += kLetters[random() % (sizeof kLetters - 1)];
    return target.parent_path() / name;
}

}  // namespace

std::unique_ptr<ReplacingFile> ReplacingFile::Create(const std::filesystem::path& target)
{
    std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::filesystem::path temporary = TemporaryNameBeside(target, random);
        // Mode 0666 lets the process's umask decide, as for any new file.
        const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            return std::unique_ptr<ReplacingFile>(new ReplacingFile(descriptor, std::move(temporary), target));
        // Only a name already taken is worth another try; O_EXCL makes open fail then instead of
        // reusing that file.
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

ReplacingFile::ReplacingFile(int descriptor, std::filesystem::path temporary, std::filesystem::path target)
    : descriptor_(descriptor), temporary_(std::move(temporary)), target_(std::move(target))
{
}

ReplacingFile::~ReplacingFile()
{
    if (!committed_)
        Discard();
}

bool ReplacingFile::Write(const BYTE* bytes, std::size_t count)
{
    if (descriptor_ < 0)
        return false;
    while (count > 0) {
        const ssize_t written = write(descriptor_, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        // write may take fewer bytes than asked, so the loop goes on with the rest; 0 counts as
        // failure, or the loop could spin forever.
        if (written <= 0)
            return false;
        bytes += written;
        count -= std::size_t(written);
    }
    return true;
}

bool ReplacingFile::Commit()
{
    if (descriptor_ < 0 || committed_)
        return false;
    struct stat old_target;
    // Must come before the close, as it works on the descriptor. The mask keeps the permission
    // bits and drops the file type; without an old target the mode from creation stays.
    if (stat(target_.c_str(), &old_target) == 0 && fchmod(descriptor_, old_target.st_mode & 07777) != 0) {
        Discard();
        return false;
    }
    const bool synced = fsync(descriptor_) == 0;
    const bool closed = close(descriptor_) == 0;
    // Set even when close fails, so that Discard does not close the same number again.
    descriptor_ = -1;
    if (!synced || !closed || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Discard();
        return false;
    }
    committed_ = true;
    return true;
}

void ReplacingFile::Discard()
{
    if (descriptor_ >= 0)
        close(descriptor_);
    descriptor_ = -1;
    unlink(temporary_.c_str());
}

}  // namespace lzexpand
