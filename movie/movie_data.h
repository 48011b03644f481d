// MovieData: one movie of the player, a list of at most 32 picture files with a frame time and
// the loop and random-order switches. The movie window holds one; the movie editor works on a
// copy of it. Paths and the title are whole strings, never cut to a buffer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kMaxFrames = 32;

struct MovieData {
    std::string Title;                          // the movie file's name without its directory
    std::array<std::string, kMaxFrames> Files;  // entry k: the full path of frame k + 1
    std::int16_t Count = 0;                     // number of frames, 0 to 32
    std::int16_t Loop = 0;                      // nonzero: start again after the last frame
    std::int16_t Random = 0;                    // nonzero: every shown frame chosen at random
    std::int32_t FrameTime = 0;                 // least time a frame stays on screen, in ms
};
