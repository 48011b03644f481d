// The resources of each module (a program or a library such as BWCC), found by name or number
// through the module's instance handle.
//
// A module is known by its name ("TOLVARIN", "BWCC"); ModuleInstance gives its HINSTANCE and
// creates it on first use, so a module's tables may register before or after anyone asks for
// its handle. The running program's module is named after its executable file (tolvarin.exe is
// "TOLVARIN"); ProgramInstance gives it. Registrations normally come from static objects in a
// module's resource sources (see registrar.h), made when the module is loaded.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/wintypes.h"
#include "platform/resource/resource_name.h"
#include "platform/resource/templates.h"

namespace platform::resource {

// The instance of the named module (case-insensitive); made on first use, never null.
HINSTANCE ModuleInstance(std::string_view module_name);
// The instance of the running program's own module.
HINSTANCE ProgramInstance();
// The module's name in upper case, or empty for an unknown instance.
std::string ModuleName(HINSTANCE instance);

// Registration: a resource may carry several names (a text name and a number). A later
// registration of the same kind and name in the same module replaces the earlier one.
void RegisterMenu(std::string_view module, std::initializer_list<ResourceName> names, const MenuTemplate& menu);
void RegisterDialog(std::string_view module, std::initializer_list<ResourceName> names, const DialogTemplate& dialog);
void RegisterStrings(std::string_view module, const StringTable& table);
// The bytes must outlive the module (embedded image data is static).
void RegisterImage(std::string_view module, ImageKind kind, std::initializer_list<ResourceName> names,
                   std::span<const std::byte> file_bytes);

// Look-ups in the given module only; null or empty when the module has no such resource.
const MenuTemplate* FindMenu(HINSTANCE instance, const ResourceName& name);
const DialogTemplate* FindDialog(HINSTANCE instance, const ResourceName& name);
const std::string* FindString(HINSTANCE instance, WORD id);
std::span<const std::byte> FindImage(HINSTANCE instance, ImageKind kind, const ResourceName& name);

}  // namespace platform::resource
