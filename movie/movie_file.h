// The movie file (".vmv"), a profile file:
//   [FRAMES] Count, Loop, Random (integers, default 0) and FTime (the frame time in ms, "0")
//   [FILES]  file1 to fileN with N = Count: the frame pictures' paths
// Writing sets only these keys, so other keys and sections of the file stay, among them FILES
// entries above the new Count from earlier saves. The movie's title is not stored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "movie/movie_data.h"

// What a movie file holds. Files has one entry per key file1 to fileN (empty for a missing
// key); N is Count, held to at most 32, and 0 for a Count below 1.
struct MovieFileContents {
    std::int16_t Loop = 0;
    std::int16_t Random = 0;
    std::int32_t FrameTime = 0;  // never negative: a negative time counts as 0
    std::vector<std::string> Files;
};

MovieFileContents ReadMovieFile(const std::string& path);
// What a movie file written from `movie` holds.
MovieFileContents ContentsOf(const MovieData& movie);
// Writes Count, Loop, Random, FTime and file1 to fileN in this order: true when every key was
// written. The file is replaced whole or not at all, so a failed write leaves it as it was, and
// no other file is touched.
bool WriteMovieFile(const std::string& path, const MovieData& movie);
