// Fuzz target: any bytes as a movie file. The read never fails, holds at most 32 entries and no
// negative frame time, and every entry's picture type can be asked without blocking.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "movie/frame_picture.h"
#include "movie/movie_file.h"

namespace {
char prefix[] = "/tmp/tolvarin-movie-fuzz-XXXXXX";
}  // namespace

// The movie file lives in a prefix of its own, removed when the fuzzer ends.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (mkdtemp(prefix) == nullptr)
        std::abort();
    setenv("TOLVARIN_PREFIX", prefix, 1);
    std::filesystem::create_directories(std::filesystem::path(prefix) / "drive_c");
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(prefix, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream out(std::filesystem::path(prefix) / "drive_c" / "FUZZ.VMV", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    const MovieFileContents contents = ReadMovieFile("C:\\FUZZ.VMV");
    if (contents.Files.size() > kMaxFrames || contents.FrameTime < 0)
        std::abort();
    for (const std::string& path : contents.Files)
        (void)FrameFileType(path);
    return 0;
}
