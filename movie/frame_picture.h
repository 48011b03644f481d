// Frame pictures of a movie, read through the graphics library's front end for their type.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/wintypes.h"
#include "platform/gdi/gdi_types.h"

// True for a regular file that opens for reading. Folders, FIFOs and devices do not count:
// reading them would fail or block the player.
bool CanReadFile(const std::string& path);
// The picture type of a frame entry as GetGraphicFileType gives it (1 BMP, 2 PCX, 3 GIF), or 0
// or less for anything else, a file that is not regular included.
std::int16_t FrameFileType(const std::string& path);

// What one read gave: the bitmap (null when the read failed) and the palette the read made
// (null when none), both the caller's.
struct FramePicture {
    HBITMAP Bitmap;
    HPALETTE Palette;
};

// Reads the picture with the front end of its type (FrameFileType's 1 to 3): `status` receives
// the library's progress messages, `owner` owns its message boxes and gives the device context.
FramePicture ReadFramePicture(std::int16_t type, const std::string& path, HWND status, HWND owner);
