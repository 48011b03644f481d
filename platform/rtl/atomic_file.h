// Writing a file so that a failure never leaves a torn one: the new bytes go to a temporary file
// in the target's folder, and only a complete, flushed and synced file replaces the target, by
// one rename, with the target's permissions (a new file: 0666 less the creation mask, and a
// program named .exe may be run). Until then, and whenever anything fails, the
// target keeps its old content and the temporary file is removed. A target that is a symbolic
// link is replaced by the new file, never written through: what the link pointed to stays as it was.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace rtl {

class AtomicFileWriter {
public:
    // Prepares a new version of the file a DOS path names (see dos_path.h).
    explicit AtomicFileWriter(std::string_view dosPath);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // The stream to write the new content to; null when no temporary file could be made.
    std::FILE* stream() const { return stream_; }

    // Checks every write, flushes, syncs and closes the stream, then puts the new file in place
    // of the target. False on any failure, and the target stays as it was.
    bool Commit();

private:
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::FILE* stream_ = nullptr;
};

}  // namespace rtl
