#include "movie/movie_file.h"

#include <algorithm>

#include "movie/decimal_text.h"
#include "platform/kernel/profile.h"

namespace {

constexpr char kFrames[] = "FRAMES";
constexpr char kFiles[] = "FILES";

std::string FileKey(int number)
{
    return "file" + std::to_string(number);
}

std::int16_t ProfileInt(const char* key, const std::string& path)
{
    return static_cast<std::int16_t>(GetPrivateProfileInt(kFrames, key, 0, path.c_str()));
}

}  // namespace

MovieFileContents ReadMovieFile(const std::string& path)
{
    MovieFileContents contents;
    contents.FrameTime = std::max(0, DecimalValue(kernel::GetPrivateProfileString(kFrames, "FTime", "0", path.c_str())));
    const int count = std::min<int>(ProfileInt("Count", path), kMaxFrames);
    contents.Loop = ProfileInt("Loop", path);
    contents.Random = ProfileInt("Random", path);
    for (int number = 1; number <= count; ++number)
        contents.Files.push_back(kernel::GetPrivateProfileString(kFiles, FileKey(number).c_str(), "", path.c_str()));
    return contents;
}

MovieFileContents ContentsOf(const MovieData& movie)
{
    MovieFileContents contents;
    contents.Loop = movie.Loop;
    contents.Random = movie.Random;
    contents.FrameTime = std::max(0, movie.FrameTime);
    const int count = std::clamp<int>(movie.Count, 0, kMaxFrames);
    contents.Files.assign(movie.Files.begin(), movie.Files.begin() + count);
    return contents;
}

bool WriteMovieFile(const std::string& path, const MovieData& movie)
{
    const auto write = [&path](const char* section, const std::string& key, const std::string& value) {
        return WritePrivateProfileString(section, key.c_str(), value.c_str(), path.c_str()) != FALSE;
    };
    bool written = write(kFrames, "Count", std::to_string(movie.Count)) &&
                   write(kFrames, "Loop", std::to_string(movie.Loop)) &&
                   write(kFrames, "Random", std::to_string(movie.Random)) &&
                   write(kFrames, "FTime", std::to_string(movie.FrameTime));
    for (int k = 0; written && k < movie.Count && k < kMaxFrames; ++k)
        written = write(kFiles, FileKey(k + 1), movie.Files[k]);
    return written;
}
