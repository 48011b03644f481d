/*
 * Screens a path on the host file system before a picture library touches it, then runs the one
 * front end that fits the picture's type. The type from FrameFileType is meant to be handed to
 * ReadFramePicture, whose results pass to the caller as plain handles.
 */
#include "movie/frame_picture.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/graphic_file_type.h"
#include "graphics/bmp/bmp_front_end.h"
#include "graphics/gif/gif_front_end.h"
#include "graphics/pcx/pcx_front_end.h"
#include "platform/rtl/dos_path.h"
#include "platform/rtl/file.h"

namespace {

// The front end's read, then its palette from TGIntf::Palette; the reader object goes without
// any further call into the library, so bitmap and palette stay alive.
template <typename Reader>
FramePicture ReadWith(HBITMAP (Reader::*read)(const char*), const std::string& path, HWND status, HWND owner)
{
    Reader reader(status, owner);
    const HBITMAP bitmap = (reader.*read)(path.c_str());
    // Palette is picked up only after the read has run, since the read is what sets it.
    return {bitmap, reader.Palette};
}

bool IsRegularFile(const std::string& path)
{
    const auto host = rtl::HostPath(path);
    std::error_code error;
    // With the error_code overload a missing or unreachable path gives false instead of throwing;
    // a path with no host form is false as well.
    return host && std::filesystem::is_regular_file(*host, error);
}

}  // namespace

bool CanReadFile(const std::string& path)
{
    if (!IsRegularFile(path))
        return false;
    std::FILE* file = rtl::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

std::int16_t FrameFileType(const std::string& path)
{
    return IsRegularFile(path) ? GetGraphicFileType(path.c_str()) : 0;
}

FramePicture ReadFramePicture(std::int16_t type, const std::string& path, HWND status, HWND owner)
{
    switch (type) {
    case 1:
        return ReadWith(&TBmpIntf::ReadBmpFile, path, status, owner);
    case 2:
        return ReadWith(&TPcxIntf::ReadPcxFile, path, status, owner);
    case 3:
        return ReadWith(&TGifIntf::ReadGifFile, path, status, owner);
    // An unknown type gives the same null bitmap as a failed read, so callers need only one test.
    default:
        return {HBITMAP(), HPALETTE()};
    }
}
