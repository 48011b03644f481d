// A new file written beside its target under a temporary name and renamed over the target only
// when everything was written, so that a failed write never leaves a torn or empty target.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/lzexpand/byte_streams.h"

namespace lzexpand {

class ReplacingFile final : public ByteSink {
public:
    // Creates the temporary file in the target's directory; null with errno set when it cannot.
    static std::unique_ptr<ReplacingFile> Create(const std::filesystem::path& target);

    // Removes the temporary file unless it was committed.
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool Write(const BYTE* bytes, std::size_t count) override;

    // Syncs and closes the temporary file and renames it over the target, which keeps the old
    // target's permissions; false (and the temporary file removed) when any step fails.
    bool Commit();
    bool Committed() const { return committed_; }

private:
    ReplacingFile(int descriptor, std::filesystem::path temporary, std::filesystem::path target);
    void Discard();

    int descriptor_;
    std::filesystem::path temporary_;
    std::filesystem::path target_;
    bool committed_ = false;
};

}  // namespace lzexpand
