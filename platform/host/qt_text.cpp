/*
 * Converts text between the code page and Qt's UTF-16, one character at a time.
 */
#include "platform/host/qt_text.h"

#include <QList>

#include "platform/rtl/code_page.h"

namespace platform::host {

QString QtText(std::string_view text)
{
    // Each code page byte becomes exactly one UTF-16 unit, so the length is known beforehand.
    QString qt(qsizetype(text.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < text.size(); ++i)
        qt[qsizetype(i)] = QChar(char16_t(rtl::UnicodeOfCodePage(text[i])));
    return qt;
}

QString QtText(const char* text) { return text != nullptr ? QtText(std::string_view(text)) : QString(); }

std::string CodePageText(const QString& text)
{
    std::string spelled;
    spelled.reserve(std::size_t(text.size()));
    // UCS-4 joins surrogate pairs, so a character outside the basic plane is looked up once, not
    // as two halves.
    for (const char32_t character : text.toUcs4())
        spelled += rtl::CodePageOfUnicode(character);
    return spelled;
}

}  // namespace platform::host
