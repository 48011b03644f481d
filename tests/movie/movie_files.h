// Movies for the player's tests: frame pictures of one colour each, all with the same colour
// table (so the movie palette, frame 1's, shows every frame truly), and the movie file that
// names them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tolvarin::test {

struct MovieSpec {
    std::vector<std::uint32_t> colours;  // one frame per colour, 0x00RRGGBB
    int width = 64;
    int height = 48;
    int loop = 0;
    int frame_time = 0;  // milliseconds
};

// Writes the frames (frame1.bmp ...) and the movie file `name` into the directory; answers the
// movie file's host path.
std::filesystem::path WriteMovie(const std::filesystem::path& directory, const std::string& name,
                                 const MovieSpec& movie);

}  // namespace tolvarin::test
