/*
 * Finds, loads and caches control libraries as shared objects. DeclareImport collects lower-case
 * names, LoadImports loads them in that order and stops at the first failure, and LibraryProcedure
 * loads on demand. Both loading routes go through Load, which keeps the handles in one shared
 * record, so a library's LibMain runs once however often the library is asked for. Nothing here
 * unloads a library again.
 */
#include "platform/owl/control_libraries.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/kernel/directories.h"
#include "platform/resource/module_resources.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/message_box.h"

namespace platform::entry {

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

struct Libraries {
    std::vector<std::string> imports;      // lower-case file names, in declaration order
    std::map<std::string, void*> loaded;   // by lower-case file name
};

// A function-local static is built on first use, so imports may be declared during static
// initialisation, whatever order the translation units start in.
Libraries& TheLibraries()
{
    static Libraries libraries;
    return libraries;
}

// Loads the library and runs its LibMain with the library's module instance; null when it is
// not found or does not load.
void* Load(const std::string& file_name)
{
    // The name must already be in lower case, or the lookup misses a library that is loaded.
    Libraries& libraries = TheLibraries();
    if (const auto found = libraries.loaded.find(file_name); found != libraries.loaded.end())
        return found->second;
    const std::optional<std::filesystem::path> path = FindControlLibrary(file_name.c_str());
    if (!path.has_value())
        return nullptr;
    // RTLD_NOW makes unresolved functions fail here rather than at a later call; RTLD_LOCAL keeps
    // the library's symbols from satisfying references in libraries loaded afterwards.
    void* library = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "%s: %s\n", path->c_str(), dlerror());
        return nullptr;
    }
    // Recorded before LibMain runs, so a request for the same library from inside LibMain gets the
    // handle instead of running LibMain again.
    libraries.loaded[file_name] = library;
    using LibMainProc = int (*)(HINSTANCE);
    if (auto lib_main = reinterpret_cast<LibMainProc>(dlsym(library, "LibMain")); lib_main != nullptr) {
        // The module name is the upper-case stem of the file name: "bwcc.dll" gives "BWCC".
        const std::string module = Upper(std::filesystem::path(file_name).stem().string());
        lib_main(platform::resource::ModuleInstance(module));
    }
    return library;
}

void ReportMissing(const std::string& file_name)
{
    const std::string library = Upper(file_name);
    const std::string text = "The program cannot start because the library " + library +
                             " is missing. It must be beside the program or in the system directory.";
    std::fprintf(stderr, "%s\n", text.c_str());
    const std::string caption = platform::resource::ModuleName(platform::resource::ProgramInstance());
    MessageBox(HWND(), text.c_str(), caption.c_str(), MB_OK | MB_ICONHAND);
}

}  // namespace

void DeclareImport(const char* file_name)
{
    std::vector<std::string>& imports = TheLibraries().imports;
    const std::string name = Lower(file_name);
    if (std::find(imports.begin(), imports.end(), name) == imports.end())
        imports.push_back(name);
}

bool LoadImports()
{
    for (const std::string& file_name : TheLibraries().imports) {
        // Null also covers a file that exists but does not load; Load has then printed the reason
        // to stderr.
        if (Load(file_name) == nullptr) {
            ReportMissing(file_name);
            return false;
        }
    }
    return true;
}

std::optional<std::filesystem::path> FindControlLibrary(const char* file_name)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::vector<std::string> folders;
    // Without a readable program path the search covers the system directory alone.
    if (!error)
        folders.push_back(rtl::DosPath(program.parent_path()));
    folders.push_back(kernel::SystemDirectory());
    for (const std::string& folder : folders) {
        const std::optional<std::filesystem::path> path = rtl::HostPath(folder + "\\" + file_name);
        if (path.has_value() && std::filesystem::is_regular_file(*path, error))
            return path;
    }
    return std::nullopt;
}

void* LibraryProcedure(const char* file_name, const char* procedure)
{
    void* library = Load(Lower(file_name));
    return library != nullptr ? dlsym(library, procedure) : nullptr;
}

bool Ctl3dSwitch(const char* procedure, HINSTANCE instance)
{
    using SwitchProc = BOOL (*)(HINSTANCE);
    // The first library that has the entry decides, even when its switch returns 0; one that is
    // absent or lacks the entry passes the turn to the next.
    for (const char* file_name : {"ctl3dv2.dll", "ctl3d.dll"}) {
        if (auto entry = reinterpret_cast<SwitchProc>(LibraryProcedure(file_name, procedure)); entry != nullptr)
            return entry(instance) != 0;
    }
    return false;
}

}  // namespace platform::entry
