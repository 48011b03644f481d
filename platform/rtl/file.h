// Files of the DOS world (see dos_path.h), with the classic run-time's answers: 0 for success,
// -1 with errno set for failure.
#pragma once

#include <stdio.h>

#include <cstdio>

namespace rtl {

// Opens a file named by a DOS path with a stdio mode ("rb", "wb+", "w+b" ...). The stream is a
// real host stream, so ferror, feof, fseek and the rest behave as usual. A new file gets the case
// of the name given; an existing one is found regardless of case. Null on failure.
std::FILE* fopen(const char* path, const char* mode);

// Deletes a file (not a folder).
int remove(const char* path);

// Renames a file or folder. As on DOS, an existing target makes it fail (EEXIST), except the
// same file under another case, which takes the new spelling.
int rename(const char* oldPath, const char* newPath);

// The next byte of a stream that one thread reads, or EOF, as getc gives it, without taking the
// stream's lock for every byte.
inline int ReadByte(std::FILE* stream) { return getc_unlocked(stream); }

}  // namespace rtl
