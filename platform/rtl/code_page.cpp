#include "platform/rtl/code_page.h"

#include <array>
#include <optional>

namespace rtl {

namespace {

// The bytes 0x80 to 0x9F; the rest of the code page is Latin-1, that is its own code point.
constexpr std::array<char16_t, 32> kRow80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> kToUnicode = [] {
    std::array<char16_t, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte)
        table[byte] = byte >= 0x80 && byte < 0xA0 ? kRow80[byte - 0x80] : char16_t(byte);
    return table;
}();

constexpr char kUnspelled = '?';

// Appends a character of the code page (each lies below U+10000) in UTF-8.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the character at `at` and moves past it; a byte that does not begin a well-formed
// sequence (overlong, a surrogate, beyond U+10FFFF, cut short) gives nothing and is passed alone.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto malformed = [&at] {
        ++at;
        return std::nullopt;
    };
    if (length == 0 || at + length > text.size())
        return malformed();
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte))
            return malformed();
        c = c << 6 | (byte & 0x3F);
    }
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return malformed();
    at += length;
    return c;
}

}  // namespace

char32_t UnicodeOfCodePage(char byte) { return kToUnicode[static_cast<unsigned char>(byte)]; }

char CodePageOfUnicode(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return char(character);
    for (std::size_t i = 0; i < kRow80.size(); ++i)
        if (kRow80[i] == character)
            return char(0x80 + i);
    return kUnspelled;
}

std::string Utf8FromCodePage(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char byte : text)
        AppendUtf8(out, UnicodeOfCodePage(byte));
    return out;
}

std::string CodePageFromUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> c = NextCharacter(text, at);
        out += c ? CodePageOfUnicode(*c) : kUnspelled;
    }
    return out;
}

bool CodePageSpells(std::string_view utf8Text) { return Utf8FromCodePage(CodePageFromUtf8(utf8Text)) == utf8Text; }

}  // namespace rtl
