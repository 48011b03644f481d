// Paths the tests need: the source tree, the built installation and fresh temporary folders.
#pragma once

#include <filesystem>
#include <string>

namespace tolvarin::test {

// The repository's root (for fixtures and corpora).
std::filesystem::path SourceDir();
// The runnable installation, build/bin.
std::filesystem::path BinDir();
// A new empty directory under the system's temporary folder; the caller removes it.
std::filesystem::path MakeTempDirectory(const std::string& stem);

// A file's whole content, empty when it cannot be read.
std::string FileContent(const std::filesystem::path& path);

// A temporary directory removed when the object goes out of scope.
class TempDir {
public:
    explicit TempDir(const std::string& stem = "tolvarin-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tolvarin::test
