/*
 * Keeps one process-wide registry of modules, each with its own menus, dialogs, strings and
 * images. The Register functions find or create a module by name, while the Find functions start
 * from an instance handle and search that module alone. A handle is the module's index in the
 * registry plus a fixed base, so modules are only appended, never removed or reordered. The
 * registry's lock covers every access, and ModuleOf relies on its caller holding it.
 */
#include "platform/resource/module_resources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::resource {

namespace {

// Instance handles start above the small values that the platform reserves for errors.
constexpr WORD first_instance = 0x100;

template <typename Resource>
struct NamedResources {
    struct Entry {
        std::vector<ResourceName> names;
        // Held by pointer so that the address Find hands out stays the same when the vector of
        // entries grows or closes a gap.
        std::unique_ptr<Resource> resource;
    };
    std::vector<Entry> entries;

    void Add(std::initializer_list<ResourceName> names, Resource resource)
    {
        // A name given again moves to the new entry.
        for (Entry& entry : entries) {
            std::erase_if(entry.names, [&](const ResourceName& old) {
                return std::find(names.begin(), names.end(), old) != names.end();
            });
        }
        // An entry without names can no longer be found, so its resource is destroyed here. After
        // {"MM", 1}, registering "MM" alone leaves the old menu reachable as 1, while registering
        // both names deletes it.
        std::erase_if(entries, [](const Entry& entry) { return entry.names.empty(); });
        // Appended only after the clean-up, which would otherwise strip the new entry's names too.
        entries.push_back({std::vector<ResourceName>(names), std::make_unique<Resource>(std::move(resource))});
    }

    // Add leaves a name in one entry at most, so the order of the search does not affect the
    // result.
    const Resource* Find(const ResourceName& name) const
    {
        for (const Entry& entry : entries) {
            if (std::find(entry.names.begin(), entry.names.end(), name) != entry.names.end())
                return entry.resource.get();
        }
        return nullptr;
    }
};

struct Module {
    std::string name;
    NamedResources<MenuTemplate> menus;
    NamedResources<DialogTemplate> dialogs;
    // A map never moves its elements, so a pointer from FindString stays valid while other ids are
    // added.
    std::map<WORD, std::string> strings;
    std::map<ImageKind, NamedResources<std::span<const std::byte>>> images;
};

struct Registry {
    std::mutex lock;
    std::vector<std::unique_ptr<Module>> modules;  // index + first_instance is the handle
};

// Built on first use, so static objects in other source files can register before this file's own
// statics would have been set up.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The module of the given name, made when missing; the registry's lock is held.
Module& ModuleNamed(Registry& registry, std::string_view module_name, WORD* handle = nullptr)
{
    const std::string name = UpperCase(module_name);
    std::size_t index = 0;
    while (index < registry.modules.size() && registry.modules[index]->name != name)
        ++index;
    if (index == registry.modules.size()) {
        registry.modules.push_back(std::make_unique<Module>());
        registry.modules.back()->name = name;
    }
    if (handle != nullptr)
        *handle = static_cast<WORD>(first_instance + index);
    return *registry.modules[index];
}

// Turns a handle back into an index: 0x102 less 0x100 is 2, the third module. A value below the
// base or past the last module gives null.
const Module* ModuleOf(Registry& registry, HINSTANCE instance)
{
    if (instance.value < first_instance)
        return nullptr;
    const std::size_t index = instance.value - first_instance;
    return index < registry.modules.size() ? registry.modules[index].get() : nullptr;
}

// The stem drops folder and extension, so "/opt/tolvarin.exe" gives "tolvarin", which ModuleNamed
// later puts in upper case. If the link cannot be read, the name is "PROGRAM".
std::string ProgramModuleName()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("PROGRAM") : program.stem().string();
}

}  // namespace

HINSTANCE ModuleInstance(std::string_view module_name)
{
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    WORD handle = 0;
    ModuleNamed(registry, module_name, &handle);
    return HINSTANCE(handle);
}

HINSTANCE ProgramInstance()
{
    // Worked out once and kept. ModuleInstance takes the registry's lock itself, so it must not be
    // held here: std::mutex cannot be locked twice by one thread.
    static const HINSTANCE program = ModuleInstance(ProgramModuleName());
    return program;
}

std::string ModuleName(HINSTANCE instance)
{
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    const Module* module = ModuleOf(registry, instance);
    return module != nullptr ? module->name : std::string();
}

void RegisterMenu(std::string_view module, std::initializer_list<ResourceName> names, const MenuTemplate& menu)
{
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    ModuleNamed(registry, module).menus.Add(names, menu);
}

void RegisterDialog(std::string_view module, std::initializer_list<ResourceName> names,
                    const DialogTemplate& dialog)
{
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    ModuleNamed(registry, module).dialogs.Add(names, dialog);
}

// Adds to the strings already there: several tables of one module merge, and an id given again
// takes the later text.
void RegisterStrings(std::string_view module, const StringTable& table)
{
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    Module& target = ModuleNamed(registry, module);
    for (const auto& [id, text] : table.strings)
        target.strings[id] = text;
}

void RegisterImage(std::string_view module, ImageKind kind, std::initializer_list<ResourceName> names,
                   std::span<const std::byte> file_bytes)
{
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    ModuleNamed(registry, module).images[kind].Add(names, file_bytes);
}

// The pointer is used after the lock is released, so it holds only until later registrations have
// taken over all the names of its entry.
const MenuTemplate* FindMenu(HINSTANCE instance, const ResourceName& name)
{
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    const Module* module = ModuleOf(registry, instance);
    return module != nullptr ? module->menus.Find(name) : nullptr;
}

const DialogTemplate* FindDialog(HINSTANCE instance, const ResourceName& name)
{
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    const Module* module = ModuleOf(registry, instance);
    return module != nullptr ? module->dialogs.Find(name) : nullptr;
}

const std::string* FindString(HINSTANCE instance, WORD id)
{
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    const Module* module = ModuleOf(registry, instance);
    if (module == nullptr)
        return nullptr;
    const auto found = module->strings.find(id);
    return found != module->strings.end() ? &found->second : nullptr;
}

std::span<const std::byte> FindImage(HINSTANCE instance, ImageKind kind, const ResourceName& name)
{
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    const Module* module = ModuleOf(registry, instance);
    if (module == nullptr)
        return {};
    // Searches with find because operator[] would add an empty set for a kind that was never
    // registered.
    const auto images = module->images.find(kind);
    if (images == module->images.end())
        return {};
    const std::span<const std::byte>* bytes = images->second.Find(name);
    // The span is returned by value, so it depends on the image bytes alone and not on the
    // registry entry.
    return bytes != nullptr ? *bytes : std::span<const std::byte>();
}

}  // namespace platform::resource
