// Where the expander meets the layer's file names: the one place that turns the name given to
// LZOpenFile into a host file.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/base/wintypes.h"
#include "platform/lzexpand/replacing_file.h"

namespace lzexpand {

// Opens an existing file for reading; null, with the DOS error code set, when it cannot.
std::FILE* OpenSource(const std::string& name, WORD& dos_error);

// Starts writing a new file of that name; null, with the DOS error code set, when it cannot.
std::unique_ptr<ReplacingFile> CreateDestination(const std::string& name, WORD& dos_error);

}  // namespace lzexpand
