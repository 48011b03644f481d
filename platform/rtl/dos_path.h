// The DOS world of the layer: drive C: is the prefix's "drive_c" folder and drive Z: the host's
// root. DOS paths use backslashes (a slash is accepted too) and an optional drive letter; a path
// without a drive or without a leading backslash is taken from the current drive and its current
// directory. Existing names resolve regardless of case, as on a FAT disk, so Z:\HOME\ANN\TREE.BMP
// opens /home/ann/Tree.bmp; a name that does not exist keeps the case it is given, so a new file
// or folder is created as spelled. Only ASCII letters fold; other bytes compare exactly. DOS paths
// are spelled in the code page (code_page.h) and host paths in UTF-8; a host name that the code
// page cannot spell shows a '?' for each such character and cannot be opened by that name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rtl {

inline constexpr char kPrefixDrive = 'C';
inline constexpr char kHostRootDrive = 'Z';

// True for the letters of the drives that exist (C and Z, either case).
bool DriveExists(int letter);

// The absolute DOS form of a path: drive letter in upper case, backslashes, "." and ".." folded
// (".." at a root stays at the root), names spelled as given, no trailing backslash except at a
// root ("C:\"). Empty when the path is empty, names a drive that does not exist, or holds a NUL.
std::optional<std::string> FullDosPath(std::string_view dosPath);

// The host path that a DOS path names, with every existing component in the spelling found on
// disk (an exact match first, else the first case-insensitive match in byte order). Empty for
// the paths FullDosPath refuses.
std::optional<std::filesystem::path> HostPath(std::string_view dosPath);

// The DOS path of a host path, in the file system's case: C:\... inside drive_c, Z:\... for any
// other place. A relative host path is taken from the process's working directory.
std::string DosPath(const std::filesystem::path& hostPath);

}  // namespace rtl
