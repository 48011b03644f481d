// LZ expansion: opening a file that may be compressed, copying it to a new file with
// expansion, and closing. A file in the compressed format "SZDD" is expanded; any other file
// is copied unchanged.
//
// File names are DOS paths (platform/rtl/dos_path.h). A file opened with OF_CREATE is written
// through a temporary file in its folder, which an LZCopy that wrote at least one byte puts in
// its place; a copy that fails or writes nothing (an empty file, or a compressed one that
// expands to nothing), or a close without a copy, leaves the destination as it was (absent, or
// with its old content and permissions). A symbolic link at the destination is replaced by the
// new file, never written through.
#pragma once

#include <string>

#include "platform/base/wintypes.h"

using HFILE = std::int16_t;

inline constexpr HFILE HFILE_ERROR = -1;

// Open styles.
inline constexpr UINT OF_READ = 0x0000;
inline constexpr UINT OF_CREATE = 0x1000;

// Negative results of the LZ functions.
inline constexpr LONG LZERROR_BADINHANDLE = -1;
inline constexpr LONG LZERROR_BADOUTHANDLE = -2;
inline constexpr LONG LZERROR_READ = -3;  // also a compressed file cut short
inline constexpr LONG LZERROR_WRITE = -4;
inline constexpr LONG LZERROR_GLOBALLOC = -5;
inline constexpr LONG LZERROR_GLOBLOCK = -6;
inline constexpr LONG LZERROR_BADVALUE = -7;
inline constexpr LONG LZERROR_UNKNOWNALG = -8;

// What LZOpenFile reports about the file it opened.
struct OFSTRUCT {
    WORD nErrCode = 0;       // DOS error of a failed open: 2 file not found, 3 path not found, 5 access denied
    std::string szPathName;  // the path opened, whole
};

// Opens a file for reading (OF_READ) or creates it for writing (OF_CREATE); a handle, or
// HFILE_ERROR with the reason in the OFSTRUCT (which may be null). Other styles give
// LZERROR_BADVALUE.
HFILE LZOpenFile(const char* file_name, OFSTRUCT* reopen_buffer, UINT style);

// Copies the whole source (opened with OF_READ) into the destination (opened with OF_CREATE),
// expanding it when it is compressed: the number of bytes written, or a negative LZERROR_ value.
// The destination changes only when the result is above 0.
LONG LZCopy(HFILE source, HFILE destination);

// Closes a handle of LZOpenFile.
void LZClose(HFILE file);
