/*
 * Finds the text through FindString and copies it cut to size - 1 characters, so a buffer of 5
 * receives "Canc" from "Cancel" and 4 is returned.
 */
#include "platform/resource/load_string.h"

#include <algorithm>
#include <cstring>

#include "platform/resource/module_resources.h"

int LoadString(HINSTANCE instance, UINT id, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    const std::string* text = platform::resource::FindString(instance, id);
    const std::size_t count = text != nullptr ? std::min<std::size_t>(text->size(), std::size_t(size - 1)) : 0;
    if (count > 0)
        std::memcpy(buffer, text->data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}
