/*
 * Writes a test movie as one solid bitmap per colour and a text file listing them by DOS path,
 * with the frame count and the bitmaps both taken from the colour list so that they agree.
 */
#include "tests/movie/movie_files.h"

#include <fstream>

#include "platform/rtl/dos_path.h"
#include "tests/graphics/base/bmp_bytes.h"

namespace tolvarin::test {

namespace {

// An 8-bit picture filled with one entry of the colour table.
void WriteSolidBmp(const std::filesystem::path& path, const std::vector<std::uint32_t>& colours, std::uint8_t index,
                   int width, int height)
{
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.colours = colours;
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives (5 + 3) / 4 * 4 = 8
    // bytes a row. The padding gets the index too.
    layout.data.assign(static_cast<std::size_t>((width + 3) / 4 * 4 * height), index);
    const std::vector<std::uint8_t> bytes = BmpBytes(layout);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::filesystem::path WriteMovie(const std::filesystem::path& directory, const std::string& name,
                                 const MovieSpec& movie)
{
    std::ofstream file(directory / name);
    file << "[FRAMES]\nCount=" << movie.colours.size() << "\nLoop=" << movie.loop << "\nRandom=0\nFTime="
         << movie.frame_time << "\n[FILES]\n";
    for (std::size_t i = 0; i < movie.colours.size(); ++i) {
        const std::filesystem::path frame = directory / ("frame" + std::to_string(i + 1) + ".bmp");
        // The loop counter is also the colour table index, so frame3.bmp is filled with entry 2.
        // The index is one byte, so it can tell at most 256 colours apart.
        WriteSolidBmp(frame, movie.colours, static_cast<std::uint8_t>(i), movie.width, movie.height);
        file << "file" << i + 1 << "=" << rtl::DosPath(frame) << "\n";
    }
    return directory / name;
}

}  // namespace tolvarin::test
