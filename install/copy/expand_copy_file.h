// Copying a file from the installation media, expanding it when it is compressed, with the
// user told of every failure in a box owned by no window.
#pragma once

#include <string>

// Removes one trailing backslash from the path; an empty path stays as it is.
void StripTrailingBackslash(std::string& path);

// True when the file can be opened for reading.
bool FileExists(const std::string& path);

// Shows the box of a copy that failed: "Could not copy <source>", caption "File Error".
void ShowCopyFailure(const std::string& source);

// Copies the source to the destination, expanded when it is compressed: nonzero on success.
// With keep nonzero and the destination present, nothing is copied and keep is the answer.
// The destination is written whole or not at all: a failed copy leaves it as it was.
int ExpandCopyFile(const std::string& source, const std::string& destination, int keep);
