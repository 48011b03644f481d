/*
 * Keeps one table of modules and answers instances and entry points from it. Built-in modules are
 * registered with a map of procedures, while library files come in through LoadImports or
 * LibraryProcedure, which open them with dlopen and run their LibMain. LoadLibrary only looks a
 * name up in that table and counts a use. Imports are to be declared before LoadImports runs, as
 * it works through the list as it stands at that moment.
 */
#include "platform/kernel/library.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/kernel/directories.h"
#include "platform/resource/module_resources.h"
#include "platform/rtl/dos_path.h"
#include "platform/rtl/string_case.h"

namespace {

struct Module {
    std::string fileName;
    std::map<std::string, FARPROC> procs;  // a built-in module's entries
    void* file = nullptr;                  // a library file's handle
    // A built-in module starts at 0 and gains a use with each LoadLibrary; a library file starts
    // at 1 and is not counted down by FreeLibrary.
    int uses = 0;
};

// Modules by instance value - kFirstInstanceValue; a module keeps its slot once registered.
struct ModuleTable {
    std::recursive_mutex mutex;  // a library's LibMain may ask for entries while it loads
    std::vector<Module> modules;
    std::vector<std::string> imports;  // declared imports, in declaration order

    // A module without uses is treated as unknown, so an instance stops working after its last
    // FreeLibrary although its slot remains. The pointer must not be kept across a registration,
    // which may move the vector.
    Module* Find(HINSTANCE instance)
    {
        if (instance.value < kFirstInstanceValue || std::size_t(instance.value - kFirstInstanceValue) >= modules.size())
            return nullptr;
        Module& module = modules[instance.value - kFirstInstanceValue];
        return module.uses > 0 ? &module : nullptr;
    }

    // Uses are ignored here, so a module whose uses fell to 0 can be found by name and taken up
    // again in the same slot.
    std::optional<std::size_t> SlotNamed(std::string_view fileName) const
    {
        for (std::size_t slot = 0; slot < modules.size(); ++slot)
            if (rtl::EqualNoCase(modules[slot].fileName, fileName))
                return slot;
        return std::nullopt;
    }
};

ModuleTable& Table()
{
    static ModuleTable table;
    return table;
}

// The file name without any folder or drive before it.
std::string_view BaseName(std::string_view path)
{
    // C:\WINDOWS\SYSTEM\BWCC.DLL gives BWCC.DLL, and C:BWCC.DLL gives the same because the colon
    // also splits.
    const std::size_t split = path.find_last_of("\\/:");
    return split == std::string_view::npos ? path : path.substr(split + 1);
}

// Loads a library file once and runs its LibMain with the library's resource module (BWCC for
// bwcc.dll); null when it is not found or does not load.
Module* LoadFile(const std::string& fileName)
{
    ModuleTable& table = Table();
    if (const std::optional<std::size_t> slot = table.SlotNamed(fileName); slot && table.modules[*slot].file)
        return &table.modules[*slot];
    const std::optional<std::filesystem::path> path = kernel::FindLibraryFile(fileName.c_str());
    if (!path.has_value())
        return nullptr;
    // RTLD_NOW resolves the library's symbols here, so a missing function makes the load fail
    // instead of a later call. RTLD_LOCAL keeps its symbols out of the lookup for libraries loaded
    // afterwards.
    void* file = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (file == nullptr) {
        std::fprintf(stderr, "%s: %s\n", path->c_str(), dlerror());
        return nullptr;
    }
    // Registered before LibMain runs, so a request for this library from inside LibMain finds the
    // slot instead of loading it a second time.
    table.modules.push_back(Module{fileName, {}, file, 1});
    using LibMainProc = int (*)(HINSTANCE);
    if (auto lib_main = reinterpret_cast<LibMainProc>(dlsym(file, "LibMain")); lib_main != nullptr) {
        // The resource module's name is the file name without its extension in upper case:
        // ctl3d.dll becomes CTL3D.
        std::string module = std::filesystem::path(fileName).stem().string();
        rtl::strupr(module.data());
        lib_main(platform::resource::ModuleInstance(module));
    }
    // Looked up afresh, because LibMain may have added modules and so moved the vector's elements.
    return &table.modules[*table.SlotNamed(fileName)];
}

FARPROC EntryOf(const Module& module, const char* procName)
{
    if (module.file != nullptr)
        return reinterpret_cast<FARPROC>(dlsym(module.file, procName));
    // The map orders its names by exact case, so a search without regard to case has to walk
    // through it.
    for (const auto& [name, proc] : module.procs)
        if (rtl::EqualNoCase(name, procName))
            return proc;
    return nullptr;
}

}  // namespace

HINSTANCE LoadLibrary(const char* fileName)
{
    if (fileName == nullptr)
        return HINSTANCE(WORD(ERROR_FILE_NOT_FOUND));
    ModuleTable& table = Table();
    std::lock_guard lock(table.mutex);
    const std::optional<std::size_t> slot = table.SlotNamed(BaseName(fileName));
    if (!slot)
        return HINSTANCE(WORD(ERROR_FILE_NOT_FOUND));
    ++table.modules[*slot].uses;
    // Slot 0 answers 32 and slot 5 answers 37, which keeps instances clear of the error values
    // below 32.
    return HINSTANCE(WORD(kFirstInstanceValue + *slot));
}

FARPROC GetProcAddress(HINSTANCE instance, const char* procName)
{
    if (procName == nullptr)
        return nullptr;
    ModuleTable& table = Table();
    std::lock_guard lock(table.mutex);
    const Module* module = table.Find(instance);
    return module != nullptr ? EntryOf(*module, procName) : nullptr;
}

void FreeLibrary(HINSTANCE instance)
{
    ModuleTable& table = Table();
    std::lock_guard lock(table.mutex);
    // A library file stays loaded: the program's import stubs keep pointers to its entries.
    if (Module* module = table.Find(instance); module != nullptr && module->file == nullptr)
        --module->uses;
}

namespace kernel {

void RegisterBuiltInModule(const std::string& fileName, std::map<std::string, FARPROC> procs)
{
    ModuleTable& table = Table();
    std::lock_guard lock(table.mutex);
    // A name registered again keeps its slot and its use count, so instances already handed out
    // stay valid and see the new entries.
    if (const std::optional<std::size_t> slot = table.SlotNamed(fileName)) {
        table.modules[*slot].procs = std::move(procs);
        return;
    }
    // With 0 uses the module can be found by name only; its instance comes to life with the first
    // LoadLibrary.
    table.modules.push_back(Module{fileName, std::move(procs), nullptr, 0});
}

void DeclareImport(const char* fileName)
{
    std::vector<std::string>& imports = Table().imports;
    const auto same = [fileName](const std::string& name) { return rtl::EqualNoCase(name, fileName); };
    if (std::none_of(imports.begin(), imports.end(), same))
        imports.push_back(fileName);
}

std::optional<std::string> LoadImports()
{
    ModuleTable& table = Table();
    std::lock_guard lock(table.mutex);
    // The loop runs over a copy, since a LibMain may declare further imports and so change the
    // list. Imports loaded before a failing one stay loaded.
    for (const std::string& fileName : std::vector<std::string>(table.imports))
        if (LoadFile(fileName) == nullptr)
            return fileName;
    return std::nullopt;
}

std::optional<std::filesystem::path> FindLibraryFile(const char* fileName)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::vector<std::string> folders;
    // When the program's own path cannot be read, only the system directory is searched.
    if (!error)
        folders.push_back(rtl::DosPath(program.parent_path()));
    folders.push_back(SystemDirectory());
    for (const std::string& folder : folders) {
        const std::optional<std::filesystem::path> path = rtl::HostPath(folder + "\\" + fileName);
        if (path.has_value() && std::filesystem::is_regular_file(*path, error))
            return path;
    }
    return std::nullopt;
}

FARPROC LibraryProcedure(const char* fileName, const char* procName)
{
    ModuleTable& table = Table();
    std::lock_guard lock(table.mutex);
    // Loads the file on first use and returns the loaded module afterwards, without counting a
    // further use.
    const Module* module = LoadFile(fileName);
    return module != nullptr ? EntryOf(*module, procName) : nullptr;
}

}  // namespace kernel
