// Drives and directories of the DOS world (see dos_path.h): the current drive and one current
// directory per drive, as DOS keeps them, mirrored into the process's working directory so that
// host calls on relative names agree. Functions answer as the classic run-time does: 0 for
// success, -1 with errno set for failure.
#pragma once

#include <string>

namespace rtl {

// Makes one folder (its parent must exist). The new name is created in the case given.
int mkdir(const char* path);
// Removes an empty folder.
int rmdir(const char* path);
// Changes the current directory of the path's drive (the current drive when it names none),
// without changing the current drive.
int chdir(const char* path);

// The current drive's current directory, "C:\WINDOWS" or "C:\" at a root.
std::string getcwd();
// The same into a caller's buffer of `size` bytes; a buffer too small for the whole path gets
// nothing and the call fails with ERANGE (a cut path would name another folder).
char* getcwd(char* buffer, int size);

// The current drive counted from 1 (A: = 1, C: = 3) and its change; -1 for a drive that does
// not exist.
int _getdrive();
int _chdrive(int drive);

// The current drive counted from 0 (A: = 0, C: = 2) and its change; setdisk answers the number
// of drive letters (26) and leaves the current drive when the asked one does not exist.
int getdisk();
int setdisk(int drive);

}  // namespace rtl
