// Copying a file of the installation media to its place, after making sure that the links
// already on the disks lead nowhere else. The script's names are checked as text (file_entry.h);
// a folder of the media or of the destination can still be a symbolic link, and a media entry
// can be a pipe or a device, which would stop INSTALL at its first read.
#pragma once

#include <string>

// Copies the source with ExpandCopyFile (keep 0) when, links followed, it is a plain file inside
// the media directory and the folder the destination goes into is the root or lies below it
// (a link at the destination itself is replaced by the copy, not followed). Otherwise the copy
// routine's box "Could not copy <source>" and false. A source that does not exist is left to the
// copy, which says it cannot open it.
bool CopyFromMedia(const std::string& source, const std::string& media_directory, const std::string& destination,
                   const std::string& root);
