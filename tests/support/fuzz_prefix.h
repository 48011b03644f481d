// For fuzz targets that read files through the platform: a platform prefix of their own under
// the system's temporary folder, made at the fuzzer's start and removed when it ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tolvarin::test {

// Makes the prefix (named after the stem), points TOLVARIN_PREFIX at it and answers it; aborts
// when it cannot be made.
inline const std::filesystem::path& MakeFuzzPrefix(const std::string& stem)
{
    static std::string folder = "/tmp/" + stem + "-XXXXXX";
    static const std::filesystem::path prefix = [] {
        if (mkdtemp(folder.data()) == nullptr)
            std::abort();
        setenv("TOLVARIN_PREFIX", folder.c_str(), 1);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return std::filesystem::path(folder);
    }();
    return prefix;
}

}  // namespace tolvarin::test
