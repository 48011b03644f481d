// Profile (initialisation) files: "[section]" lines and "key=value" lines. Section and key names
// match without regard to case and values lose the blanks around them; lines that are neither
// (comments, blank lines, text without "]" or "=") are kept but ignored, and so is any line
// longer than 64 KiB. A file named without a folder lives in the Windows directory; any other name
// is a DOS path. Lookups take the first section of a name and the first key in it.
//
// A write changes the file in place: an existing key keeps its line and place, a new key goes
// after the last line of its section, a new section is appended at the end, and everything else
// stays byte for byte. The file is replaced atomically (see rtl/atomic_file.h), so a failed write
// leaves the old file whole. A null value deletes the key, a null key the whole section.
// Listing sections or keys (a null section or key on reading) is not offered.
#pragma once

#include <string>

#include "platform/base/wintypes.h"

// Copies the value, or the default when the key is missing, into the buffer, cut to size - 1
// characters; answers the number of characters copied.
int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int size,
                            const char* fileName);

// The value as a decimal integer with an optional sign, text after the digits ignored, cut to its
// low 16 bits ("70000" gives 4464, "-50" gives 65486, that is -50 as a signed 16-bit number);
// a value that does not start with a number gives 0; a missing key or an empty value the default.
UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName);

// Writes (or deletes) one key. TRUE when the file was written.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName);

// The same on WIN.INI, the Windows initialisation file.
int GetProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int size);
UINT GetProfileInt(const char* section, const char* key, int defaultValue);
BOOL WriteProfileString(const char* section, const char* key, const char* value);

namespace kernel {

// The whole value (or the default), never cut: for values that are paths.
std::string GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                    const char* fileName);

}  // namespace kernel
