// Runs a Debian image converter as a peer oracle and reads the picture it writes as a binary
// PPM (P6, maximum value 255): width, height and red, green, blue per pixel, top row first.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolvarin::test {

struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;  // 3 bytes per pixel, top row first
};

// Runs "<command> > <ppm file>" through the shell and parses the result.
inline RgbPicture RunPpmPeer(const std::string& command, const std::filesystem::path& ppm)
{
    const std::string line = command + " > '" + ppm.string() + "' 2>/dev/null";
    if (std::system(line.c_str()) != 0)
        throw std::runtime_error("peer failed: " + command);
    std::ifstream in(ppm, std::ios::binary);
    std::string magic;
    int maximum = 0;
    RgbPicture picture;
    in >> magic >> picture.width >> picture.height >> maximum;
    in.get();
    if (magic != "P6" || maximum != 255)
        throw std::runtime_error("peer wrote no 8-bit PPM: " + command);
    picture.rgb.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (picture.rgb.size() != std::size_t(picture.width) * picture.height * 3)
        throw std::runtime_error("peer wrote a short PPM: " + command);
    return picture;
}

}  // namespace tolvarin::test
