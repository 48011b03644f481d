// Static registration of a module's resource tables. A module's resource source defines one
// object per table at namespace scope; loading the module (the program, or a library) registers
// them:
//
//     const platform::resource::MenuRegistration main_menu{"TOLVARIN", {"MM", 1}, {{ ... }}};
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/resource/module_resources.h"

namespace platform::resource {

struct MenuRegistration {
    MenuRegistration(std::string_view module, std::initializer_list<ResourceName> names, const MenuTemplate& menu)
    {
        RegisterMenu(module, names, menu);
    }
};

struct DialogRegistration {
    DialogRegistration(std::string_view module, std::initializer_list<ResourceName> names,
                       const DialogTemplate& dialog)
    {
        RegisterDialog(module, names, dialog);
    }
};

struct StringRegistration {
    StringRegistration(std::string_view module, const StringTable& table) { RegisterStrings(module, table); }
};

// Used by the embedding step's generated sources.
struct ImageRegistration {
    ImageRegistration(std::string_view module, ImageKind kind, std::initializer_list<ResourceName> names,
                      const unsigned char* bytes, std::size_t size)
    {
        RegisterImage(module, kind, names, std::as_bytes(std::span(bytes, size)));
    }
};

}  // namespace platform::resource
