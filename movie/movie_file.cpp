#include "movie/movie_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "movie/decimal_text.h"
#include "platform/kernel/profile.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/dos_path.h"
#include "platform/rtl/file.h"
#include "platform/rtl/fresh_file.h"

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

namespace {

namespace fs = std::filesystem;

// The rest of an open file, which is closed; false when it cannot be read.
bool ReadAndClose(std::FILE* file, std::string& bytes)
{
    bytes.clear();
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, n);
    const bool read = !std::ferror(file);
    std::fclose(file);
    return read;
}

// The whole content of a file, empty for a file that does not exist; false when it cannot be
// read (a folder, no permission).
bool ReadWhole(const std::string& path, std::string& bytes)
{
    std::FILE* file = rtl::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        bytes.clear();
        return errno == ENOENT;
    }
    return ReadAndClose(file, bytes);
}

// A copy of a movie file's bytes for the profile writes to work on, made new beside the movie
// under a name that no file had, and removed again: so a save touches no other file, whatever
// names the folder holds.
class Draft {
public:
    Draft(const std::string& moviePath, const std::string& bytes)
    {
        const std::optional<fs::path> movie = rtl::HostPath(moviePath);
        if (!movie || !movie->has_filename())
            return;
        std::FILE* file = rtl::CreateFileBeside(*movie, host_);
        if (file == nullptr)
            return;
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        if (std::fclose(file) == 0 && written)
            path_ = rtl::DosPath(host_);
    }
    ~Draft()
    {
        std::error_code error;
        if (!host_.empty())
            fs::remove(host_, error);
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    // The draft's DOS path; empty when it could not be made.
    const std::string& path() const { return path_; }

    bool Read(std::string& bytes) const
    {
        std::FILE* file = std::fopen(host_.c_str(), "rb");
        return file != nullptr && ReadAndClose(file, bytes);
    }

private:
    fs::path host_;
    std::string path_;
};

bool ReplaceWhole(const std::string& path, const std::string& bytes)
{
    rtl::AtomicFileWriter writer(path);
    std::FILE* stream = writer.stream();
    return stream != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           writer.Commit();
}

bool WriteKeys(const std::string& path, const MovieData& movie)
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

}  // namespace

bool WriteMovieFile(const std::string& path, const MovieData& movie)
{
    // The keys go into a draft, which then replaces the file whole.
    std::string bytes;
    if (!ReadWhole(path, bytes))
        return false;
    const Draft draft(path, bytes);
    return !draft.path().empty() && WriteKeys(draft.path(), movie) && draft.Read(bytes) && ReplaceWhole(path, bytes);
}
