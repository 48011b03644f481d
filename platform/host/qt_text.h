// Private: the system's texts, spelled in the code page (platform/rtl/code_page.h), to and from
// Qt's. Every window, control, menu, box and drawn text goes through these.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform::host {

QString QtText(std::string_view text);
// A null text is empty.
QString QtText(const char* text);

// A character the code page cannot spell becomes '?'.
std::string CodePageText(const QString& text);

}  // namespace platform::host
