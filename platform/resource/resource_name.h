// The name of a resource: a number (MAKEINTRESOURCE, or a text "#123") or a text name such as
// "MM". Text names compare without regard to case, as the platform's resource names do.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/wintypes.h"

// A number passed where a resource name is expected: a pointer value below 65536.
inline const char* MAKEINTRESOURCE(WORD number)
{
    return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(number));
}

inline bool IS_INTRESOURCE(const char* name)
{
    return reinterpret_cast<std::uintptr_t>(name) <= 0xFFFF;
}

namespace platform::resource {

class ResourceName {
public:
    ResourceName(int number);
    // A pointer value below 65536 is a number (MAKEINTRESOURCE); "#123" is the number 123.
    ResourceName(const char* name);
    ResourceName(std::string_view name);

    bool IsNumber() const { return is_number_; }
    WORD Number() const { return number_; }
    // The text name in upper case; empty for a number.
    const std::string& Text() const { return text_; }
    // "#123" or the name, for messages.
    std::string Describe() const;

    friend bool operator==(const ResourceName&, const ResourceName&) = default;

private:
    bool is_number_ = false;
    WORD number_ = 0;
    std::string text_;
};

}  // namespace platform::resource
