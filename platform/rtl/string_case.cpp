/*
 * Folds and compares strings byte by byte through the ASCII helpers.
 */
#include "platform/rtl/string_case.h"

#include <algorithm>

namespace rtl {

char* strlwr(char* text)
{
    for (char* c = text; c != nullptr && *c != '\0'; ++c)
        *c = ToLowerAscii(*c);
    return text;
}

char* strupr(char* text)
{
    for (char* c = text; c != nullptr && *c != '\0'; ++c)
        *c = ToUpperAscii(*c);
    return text;
}

int stricmp(const char* a, const char* b)
{
    // If b ends first, its NUL differs from a's character and stops the loop.
    while (*a != '\0' && ToLowerAscii(*a) == ToLowerAscii(*b)) {
        ++a;
        ++b;
    }
    return int(static_cast<unsigned char>(ToLowerAscii(*a))) - int(static_cast<unsigned char>(ToLowerAscii(*b)));
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal is given no end for b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return ToLowerAscii(x) == ToLowerAscii(y);
           });
}

}  // namespace rtl
