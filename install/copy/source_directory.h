// The directory the installation programs read the media from: the current directory, without
// a trailing backslash (so the root of a drive, A:\, becomes A:).
#pragma once

#include <string>

std::string SourceDirectory();
