// Where the expander meets the layer's DOS paths: opening a source and starting a destination,
// with the DOS error code of a failure.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/base/wintypes.h"
#include "platform/rtl/atomic_file.h"

namespace lzexpand {

// Opens an existing file for reading; null, with the DOS error code set, when it cannot.
std::FILE* OpenSource(const std::string& dos_path, WORD& dos_error);

// Starts writing a new version of a file, which replaces a symbolic link in its place rather
// than writing through it; null, with the DOS error code set, when it cannot.
std::unique_ptr<rtl::AtomicFileWriter> CreateDestination(const std::string& dos_path, WORD& dos_error);

}  // namespace lzexpand
