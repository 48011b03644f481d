#include "platform/kernel/profile_scanner.h"

#include <string_view>

namespace kernel::detail {

namespace {

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

void Classify(std::string_view text, ProfileLine& line)
{
    line.kind = ProfileLine::Kind::Other;
    line.name.clear();
    line.value.clear();
    const std::string_view trimmed = Trim(text);
    line.blank = trimmed.empty();
    if (trimmed.starts_with('[')) {
        const std::size_t close = trimmed.find(']');
        if (close == std::string_view::npos)
            return;
        line.kind = ProfileLine::Kind::Section;
        line.name = Trim(trimmed.substr(1, close - 1));
        return;
    }
    if (trimmed.starts_with(';'))
        return;
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return;
    line.kind = ProfileLine::Kind::Entry;
    line.name = Trim(trimmed.substr(0, equals));
    line.value = Trim(trimmed.substr(equals + 1));
}

}  // namespace

bool ProfileScanner::Next(ProfileLine& line)
{
    std::string text;
    bool tooLong = false;
    line.begin = offset_;
    int c = std::getc(file_);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = std::getc(file_)) {
        ++offset_;
        if (text.size() < kMaxLine)
            text.push_back(char(c));
        else
            tooLong = true;
    }
    line.contentEnd = offset_;
    endedWithoutBreak_ = c == EOF;
    if (c == '\n') {
        ++offset_;
        const bool crlf = !text.empty() && text.back() == '\r' && !tooLong;
        if (crlf) {
            text.pop_back();
            --line.contentEnd;
        }
        if (!breakKnown_) {
            lineBreak_ = crlf ? "\r\n" : "\n";
            breakKnown_ = true;
        }
    }
    line.end = offset_;
    Classify(tooLong ? std::string_view("-") : std::string_view(text), line);
    return true;
}

}  // namespace kernel::detail
