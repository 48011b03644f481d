/*
 * Reduces each way of naming a resource to either a number or upper-case text, so that the
 * defaulted comparison matches "mm" with "MM" and "#12" with MAKEINTRESOURCE(12).
 */
#include "platform/resource/resource_name.h"

#include <cctype>

namespace platform::resource {

ResourceName::ResourceName(int number) : is_number_(true), number_(static_cast<WORD>(number)) {}

ResourceName::ResourceName(const char* name)
{
    // A null pointer falls in this range too and becomes the number 0.
    if (IS_INTRESOURCE(name)) {
        is_number_ = true;
        number_ = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
        return;
    }
    *this = ResourceName(std::string_view(name));
}

ResourceName::ResourceName(std::string_view name)
{
    // At most five digits can follow the '#', so value cannot overflow. "#65535" becomes a number,
    // while "#65536" and "#12a" stay text.
    if (name.size() > 1 && name.size() <= 6 && name[0] == '#') {
        unsigned value = 0;
        bool digits = true;
        for (const char c : name.substr(1)) {
            digits = digits && std::isdigit(static_cast<unsigned char>(c));
            value = value * 10 + static_cast<unsigned>(c - '0');
        }
        if (digits && value <= 0xFFFF) {
            is_number_ = true;
            number_ = static_cast<WORD>(value);
            return;
        }
    }
    text_.reserve(name.size());
    for (const char c : name)
        text_.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
}

std::string ResourceName::Describe() const
{
    return is_number_ ? "#" + std::to_string(number_) : text_;
}

}  // namespace platform::resource
