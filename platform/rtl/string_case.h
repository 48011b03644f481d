// Case functions of the run-time, on ASCII letters (the DOS world folds no other bytes).
#pragma once

#include <string_view>

namespace rtl {

constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
constexpr char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Changes a string to lower or upper case in place and returns it.
char* strlwr(char* text);
char* strupr(char* text);

// Compares two strings without regard to case: negative, 0 or positive, as strcmp (bytes
// compared as unsigned).
int stricmp(const char* a, const char* b);

// Equality without regard to case.
bool EqualNoCase(std::string_view a, std::string_view b);

}  // namespace rtl
