// The one code page of the DOS world, Windows-1252 (the Western ANSI code page): every 8-bit
// string of the system is spelled in it. The host's names are UTF-8, so the file functions
// convert names at their edge, as the windows convert texts at theirs (platform/host/qt_text.h).
// A character the code page cannot spell, and a byte that is not UTF-8, become '?'.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// The character a byte stands for. The five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the control characters of the same numbers, so every byte comes
// back from Unicode unchanged.
char32_t UnicodeOfCodePage(char byte);

// The byte that spells a character, or '?' when no byte does.
char CodePageOfUnicode(char32_t character);

// A text of the code page in UTF-8, and back.
std::string Utf8FromCodePage(std::string_view text);
std::string CodePageFromUtf8(std::string_view text);

// True when the code page spells a UTF-8 text exactly, so that its spelling names it again.
bool CodePageSpells(std::string_view utf8Text);

}  // namespace rtl
