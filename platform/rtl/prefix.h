// The platform prefix: the host folder that holds drive C: and with it the Windows directory and
// the settings files. It is $TOLVARIN_PREFIX, else ${XDG_DATA_HOME:-$HOME/.local/share}/tolvarin,
// created readable only by its user on first use.
#pragma once

#include <filesystem>

namespace rtl {

// The prefix folder, created (mode 0700) when missing. The environment is read at each call, so
// a process that points TOLVARIN_PREFIX elsewhere sees the new place at once.
std::filesystem::path PrefixDirectory();

// The host folder behind drive C:, "drive_c" in the prefix, created when missing.
std::filesystem::path DriveCDirectory();

}  // namespace rtl
